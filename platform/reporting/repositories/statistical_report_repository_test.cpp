/*
 * Runs the repository's saved-query, catalog and data-source calls against a scripted back end and
 * checks both directions: the request that left and the value or exception made from the reply. A
 * test first registers a reply on `backend`, then drives the coroutine through `runTask`, then
 * reads `last()`, the most recent request. The order matters, because the next call replaces what
 * `last()` shows. Registering the same method and path again changes the answer for later calls,
 * which several tests use to turn a good reply into a malformed one.
 */
#include "platform/common/api_path.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/reporting/repositories/repository_test_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::reporting {
namespace {

TEST_F(StatisticalReportRepositoryTest, QueryListsAskWithAndWithoutTheApplication) {
    // Both calls use this one path and differ only in the `application` query value, so the
    // handler picks the reply shape from it. A call that sent the wrong query would get the other
    // call's shape.
    backend.on("GET", "/api/v1/reporting/queries/").handle([](const RecordedRequest& request) {
        if (request.queryValue("application"))
            return nuvra::testing::ScriptedResponse::json(200, envelope(Json{{"workspaceActions", {{"canCreateQuery", true}}},
                                                                             {"queries", Json::array({{{"id", "q1"}}})}}));
        // A bare list with no envelope. The second entry has `canUse` false, so only q1 is
        // expected to come back as a source.
        return nuvra::testing::ScriptedResponse::json(
            200, Json::array({{{"savedQueryRef", "q1"}, {"canUse", true}}, {{"id", "q2"}, {"canUse", false}}}));
    });
    const auto payload = runTask(repository.fetchQueries(kScope));
    EXPECT_TRUE(payload.workspaceActions.canCreateQuery);
    ASSERT_EQ(payload.queries.size(), 1);
    // The caller passes only the scope; the repository adds this application value itself.
    EXPECT_EQ(last().rawQuery, "application=laboratory.construction");
    EXPECT_EQ(last().method, "GET");
    expectScopeHeaders(last());

    const auto sources = runTask(repository.savedQuerySources(kScope));
    // Stops the test here on a wrong count, so the index below cannot run past the list.
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources[0].savedQueryRef, "q1");
    EXPECT_EQ(last().rawQuery, "");
    expectScopeHeaders(last());
}

TEST_F(StatisticalReportRepositoryTest, SavedQuerySourceReplyShapes) {
    const Json usable{{"savedQueryRef", "q1"}, {"canUse", true}};
    const Json unusable{{"savedQueryRef", "q2"}, {"allowedActions", {{"canPreview", false}}}};
    const Json unnamed{{"canUse", true}};
    struct Case {
        Json reply;
        qsizetype count;
    };
    // The first list has four entries and yields 1: `unusable` is dropped for `canPreview` false,
    // `unnamed` for having no reference, and "junk" for not being an object. The same source
    // listed twice stays 2, so duplicates are kept. A null `queries` falls through to
    // `data.queries`, and `data` may itself be the list. A reply that is null as a whole means no
    // sources, not a failure.
    const Case cases[] = {
        {Json::array({usable, unusable, unnamed, "junk"}), 1},
        {Json{{"queries", Json::array({usable, usable})}}, 2},
        {Json{{"queries", nullptr}, {"data", {{"queries", Json::array({usable})}}}}, 1},
        {Json{{"data", Json::array({usable})}}, 1},
        {Json(nullptr), 0},
    };
    // Held by reference so that each round can swap the reply on the same route.
    auto& route = backend.on("GET", "/api/v1/reporting/queries/");
    for (const Case& c : cases) {
        route.reply(200, c.reply);
        EXPECT_EQ(runTask(repository.savedQuerySources(kScope)).size(), c.count) << c.reply.dump();
    }
    // Unlike a wholly null reply, an object whose `queries` and `data` are both null is refused,
    // as are a plain string and a `queries` that is an object instead of a list.
    for (const Json& broken : {Json{{"queries", nullptr}, {"data", nullptr}}, Json("text"), Json{{"queries", {{"a", 1}}}}}) {
        route.reply(200, broken);
        EXPECT_THROW(runTask(repository.savedQuerySources(kScope)), NuvraApiException) << broken.dump();
    }
}

TEST_F(StatisticalReportRepositoryTest, IdsArriveEncodedAndRefusedIdsAreNotSent) {
    // Answers any method and path with success, so an exception for a refused id has to come from
    // the repository and not from an unmatched route.
    backend.onMatch("*", QRegularExpression(".*")).reply(200, Json{{"id", "x"}});
    using Call = std::function<void(const QString&)>;
    const std::pair<const char*, Call> calls[] = {
        {"fetchQueryDetail", [&](const QString& id) { runTask(repository.fetchQueryDetail(kScope, id)); }},
        {"duplicateQuery", [&](const QString& id) { runTask(repository.duplicateQuery(kScope, id)); }},
        {"deleteQuery", [&](const QString& id) { runTask(repository.deleteQuery(kScope, id)); }},
        {"updateQuery", [&](const QString& id) { runTask(repository.updateQuery(kScope, id, Json::object())); }},
        {"getConversionTaskStatus", [&](const QString& id) { runTask(repository.getConversionTaskStatus(kScope, id)); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        backend.clearRequests();
        // The slash inside the id must arrive as %2F. Sent raw, "a/b" would become two path
        // segments and address a different resource.
        call("a/b");
        ASSERT_EQ(backend.requestCount(), 1);
        EXPECT_TRUE(last().path.contains("/a%2Fb/")) << last().path.toStdString();
        for (const QString& refused : {QStringLiteral(".."), QString()}) {
            EXPECT_THROW(call(refused), InvalidPathSegment);
        }
        // Still 1, the request for "a/b": neither refused id reached the back end.
        EXPECT_EQ(backend.requestCount(), 1);
    }
    backend.clearRequests();
    // The execution id is checked as well as the report id; a valid "r1" does not let ".."
    // through.
    EXPECT_THROW(runTask(repository.issueStatus(kScope, "r1", "..")), InvalidPathSegment);
    EXPECT_THROW(runTask(repository.downloadArtifact("tenant-1", ".")), InvalidPathSegment);
    EXPECT_THROW(runTask(repository.downloadDmsDocument("..", true)), InvalidPathSegment);
    EXPECT_EQ(backend.requestCount(), 0);
}

TEST_F(StatisticalReportRepositoryTest, SavedQueryCallsSendTheirMethodsPathsAndBodies) {
    // The trailing `.*` also matches nothing, so this one route serves the create call on the bare
    // collection path as well as the calls that carry an id.
    backend.onMatch("*", QRegularExpression("/api/v1/reporting/queries/.*"))
        .reply(200, envelope(Json{{"id", "q9"}, {"revision", 2}}));
    const Json created = runTask(repository.createQuery(kScope, Json{{"code", "c"}, {"name", {{"en", "N"}}}}));
    EXPECT_EQ(created["id"], "q9");
    EXPECT_EQ(last().method, "POST");
    EXPECT_EQ(last().path, "/api/v1/reporting/queries/");
    EXPECT_EQ(keysOf(last().json()), (QStringList{"code", "name"}));
    expectScopeHeaders(last());

    runTask(repository.updateQuery(kScope, "q9", Json{{"revision", 2}}));
    EXPECT_EQ(last().method, "PUT");
    EXPECT_EQ(last().path, "/api/v1/reporting/queries/q9/");
    EXPECT_EQ(last().json(), (Json{{"revision", 2}}));

    runTask(repository.duplicateQuery(kScope, "q9"));
    EXPECT_EQ(last().method, "POST");
    EXPECT_EQ(last().path, "/api/v1/reporting/queries/q9/duplicate/");

    runTask(repository.deleteQuery(kScope, "q9"));
    EXPECT_EQ(last().method, "DELETE");
    EXPECT_EQ(last().path, "/api/v1/reporting/queries/q9/");
    expectScopeHeaders(last());

    // The exact route now answers in place of the pattern above. The detail call requires an
    // object, so even an empty list raises.
    backend.on("GET", "/api/v1/reporting/queries/q9/").reply(200, Json::array());
    EXPECT_THROW(runTask(repository.fetchQueryDetail(kScope, "q9")), NuvraApiException);
}

TEST_F(StatisticalReportRepositoryTest, PreviewsAndValidationSendUtcDatesAndValuesOnlyWhenGiven) {
    backend.on("POST", "/api/v1/reporting/queries/q1/preview/")
        .reply(200, envelope(Json{{"status", "SUCCESS"}, {"data", {{"summary", {{"n", 3}}}, {"metadata", {{"rowCount", 3}}}}}}));
    backend.on("POST", "/api/v1/reporting/queries/preview/")
        .reply(200, Json{{"blockResults", {{"main", {{"status", "ERROR"}}}}}});
    backend.on("POST", "/api/v1/reporting/queries/validate/").reply(200, Json{{"valid", true}, {"queryFingerprint", "fp"}});
    const Json binding{{"version", "query_binding_v2"}};

    const auto saved = runTask(repository.previewQuery(kScope, "q1", kFrom, kTo));
    EXPECT_EQ(saved.summary().value("n", 0), 3);
    EXPECT_EQ(saved.metadata.value("rowCount", 0), 3);
    // Compares the whole body, so a `parameter_values` key sent for the defaulted empty object
    // would fail here. The next call passes a value and the key appears.
    EXPECT_EQ(last().json(), (Json{{"date_from", kFromText}, {"date_to", kToText}}));
    expectScopeHeaders(last());
    runTask(repository.previewQuery(kScope, "q1", kFrom, kTo, Json{{"status", "OPEN"}}));
    EXPECT_EQ(keysOf(last().json()), (QStringList{"date_from", "date_to", "parameter_values"}));
    EXPECT_EQ(last().json()["parameter_values"], (Json{{"status", "OPEN"}}));

    const auto unsaved = runTask(repository.previewUnsavedQueryBinding(kScope, binding, kFrom, kTo));
    // `find` gives a null pointer for an absent block, so this must hold before the next line
    // dereferences it.
    ASSERT_NE(unsaved.blockResults.find("main"), nullptr);
    EXPECT_EQ(unsaved.blockResults.find("main")->status, StatisticalBlockResultStatus::error);
    EXPECT_EQ(keysOf(last().json()), (QStringList{"query_binding_v2", "date_from", "date_to"}));
    runTask(repository.previewUnsavedQueryBinding(kScope, binding, kFrom, kTo, Json{{"p", 1}}));
    EXPECT_EQ(keysOf(last().json()), (QStringList{"query_binding_v2", "date_from", "date_to", "parameter_values"}));
    // The binding travels whole and unchanged under this key, its own `version` member included.
    EXPECT_EQ(last().json()["query_binding_v2"], binding);

    const auto validation = runTask(repository.validateSavedQueryBinding(kScope, binding, kFrom, kTo));
    EXPECT_TRUE(validation.valid);
    EXPECT_EQ(validation.queryFingerprint, QString("fp"));
    EXPECT_EQ(keysOf(last().json()), (QStringList{"query_binding_v2", "date_from", "date_to"}));
    EXPECT_EQ(last().json()["date_from"], kFromText);
}

TEST_F(StatisticalReportRepositoryTest, ParameterQuestionsCatalogAndDataSources) {
    backend.on("GET", "/api/v1/reporting/queries/q1/parameters/")
        .reply(200, Json{{"parameters", Json::array({{{"code", "status"}, {"type", "text"}}})},
                         {"period", {{"from", "2025-02-01T00:00:00Z"}, {"to", "2025-02-28T00:00:00Z"}, {"source", "DEFAULT"}}}});
    const auto questions = runTask(repository.queryParameterQuestions(kScope, "q1"));
    ASSERT_EQ(questions.parameters.size(), 1);
    // The reply says "text"; the parsed type is in upper case.
    EXPECT_EQ(questions.parameters[0].type, "TEXT");
    EXPECT_TRUE(questions.period->isDefault);
    // A date that cannot be read fails the whole reply; the period is not quietly left out.
    backend.on("GET", "/api/v1/reporting/queries/q1/parameters/").reply(200, Json{{"period", {{"from", "soon"}}}});
    EXPECT_THROW(runTask(repository.queryParameterQuestions(kScope, "q1")), NuvraApiException);

    backend.on("GET", "/api/v1/reporting/semantic/catalog/")
        .reply(200, Json{{"applicationCode", "lab"}, {"semanticModelCode", "m"}});
    // The application code contains "&" and "=" to show that a value cannot add a parameter of its
    // own. Encoded as %26 and %3D it stays one value, so `semantic_model` is still seen once, as
    // "m 1".
    const auto catalog = runTask(repository.applicationCatalog(kScope, "lab&semantic_model=x", "m 1"));
    EXPECT_EQ(catalog.semanticModelCode, "m");
    EXPECT_EQ(last().rawQuery, "application=lab%26semantic_model%3Dx&semantic_model=m%201");
    EXPECT_EQ(last().queryValues("semantic_model"), (QStringList{"m 1"}));
    expectScopeHeaders(last());

    auto& sources = backend.on("GET", "/api/v1/reporting/semantic/data-sources/");
    // Three entries give two sources: "junk" is skipped, while an object without `entityCount` is
    // accepted.
    sources.reply(200, Json::array({{{"code", "a"}, {"entityCount", 4}}, "junk", {{"code", "b"}}}));
    const auto read = runTask(repository.dataSources(kScope, "laboratory.construction"));
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].entityCount, 4);
    EXPECT_EQ(last().query, (QList<QPair<QString, QString>>{{"application", "laboratory.construction"}}));
    // A count written as 2.0 is not taken as an integer, and that one entry fails the entire list
    // instead of being skipped like "junk".
    sources.reply(200, Json::array({{{"code", "a"}}, {{"code", "b"}, {"entityCount", 2.0}}}));
    EXPECT_THROW(runTask(repository.dataSources(kScope, "laboratory.construction")), NuvraApiException);
}

TEST_F(StatisticalReportRepositoryTest, CreateSavedQueryCreatesOrUpdates) {
    const Json binding{{"version", "query_binding_v2"}};
    const LabelMap name{{"en", "Open requests"}, {"ar", "طلبات"}};
    struct Case {
        std::optional<QString> uuid;
        std::optional<qint64> expectedRevision;
        Json reply;
        const char* method;
        const char* path;
        QStringList keys;
        const char* resultUuid;
        qint64 revision;
    };
    // QStringList equality also compares order, so these lists fix the sequence `keysOf` returns,
    // not just which keys are present.
    const QStringList createKeys{"code", "name", "description", "visibility", "query_binding_v2", "date_from", "date_to"};
    const QStringList updateKeys{"revision", "name", "query_binding_v2", "date_from", "date_to"};
    // An empty uuid creates, just as an absent one does; there the expected revision 5 is neither
    // sent nor used, and a reply without a revision gives 1. The numeric id 77 is read as "77". On
    // update the asked uuid stands when the reply has no id. The revision comes from `data` first
    // (6 beats the outer 9), then from the reply itself, then from the expected revision (4), and
    // finally 1.
    const Case cases[] = {
        {std::nullopt, std::nullopt, envelope(Json{{"id", "new-1"}, {"revision", 1}}), "POST", "/api/v1/reporting/queries/",
         createKeys, "new-1", 1},
        {QString(), 5, Json{{"data", {{"id", 77}}}}, "POST", "/api/v1/reporting/queries/", createKeys, "77", 1},
        {QString("q1"), 4, Json{{"revision", 5}}, "PUT", "/api/v1/reporting/queries/q1/", updateKeys, "q1", 5},
        {QString("q1"), 4, Json{{"data", {{"revision", 6}}}, {"revision", 9}}, "PUT", "/api/v1/reporting/queries/q1/", updateKeys,
         "q1", 6},
        {QString("q1"), 4, Json{{"id", "q1"}}, "PUT", "/api/v1/reporting/queries/q1/", updateKeys, "q1", 4},
        {QString("q1"), std::nullopt, Json::object(), "PUT", "/api/v1/reporting/queries/q1/", updateKeys, "q1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + std::string(" ") + c.reply.dump());
        backend.on(c.method, c.path).reply(200, c.reply);
        const auto result =
            runTask(repository.createSavedQuery(kScope, c.uuid, "open-requests", name, binding, kFrom, kTo, c.expectedRevision));
        EXPECT_EQ(result.queryUuid, c.resultUuid);
        EXPECT_EQ(result.revision, c.revision);
        EXPECT_EQ(result.queryFingerprint, "");
        EXPECT_FALSE(result.noOp);
        EXPECT_EQ(last().method, c.method);
        const Json body = last().json();
        EXPECT_EQ(keysOf(body), c.keys);
        EXPECT_EQ(body["name"], (Json{{"ar", "طلبات"}, {"en", "Open requests"}}));
        EXPECT_EQ(body["date_from"], kFromText);
        if (body.contains("revision")) {
            // With no expected revision an update still sends one, and it is 1.
            EXPECT_EQ(body["revision"], c.expectedRevision.value_or(1));
        }
        // Only create bodies carry `visibility`. The call has no description argument, so an empty
        // object is sent for it.
        if (body.contains("visibility")) {
            EXPECT_EQ(body["visibility"], "APPLICATION_SHARED");
            EXPECT_EQ(body["description"], Json::object());
            EXPECT_EQ(body["code"], "open-requests");
        }
    }
    // A revision that is present but not an integer raises; the fallback to the expected revision
    // covers only a missing one.
    backend.on("PUT", "/api/v1/reporting/queries/q1/").reply(200, Json{{"revision", 2.0}});
    EXPECT_THROW(runTask(repository.createSavedQuery(kScope, QString("q1"), "c", name, binding, kFrom, kTo, 1)),
                 NuvraApiException);
}

TEST_F(StatisticalReportRepositoryTest, QueryErrorsReachTheCallerAsTheClientsError) {
    backend.on("PUT", "/api/v1/reporting/queries/q1/").reply(409, Json{{"code", "QUERY_CHANGED"}, {"message", "stale"}});
    // EXPECT_THROW would check only the type, and here the code and status must survive too. A 409
    // on a query stays a plain NuvraApiException, while asset updates turn theirs into dedicated
    // exceptions.
    try {
        runTask(repository.updateQuery(kScope, "q1", Json::object()));
        // Without this, a call that returned normally would skip the catch block and the test
        // would pass having checked nothing.
        ADD_FAILURE() << "no failure";
    } catch (const NuvraApiException& error) {
        EXPECT_EQ(error.error().code, "QUERY_CHANGED");
        EXPECT_EQ(error.error().statusCode, 409);
    }
}

}  // namespace
}  // namespace nuvra::reporting
