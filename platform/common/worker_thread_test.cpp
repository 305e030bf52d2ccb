/*
 * Checks which thread runs the work, which one resumes the awaiting coroutine, and how results and
 * exceptions cross between them.
 */
#include "platform/common/worker_thread.h"

#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra {
namespace {

using nuvra::testing::runTask;

// Reports the thread after the co_await, which is the one the coroutine was resumed on.
QCoro::Task<QThread*> resumedOn(QCoro::Task<int> work) {
    co_await std::move(work);
    co_return QThread::currentThread();
}

TEST(RunOnWorkerThread, ComputesOnAnotherThreadAndResumesOnTheAwaitingOne) {
    QThread* ranOn = nullptr;
    const int value = runTask(runOnWorkerThread<int>([&] {
        ranOn = QThread::currentThread();
        return 42;
    }));
    EXPECT_EQ(value, 42);
    ASSERT_NE(ranOn, nullptr);
    EXPECT_NE(ranOn, QThread::currentThread());

    EXPECT_EQ(runTask(resumedOn(runOnWorkerThread<int>([] { return 1; }))), QThread::currentThread());
}

TEST(RunOnWorkerThread, PassesTheWorksExceptionToTheAwaiter) {
    // The explicit int is needed: a lambda that only throws deduces void and does not convert to
    // std::function<int()>.
    auto failing = runOnWorkerThread<int>([]() -> int { throw std::invalid_argument("bad snapshot"); });
    try {
        runTask(std::move(failing));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "bad snapshot");
    }
}

TEST(RunOnWorkerThread, RunsWorkWithoutAResult) {
    int calls = 0;
    runTask(runOnWorkerThread<void>([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace nuvra
