#pragma once

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace nuvra::testing {

namespace detail {
template <typename T>
struct Outcome {
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    bool done = false;
};

template <typename T>
QCoro::Task<> capture(QCoro::Task<T> task, Outcome<T>* out) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            out->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        out->error = std::current_exception();
    }
    out->done = true;
}

template <typename T>
T take(Outcome<T>& outcome) {
    if (outcome.error) {
        std::rethrow_exception(outcome.error);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*outcome.value);
    }
}
}  // namespace detail

// Spins the event loop until the task completes; re-throws its exception
// (QCoro::waitFor does not) and fails loudly when it takes too long.
template <typename T>
T runTask(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    detail::Outcome<T> outcome;
    auto runner = detail::capture(std::move(task), &outcome);
    QDeadlineTimer deadline(limit);
    while (!outcome.done) {
        if (deadline.hasExpired()) {
            throw std::runtime_error("runTask: the task did not complete in time");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return detail::take(outcome);
}

// Runs the task as the application's own loop would: blocked until each next
// event, with no time limit. For benchmarks: runTask's time-limited wait never
// blocks, which keeps the thread busy.
template <typename T>
T runTaskBlocked(QCoro::Task<T> task) {
    detail::Outcome<T> outcome;
    auto runner = detail::capture(std::move(task), &outcome);
    while (!outcome.done) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return detail::take(outcome);
}

// Spins the event loop until the predicate holds or the limit passes.
template <typename Pred>
bool waitUntil(Pred pred, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    QDeadlineTimer deadline(limit);
    while (!pred()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

}  // namespace nuvra::testing
