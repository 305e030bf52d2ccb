#include "platform/common/secure_store.h"

#include "testing/run_task.h"

#include <gtest/gtest.h>

using namespace nuvra;
using nuvra::testing::runTask;

TEST(MemorySecureStoreTest, StoresReadsAndRemoves) {
    MemorySecureStore store;
    EXPECT_TRUE(runTask(store.available()));
    EXPECT_EQ(runTask(store.read("refresh_token")), SecureRead::absent());
    EXPECT_TRUE(runTask(store.write("refresh_token", "r1")));
    EXPECT_EQ(runTask(store.read("refresh_token")), SecureRead::found("r1"));
    EXPECT_TRUE(runTask(store.remove("refresh_token")));
    EXPECT_EQ(runTask(store.read("refresh_token")), SecureRead::absent());
    EXPECT_TRUE(runTask(store.remove("never-written")));
}

TEST(MemorySecureStoreTest, UnavailableStoreRefusesWrites) {
    MemorySecureStore store;
    ASSERT_TRUE(runTask(store.write("device_key", "k")));
    store.setAvailable(false);
    EXPECT_FALSE(runTask(store.available()));
    EXPECT_FALSE(runTask(store.write("device_key", "k2")));
    EXPECT_EQ(runTask(store.read("device_key")), SecureRead::failed());
    EXPECT_FALSE(runTask(store.remove("device_key")));
    store.setAvailable(true);
    EXPECT_EQ(runTask(store.read("device_key")), SecureRead::found("k"));
}

TEST(MemorySecureStoreTest, FailingReadsAreNotAbsence) {
    MemorySecureStore store;
    ASSERT_TRUE(runTask(store.write("device_key", "k")));
    store.setReadsFail(true);
    for (const char* key : {"device_key", "never-written"}) {
        SCOPED_TRACE(key);
        const SecureRead read = runTask(store.read(key));
        EXPECT_TRUE(read.isFailed());
        EXPECT_FALSE(read.isAbsent());
        EXPECT_FALSE(read.isFound());
        EXPECT_TRUE(read.value().isEmpty());
    }
    // Writes still work while reads fail.
    EXPECT_TRUE(runTask(store.write("device_key", "k2")));
    store.setReadsFail(false);
    EXPECT_EQ(runTask(store.read("device_key")), SecureRead::found("k2"));
    EXPECT_EQ(runTask(store.read("never-written")), SecureRead::absent());
}

// Without a working Secret Service (the usual headless case) the keychain
// store must say so: unavailable, writes refused, reads empty, never a hang.
TEST(KeychainSecureStoreTest, ReportsFailureWithoutAWorkingSecretService) {
    KeychainSecureStore store(QStringLiteral("nuvra-tests"));
    if (runTask(store.available(), std::chrono::seconds(30))) {
        GTEST_SKIP() << "a working Secret Service is present; this test covers its absence";
    }
    EXPECT_FALSE(runTask(store.write("refresh_token", "secret"), std::chrono::seconds(30)));
    // No store answers "failed"; a Secret Service that reads but cannot store answers "absent".
    EXPECT_FALSE(runTask(store.read("refresh_token"), std::chrono::seconds(30)).isFound());
    EXPECT_TRUE(runTask(store.remove("refresh_token"), std::chrono::seconds(30)) ||
                !runTask(store.available(), std::chrono::seconds(30)));
}

// With a session keyring that can store, values round-trip, long ones split
// over several entries.
TEST(KeychainSecureStoreTest, RoundTripsWithAWorkingSecretService) {
    KeychainSecureStore store(QStringLiteral("nuvra-tests"));
    if (!runTask(store.available(), std::chrono::seconds(30))) {
        // The keychain session run sets this: there, a missing store is a failure.
        if (qEnvironmentVariableIsSet("NUVRA_EXPECT_KEYCHAIN")) FAIL() << "the session keyring cannot store";
        GTEST_SKIP() << "no Secret Service that can store (needs an unlocked session keyring)";
    }
    const QString longValue = QString(KeychainSecureStore::kChunkChars * 3 + 5, u'v') + QString::fromUtf8("😀");
    ASSERT_TRUE(runTask(store.write("long", longValue)));
    EXPECT_EQ(runTask(store.read("long")), SecureRead::found(longValue));
    ASSERT_TRUE(runTask(store.write("long", "short now")));
    EXPECT_EQ(runTask(store.read("long")), SecureRead::found("short now"));
    EXPECT_EQ(runTask(store.read("long#1")), SecureRead::absent());
    EXPECT_TRUE(runTask(store.remove("long")));
    EXPECT_EQ(runTask(store.read("long")), SecureRead::absent());
}
