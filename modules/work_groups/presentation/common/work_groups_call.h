#pragma once

#include "platform/common/error_text.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <optional>
#include <utility>

namespace nuvra::work_groups_ui {

// What a back-end call answered, or the text of how it failed.
template <typename T>
struct CallOutcome {
    std::optional<T> value;
    std::optional<QString> failure;
};

// Awaits `call`; a failure comes back as its text instead of an exception,
// so the screen can show it once it knows it still lives.
template <typename T>
QCoro::Task<CallOutcome<T>> outcomeOf(QCoro::Task<T> call) {
    CallOutcome<T> outcome;
    try {
        outcome.value = co_await std::move(call);
    } catch (...) {
        outcome.failure = nuvra::errorText(std::current_exception());
    }
    co_return outcome;
}

}  // namespace nuvra::work_groups_ui
