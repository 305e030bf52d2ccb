#pragma once

#include "platform/common/clock.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace nuvra {

// What a failed detached task reports to. The default logs at critical level
// (category "nuvra.async"); tests and the application's error reporting may
// install their own. Passing an empty function restores the default.
using TaskErrorHandler = std::function<void(const QString& what, std::exception_ptr error)>;
void setTaskErrorHandler(TaskErrorHandler handler);
void reportTaskError(const QString& what, std::exception_ptr error) noexcept;

namespace detail {

// The result of one operation, awaited by any number of coroutines.
template <typename T>
struct SharedOutcome {
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
    std::optional<Stored> value;
    std::exception_ptr error;
    bool done = false;
    std::vector<std::coroutine_handle<>> waiters;

    void finish() {
        done = true;
        auto toResume = std::move(waiters);
        waiters.clear();
        for (auto handle : toResume) handle.resume();
    }
};

// Awaiters hold plain pointers: GCC 12 mishandles `co_await Aggregate{...}`
// when the aggregate has members with destructors (a shared_ptr member lost
// a reference). Owners keep named shared_ptrs instead.
template <typename T>
struct SharedOutcomeAwaiter {
    SharedOutcome<T>* outcome;
    bool await_ready() const noexcept { return outcome->done; }
    void await_suspend(std::coroutine_handle<> handle) { outcome->waiters.push_back(handle); }
    void await_resume() const noexcept {}
};

// Runs `task` to its end, whoever is still interested, and records how it ended.
// `keepAlive` holds whatever the task needs until it ends.
template <typename T>
QCoro::Task<> driveInto(QCoro::Task<T> task, std::shared_ptr<SharedOutcome<T>> outcome, std::shared_ptr<void> keepAlive = {}) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome->value.emplace(true);
        } else {
            outcome->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    keepAlive.reset();
    outcome->finish();
}

// Copies the shared result to one awaiter (or re-throws the shared error).
template <typename T>
QCoro::Task<T> awaitShared(std::shared_ptr<SharedOutcome<T>> outcome) {
    co_await SharedOutcomeAwaiter<T>{outcome.get()};
    if (outcome->error) std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>) {
        // A copy per awaiter: GCC 12 moves from `co_return *outcome->value`,
        // which left the later awaiters an emptied value.
        T value = *outcome->value;
        co_return value;
    }
}

// Resumes one waiting coroutine on the first of several events.
struct Wakeup {
    std::coroutine_handle<> waiter;
    void wake() {
        if (auto handle = std::exchange(waiter, nullptr)) handle.resume();
    }
};

struct WakeupAwaiter {
    Wakeup* wakeup;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { wakeup->waiter = handle; }
    void await_resume() const noexcept {}
};

template <typename T>
QCoro::Task<> wakeWhenDone(std::shared_ptr<SharedOutcome<T>> outcome, std::shared_ptr<Wakeup> wakeup) {
    co_await SharedOutcomeAwaiter<T>{outcome.get()};
    wakeup->wake();
}

template <typename T>
QCoro::Task<> swallowErrors(QCoro::Task<T> task, QString what) {
    try {
        co_await std::move(task);
    } catch (...) {
        reportTaskError(what, std::current_exception());
    }
}

}  // namespace detail

// optional<T> for a value-returning task; bool ("finished in time") for void.
template <typename T>
using TimeoutResult = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

// Waits at most `limit` for `task`. After the limit the result is empty and
// the operation carries on in the background (its late result or error is
// dropped). An error raised within the limit is re-thrown.
template <typename T>
QCoro::Task<TimeoutResult<T>> withTimeout(QCoro::Task<T> task, std::chrono::milliseconds limit,
                                          Clock& clock = SystemClock::instance()) {
    auto outcome = std::make_shared<detail::SharedOutcome<T>>();
    auto wakeup = std::make_shared<detail::Wakeup>();
    // Started detached: it keeps running when we stop waiting.
    detail::driveInto(std::move(task), outcome);
    if (!outcome->done) {
        detail::wakeWhenDone(outcome, wakeup);
        const auto callId = clock.callAfter(limit, nullptr, [wakeup] { wakeup->wake(); });
        if (!outcome->done) co_await detail::WakeupAwaiter{wakeup.get()};
        clock.cancelCall(callId);
    }
    if (!outcome->done) co_return TimeoutResult<T>{};
    if (outcome->error) std::rethrow_exception(outcome->error);
    if constexpr (std::is_void_v<T>) {
        co_return true;
    } else {
        co_return std::move(*outcome->value);
    }
}

// One operation in flight at a time: run() starts it when none is running and
// otherwise joins the running one. Every caller gets a copy of the same result
// or the same exception. Once it has ended, the next run() starts a new one.
template <typename T>
class SharedTask {
public:
    using Factory = std::function<QCoro::Task<T>()>;

    // `start` is called only when nothing is running. It is kept alive until
    // the operation ends, so a coroutine lambda's captures stay valid.
    template <typename Start>
    QCoro::Task<T> run(Start start) {
        if (!current_ || current_->done) {
            auto outcome = std::make_shared<detail::SharedOutcome<T>>();
            current_ = outcome;
            auto factory = std::make_shared<Start>(std::move(start));
            QCoro::Task<T> task;
            try {
                task = (*factory)();
            } catch (...) {
                outcome->error = std::current_exception();
                outcome->finish();
                return detail::awaitShared<T>(outcome);
            }
            detail::driveInto(std::move(task), outcome, std::move(factory));
        }
        return detail::awaitShared<T>(current_);
    }

    bool isRunning() const { return current_ && !current_->done; }

private:
    std::shared_ptr<detail::SharedOutcome<T>> current_;
};

// Starts `task` without awaiting it. Its exception is caught and reported
// through the task error handler, labelled `what`, so none reaches the event loop.
template <typename T>
void fireAndForget(QCoro::Task<T> task, QString what = {}) {
    detail::swallowErrors(std::move(task), std::move(what));
}

// Shared cancellation flag; cheap to copy into coroutines.
class CancellationToken {
public:
    CancellationToken();
    bool isCancelled() const;
    // Runs `fn` once when cancelled; at once when already cancelled.
    void onCancel(std::function<void()> fn) const;
    // Cancels this token and every copy of it.
    void cancel() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// The running tasks of one screen or controller. When the scope is cancelled
// or destroyed, its tasks are told through their token, and their results and
// errors are ignored from then on (a coroutine cannot be stopped from outside,
// so long operations should check token() or register onCancel()).
class TaskScope {
public:
    TaskScope();
    ~TaskScope();
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    // Cancels the tasks started so far; later start() calls get a new token.
    void cancel();
    CancellationToken token() const { return token_; }
    // Tasks started through this scope that have not ended yet.
    int running() const { return *running_; }

    // Errors go to the task error handler unless the scope was cancelled.
    template <typename T>
    void start(QCoro::Task<T> task, QString what = {}) {
        start(
            std::move(task), [](auto&&...) {}, std::move(what));
    }

    // `onDone` gets the result (nothing for void tasks) only while the scope
    // is alive and not cancelled.
    template <typename T, typename OnDone>
    void start(QCoro::Task<T> task, OnDone onDone, QString what = {}) {
        ++*running_;
        runInScope<T, OnDone>(std::move(task), std::move(onDone), token_, running_, std::move(what));
    }

private:
    template <typename T, typename OnDone>
    static QCoro::Task<> runInScope(QCoro::Task<T> task, OnDone onDone, CancellationToken token, std::shared_ptr<int> running,
                                    QString what) {
        std::exception_ptr error;
        if constexpr (std::is_void_v<T>) {
            try {
                co_await std::move(task);
            } catch (...) {
                error = std::current_exception();
            }
            --*running;
            if (token.isCancelled()) co_return;
            if (error) {
                reportTaskError(what, error);
                co_return;
            }
            invokeGuarded(what, [&] { onDone(); });
        } else {
            std::optional<T> value;
            try {
                value.emplace(co_await std::move(task));
            } catch (...) {
                error = std::current_exception();
            }
            --*running;
            if (token.isCancelled()) co_return;
            if (error) {
                reportTaskError(what, error);
                co_return;
            }
            invokeGuarded(what, [&] { onDone(std::move(*value)); });
        }
    }

    static void invokeGuarded(const QString& what, const std::function<void()>& fn);

    CancellationToken token_;
    std::shared_ptr<int> running_;
};

}  // namespace nuvra
