#include "platform/common/secure_store.h"

#include "testing/run_task.h"

#include <gtest/gtest.h>

using namespace nuvra;
using nuvra::testing::runTask;

TEST(MemorySecureStoreTest, StoresReadsAndRemoves) {
    MemorySecureStore store;
    EXPECT_TRUE(runTask(store.available()));
    EXPECT_EQ(runTask(store.read("refresh_token")), std::nullopt);
    EXPECT_TRUE(runTask(store.write("refresh_token", "r1")));
    EXPECT_EQ(runTask(store.read("refresh_token")), QString("r1"));
    EXPECT_TRUE(runTask(store.remove("refresh_token")));
    EXPECT_EQ(runTask(store.read("refresh_token")), std::nullopt);
    EXPECT_TRUE(runTask(store.remove("never-written")));
}

TEST(MemorySecureStoreTest, UnavailableStoreRefusesWrites) {
    MemorySecureStore store;
    ASSERT_TRUE(runTask(store.write("device_key", "k")));
    store.setAvailable(false);
    EXPECT_FALSE(runTask(store.available()));
    EXPECT_FALSE(runTask(store.write("device_key", "k2")));
    EXPECT_EQ(runTask(store.read("device_key")), std::nullopt);
    EXPECT_FALSE(runTask(store.remove("device_key")));
    store.setAvailable(true);
    EXPECT_EQ(runTask(store.read("device_key")), QString("k"));
}

// Without a working Secret Service (the usual headless case) the keychain
// store must say so: unavailable, writes refused, reads empty, never a hang.
TEST(KeychainSecureStoreTest, ReportsFailureWithoutAWorkingSecretService) {
    KeychainSecureStore store(QStringLiteral("nuvra-tests"));
    if (runTask(store.available(), std::chrono::seconds(30))) {
        GTEST_SKIP() << "a working Secret Service is present; this test covers its absence";
    }
    EXPECT_FALSE(runTask(store.write("refresh_token", "secret"), std::chrono::seconds(30)));
    EXPECT_EQ(runTask(store.read("refresh_token"), std::chrono::seconds(30)), std::nullopt);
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
    EXPECT_EQ(runTask(store.read("long")), longValue);
    ASSERT_TRUE(runTask(store.write("long", "short now")));
    EXPECT_EQ(runTask(store.read("long")), QString("short now"));
    EXPECT_EQ(runTask(store.read("long#1")), std::nullopt);
    EXPECT_TRUE(runTask(store.remove("long")));
    EXPECT_EQ(runTask(store.read("long")), std::nullopt);
}
