#include "platform/reporting/repositories/reporting_exceptions.h"
#include "platform/reporting/repositories/stand_in_repository_fixture.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using nuvra::testing::runTask;

// A canonical document holding one paragraph of `title`.
Json studioDefinition(const char* title) {
    // The arrays are spelled out with Json::array because a nested brace list of string-first
    // pairs would be read as an object, and empty braces would not give an empty array.
    return Json{{"schemaId", "nuvra.document-studio"},
                {"schemaVersion", 1},
                {"editor",
                 {{"engine", "@velmora/canvas-editor"},
                  {"engineVersion", "0.9.137"},
                  {"value", {{"main", Json::array({{{"value", title}}})}}}}},
                {"layout", {{"paper", "A4"}, {"width", 210.5}}},
                {"bindings", Json::array()}};
}

// The studio's template saves through the repository, against the stand-in
// as its own process, signed in as the laboratory administrator.
class TemplateSavesAgainstStandIn : public StandInRepositoryTest {
protected:
    TemplateSavesAgainstStandIn() : StandInRepositoryTest(QStringLiteral("lab.admin@demo.nuvra.local")) {}
};

TEST_F(TemplateSavesAgainstStandIn, SaveUpdateAndReRead) {
    const DocumentStudioAsset created = runTask(repository->createDocumentStudioAsset(
        scope, QStringLiteral("LAB-WEEKLY"), LabelMap{{QStringLiteral("en"), QStringLiteral("Weekly report")}}, LabelMap{},
        studioDefinition("First")));
    // An assertion that stops the test, since each later call needs this id.
    ASSERT_FALSE(created.reportUuid.isEmpty());
    EXPECT_EQ(created.revision, 1);
    // Only the length is pinned. The later checks compare the hash between revisions instead of
    // expecting a fixed text.
    EXPECT_EQ(created.definitionHash.size(), 64);

    DocumentStudioAssetChanges changes;
    changes.definition = studioDefinition("Second");
    changes.name = LabelMap{{QStringLiteral("en"), QStringLiteral("Weekly summary")}};
    const DocumentStudioMutationResult updated = runTask(
        repository->updateDocumentStudioAsset(scope, created.reportUuid, created.revision, created.definitionHash, changes));
    EXPECT_EQ(updated.revision, 2);
    EXPECT_NE(updated.definitionHash, created.definitionHash);

    const DocumentStudioAsset reread = runTask(repository->fetchDocumentStudioAsset(scope, created.reportUuid));
    EXPECT_EQ(reread.revision, updated.revision);
    EXPECT_EQ(reread.definitionHash, updated.definitionHash);
    EXPECT_EQ(reread.definition, studioDefinition("Second"));
    EXPECT_EQ(reread.name.value(QStringLiteral("en")), QStringLiteral("Weekly summary"));
    // The list may hold other templates, so the test searches instead of counting. Matching on
    // revision 2 as well makes an entry still at revision 1 fail.
    bool listed = false;
    for (const DocumentStudioAsset& asset : runTask(repository->listDocumentStudioAssets(scope)))
        listed = listed || (asset.reportUuid == created.reportUuid && asset.revision == 2);
    EXPECT_TRUE(listed) << "the owner's private template is in the library's list";

    // A save from the first read is stale now; nothing changes.
    EXPECT_THROW(runTask(repository->updateDocumentStudioAsset(scope, created.reportUuid, created.revision,
                                                               created.definitionHash, changes)),
                 ReportChangedException);
    runTask(repository->deactivateDocumentStudioAsset(scope, created.reportUuid, updated.revision, updated.definitionHash));
    // Sends 2 + 1 = 3, the revision the deactivation produced, so the number itself is current and
    // the refusal has to come from the deactivated state.
    EXPECT_THROW(runTask(repository->updateDocumentStudioAsset(scope, created.reportUuid, updated.revision + 1,
                                                               updated.definitionHash, changes)),
                 ReportDeactivatedException);
    // A deactivated template can still be read; it is marked inactive, not removed.
    const DocumentStudioAsset retired = runTask(repository->fetchDocumentStudioAsset(scope, created.reportUuid));
    EXPECT_FALSE(retired.isActive);
    // Creation gave 1, the update 2 and the deactivation 3, so neither of the two refused saves
    // counted as a revision.
    EXPECT_EQ(retired.revision, 3);
}

}  // namespace
}  // namespace nuvra::reporting
