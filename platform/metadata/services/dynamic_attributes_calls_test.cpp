/*
 * Runs the service and repository against a local test back end and checks both directions of the
 * exchange. Each test scripts a route's reply, runs the asynchronous call to its end, then looks
 * at the result and at the last request received. Covered are the query and body text, the
 * accepted answer shapes, the errors that reach the caller and the fallback for entity targets.
 */
#include "platform/errors/nuvra_api_exception.h"
#include "platform/metadata/services/dynamic_attributes_platform_service.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::metadata {
namespace {

using testing::runTask;
using Repository = ApiDynamicAttributesPlatformRepository;

// Wraps the data the way the back end answers; the readers see only what is under "data".
Json envelope(Json data) { return Json{{"success", true}, {"status", "SUCCESS"}, {"data", std::move(data)}}; }

Json definition(const char* code) { return Json{{"uuid", std::string("u-") + code}, {"attribute_code", code}}; }

QStringList codes(const QList<DynamicAttributeDefinitionDTO>& definitions) {
    QStringList out;
    for (const auto& d : definitions) out << d.attributeCode;
    return out;
}

class DynamicAttributesCalls : public ::testing::Test {
protected:
    DynamicAttributesCalls() {
        // The server is started before its base URL is read, because the client is built on that
        // address.
        backend.start();
        service = std::make_unique<DynamicAttributesPlatformService>(
            std::make_shared<Repository>(nuvra::testing::clientOn(backend.baseUrl())));
    }
    QList<QPair<QString, QString>> lastQuery() const { return backend.lastRequest().query; }

    // Declared before the service, so it is destroyed after it and outlives the client that talks
    // to it.
    nuvra::testing::TestBackend backend;
    std::unique_ptr<DynamicAttributesPlatformService> service;
};

TEST_F(DynamicAttributesCalls, WorkspaceReadSendsItsQueryInOrderAndReadsBothListShapes) {
    // The route is kept by reference so that its reply can be changed between calls without
    // registering it again.
    auto& route = backend.on("GET", Repository::kDefinitionsPath);
    route.reply(200, envelope(Json::array({definition("a"), definition("b")})));
    EXPECT_EQ(codes(runTask(service->getWorkspaceDefinitions("GLOBAL", "Facility"))), (QStringList{"a", "b"}));
    using Query = QList<QPair<QString, QString>>;
    // The query is compared as an ordered list. The entity type comes first although the call
    // takes the scope type first, and no "scope_id" appears when none is given.
    EXPECT_EQ(lastQuery(), (Query{{"target_entity_type", "Facility"}, {"workspace", "true"}, {"scope_type", "GLOBAL"}}));
    EXPECT_EQ(backend.lastRequest().header("Authorization"), "Bearer tok-1");

    route.reply(200, envelope(Json{{"results", Json::array({definition("c"), definition("d")})}}));
    EXPECT_EQ(codes(runTask(service->getWorkspaceDefinitions("TENANT", "LabSample", QString("t-1")))), (QStringList{"c", "d"}));
    EXPECT_EQ(lastQuery(),
              (Query{{"target_entity_type", "LabSample"}, {"workspace", "true"}, {"scope_type", "TENANT"}, {"scope_id", "t-1"}}));

    // A null "results", an object without that key and bare text are three answers without a list;
    // each gives no definitions and no error.
    for (const Json& none : {Json{{"results", nullptr}}, Json{{"count", 2}}, Json("text")}) {
        route.reply(200, envelope(none));
        EXPECT_TRUE(runTask(service->getWorkspaceDefinitions("GLOBAL", "Facility")).isEmpty()) << none.dump();
    }
}

TEST_F(DynamicAttributesCalls, ExtraQueryEntriesFollowTheEntityType) {
    backend.on("GET", Repository::kDefinitionsPath).reply(200, envelope(Json::array()));
    // Uses the repository directly, as this test passes extra query entries itself.
    Repository repository(nuvra::testing::clientOn(backend.baseUrl()));
    runTask(repository.fetchDefinitions("facility", QueryParameters{{"status", "ACTIVE"}, {"category", "A&B"}}));
    // The ampersand inside "A&B" must be sent as %26, or it would split the value into two
    // entries.
    EXPECT_EQ(backend.lastRequest().rawQuery, "target_entity_type=facility&status=ACTIVE&category=A%26B");
}

TEST_F(DynamicAttributesCalls, BrokenDefinitionsAndErrorsReachTheCaller) {
    auto& route = backend.on("GET", Repository::kDefinitionsPath);
    // The first case has a valid definition before the bad element, which shows that no partial
    // list is returned.
    for (const Json& broken : {Json::array({definition("a"), Json("not an object")}), Json::array({Json{{"attribute_code", 5}}}),
                               Json::array({Json{{"version", 1.5}}})}) {
        route.reply(200, envelope(broken));
        // What the reader throws reaches the caller as the API exception, the same type as for an
        // error status.
        EXPECT_THROW(runTask(service->getWorkspaceDefinitions("GLOBAL", "Facility")), NuvraApiException) << broken.dump();
    }
    route.reply(403, Json{{"code", "SCOPE_FORBIDDEN"}, {"message", "no"}});
    try {
        runTask(service->getWorkspaceDefinitions("GLOBAL", "Facility"));
        // Without this the test would pass when nothing is thrown, since the check sits in the
        // catch block.
        ADD_FAILURE() << "no failure";
    } catch (const NuvraApiException& error) {
        EXPECT_EQ(error.error().statusCode, 403);
    }
}

TEST_F(DynamicAttributesCalls, EntityTargetsFallBackToTheBuiltInsOnAnyFailure) {
    auto& route = backend.on("GET", Repository::kEntitiesPath);
    route.reply(200, envelope(Json::array({Json{{"code", "A"}}, Json{{"code", "B"}}, Json{{"code", "C"}}})));
    // Three targets, not ten, prove that a good answer is used as it is and not mixed with the
    // built-in ones.
    EXPECT_EQ(runTask(service->fetchAvailableEntities()).size(), 3);

    const auto builtIn = DynamicAttributeEntityTargetDTO::builtInTargets();
    // In turn: an empty list, a list wrapped in "results", which this reader does not unwrap, a
    // code of the wrong kind, a server error and a dropped connection.
    std::vector<nuvra::testing::ScriptedResponse> failures{
        nuvra::testing::ScriptedResponse::json(200, envelope(Json::array())),
        nuvra::testing::ScriptedResponse::json(200, envelope(Json{{"results", Json::array({Json{{"code", "A"}}})}})),
        nuvra::testing::ScriptedResponse::json(200, envelope(Json::array({Json{{"code", 7}}}))),
        nuvra::testing::ScriptedResponse::json(500, Json{{"code", "SERVER_ERROR"}}),
        nuvra::testing::ScriptedResponse::closeWithoutAnswer(),
    };
    for (auto& failure : failures) {
        route.reply(failure);
        EXPECT_EQ(runTask(service->fetchAvailableEntities()), builtIn);
    }
    // With the server stopped the request gets no answer at all, and the result must still be the
    // same list.
    backend.stop();
    EXPECT_EQ(runTask(service->fetchAvailableEntities()), builtIn);
}

TEST_F(DynamicAttributesCalls, DraftAndPublishBodiesKeepTheirKeyOrder) {
    backend.on("POST", Repository::kPublishPath).reply(200, envelope(Json{{"version", 2}}));
    // The draft answer has null data and the publish answer an object; both count as success
    // because the content is ignored.
    backend.on("POST", Repository::kDraftPath).reply(200, envelope(nullptr));

    runTask(service->publishWorkspace("GLOBAL", "facility"));
    // The body is compared as text to fix the key order. A missing scope id is sent as null here,
    // while the workspace query leaves it out, and the lower-case "facility" is sent as given.
    EXPECT_EQ(backend.lastRequest().body, R"({"target_entity_type":"facility","scope_type":"GLOBAL","scope_id":null})");
    runTask(service->publishWorkspace("TENANT", "Facility", QString("t-1")));
    EXPECT_EQ(backend.lastRequest().body, R"({"target_entity_type":"Facility","scope_type":"TENANT","scope_id":"t-1"})");

    // The second field carries a "deleted" mark, which must reach the body unchanged along with
    // the order of the fields.
    const Json fields = Json::array({Json{{"attribute_code", "a"}}, Json{{"attribute_code", "b"}, {"deleted", true}}});
    runTask(service->saveWorkspaceDraft(fields, "GLOBAL", "Facility"));
    EXPECT_EQ(backend.lastRequest().body, R"({"target_entity_type":"Facility","scope_type":"GLOBAL","scope_id":null,)"
                                          R"("fields":[{"attribute_code":"a"},{"attribute_code":"b","deleted":true}]})");
    // An empty draft still sends its "fields" key, as an empty list.
    runTask(service->saveWorkspaceDraft(Json::array(), "ORGANIZATION", "Person", QString("o-1")));
    EXPECT_EQ(backend.lastRequest().json()["fields"], Json::array());
    EXPECT_EQ(backend.lastRequest().json()["scope_id"], "o-1");

    // Replaces the earlier success reply on the same route, so the next save is refused and must
    // throw.
    backend.on("POST", Repository::kDraftPath).reply(400, Json{{"code", "VALIDATION_ERROR"}, {"message", "bad code"}});
    EXPECT_THROW(runTask(service->saveWorkspaceDraft(fields, "GLOBAL", "Facility")), NuvraApiException);
}

}  // namespace
}  // namespace nuvra::metadata
