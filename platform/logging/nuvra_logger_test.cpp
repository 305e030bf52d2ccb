/*
 * Exercises the logger through the real global LogService, with recording outputs attached. The
 * fixture resets that shared state around each test and takes out the Qt and task handlers
 * afterwards, so outputs and hooks do not carry over to the next one. Where an entry comes from
 * another thread or a detached task, the test waits for it to arrive before reading the sink.
 */
#include "platform/logging/nuvra_logger.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/logging/log_service.h"
#include "platform/logging/memory_log_sink.h"
#include "testing/run_task.h"

#include <QThread>

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra {
namespace {

// Writes to a list owned by the test and shared with OrderSink, so one sequence shows the order of
// sinks and adapters. The list must outlive the last entry delivered here.
class RecordingAdapter final : public LogAdapter {
public:
    explicit RecordingAdapter(std::vector<QString>* order) : order_(order) {}
    void log(const LogEntry& entry) override { order_->push_back("adapter:" + entry.message); }

private:
    std::vector<QString>* order_;
};

class OrderSink final : public LogSink {
public:
    OrderSink(QString name, std::vector<QString>* order, bool throws = false)
        : name_(std::move(name)), order_(order), throws_(throws) {}
    void write(const LogEntry& entry) override {
        order_->push_back(name_ + ":" + entry.message);
        // Throws only after recording, so the list proves that this sink was reached and that
        // later outputs still ran.
        if (throws_) throw std::runtime_error("sink broke");
    }

private:
    QString name_;
    std::vector<QString>* order_;
    bool throws_;
};

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogService::resetForTesting();
        LogService::addSink(sink);
    }
    void TearDown() override {
        // The handlers come out before the reset, so no Qt message is routed into the fresh state.
        NuvraLogger::restoreErrorHandlersForTesting();
        LogService::resetForTesting();
    }

    // GoogleTest creates a new fixture object for each test, so the recorded entries start out
    // empty.
    std::shared_ptr<MemoryLogSink> sink = std::make_shared<MemoryLogSink>();
};

TEST_F(LoggerTest, EachMethodLogsAtItsLevelWithLocalTimestamp) {
    // Lower bound for the first entry's timestamp.
    const QDateTime before = QDateTime::currentDateTime();
    NuvraLogger::trace("t");
    NuvraLogger::info("i");
    NuvraLogger::warning("w");
    NuvraLogger::error("e");
    NuvraLogger::fatal("f");
    ASSERT_EQ(sink->entries().size(), 5u);
    const LogLevel expected[] = {LogLevel::trace, LogLevel::info, LogLevel::warning, LogLevel::error, LogLevel::fatal};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(sink->entries()[i].level, expected[i]) << i;
    EXPECT_EQ(sink->entries()[2].message, "w");
    EXPECT_EQ(sink->entries()[0].timestamp.timeSpec(), Qt::LocalTime);
    EXPECT_GE(sink->entries()[0].timestamp, before);
}

// The minimum itself passes: with warning set, "kept" is recorded at warning and only the info
// message is dropped.
TEST_F(LoggerTest, EntriesBelowMinimumLevelAreDropped) {
    LogService::setMinLogLevel(LogLevel::warning);
    NuvraLogger::info("dropped");
    NuvraLogger::warning("kept");
    NuvraLogger::fatal("kept too");
    EXPECT_EQ(sink->messages(), (QStringList{"kept", "kept too"}));
}

TEST_F(LoggerTest, SinksThenAdaptersInOrderAndAFailingSinkStopsNothing) {
    // Takes out the fixture's memory sink, leaving the discarding console sink, which adds nothing
    // to the order list.
    LogService::resetForTesting();
    std::vector<QString> order;
    LogService::addSink(std::make_shared<OrderSink>("first", &order, /*throws=*/true));
    LogService::addSink(std::make_shared<OrderSink>("second", &order));
    LogService::addAdapter(std::make_shared<RecordingAdapter>(&order));
    NuvraLogger::error("boom");
    EXPECT_EQ(order, (std::vector<QString>{"first:boom", "second:boom", "adapter:boom"}));
}

TEST_F(LoggerTest, RemovedSinkReceivesNothing) {
    // The fixture still holds its own reference, so the sink can be inspected after its removal.
    LogService::removeSink(sink);
    NuvraLogger::info("gone");
    EXPECT_TRUE(sink->entries().empty());
}

TEST_F(LoggerTest, ToolkitMessagesAreRoutedAfterInit) {
    qWarning("before init");
    EXPECT_TRUE(sink->entries().empty());

    NuvraLogger::initErrorHandlers();
    qWarning("layout failed");
    qCritical("paint failed");
    qDebug("chatter");
    // Three entries, because the qDebug message counts too: it arrives at trace, which the minimum
    // level after a reset lets through.
    ASSERT_EQ(sink->entries().size(), 3u);
    EXPECT_EQ(sink->entries()[0].level, LogLevel::error);
    EXPECT_EQ(sink->entries()[0].message, QString::fromLatin1(kToolkitErrorLabel) + "layout failed");
    EXPECT_EQ(sink->entries()[1].level, LogLevel::error);
    EXPECT_EQ(sink->entries()[2].level, LogLevel::trace);

    NuvraLogger::restoreErrorHandlersForTesting();
    qWarning("after restore");
    EXPECT_EQ(sink->entries().size(), 3u);
}

TEST_F(LoggerTest, ToolkitMessagesFromOtherThreadsArriveOnTheUiThread) {
    NuvraLogger::initErrorHandlers();
    QThread* worker = QThread::create([] { qWarning("from worker"); });
    worker->start();
    // The worker can finish before its message is logged. The message is queued to the
    // application's thread and becomes an entry only once that thread's event loop runs.
    ASSERT_TRUE(worker->wait(5000));
    delete worker;
    ASSERT_TRUE(testing::waitUntil([&] { return !sink->entries().empty(); }));
    EXPECT_EQ(sink->entries()[0].message, QString::fromLatin1(kToolkitErrorLabel) + "from worker");
}

// Follows the answer as outputs and the minimum change. Trace is enabled once a writing sink is
// present, and a minimum of warning then turns info off. Removing that sink turns even error off,
// although it is above the minimum, until an adapter is added.
TEST(LogDeliveryTest, EnabledOnlyWhenSomeOutputReadsTheLevel) {
    LogService::resetForTesting();
    // The delivered console sink discards: nothing reads an entry.
    EXPECT_FALSE(NuvraLogger::isEnabled(LogLevel::fatal));

    auto writing = std::make_shared<ConsoleLogSink>(true);
    LogService::addSink(writing);
    EXPECT_TRUE(NuvraLogger::isEnabled(LogLevel::trace));
    LogService::setMinLogLevel(LogLevel::warning);
    EXPECT_FALSE(NuvraLogger::isEnabled(LogLevel::info));
    EXPECT_TRUE(NuvraLogger::isEnabled(LogLevel::warning));
    // Only the discarding console sink remains, so passing the minimum level is no longer enough.
    LogService::removeSink(writing);
    EXPECT_FALSE(NuvraLogger::isEnabled(LogLevel::error));

    std::vector<QString> order;
    auto adapter = std::make_shared<RecordingAdapter>(&order);
    LogService::addAdapter(adapter);
    EXPECT_TRUE(NuvraLogger::isEnabled(LogLevel::error));
    NuvraLogger::error("to adapter");
    NuvraLogger::info("below minimum");
    // The minimum is still warning, so only the error message gets through to the adapter.
    EXPECT_EQ(order, std::vector<QString>{"adapter:to adapter"});
    LogService::resetForTesting();
}

// The failure comes after a suspension point, so it arises in the resumed task and not in its
// first synchronous stretch.
QCoro::Task<> failLater() {
    co_await SystemClock::instance().sleep(std::chrono::milliseconds(1));
    throw GenericError("lost task");
}

TEST_F(LoggerTest, UnawaitedTaskFailureIsLoggedAsFatalAndHandled) {
    NuvraLogger::initErrorHandlers();
    fireAndForget(failLater(), "test");
    ASSERT_TRUE(testing::waitUntil([&] { return !sink->entries().empty(); }));
    EXPECT_EQ(sink->entries()[0].level, LogLevel::fatal);
    // The text after the label comes from errorText, which is where the "Exception: " prefix is
    // added.
    EXPECT_EQ(sink->entries()[0].message, QString::fromLatin1(kUncaughtAsyncErrorLabel) + QStringLiteral("Exception: lost task"));
    // The process goes on and later work still runs.
    NuvraLogger::info("still running");
    EXPECT_EQ(sink->entries().back().message, "still running");
}

}  // namespace
}  // namespace nuvra
