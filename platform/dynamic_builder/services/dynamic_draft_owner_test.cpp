/*
 * Connects the draft storage to the fixture's identity runtime and shows that sign-in, sign-out
 * and a change of tenant switch which drafts are seen. One in-memory store serves all the owners,
 * so the separation rests on the storage keys and on dropping the loaded drafts at each switch.
 */
#include "platform/dynamic_builder/services/dynamic_draft_storage_service.h"

#include "platform/common/preference_store.h"
#include "platform/identity/identity_runtime_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

using identitytest::contextFor;
using testing::runTask;

class DraftsFollowIdentity : public identitytest::IdentityRuntimeFixture {
protected:
    void SetUp() override {
        IdentityRuntimeFixture::SetUp();
        DynamicDraftStorageService::resetForTesting();
        drafts().setPreferenceStore(preferences);
        drafts().followIdentity(runtime());
    }
    void TearDown() override {
        // Done before the base fixture is torn down, so that the service no longer listens to the
        // runtime by then.
        DynamicDraftStorageService::resetForTesting();
        IdentityRuntimeFixture::TearDown();
    }

    static DynamicDraftStorageService& drafts() { return DynamicDraftStorageService::instance(); }

    static DynamicDefinitionDTO draft(const char* id) {
        DynamicDefinitionDTO d;
        d.id = QString::fromLatin1(id);
        d.definitionType = QStringLiteral("LAB_TEST");
        return d;
    }

    static QStringList shown() {
        QStringList ids;
        for (const auto& d : drafts().getDrafts(QStringLiteral("LAB_TEST"))) ids << d.id;
        return ids;
    }

    std::shared_ptr<MemoryPreferenceStore> preferences = std::make_shared<MemoryPreferenceStore>();
};

TEST_F(DraftsFollowIdentity, EachUserAndTenantSeesOnlyTheirOwnDrafts) {
    EXPECT_TRUE(drafts().owner().userId.isEmpty()) << "nobody signed in";
    signInAs("user-a", "ten-1");
    EXPECT_EQ(drafts().owner(), (DraftOwner{QStringLiteral("ten-1"), QStringLiteral("user-a")}));
    drafts().saveDraft(draft("a-1"));
    EXPECT_EQ(shown(), QStringList{"a-1"});

    runTask(runtime().logout());
    EXPECT_TRUE(drafts().owner().userId.isEmpty());

    signInAs("user-b", "ten-1");
    EXPECT_TRUE(shown().isEmpty());
    drafts().saveDraft(draft("b-1"));
    // Only the tenant changes, with no sign-out in between; the user id alone must not be enough
    // to find b-1.
    runtime().updateContextFromMap(contextFor("user-b", "ten-2"));
    EXPECT_TRUE(shown().isEmpty()) << "the same user in another tenant";

    runTask(runtime().logout());
    // Signing out dropped a-1 from memory only, so it is read back from the store under its
    // owner's key.
    signInAs("user-a", "ten-1");
    EXPECT_EQ(shown(), QStringList{"a-1"});
}

}  // namespace
}  // namespace nuvra::dynamic_builder
