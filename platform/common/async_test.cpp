/*
 * Exercises timeouts, shared operations, detached tasks, task scopes and cancellation tokens by
 * parking coroutines at a Gate and letting them go at a chosen moment. Opening a gate resumes its
 * waiters inside the call, and advancing a ManualClock runs due calls the same way, so most tests
 * can assert on the very next line without an event loop. capture() starts a task and writes its
 * outcome into a Captured on the test's stack, while ErrorRecorder collects what reaches the task
 * error handler. Gates, flags and Captured objects are used by address, so they have to outlive
 * the coroutines that touch them.
 */
#include "platform/common/async.h"

#include "testing/run_task.h"

#include <QCoro/QCoroTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace nuvra;
using namespace std::chrono_literals;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

namespace {

// Suspends awaiters of wait() until open() is called. (QCoro copies an
// awaitable given as an lvalue, so the awaiter only points at the gate.)
class Gate {
public:
    struct Awaiter {
        Gate* gate;
        // A gate opens once and stays open, since nothing resets open_: a wait() made after open()
        // goes straight on without suspending.
        bool await_ready() const noexcept { return gate->open_; }
        void await_suspend(std::coroutine_handle<> handle) { gate->waiters_.push_back(handle); }
        void await_resume() const noexcept {}
    };
    Awaiter wait() { return Awaiter{this}; }
    void open() {
        open_ = true;
        // The loop walks a local list and open_ is already set, so a coroutine that waits again
        // while being resumed passes through instead of joining the list. A second open() finds no
        // one to resume.
        auto waiters = std::move(waiters_);
        for (auto handle : waiters) handle.resume();
    }
    std::size_t waiting() const { return waiters_.size(); }

private:
    bool open_ = false;
    std::vector<std::coroutine_handle<>> waiters_;
};

// The flag is set only after the gate, so it tells whether the body ran on, even when nobody is
// waiting for the result any more.
QCoro::Task<int> valueAfter(Gate& gate, int value, bool* finished = nullptr) {
    co_await gate.wait();
    if (finished) *finished = true;
    co_return value;
}

// The co_await makes this a coroutine, so the throw is kept in the task and surfaces where the
// task is awaited, not in the code that opens the gate.
QCoro::Task<int> failAfter(Gate& gate, const char* message) {
    co_await gate.wait();
    throw std::runtime_error(message);
}

// QCoro tasks start at once, so this one is already finished when the caller receives it.
QCoro::Task<int> immediate(int value) { co_return value; }

// Captures the outcome of a task started now, without waiting for it.
template <typename T>
struct Captured {
    // T may itself be an optional, as with withTimeout: the outer one then says that the task
    // returned, the inner one whether it returned in time.
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
};

// The task is taken by value so that it lives in this coroutine's own frame while it is awaited.
template <typename T>
QCoro::Task<> capture(QCoro::Task<T> task, Captured<T>* out) {
    try {
        // With T = std::optional<int>, emplace fills the outer optional even if the inner one is
        // empty, so a timeout still counts as a value.
        out->value.emplace(co_await std::move(task));
    } catch (...) {
        out->error = std::current_exception();
    }
    // Set last and on both paths, so once done is true either value or error is filled.
    out->done = true;
}

struct RecordedError {
    QString what;
    QString message;
};

class ErrorRecorder {
public:
    ErrorRecorder() {
        // The handler keeps a pointer to this recorder, so the destructor has to take it out
        // again. The default handler test further down installs no recorder and relies on that.
        setTaskErrorHandler([this](const QString& what, std::exception_ptr error) {
            QString message;
            // Rethrowing is the way to get at the text behind an exception_ptr; anything not
            // derived from std::exception is recorded as "?".
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                message = QString::fromUtf8(e.what());
            } catch (...) {
                message = QStringLiteral("?");
            }
            errors.push_back({what, message});
        });
    }
    ~ErrorRecorder() { setTaskErrorHandler({}); }
    std::vector<RecordedError> errors;
};

}  // namespace

TEST(WithTimeout, GivesNothingAfterTheLimitWhileTheOperationCarriesOn) {
    ManualClock clock;
    Gate gate;
    bool operationFinished = false;
    Captured<std::optional<int>> result;
    auto runner = capture(withTimeout(valueAfter(gate, 7, &operationFinished), 3000ms, clock), &result);

    // Checks both sides of the limit: at 2999 ms the wait goes on, and at exactly 3000 ms it ends.
    clock.advance(2999ms);
    EXPECT_FALSE(result.done);
    clock.advance(1ms);
    ASSERT_TRUE(result.done);
    // The outer optional is filled because withTimeout returned normally; the inner one is empty
    // because time ran out.
    ASSERT_TRUE(result.value.has_value());
    EXPECT_FALSE(result.value->has_value());
    EXPECT_FALSE(operationFinished);

    // The operation was not cancelled: it still runs to its end.
    gate.open();
    EXPECT_TRUE(operationFinished);
}

TEST(WithTimeout, LateErrorIsDropped) {
    ManualClock clock;
    Gate gate;
    ErrorRecorder recorder;
    Captured<std::optional<int>> result;
    auto runner = capture(withTimeout(failAfter(gate, "late"), 10ms, clock), &result);
    clock.advance(10ms);
    ASSERT_TRUE(result.done);
    EXPECT_FALSE(result.error);
    // The failure comes after the waiter has its answer, so it must reach neither result nor the
    // task error handler.
    gate.open();
    EXPECT_TRUE(recorder.errors.empty());
}

TEST(WithTimeout, GivesTheResultOrErrorWithinTheLimit) {
    ManualClock clock;
    {
        Gate gate;
        Captured<std::optional<int>> result;
        auto runner = capture(withTimeout(valueAfter(gate, 5), 100ms, clock), &result);
        clock.advance(50ms);
        gate.open();
        ASSERT_TRUE(result.done);
        // The fallback -1 makes a timeout show up as a wrong number, distinct from the expected 5.
        EXPECT_EQ(result.value->value_or(-1), 5);
        // The timer was cancelled with the wait.
        EXPECT_EQ(clock.pendingCalls(), 0);
    }
    {
        Gate gate;
        Captured<std::optional<int>> result;
        auto runner = capture(withTimeout(failAfter(gate, "refused"), 100ms, clock), &result);
        // The clock has not moved here, so the failure can only come from the operation and has to
        // pass through withTimeout unchanged.
        gate.open();
        ASSERT_TRUE(result.done);
        ASSERT_TRUE(result.error);
        EXPECT_THROW(std::rethrow_exception(result.error), std::runtime_error);
    }
    // A task that is already finished needs no timer.
    EXPECT_EQ(runTask(withTimeout(immediate(3), 1ms, clock)), std::optional<int>(3));
}

TEST(WithTimeout, VoidTasksReportWhetherTheyFinished) {
    ManualClock clock;
    Gate gate;
    auto waitGate = [](Gate& g) -> QCoro::Task<> { co_await g.wait(); };
    Captured<bool> late;
    auto runner = capture(withTimeout(waitGate(gate), 5ms, clock), &late);
    clock.advance(5ms);
    ASSERT_TRUE(late.done);
    // Dereferencing reads the answer itself. The optional is filled on a timeout too, so testing
    // it alone would prove nothing.
    EXPECT_FALSE(*late.value);
    gate.open();

    // A new gate is needed because the first one is open for good and would let the task finish at
    // once.
    Gate quick;
    Captured<bool> inTime;
    auto runner2 = capture(withTimeout(waitGate(quick), 5ms, clock), &inTime);
    quick.open();
    ASSERT_TRUE(inTime.done);
    EXPECT_TRUE(*inTime.value);
}

TEST(WithTimeout, WorksOnTheRealClock) {
    bool finished = false;
    auto slow = [](bool* done) -> QCoro::Task<int> {
        co_await QCoro::sleepFor(200ms);
        *done = true;
        co_return 1;
    };
    EXPECT_EQ(runTask(withTimeout(slow(&finished), 20ms)), std::nullopt);
    EXPECT_FALSE(finished);
    // Waiting for the slow task is also needed for memory reasons: it writes to finished through a
    // pointer, so this local must still exist when the 200 ms sleep ends.
    EXPECT_TRUE(waitUntil([&] { return finished; }, 5s));
}

TEST(SharedTaskTest, RunsOnceForManyAwaitersAndAgainAfterCompletion) {
    SharedTask<int> shared;
    Gate gate;
    int starts = 0;
    // Not a coroutine itself: it counts the start and hands on the task of valueAfter. The value
    // is fixed at that moment, 40 + 1 = 41 for the first start.
    auto start = [&]() -> QCoro::Task<int> {
        ++starts;
        return valueAfter(gate, 40 + starts);
    };
    Captured<int> a, b, c;
    auto ra = capture(shared.run(start), &a);
    auto rb = capture(shared.run(start), &b);
    auto rc = capture(shared.run(start), &c);
    // The gate is still shut, so the first run() called the factory at once and the two others
    // joined that operation.
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(shared.isRunning());
    gate.open();
    ASSERT_TRUE(a.done && b.done && c.done);
    EXPECT_EQ(*a.value, 41);
    EXPECT_EQ(*b.value, 41);
    EXPECT_EQ(*c.value, 41);
    EXPECT_FALSE(shared.isRunning());

    // After completion the next call starts a new operation.
    Gate second;
    auto startSecond = [&]() -> QCoro::Task<int> {
        ++starts;
        return valueAfter(second, 100);
    };
    Captured<int> d;
    auto rd = capture(shared.run(startSecond), &d);
    // The count goes from 1 to 2, and the result 100 cannot be mistaken for the earlier 41.
    EXPECT_EQ(starts, 2);
    second.open();
    EXPECT_EQ(*d.value, 100);
}

// Values that a move empties (a string, a list) reach every awaiter whole.
TEST(SharedTaskTest, EveryAwaiterGetsTheWholeValue) {
    SharedTask<QStringList> shared;
    Gate gate;
    auto start = [&]() -> QCoro::Task<QStringList> {
        co_await gate.wait();
        co_return QStringList{QStringLiteral("queue A"), QStringLiteral("queue B")};
    };
    Captured<QStringList> a, b, c;
    auto ra = capture(shared.run(start), &a);
    auto rb = capture(shared.run(start), &b);
    auto rc = capture(shared.run(start), &c);
    gate.open();
    ASSERT_TRUE(a.done && b.done && c.done);
    // Checks all three, since handing the value over by move to one awaiter would leave the others
    // with an empty list.
    for (const Captured<QStringList>* got : {&a, &b, &c}) {
        EXPECT_EQ(*got->value, (QStringList{QStringLiteral("queue A"), QStringLiteral("queue B")}));
    }
}

TEST(SharedTaskTest, EveryAwaiterGetsTheSameException) {
    SharedTask<int> shared;
    Gate gate;
    int starts = 0;
    auto start = [&]() -> QCoro::Task<int> {
        ++starts;
        return failAfter(gate, "renewal refused");
    };
    Captured<int> a, b;
    auto ra = capture(shared.run(start), &a);
    auto rb = capture(shared.run(start), &b);
    gate.open();
    ASSERT_TRUE(a.error && b.error);
    EXPECT_EQ(starts, 1);
    // Addresses are compared, not texts: two separate exceptions with equal messages would not
    // pass. The captured exception_ptrs keep the object alive after the catch blocks end.
    const std::exception* first = nullptr;
    const std::exception* second = nullptr;
    try {
        std::rethrow_exception(a.error);
    } catch (const std::runtime_error& e) {
        first = &e;
        EXPECT_STREQ(e.what(), "renewal refused");
    }
    try {
        std::rethrow_exception(b.error);
    } catch (const std::runtime_error& e) {
        second = &e;
    }
    EXPECT_EQ(first, second);

    // A factory that throws before giving a task fails its callers too.
    auto broken = []() -> QCoro::Task<int> { throw std::logic_error("no client"); };
    // The lambda has no co_ keyword, so it throws from the call itself, before any task exists.
    // The shared task must then be idle again, or later callers would join an operation that never
    // began.
    EXPECT_THROW(runTask(shared.run(broken)), std::logic_error);
    EXPECT_FALSE(shared.isRunning());
}

TEST(SharedTaskTest, VoidOperations) {
    SharedTask<void> shared;
    Gate gate;
    int starts = 0;
    // A coroutine lambda whose captures are used after it resumes.
    auto start = [&]() -> QCoro::Task<> {
        co_await gate.wait();
        // Counted after the gate, unlike in the tests above, so it stays 0 until the gate opens
        // and then becomes 1, not 2, for two waiters.
        ++starts;
    };
    int finished = 0;
    auto waitOne = [&]() -> QCoro::Task<> {
        co_await shared.run(start);
        ++finished;
    };
    auto r1 = waitOne();
    auto r2 = waitOne();
    EXPECT_EQ(starts, 0);
    gate.open();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finished, 2);
}

TEST(FireAndForget, ReportsErrorsInsteadOfThrowing) {
    ErrorRecorder recorder;
    Gate gate;
    fireAndForget(failAfter(gate, "boom"), QStringLiteral("sync queue flush"));
    // The task is still parked at the gate, so starting it must not report anything yet.
    EXPECT_TRUE(recorder.errors.empty());
    gate.open();
    ASSERT_EQ(recorder.errors.size(), 1u);
    EXPECT_EQ(recorder.errors[0].what, "sync queue flush");
    EXPECT_EQ(recorder.errors[0].message, "boom");

    bool finished = false;
    Gate ok;
    fireAndForget(valueAfter(ok, 1, &finished));
    ok.open();
    EXPECT_TRUE(finished);
    // Still 1: a task that succeeds adds no report, and the label may be left out.
    EXPECT_EQ(recorder.errors.size(), 1u);
}

namespace {
// Kept at namespace scope because Qt's message handler is a plain function pointer and cannot
// carry captures.
QStringList capturedMessages;
void captureMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg) capturedMessages.append(message);
}
}  // namespace

TEST(FireAndForget, DefaultHandlerLogsAtCriticalLevel) {
    capturedMessages.clear();
    auto previous = qInstallMessageHandler(captureMessages);
    Gate gate;
    fireAndForget(failAfter(gate, "disk full"), QStringLiteral("draft save"));
    gate.open();
    // Restored before the assertions, because a failing ASSERT leaves the test at once and would
    // keep the capturing handler installed.
    qInstallMessageHandler(previous);
    ASSERT_EQ(capturedMessages.size(), 1);
    EXPECT_TRUE(capturedMessages[0].contains("draft save")) << capturedMessages[0].toStdString();
    EXPECT_TRUE(capturedMessages[0].contains("disk full")) << capturedMessages[0].toStdString();
}

TEST(TaskScopeTest, DeliversResultsOnlyWhileAlive) {
    ErrorRecorder recorder;
    // Declared outside the inner block so that the gates and the list outlive the scope; the tasks
    // left over are released after it is gone.
    Gate first, second, failing;
    std::vector<int> delivered;
    bool cancelledSeen = false;
    {
        TaskScope scope;
        scope.start(valueAfter(first, 1), [&](int v) { delivered.push_back(v); });
        scope.start(valueAfter(second, 2), [&](int v) { delivered.push_back(v); });
        scope.start(failAfter(failing, "ignored after close"));
        scope.token().onCancel([&] { cancelledSeen = true; });
        EXPECT_EQ(scope.running(), 3);
        first.open();
        EXPECT_EQ(delivered, std::vector<int>{1});
        // A finished task leaves the count, so 3 becomes 2 while the other two still wait.
        EXPECT_EQ(scope.running(), 2);
    }
    EXPECT_TRUE(cancelledSeen);
    // These tasks still run to their end, but the value 2 is not delivered and the failure is not
    // reported.
    second.open();
    failing.open();
    EXPECT_EQ(delivered, std::vector<int>{1});
    EXPECT_TRUE(recorder.errors.empty());
}

TEST(TaskScopeTest, ReportsErrorsAndCancelStartsAFreshToken) {
    ErrorRecorder recorder;
    TaskScope scope;
    Gate gate;
    scope.start(failAfter(gate, "load failed"), QStringLiteral("screen load"));
    gate.open();
    ASSERT_EQ(recorder.errors.size(), 1u);
    EXPECT_EQ(recorder.errors[0].what, "screen load");

    Gate old, fresh;
    std::vector<int> delivered;
    scope.start(valueAfter(old, 1), [&](int v) { delivered.push_back(v); });
    // Taken before cancel(), because afterwards token() gives the fresh one; the old token stays
    // cancelled.
    const CancellationToken oldToken = scope.token();
    scope.cancel();
    EXPECT_TRUE(oldToken.isCancelled());
    EXPECT_FALSE(scope.token().isCancelled());
    scope.start(valueAfter(fresh, 2), [&](int v) { delivered.push_back(v); });
    // The old task finishes after the cancel and before the fresh one, so a leaked delivery would
    // make the list {1, 2}.
    old.open();
    fresh.open();
    EXPECT_EQ(delivered, std::vector<int>{2});

    // A throwing callback is reported, not thrown into the caller.
    Gate last;
    scope.start(
        valueAfter(last, 3), [](int) { throw std::runtime_error("callback failed"); }, QStringLiteral("apply"));
    last.open();
    ASSERT_EQ(recorder.errors.size(), 2u);
    EXPECT_EQ(recorder.errors[1].message, "callback failed");
}

TEST(CancellationTokenTest, CallbacksRunOnceAndLateOnesRunAtOnce) {
    CancellationToken token;
    int calls = 0;
    token.onCancel([&] { ++calls; });
    // Copies share one state: cancelling the copy runs the callback registered on the original,
    // and the second cancel() runs nothing.
    const CancellationToken copy = token;
    copy.cancel();
    token.cancel();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(token.isCancelled());
    token.onCancel([&] { calls += 10; });
    // 1 from the first callback plus 10 from the late one, which runs inside onCancel because the
    // token is already cancelled.
    EXPECT_EQ(calls, 11);
}
