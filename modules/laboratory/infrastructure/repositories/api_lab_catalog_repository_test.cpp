/*
 * Runs the catalog repository against a scripted test backend. A test registers an answer for a
 * method and path with backend.on, runs the repository's task to its end through runTask or
 * failureOf, then inspects the request that the backend received last. Between them the tests
 * cover both halves of a call: the path, headers, query and body sent, and the DTO or laboratory
 * failure made from the answer. An answer must be registered before the call that needs it, and
 * registering the same method and path again replaces the earlier answer.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_catalog_repository.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/infrastructure/repositories/lab_custom_definition_store.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace test;

using test::paths::kCatalog;
// Must keep the UUID form: the draft test relies on this id being sent as version_uuid, while one
// such as "test-def-1" is left out of the body.
const QString kServerId = QStringLiteral("0b1f6c2e-6a55-4d1c-9a41-5f3e2d1c0b9a");

// The is_active flag is true whatever the status, so the draft test, which expects isActive to be
// false, shows that the flag is not simply copied. The status and fingerprint sit beside
// "configuration" here, yet the tests read them from inside the DTO's configuration, which shows
// that they are merged into it.
Json lifecycle(const char* status) {
    return Json{{"uuid", toStdString(kServerId)},
                {"test_definition_id", "CUBE"},
                {"name_en", "Cube"},
                {"configuration", Json{{"scope", "FACILITY"}}},
                {"version_status", status},
                {"schema_fingerprint", "fp-1"},
                {"is_active", true}};
}

// Sets no scope, so the "FACILITY" that the draft test finds in the body is a default and not an
// echo of the input.
LabTestVersionDTO draftWithId(const QString& id) {
    LabTestVersionDTO draft;
    draft.id = id;
    draft.testDefinitionId = "CUBE";
    draft.nameEn = "Cube";
    return draft;
}

class CatalogRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Nobody signed in: the local store keeps nothing.
        LabCustomDefinitionStore::resetForTesting();
        // Comes before any test body asks for a repository, whose client is built for this
        // backend.
        backend.start();
    }
    // A test holds the result as a local, so the repository is gone before the backend member is
    // destroyed with the fixture.
    ApiLabCatalogRepository repository() { return ApiLabCatalogRepository(test::clientFor(backend)); }
    testing::TestBackend backend;
};

TEST_F(CatalogRepositoryTest, ListingSendsSearchOnlyWhenGiven) {
    // The version entry has neither code nor name, so the CUBE checked below must come from the
    // enclosing definition. The bare 7 is not an object and is skipped: two entries give one
    // version.
    const Json definition{{"code", "CUBE"},
                          {"name_en", "Cube"},
                          {"versions", Json::array({Json{{"uuid", "v1"}, {"version_status", "PUBLISHED"}}, 7})}};
    backend.on("GET", kCatalog + "definitions/").reply(200, envelope(Json::array({definition})));
    auto repo = repository();
    const auto versions = runTask(repo.fetchDefinitions("ten-1", QString()));
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0].id, "v1");
    EXPECT_EQ(versions[0].testDefinitionId, "CUBE");
    EXPECT_TRUE(versions[0].isActive);
    // These checks come before the next fetch because the reference is to the latest request. An
    // empty search leaves no query string at all, and without a facility argument there is no
    // facility header.
    const auto& sent = backend.lastRequest();
    EXPECT_TRUE(sent.rawQuery.isEmpty());
    EXPECT_EQ(sent.header("x-tenant-id"), "ten-1");
    EXPECT_FALSE(sent.hasHeader("x-facility-id"));

    runTask(repo.fetchDefinitions("ten-1", QStringLiteral("cube")));
    EXPECT_EQ(backend.lastRequest().queryValue("search"), QStringLiteral("cube"));

    // An object with "results" is not taken for a list, even when its rows are empty: the caller
    // gets a failure, not zero definitions.
    backend.on("GET", kCatalog + "definitions/").reply(200, envelope(Json{{"results", Json::array()}}));
    // The client reports an unreadable answer as a failure without an HTTP answer.
    expectLabFailure<LabDomainRuleException>(failureOf(repo.fetchDefinitions("ten-1")), "NETWORK_ERROR", "");
}

TEST_F(CatalogRepositoryTest, DraftBodyCarriesVersionUuidOnlyForAServerId) {
    backend.on("POST", kCatalog + "definitions/draft/").reply(200, envelope(lifecycle("DRAFT")));
    auto repo = repository();
    const auto saved = runTask(repo.saveDraftDefinition(draftWithId("test-def-1"), "ten-1"));
    // The saved version takes its id from the answer, replacing the local "test-def-1".
    EXPECT_EQ(saved.id, kServerId);
    EXPECT_FALSE(saved.isActive);
    EXPECT_EQ(saved.configuration.at("version_status"), "DRAFT");
    Json body = backend.lastRequest().json();
    EXPECT_FALSE(body.contains("version_uuid"));
    EXPECT_EQ(body.at("code"), "CUBE");
    EXPECT_EQ(body.at("scope"), "FACILITY");

    // An upper case UUID still counts as a server id, and it is sent exactly as written, with no
    // change of case.
    runTask(repo.saveDraftDefinition(draftWithId(kServerId.toUpper()), "ten-1"));
    body = backend.lastRequest().json();
    EXPECT_EQ(body.at("version_uuid"), toStdString(kServerId.toUpper()));
}

// The slash in "v/1" has to arrive as %2F. Left as it is, it would split the id into two path
// segments and miss the routes registered here.
TEST_F(CatalogRepositoryTest, VersionAndPublishUseTheEncodedId) {
    backend.on("GET", kCatalog + "versions/v%2F1/").reply(200, envelope(Json{{"uuid", "v/1"}, {"name_en", "Slump"}}));
    backend.on("POST", kCatalog + "versions/v%2F1/publish/").reply(200, envelope(lifecycle("PUBLISHED")));
    auto repo = repository();
    EXPECT_EQ(runTask(repo.fetchVersion("ten-1", "v/1")).nameEn, "Slump");
    const auto published = runTask(repo.publishDraftDefinition("ten-1", "v/1"));
    EXPECT_TRUE(published.isActive);
    EXPECT_EQ(published.configuration.at("schema_fingerprint"), "fp-1");
    // Publishing has nothing to say beyond the path, but it still posts an empty JSON object.
    EXPECT_EQ(backend.lastRequest().json(), Json::object());
}

TEST_F(CatalogRepositoryTest, DefinitionCallsSendTheFacilityOnlyWhenGiven) {
    // Reactivate, deprecate, rename and can-delete append a segment to this path, while deletion
    // uses the path itself and differs by method alone.
    const QString definitions = kCatalog + "definitions/CUBE/";
    backend.on("POST", definitions + "reactivate/").reply(200, envelope(Json{{"is_active", true}}));
    backend.on("POST", definitions + "deprecate/").reply(200, envelope(Json{{"is_active", false}}));
    backend.on("POST", definitions + "rename/").reply(200, envelope(Json{{"name_en", "Cube"}}));
    backend.on("GET", definitions + "can-delete/").reply(200, envelope(Json{{"can_delete", false}, {"reason", "used"}}));
    backend.on("DELETE", definitions).reply(200, envelope(Json{{"deleted", true}}));
    auto repo = repository();

    EXPECT_EQ(runTask(repo.reactivateDefinition("CUBE", "ten-1", QStringLiteral("fac-1"))).at("is_active"), true);
    EXPECT_EQ(backend.lastRequest().header("x-facility-id"), "fac-1");
    EXPECT_EQ(backend.lastRequest().json(), Json::object());
    // An empty facility string counts as not given, so no header is sent for it.
    runTask(repo.deprecateDefinition("CUBE", "ten-1", QString()));
    EXPECT_FALSE(backend.lastRequest().hasHeader("x-facility-id"));
    // Both names are trimmed at each end, newlines included: " Cube\n" is sent as "Cube".
    // Comparing the whole body also shows that nothing else goes with them.
    runTask(repo.renameDefinition("CUBE", "  مكعب ", " Cube\n", "ten-1"));
    EXPECT_EQ(backend.lastRequest().json(), (Json{{"name_ar", "مكعب"}, {"name_en", "Cube"}}));
    EXPECT_EQ(runTask(repo.checkCanDeleteDefinition("CUBE", QStringLiteral("fac-1"), "ten-1")).at("reason"), "used");
    EXPECT_EQ(backend.lastRequest().method, "GET");
    EXPECT_EQ(runTask(repo.deleteDefinition("CUBE", std::nullopt, "ten-1")).at("deleted"), true);
    EXPECT_EQ(backend.lastRequest().method, "DELETE");
    // Unlike the POST calls above, which send at least an empty object, the deletion has no body.
    EXPECT_TRUE(backend.lastRequest().body.isEmpty());
}

// The facility travels twice, as facility_id in the body and as a header. Both must disappear
// together when it is not given.
TEST_F(CatalogRepositoryTest, ImportSendsTheFacilityWheneverGiven) {
    backend.on("POST", kCatalog + "import-template/").reply(200, envelope(Json{{"imported", 1}}));
    auto repo = repository();
    runTask(repo.importTemplate(QStringLiteral("fac-1"), "FACILITY", "tpl-1", "ten-1"));
    EXPECT_EQ(backend.lastRequest().json(),
              (Json{{"template_uuid", "tpl-1"}, {"target_scope", "FACILITY"}, {"facility_id", "fac-1"}}));
    EXPECT_EQ(backend.lastRequest().header("x-facility-id"), "fac-1");
    runTask(repo.importTemplate(std::nullopt, "ORGANIZATION", "tpl-1", "ten-1"));
    EXPECT_FALSE(backend.lastRequest().json().contains("facility_id"));
    EXPECT_FALSE(backend.lastRequest().hasHeader("x-facility-id"));
}

TEST_F(CatalogRepositoryTest, AnswersMapToLaboratoryFailuresByStatus) {
    const QString rename = kCatalog + "definitions/CUBE/rename/";
    auto repo = repository();
    // Builds a new task at each call, so one lambda can be run again after every change of the
    // registered answer.
    auto renameFails = [&] { return failureOf(repo.renameDefinition("CUBE", "a", "b", "ten-1")); };
    backend.on("POST", rename).reply(400, errorBody("INVALID_NAME", "name is required"));
    expectLabFailure<LabValidationException>(renameFails(), "INVALID_NAME", "name is required");
    backend.on("POST", rename).reply(409, errorBody("DEFINITION_IN_USE", "in use"));
    expectLabFailure<LabDomainRuleException>(renameFails(), "DEFINITION_IN_USE", "in use");
    backend.on("POST", rename).reply(403, errorBody("FORBIDDEN", "no right"));
    expectLabFailure<LabPermissionDeniedException>(renameFails(), "FORBIDDEN", "no right");
    backend.on("POST", rename).reply(404, errorBody("NOT_FOUND", "gone"));
    expectLabFailure<LabNotFoundException>(renameFails(), "NOT_FOUND", "gone");

    // A status without a type of its own, such as 500, becomes the same general exception as 409,
    // but the server's code and text are kept.
    backend.on("GET", kCatalog + "definitions/CUBE/can-delete/").reply(500, errorBody("SERVER_ERROR", "down"));
    expectLabFailure<LabDomainRuleException>(failureOf(repo.checkCanDeleteDefinition("CUBE", std::nullopt, "ten-1")),
                                             "SERVER_ERROR", "down");
    backend.on("POST", kCatalog + "definitions/draft/").reply(400, errorBody("INVALID_DRAFT", "no parameters"));
    expectLabFailure<LabValidationException>(failureOf(repo.saveDraftDefinition(draftWithId("x"), "ten-1")), "INVALID_DRAFT",
                                             "no parameters");
}

TEST_F(CatalogRepositoryTest, UnreadableAnswersAndRefusedIdsAreFailures) {
    // An empty array where a single definition is expected cannot be read, although the status is
    // 200.
    backend.on("POST", kCatalog + "definitions/draft/").reply(200, envelope(Json::array()));
    auto repo = repository();
    expectLabFailure<LabDomainRuleException>(failureOf(repo.saveDraftDefinition(draftWithId("x"), "ten-1")), "NETWORK_ERROR", "");
    // Counted after the draft call above, which did reach the backend. The id ".." is a dot
    // segment that would change the path, so it must fail with the count unchanged.
    const int sent = backend.requestCount();
    EXPECT_TRUE(failureOf(repo.deleteDefinition("..", std::nullopt, "ten-1")));
    EXPECT_EQ(backend.requestCount(), sent);
}

}  // namespace
}  // namespace nuvra::lab
