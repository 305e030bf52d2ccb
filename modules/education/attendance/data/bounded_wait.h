/*
 * Races a task against a clock timer through one shared outcome. awaitWithin starts the task, sets
 * the timer and suspends; whichever ends first resumes it. Nothing is locked, so the task and the
 * timer callback must run on the same thread.
 */
#pragma once

#include "platform/common/async.h"
#include "platform/common/clock.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

namespace nuvra::attendance {

namespace detail {

// Held by shared pointer because a late task still writes here after awaitWithin has returned.
template <typename T>
struct BoundedOutcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    bool timedOut = false;
    std::coroutine_handle<> waiter;

    void wake() {
        if (!waiter) return;
        auto handle = waiter;
        // Cleared before resuming, so a handle is resumed at most once.
        waiter = {};
        handle.resume();
    }
};

template <typename T>
struct BoundedAwaiter {
    BoundedOutcome<T>* outcome;
    bool await_ready() const noexcept { return outcome->done || outcome->timedOut; }
    void await_suspend(std::coroutine_handle<> handle) { outcome->waiter = handle; }
    void await_resume() const noexcept {}
};

template <typename T>
QCoro::Task<> driveBounded(QCoro::Task<T> task, std::shared_ptr<BoundedOutcome<T>> outcome) {
    try {
        outcome->value.emplace(co_await std::move(task));
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
    // After a timeout the waiter has already gone on, so a late value or error is only stored and
    // nobody reads it.
    if (!outcome->timedOut) outcome->wake();
}

}  // namespace detail

// The task's result, or nothing when it has not ended within `limit` on
// `clock`; a late result is dropped (the task still runs to its end). The
// task's own failure is re-thrown.
template <typename T>
QCoro::Task<std::optional<T>> awaitWithin(Clock& clock, std::chrono::milliseconds limit, QCoro::Task<T> task) {
    auto outcome = std::make_shared<detail::BoundedOutcome<T>>();
    fireAndForget(detail::driveBounded(std::move(task), outcome));
    Clock::CallId timer = 0;
    // A task that finished without suspending needs no timer.
    if (!outcome->done) {
        timer = clock.callAfter(limit, nullptr, [outcome] {
            if (outcome->done) return;
            outcome->timedOut = true;
            outcome->wake();
        });
    }
    co_await detail::BoundedAwaiter<T>{outcome.get()};
    clock.cancelCall(timer);
    // With a 100 ms limit and a task of 250 ms, the timer wakes this at 100 with done still false,
    // so the caller gets nothing.
    if (!outcome->done) co_return std::nullopt;
    if (outcome->error) std::rethrow_exception(outcome->error);
    co_return std::move(outcome->value);
}

}  // namespace nuvra::attendance
