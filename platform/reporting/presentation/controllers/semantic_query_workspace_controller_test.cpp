/*
 * Drives the controller against a local test backend with scripted replies and records every
 * published state as one line of text, so a test can assert the exact sequence of states and not
 * just the last one. Routes can be held, which keeps a request open while the test edits, disposes
 * or calls again. The fixture builds a controller around a fixed binding and catalog, and ready()
 * loads the catalog and empties the log before the part under test. A manual clock makes the dates
 * sent to the server predictable.
 */
#include "platform/reporting/presentation/controllers/semantic_query_workspace_controller.h"

#include "platform/common/error_kinds.h"
#include "platform/network/client_test_support.h"
#include "platform/reporting/utils/semantic_layer_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
using nuvra::testing::runTask;
using nuvra::testing::TestBackend;

namespace {

const QString kValidatePath = QStringLiteral("/api/v1/reporting/queries/validate/");
const QString kPreviewPath = QStringLiteral("/api/v1/reporting/queries/preview/");
const QString kQueriesPath = QStringLiteral("/api/v1/reporting/queries/");

// Wraps a payload the way the scripted success replies carry it; the error replies in the tests
// are sent bare, with a code and a message.
Json envelope(Json data) { return Json{{"success", true}, {"status", "SUCCESS"}, {"data", std::move(data)}}; }

// Several entries exist for one case each: "locked" cannot be selected, "bare" has neither kind
// nor entity, and "sample.count" is a measure with an aggregation. "customer" and "unknown.x",
// which the tests use, are absent on purpose of those cases.
const char* const kCatalog = R"({"applicationCode": "lab", "semanticModelCode": "ops",
  "entities": [{"code": "request"}, {"code": "sample"}],
  "relations": [{"sourceEntity": "sample", "targetEntity": "request", "traversalDirection": "BOTH"}],
  "fields": [{"code": "request.number", "entityCode": "request", "filterable": true, "sortable": true},
             {"code": "sample.code", "entityCode": "sample", "filterable": true, "sortable": true},
             {"code": "locked", "entityCode": "request", "selectable": false}],
  "dimensions": [{"code": "sample.material", "kind": "DIMENSION", "entityCode": "sample", "filterable": true}],
  "measures": [{"code": "sample.count", "kind": "MEASURE", "entityCode": "sample", "aggregationSemantics": "COUNT"},
               {"code": "bare", "kind": ""}]})";

using namespace nuvra::reporting::semantic_testing;

// The starting query. It names "unknown.x", which the catalog lacks, and has "sample.code" both as
// a direct condition and inside a nested group, so that tests can tell the two treatments apart.
SemanticQueryBindingV2 binding(const char* changes = nullptr) {
    Json base = jsonLiteral(R"({"version": 2,
      "semanticIdentity": {"applicationCode": "lab", "semanticModelCode": "ops", "semanticSchemaVersion": "1"},
      "rootEntity": "request", "selectedEntities": ["request", "sample"],
      "members": [{"memberCode": "request.number", "role": "FIELD"}, {"memberCode": "sample.code", "role": "FIELD"},
                  {"memberCode": "unknown.x", "role": "FIELD"}],
      "expectedShape": "ROWSET",
      "filterTree": {"operator": "AND", "children": [
         {"memberCode": "request.number", "operatorCode": "EQ", "value": "R-1"},
         {"memberCode": "sample.code", "operatorCode": "EQ", "value": "S-1"},
         {"operator": "OR", "children": [{"memberCode": "sample.code", "operatorCode": "EQ", "value": "S-2"}]}]},
      "grouping": ["request.number", "sample.material"], "sort": [{"member": "sample.code", "direction": "ASC"}],
      "limit": 100, "parameters": []})");
    // The update replaces whole top-level keys and does not merge inside them. Passing {"limit":
    // 7} changes the limit alone, while a "members" key must list every member expected.
    if (changes) base.update(jsonLiteral(changes));
    return SemanticQueryBindingV2::fromJson(base);
}

// One line per published state: the flags, then what is set.
QString line(const SemanticQueryWorkspaceState& s) {
    // The order of the parts is fixed by the checks below, and the expected strings in the tests
    // depend on it: flags, catalog, results, then error and message. A validated state with a
    // failed later call reads "catalog valid=1 error=...".
    QStringList parts;
    if (s.loading) parts << "loading";
    if (s.validating) parts << "validating";
    if (s.previewing) parts << "previewing";
    if (s.saving) parts << "saving";
    if (s.catalog) parts << "catalog";
    if (s.validationResult) parts << QStringLiteral("valid=%1").arg(s.validationResult->valid);
    if (s.previewResult) parts << QStringLiteral("blocks=%1").arg(s.previewResult->blockResults.size());
    if (s.errorCode) parts << "error=" + *s.errorCode;
    if (s.errorMessage) parts << "message=" + *s.errorMessage;
    return parts.join(' ');
}

class WorkspaceControllerTest : public ::testing::Test {
protected:
    // The default routes all succeed; a test that needs a failure or a held reply registers the
    // same route again.
    void SetUp() override {
        backend.start();
        backend.on("GET", kSemanticCatalogRoute).reply(200, envelope(jsonLiteral(kCatalog)));
        backend.on("POST", kValidatePath).reply(200, envelope(jsonLiteral(R"({"valid": true, "queryFingerprint": "fp-1"})")));
        backend.on("POST", kPreviewPath).reply(200, envelope(jsonLiteral(R"({"blockResults": {"main": {"status": "SUCCESS",
            "data": {"rows": [{"a": 1}]}}}})")));
        controller = makeController(std::nullopt);
    }

    // Makes a controller that logs into the shared list, whatever its saved id and revision. A
    // test that replaces the fixture's controller therefore goes on writing to the same log.
    std::unique_ptr<SemanticQueryWorkspaceController> makeController(std::optional<QString> savedId,
                                                                     SavedRevisionStart start = {}) {
        auto repository = std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl()));
        SemanticQueryWorkspaceService service(repository, "tenant-1", "fac-1", &clock);
        auto made = std::make_unique<SemanticQueryWorkspaceController>("lab", binding(), std::move(savedId), "ops",
                                                                       std::move(service), start);
        // The controller is also the context of the connection, so the lambda with its raw pointer
        // is disconnected when the controller dies.
        QObject::connect(made.get(), &SemanticQueryWorkspaceController::stateChanged, made.get(),
                         [this, c = made.get()] { log << line(*c->state()); });
        return made;
    }

    // Runs the load to its end and then drops its two log lines, so expectations start with the
    // first state the test itself causes.
    void ready() {
        runTask(controller->initialize());
        log.clear();
    }

    // The service keeps the address of this clock, and members are destroyed in reverse order.
    // Declaring the clock and backend before the controller makes them outlive it.
    ManualClock clock{QDateTime(QDate(2026, 3, 10), QTime(8, 30), Qt::UTC)};
    TestBackend backend;
    std::unique_ptr<SemanticQueryWorkspaceController> controller;
    QStringList log;
};

TEST_F(WorkspaceControllerTest, InitializeTwiceLoadsOnceAndAFailedReloadKeepsTheCatalog) {
    nuvra::testing::Route& catalogRoute =
        backend.on("GET", kSemanticCatalogRoute).reply(200, envelope(jsonLiteral(kCatalog))).hold();
    // The task runs up to its first suspension at the call, so `loading` is already raised when
    // the second call is made on the next line.
    auto first = controller->initialize();
    auto second = controller->initialize();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return catalogRoute.heldCount() == 1; }));
    // Ends while the first request is still held, which shows that the second call returns by
    // itself and does not wait for the running load.
    runTask(std::move(second));
    catalogRoute.release();
    runTask(std::move(first));
    EXPECT_EQ(log, (QStringList{"loading", "catalog"}));
    // The query names a member the catalog lacks.
    EXPECT_EQ(controller->state()->incompatibilityCode, QStringLiteral("UNKNOWN_CATALOG_MEMBER"));

    backend.on("GET", kSemanticCatalogRoute).reply(500, jsonLiteral(R"({"code": "SERVER_ERROR", "message": "down"})"));
    runTask(controller->initialize());
    // The first two lines belong to the successful load. Both new ones still show "catalog": a
    // failed reload sets the error and lowers the flag but leaves the loaded catalog alone.
    EXPECT_EQ(log.mid(2), (QStringList{"loading catalog", "catalog error=CATALOG_LOAD_FAILED"}));
}

TEST_F(WorkspaceControllerTest, AValidationStartedBeforeAnEditIsDropped) {
    ready();
    nuvra::testing::Route& route =
        backend.on("POST", kValidatePath).reply(200, envelope(jsonLiteral(R"({"valid": true})"))).hold();
    auto validation = controller->validate();
    // The edit must come after the request has reached the server; otherwise the test would not
    // show that an answer already on its way is dropped.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return route.heldCount() == 1; }));
    controller->updateLimit(50);
    route.release();
    runTask(std::move(validation));
    // The second line comes from the edit, which lowers `validating` itself. The late reply adds
    // no third line and leaves no validation result.
    EXPECT_EQ(log, (QStringList{"validating catalog", "catalog"}));
    EXPECT_FALSE(controller->state()->validationResult);
    EXPECT_EQ(controller->state()->workingBinding.limit, 50);
}

TEST_F(WorkspaceControllerTest, AnEqualEditKeepsResultsButClearsTheError) {
    ready();
    runTask(controller->validate());
    EXPECT_EQ(controller->state()->serverFingerprint, QStringLiteral("fp-1"));
    // Previews a binding equal to the working one, so that both a validation and a preview result
    // are present before the failure.
    runTask(controller->preview(binding()));
    backend.on("POST", kValidatePath).reply(500, jsonLiteral(R"({"code": "SERVER_ERROR", "message": "down"})"));
    runTask(controller->validate());
    // The failed validation leaves the earlier valid=1 and blocks=1 standing beside its error.
    EXPECT_EQ(log.last(), "catalog valid=1 blocks=1 error=QUERY_VALIDATION_FAILED");

    // Equal in value though a different object: the results still describe this query and stay,
    // and just the error goes.
    controller->updateBinding(binding());
    EXPECT_EQ(log.last(), "catalog valid=1 blocks=1");
    // A different limit makes it another query, so both results are dropped and the catalog alone
    // remains.
    controller->updateBinding(binding(R"({"limit": 7})"));
    EXPECT_EQ(log.last(), "catalog");
}

// Follows the message, which is kept apart from the error code: starting a preview and succeeding
// both reset the code and leave the message as it is.
TEST_F(WorkspaceControllerTest, PreviewErrorsAndTheMessageThatOutlivesAGoodPreview) {
    ready();
    backend.on("POST", kPreviewPath)
        .replySequence(
            {nuvra::testing::ScriptedResponse::json(422, jsonLiteral(R"({"code": "UNKNOWN_MEMBER", "message": "No x"})")),
             nuvra::testing::ScriptedResponse::json(200, envelope(jsonLiteral(R"({"blockResults": {}})")))});
    runTask(controller->preview(binding()));
    runTask(controller->preview(binding()));
    controller->updateLimit(9);
    // "No x" appears with the 422, stays through the second preview and its success with no
    // blocks, and goes with the edit to limit 9.
    EXPECT_EQ(log, (QStringList{"previewing catalog", "catalog error=UNKNOWN_MEMBER message=No x",
                                "previewing catalog message=No x", "catalog blocks=0 message=No x", "catalog"}));
}

// The controller starts without a saved id, so the first save creates. The id and revision it
// returns must reach the state, or the second save would create again instead of updating "q-9".
TEST_F(WorkspaceControllerTest, CreateThenUpdateWithTheReturnedRevision) {
    ready();
    backend.on("POST", kQueriesPath).reply(201, envelope(jsonLiteral(R"({"id": "q-9", "revision": 1})")));
    backend.on("PUT", kQueriesPath + "q-9/").reply(200, envelope(jsonLiteral(R"({"id": "q-9", "revision": 2})")));
    const SavedQueryDraftResult created = runTask(controller->saveQuery("code_1", {{"en", "One"}, {"ar", "واحد"}}));
    EXPECT_EQ(created.queryUuid, "q-9");
    // An edit between the saves makes the working binding differ from the saved one, so the final
    // check on the base binding proves that the second save brought them together again.
    controller->updateLimit(20);
    const SavedQueryDraftResult updated = runTask(controller->saveQuery("code_1", {{"en", "One"}}));
    EXPECT_EQ(updated.revision, 2);
    const auto requests = backend.requests();
    EXPECT_EQ(requests[requests.size() - 2].method, "POST");
    EXPECT_EQ(backend.lastRequest().method, "PUT");
    // The update carries the revision known before it, 1 from the creation; the 2 in its reply
    // becomes the state's revision afterwards.
    EXPECT_EQ(backend.lastRequest().json()["revision"], 1);
    EXPECT_EQ(controller->state()->savedRevision, 2);
    EXPECT_EQ(controller->state()->baseBinding, controller->state()->workingBinding);
    // One line per save: the flag shows while the request runs and is gone from the state
    // published with the answer.
    EXPECT_EQ(log.filter("saving").size(), 2);
}

TEST_F(WorkspaceControllerTest, SaveErrorsAreMappedInOrder) {
    struct Row {
        int status;
        const char* code;
        const char* expected;
    };
    // The rows check precedence. 409 means a conflict whatever the code says, and 403 with
    // QUERY_CHANGED is still a conflict because that rule is tested first. 400 with
    // PERMISSION_DENIED shows that the code suffices without the status, and the last two codes
    // pass through unchanged.
    const Row rows[] = {{409, "SOMETHING", "QUERY_CHANGED"},   {403, "QUERY_CHANGED", "QUERY_CHANGED"},
                        {403, "OTHER", "PERMISSION_DENIED"},   {400, "PERMISSION_DENIED", "PERMISSION_DENIED"},
                        {500, "SERVER_ERROR", "SERVER_ERROR"}, {400, "QUERY_CODE_EXISTS", "QUERY_CODE_EXISTS"}};
    ready();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        backend.on("POST", kQueriesPath).reply(row.status, Json{{"code", row.code}, {"message", "no"}});
        // The error reaches the caller in its own type and is recorded in the state as well; both
        // halves are checked for each row.
        EXPECT_THROW(runTask(controller->saveQuery("c", {})), NuvraApiException);
        EXPECT_EQ(controller->state()->errorCode, QString::fromUtf8(row.expected));
        EXPECT_FALSE(controller->state()->saving);
    }
    struct TextRow {
        const char* message;
        const char* expected;
    };
    // A StateError has no status or code, so these go through the search in the text. The last one
    // contains none of the known words and gets the general code.
    const TextRow texts[] = {{"write CONFLICT", "QUERY_CHANGED"},
                             {"got 409", "QUERY_CHANGED"},
                             {"got 403", "PERMISSION_DENIED"},
                             {"disk full", "QUERY_SAVE_FAILED"}};
    for (const TextRow& row : texts) {
        EXPECT_EQ(SemanticQueryWorkspaceController::saveErrorCode(std::make_exception_ptr(StateError(row.message))),
                  QString::fromUtf8(row.expected));
    }
    // A reply without an id is a failed save.
    backend.on("POST", kQueriesPath).reply(201, envelope(jsonLiteral(R"({"revision": 1})")));
    // The server answered 201, yet the save raises. The error is no API error and its text matches
    // no known word, hence the general code.
    EXPECT_THROW(runTask(controller->saveQuery("c", {})), StateError);
    EXPECT_EQ(controller->state()->errorCode, QStringLiteral("QUERY_SAVE_FAILED"));
}

TEST_F(WorkspaceControllerTest, ASecondSaveWhileOneRunsIsRefused) {
    ready();
    nuvra::testing::Route& route =
        backend.on("POST", kQueriesPath).reply(201, envelope(jsonLiteral(R"({"id": "q-1", "revision": 1})"))).hold();
    // Raises `saving` before returning its task, which is what the second save runs into.
    auto first = controller->saveQuery("c", {});
    EXPECT_THROW(runTask(controller->saveQuery("c", {})), StateError);
    // One held request after both calls: the refused save sent nothing.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return route.heldCount() == 1; }));
    route.release();
    // The refusal took no ticket, so the first save still lands and returns its result.
    EXPECT_EQ(runTask(std::move(first)).queryUuid, "q-1");
}

// Each row runs one edit on a fresh controller and compares the whole resulting binding, so a part
// changed by accident fails as surely as a missing change.
TEST_F(WorkspaceControllerTest, EditingOperationsRewriteTheBinding) {
    struct Row {
        const char* name;
        std::function<void(SemanticQueryWorkspaceController&)> edit;
        const char* expectedChanges;  // null: nothing published
    };
    // A second copy of the scripted catalog, parsed here so that rows can pass its members to
    // toggleMember(). Rows address them by position: fields[2] is "locked" and measures[1] is
    // "bare", so reordering the catalog text changes what they test.
    const StatisticalSemanticCatalog catalog = StatisticalSemanticCatalog::fromJson(jsonLiteral(kCatalog));
    const Row rows[] = {
        {"toggle the root entity", [](auto& c) { c.toggleEntity("request"); }, nullptr},
        {"toggle a selected entity off", [](auto& c) { c.toggleEntity("sample"); }, R"({"selectedEntities": ["request"]})"},
        {"toggle a new entity on", [](auto& c) { c.toggleEntity("customer"); },
         R"({"selectedEntities": ["request", "sample", "customer"]})"},
        {"remove the root entity", [](auto& c) { c.removeEntityAndAssociatedMembers("request"); }, nullptr},
        {"remove an entity, nested group kept", [](auto& c) { c.removeEntityAndAssociatedMembers("sample"); },
         R"({"selectedEntities": ["request"],
             "members": [{"memberCode": "request.number", "role": "FIELD"}, {"memberCode": "unknown.x", "role": "FIELD"}],
             "filterTree": {"operator": "AND", "children": [{"memberCode": "request.number", "operatorCode": "EQ", "value": "R-1"},
               {"operator": "OR", "children": [{"memberCode": "sample.code", "operatorCode": "EQ", "value": "S-2"}]}]},
             "grouping": ["request.number"], "sort": []})"},
        {"set the root, members missing from the index go", [](auto& c) { c.setRootEntity("sample"); },
         R"({"rootEntity": "sample", "selectedEntities": ["sample"], "members": [{"memberCode": "sample.code", "role": "FIELD"}],
             "filterTree": {"operator": "AND", "children": [{"memberCode": "sample.code", "operatorCode": "EQ", "value": "S-1"},
               {"operator": "OR", "children": [{"memberCode": "sample.code", "operatorCode": "EQ", "value": "S-2"}]}]},
             "grouping": ["sample.material"]})"},
        {"set the current root", [](auto& c) { c.setRootEntity("request"); }, nullptr},
        {"toggle a member off", [&](auto& c) { c.toggleMember(catalog.fields[0]); },
         R"({"members": [{"memberCode": "sample.code", "role": "FIELD"}, {"memberCode": "unknown.x", "role": "FIELD"}]})"},
        {"toggle a measure on", [&](auto& c) { c.toggleMember(catalog.measures[0]); },
         R"({"members": [{"memberCode": "request.number", "role": "FIELD"}, {"memberCode": "sample.code", "role": "FIELD"},
             {"memberCode": "unknown.x", "role": "FIELD"}, {"memberCode": "sample.count", "role": "MEASURE", "aggregationCode": "COUNT"}]})"},
        {"a member without a kind is a field", [&](auto& c) { c.toggleMember(catalog.measures[1]); },
         R"({"members": [{"memberCode": "request.number", "role": "FIELD"}, {"memberCode": "sample.code", "role": "FIELD"},
             {"memberCode": "unknown.x", "role": "FIELD"}, {"memberCode": "bare", "role": "FIELD"}]})"},
        {"an unselectable member", [&](auto& c) { c.toggleMember(catalog.fields[2]); }, nullptr},
        {"aggregation of a member not in the query", [](auto& c) { c.updateMemberAggregation("nope", "SUM"); }, nullptr},
        {"aggregation set", [](auto& c) { c.updateMemberAggregation("sample.code", "COUNT_DISTINCT"); },
         R"({"members": [{"memberCode": "request.number", "role": "FIELD"},
             {"memberCode": "sample.code", "role": "FIELD", "aggregationCode": "COUNT_DISTINCT"}, {"memberCode": "unknown.x", "role": "FIELD"}]})"},
        {"filter cleared", [](auto& c) { c.updateFilterTree(std::nullopt); }, R"({"filterTree": null})"},
        {"grouping, sort and limit",
         [](auto& c) {
             // Three edits in one row, each made on the result of the one before; the expected
             // changes hold all three together.
             c.updateGrouping({"sample.code"});
             c.updateSort({});
             c.updateLimit(5000);
         },
         R"({"grouping": ["sample.code"], "sort": [], "limit": 5000})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The fixture's controller would carry the edits of one row into the next. The catalog
        // must be loaded as well, since removing an entity or changing the root looks members up
        // in it.
        controller = makeController(std::nullopt);
        ready();
        const SemanticQueryWorkspaceStatePtr before = controller->state();
        row.edit(*controller);
        if (!row.expectedChanges) {
            // Compares the shared pointers: the very same state object must still be in place,
            // which is stricter than an equal one.
            EXPECT_EQ(controller->state(), before);
            EXPECT_TRUE(log.isEmpty());
        } else {
            EXPECT_EQ(controller->state()->workingBinding.toJson(), binding(row.expectedChanges).toJson());
            // Edits touch the working binding and leave the base as it was, so the two can be
            // compared to find unsaved changes.
            EXPECT_EQ(controller->state()->baseBinding, binding());
        }
    }
}

TEST_F(WorkspaceControllerTest, DisposeDuringALoadPublishesNothingMore) {
    nuvra::testing::Route& route = backend.on("GET", kSemanticCatalogRoute).reply(200, envelope(jsonLiteral(kCatalog))).hold();
    auto load = controller->initialize();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return route.heldCount() == 1; }));
    // Disposed while the catalog request is open, so the answer arrives at a controller that still
    // exists but must ignore it.
    controller->dispose();
    const SemanticQueryWorkspaceStatePtr before = controller->state();
    // An edit after disposal must be as silent as the late answer; both are covered by the
    // unchanged state below.
    controller->updateLimit(3);
    route.release();
    runTask(std::move(load));
    EXPECT_EQ(log, (QStringList{"loading"}));
    // The state is frozen as it stood at disposal. The single log line is the one that raised
    // `loading`, and no later state follows it.
    EXPECT_EQ(controller->state(), before);
    EXPECT_FALSE(controller->state()->catalog);
}

TEST_F(WorkspaceControllerTest, CallsSendTheWindowAroundTheClock) {
    ready();
    // Has a saved id and a version number but no revision, so the version number has to become the
    // revision that the save sends.
    controller = makeController(QStringLiteral("q-5"), {.initialSavedRevision = std::nullopt, .initialSavedVersionNumber = 4});
    EXPECT_EQ(controller->state()->savedRevision, 4);
    // The reply has no id. For a query already saved this must not fail, unlike the creation
    // without an id in the test of save errors.
    backend.on("PUT", kQueriesPath + "q-5/").reply(200, envelope(jsonLiteral(R"({"revision": 5})")));
    runTask(controller->validate());
    // Moves the clock between two calls of the same controller, so a window worked out once and
    // kept would be caught.
    clock.advance(std::chrono::hours(24));
    runTask(controller->preview(binding()));
    runTask(controller->saveQuery("c", {}));
    const auto requests = backend.requests();
    // Counts back from the last request: 3 is the validation, 2 the preview and 1 the save.
    const auto at = [&](int fromEnd) { return requests[requests.size() - fromEnd].json(); };
    // The clock stood at 2026-03-10 08:30 UTC, which puts the start 1095 days back and the end 365
    // days ahead. A day later both ends have moved by one day, to 2023-03-12 and 2027-03-11.
    EXPECT_EQ(at(3)["date_from"], "2023-03-11T08:30:00.000Z");
    EXPECT_EQ(at(3)["date_to"], "2027-03-10T08:30:00.000Z");
    EXPECT_EQ(at(2)["date_from"], "2023-03-12T08:30:00.000Z");
    EXPECT_EQ(at(1)["date_to"], "2027-03-11T08:30:00.000Z");
    EXPECT_EQ(at(1)["revision"], 4);
    EXPECT_EQ(backend.lastRequest().header("X-Facility-Id"), "fac-1");
}

}  // namespace
