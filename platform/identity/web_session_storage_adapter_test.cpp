/*
 * Exercises WebSessionStorageAdapter against an in-memory store whose availability, reads, writes
 * and removals can be made to fail, and against a slow store driven by a manual clock. The fixture
 * empties the static mirror and the log service around each test, then captures log messages in
 * its own sink. The cases cover how the store and the mirror diverge under failure, which results
 * count as failed rather than absent, that logged text leaves stored values out, and that
 * overlapping calls reach the store in the order they were made.
 */
#include "platform/identity/web_session_storage_adapter.h"

#include "platform/common/clock.h"
#include "platform/logging/log_service.h"
#include "platform/logging/memory_log_sink.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

class WebSessionStorage : public ::testing::Test {
protected:
    void SetUp() override {
        // The mirror is static, so without this a value left by an earlier test could answer a
        // read here and hide a store failure.
        WebSessionStorageAdapter::inMemorySessionStorage().clear();
        LogService::resetForTesting();
        LogService::addSink(log);
    }
    void TearDown() override {
        LogService::resetForTesting();
        WebSessionStorageAdapter::inMemorySessionStorage().clear();
    }
    std::shared_ptr<MemoryLogSink> log = std::make_shared<MemoryLogSink>();
};

TEST_F(WebSessionStorage, KeepsValuesInTheSecureStoreAndMirrorsThem) {
    auto store = std::make_shared<MemorySecureStore>();
    WebSessionStorageAdapter adapter(store);
    runTask(adapter.write(QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(store->entries().value(QStringLiteral("k")), "v");
    EXPECT_EQ(WebSessionStorageAdapter::inMemorySessionStorage().value(QStringLiteral("k")), "v");
    EXPECT_EQ(runTask(adapter.read(QStringLiteral("k"))), SecureRead::found(QStringLiteral("v")));
    runTask(adapter.remove(QStringLiteral("k")));
    EXPECT_FALSE(store->entries().contains(QStringLiteral("k")));
    // Absent rather than failed: the store was readable and the removal had also cleared the
    // mirror, so neither place holds the key.
    EXPECT_EQ(runTask(adapter.read(QStringLiteral("k"))), SecureRead::absent());
    EXPECT_TRUE(log->messages().isEmpty());
}

TEST_F(WebSessionStorage, AnUnavailableStoreFallsBackToMemoryOnly) {
    auto store = std::make_shared<MemorySecureStore>();
    store->setAvailable(false);
    WebSessionStorageAdapter adapter(store);
    // The mirror is filled before the store is tried, so the refused write still leaves a copy for
    // the read below and logs one error.
    runTask(adapter.write(QStringLiteral("nuvra_access_token"), QStringLiteral("secret-value")));
    EXPECT_TRUE(store->entries().isEmpty());
    EXPECT_EQ(runTask(adapter.read(QStringLiteral("nuvra_access_token"))), SecureRead::found(QStringLiteral("secret-value")));
    const QStringList errors = log->messages(LogLevel::error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "WebSessionStorageAdapter write failed for key: nuvra_access_token");
    EXPECT_FALSE(errors[0].contains(QStringLiteral("secret-value")));
    runTask(adapter.remove(QStringLiteral("nuvra_access_token")));
    // The removal dropped the mirror's copy, and an unavailable store cannot prove that the key is
    // gone, so the answer is failed and not absent.
    EXPECT_EQ(runTask(adapter.read(QStringLiteral("nuvra_access_token"))), SecureRead::failed());
}

// Writes and removals say whether the store did them; this process's copy
// follows the call either way.
TEST_F(WebSessionStorage, WritesAndRemovalsReturnTheirOutcome) {
    struct Case {
        const char* name;
        bool writesFail;
        bool removalsFail;
    };
    for (const Case& c : {Case{"working", false, false}, Case{"writes fail", true, false}, Case{"removals fail", false, true}}) {
        SCOPED_TRACE(c.name);
        WebSessionStorageAdapter::inMemorySessionStorage().clear();
        auto store = std::make_shared<MemorySecureStore>();
        // Written through the store itself, before the failure switches are set, so this key
        // exists in the store but not in the mirror.
        runTask(store->write(QStringLiteral("old"), QStringLiteral("o")));
        store->setWritesFail(c.writesFail);
        store->setRemovalsFail(c.removalsFail);
        WebSessionStorageAdapter adapter(store);
        EXPECT_EQ(runTask(adapter.write(QStringLiteral("k"), QStringLiteral("v"))), !c.writesFail);
        EXPECT_EQ(store->entries().contains(QStringLiteral("k")), !c.writesFail);
        EXPECT_EQ(WebSessionStorageAdapter::inMemorySessionStorage().value(QStringLiteral("k")), "v");
        EXPECT_EQ(runTask(adapter.remove(QStringLiteral("old"))), !c.removalsFail);
        EXPECT_EQ(store->entries().contains(QStringLiteral("old")), c.removalsFail);
        // Removing what was never stored is no failure.
        EXPECT_EQ(runTask(adapter.remove(QStringLiteral("never"))), !c.removalsFail);
        EXPECT_FALSE(WebSessionStorageAdapter::inMemorySessionStorage().contains(QStringLiteral("old")));
    }
}

TEST_F(WebSessionStorage, AFailedReadIsNotAbsenceUnlessThisProcessHoldsTheValue) {
    auto store = std::make_shared<MemorySecureStore>();
    // Seeding the store directly leaves the mirror empty, so the first read below has no copy to
    // fall back on once store reads fail.
    runTask(store->write(QStringLiteral("nuvra_refresh_token"), QStringLiteral("r-stored")));
    store->setReadsFail(true);
    WebSessionStorageAdapter adapter(store);
    EXPECT_EQ(runTask(adapter.read(QStringLiteral("nuvra_refresh_token"))), SecureRead::failed());
    EXPECT_EQ(runTask(adapter.read(QStringLiteral("never_written"))), SecureRead::failed());
    // What this process wrote it can still read back.
    runTask(adapter.write(QStringLiteral("nuvra_refresh_token"), QStringLiteral("r-new")));
    // Store reads are still failing here; the value comes from the mirror that the write has just
    // filled.
    EXPECT_EQ(runTask(adapter.read(QStringLiteral("nuvra_refresh_token"))), SecureRead::found(QStringLiteral("r-new")));
    // Both values begin with "r-", so this one prefix catches either of them in a log message,
    // while the logged keys do not contain it.
    for (const QString& message : log->messages()) EXPECT_FALSE(message.contains(QStringLiteral("r-")));
}

// A store whose removals take longer than its writes.
class SlowStore final : public SecureStore {
public:
    // The clock is held by reference and must outlive the store and its pending operations.
    explicit SlowStore(Clock& clock) : clock(clock) {}
    QCoro::Task<SecureRead> read(QString key) override {
        co_return values.contains(key) ? SecureRead::found(values.value(key)) : SecureRead::absent();
    }
    QCoro::Task<bool> write(QString key, QString value) override {
        // The map changes after the sleep, so the moment a value appears shows when the operation
        // finished, not when it was called.
        co_await clock.sleep(std::chrono::milliseconds(10));
        values.insert(key, value);
        co_return true;
    }
    QCoro::Task<bool> remove(QString key) override {
        co_await clock.sleep(std::chrono::milliseconds(100));
        values.remove(key);
        co_return true;
    }
    QCoro::Task<bool> available() override { co_return true; }

    Clock& clock;
    QMap<QString, QString> values;
};

TEST_F(WebSessionStorage, StoreOperationsLandInCallOrder) {
    ManualClock clock;
    auto store = std::make_shared<SlowStore>(clock);
    WebSessionStorageAdapter adapter(store);
    store->values.insert(QStringLiteral("k"), QStringLiteral("old"));
    // Neither task is awaited yet: QCoro tasks start running when called, so the removal takes the
    // lock and begins its 100 ms sleep, and the write queues behind it.
    auto removing = adapter.remove(QStringLiteral("k"));
    auto writing = adapter.write(QStringLiteral("k"), QStringLiteral("new"));
    // Unordered, the write would land at 10 ms and the removal would erase it at 100 ms. In call
    // order the old value is still there at 10, the key is gone at 100, and the new value lands at
    // 110.
    clock.advance(std::chrono::milliseconds(10));
    EXPECT_EQ(store->values.value(QStringLiteral("k")), "old");
    clock.advance(std::chrono::milliseconds(90));
    EXPECT_FALSE(store->values.contains(QStringLiteral("k")));
    clock.advance(std::chrono::milliseconds(10));
    EXPECT_EQ(store->values.value(QStringLiteral("k")), "new");
    // Both tasks have done their work by now; running them to the end also keeps them from
    // outliving the clock and the adapter.
    runTask(std::move(removing));
    runTask(std::move(writing));
}

}  // namespace
}  // namespace nuvra
