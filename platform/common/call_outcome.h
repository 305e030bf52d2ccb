#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <utility>

namespace nuvra {

// What a call answered, or the failure that came instead.
template <typename T>
struct CallOutcome {
    std::optional<T> value;
    std::exception_ptr failure;
};

// Awaits `call` and keeps its failure instead of throwing it, so a screen can
// first check that it still lives and then show the failure.
template <typename T>
QCoro::Task<CallOutcome<T>> outcomeOf(QCoro::Task<T> call) {
    CallOutcome<T> outcome;
    try {
        outcome.value = co_await std::move(call);
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    co_return outcome;
}

}  // namespace nuvra
