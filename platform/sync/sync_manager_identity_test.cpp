/*
 * Takes the identity runtime through sign-in, logout and a tenant change and checks that
 * SyncManager shows the matching queue each time. The manager follows the runtime's signals, and
 * one in-memory store carries saved items from one sign-in to the next.
 */
#include "platform/sync/sync_manager.h"

#include "platform/common/preference_store.h"
#include "platform/identity/identity_runtime_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

using identitytest::contextFor;
using testing::runTask;

SyncItem queued(const char* id) {
    SyncItem item;
    item.id = QString::fromLatin1(id);
    item.endpoint.path = QStringLiteral("/api/v1/x/");
    // Needed for the item to return after a logout, since memory-only items are dropped with their
    // owner.
    item.persistLocally = true;
    return item;
}

class SyncQueueFollowsIdentity : public identitytest::IdentityRuntimeFixture {
protected:
    void SetUp() override {
        IdentityRuntimeFixture::SetUp();
        SyncManager::resetForTesting();
        // Must precede init(), which loads from this store.
        sync().setPreferenceStore(preferences);
        sync().followIdentity(runtime());
        runTask(sync().init());
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the manager goes before the base fixture's own teardown.
        SyncManager::resetForTesting();
        IdentityRuntimeFixture::TearDown();
    }

    static SyncManager& sync() { return SyncManager::instance(); }

    QStringList visible() const {
        QStringList ids;
        for (const SyncItem& item : sync().pendingItems()) ids << item.id;
        return ids;
    }

    std::shared_ptr<MemoryPreferenceStore> preferences = std::make_shared<MemoryPreferenceStore>();
};

TEST_F(SyncQueueFollowsIdentity, ItemsOfOneUserAreInvisibleToTheNext) {
    signInAs("user-a", "ten-1");
    EXPECT_EQ(sync().owner(), (SyncOwner{QStringLiteral("user-a"), QStringLiteral("ten-1")}));
    sync().enqueue(queued("a-1"));
    ASSERT_EQ(visible(), QStringList{"a-1"});

    runTask(runtime().logout());
    EXPECT_FALSE(sync().owner().isSomeone());
    EXPECT_TRUE(visible().isEmpty());
    EXPECT_EQ(sync().pendingCount(), 0);

    signInAs("user-b", "ten-1");
    EXPECT_TRUE(visible().isEmpty());
    sync().enqueue(queued("b-1"));
    EXPECT_EQ(visible(), QStringList{"b-1"});

    // The same user in another tenant has a queue of its own.
    runtime().updateContextFromMap(contextFor("user-b", "ten-2"));
    EXPECT_TRUE(visible().isEmpty());

    runTask(runtime().logout());
    signInAs("user-a", "ten-1");
    // The logout emptied the list in memory, so a-1 has come back from the store.
    EXPECT_EQ(visible(), QStringList{"a-1"});
    EXPECT_EQ(sync().pendingCount(), 1);
}

}  // namespace
}  // namespace nuvra
