/*
 * Drives the controller against a scripted HTTP backend and compares the states it publishes,
 * written as short text lines. The fixture answers the source list and catalog routes, records one
 * line per stateChanged signal and can delay the catalog of one model. That log shows the order of
 * states as well as the final one, which is how the tests detect results that should have been
 * dropped. Catalog requests are counted separately to show when no preparation took place.
 */
#include "platform/reporting/presentation/controllers/query_builder_entry_controller.h"

#include "platform/network/client_test_support.h"
#include "platform/reporting/utils/semantic_layer_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::TestBackend;

using namespace nuvra::reporting::semantic_testing;

namespace {

// A single-table, B business-oriented without relations, C business-oriented multi-table.
const char* const kSources = R"([
  {"code": "A", "applicationCode": "lab", "semanticModelCode": "a", "schemaVersion": "1", "entityCount": 1},
  {"code": "B", "applicationCode": "lab", "semanticModelCode": "b", "schemaVersion": "1", "businessOriented": true,
   "entityCount": 3, "relationCount": 0},
  {"code": "C", "applicationCode": "lab", "semanticModelCode": "c", "schemaVersion": "1", "businessOriented": true,
   "entityCount": 2, "relationCount": 1}])";

// Each model's catalog is rooted at "<model>_root"; model "none" has no root.
Json catalogFor(const QString& model) {
    // Builds a successful catalog reply whose root name depends on the model, so a log line
    // reveals which catalog was used: model "c" gives "c_root".
    Json catalog{{"applicationCode", "lab"}, {"semanticModelCode", model.toStdString()}, {"schemaVersion", "1"}};
    if (model == u"none") {
        // The single entity is not rootable, so preparing a blank query from this catalog raises
        // the empty source error.
        catalog["entities"] = jsonLiteral(R"([{"code": "x", "rootable": false}])");
        return Json{{"data", catalog}, {"status", "SUCCESS"}, {"success", true}};
    }
    catalog["entities"] = Json::array({{{"code", model.toStdString() + "_root"}}});
    Json good = jsonLiteral(R"({"version": 2, "rootEntity": "r", "selectedEntities": ["r"], "members": [],
      "expectedShape": "ROWSET", "grouping": [], "sort": [], "limit": 7, "parameters": []})");
    good["semanticIdentity"] = {
        {"applicationCode", "lab"}, {"semanticModelCode", model.toStdString()}, {"semanticSchemaVersion", "1"}};
    // Differs from the good template in the schema version alone, so it can be read but fails the
    // identity check against a source of version "1".
    Json otherVersion = good;
    otherVersion["semanticIdentity"]["semanticSchemaVersion"] = "2";
    // The code "twice" is listed two times on purpose: its binding is valid, so a refusal can come
    // from the duplicate alone.
    catalog["queryTemplates"] = Json::array({{{"code", "good"}, {"queryBinding", good}},
                                             {{"code", "other_version"}, {"queryBinding", otherVersion}},
                                             {{"code", "twice"}, {"queryBinding", good}},
                                             {{"code", "twice"}, {"queryBinding", good}}});
    return Json{{"data", catalog}, {"status", "SUCCESS"}, {"success", true}};
}

QString statusText(QueryBuilderEntryStatus status) {
    switch (status) {
    case QueryBuilderEntryStatus::loading: return "loading";
    case QueryBuilderEntryStatus::ready: return "ready";
    case QueryBuilderEntryStatus::empty: return "empty";
    case QueryBuilderEntryStatus::failed: return "failed";
    case QueryBuilderEntryStatus::sourceUnavailable: return "sourceUnavailable";
    }
    // Reached just for a value outside the enumerators; the switch has no default.
    return {};
}

// One line per published state.
QString entryLine(const QueryBuilderEntryState& s) {
    QStringList parts{statusText(s.status)};
    if (s.selectedSource) parts << "source=" + s.selectedSource->code;
    if (s.selectedQueryTemplateCode) parts << "template=" + *s.selectedQueryTemplateCode;
    // The template bindings use root "r", blank queries use "<model>_root" and launch contexts use
    // "stored", so the root tells where a binding came from.
    if (s.initialBinding) parts << "root=" + QString::fromStdString((*s.initialBinding)["rootEntity"].get<std::string>());
    if (s.errorCode) parts << "error=" + *s.errorCode;
    return parts.join(' ');
}

class QueryBuilderEntryControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        backend.on("GET", kSemanticSourcesRoute).reply(200, jsonLiteral(kSources));
        // The handler runs per request and reads slowModel at that moment, so a test may choose
        // the slow model after SetUp.
        backend.on("GET", kSemanticCatalogRoute).handle([this](const nuvra::testing::RecordedRequest& request) {
            const QString model = request.queryValue("semantic_model").value_or(QString());
            ScriptedResponse response = ScriptedResponse::json(200, catalogFor(model));
            // The 300 ms delay leaves time for a second choice or a dispose while the reply is
            // pending.
            if (model == slowModel) response.withDelay(300);
            return response;
        });
        controller = std::make_unique<QueryBuilderEntryController>(QueryBuilderEntryService(
            std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl())), "tenant-1", "fac-1"));
        // The line is built inside the signal, when state() already returns the new state, so
        // intermediate states are captured too.
        QObject::connect(controller.get(), &QueryBuilderEntryController::stateChanged, controller.get(),
                         [this] { log << entryLine(*controller->state()); });
    }

    int catalogRequests() const {
        int count = 0;
        // The comparison adds 1 for a catalog request and 0 for any other.
        for (const auto& request : backend.requests()) count += request.path == kSemanticCatalogRoute;
        return count;
    }

    // Declared before the controller and so destroyed after it, which keeps the server in place
    // for the controller's whole life.
    TestBackend backend;
    QString slowModel;
    std::unique_ptr<QueryBuilderEntryController> controller;
    QStringList log;
};

QueryEditorLaunchContext launchContext(const char* application, const char* model) {
    QueryEditorLaunchContext context;
    context.id = "q-1";
    context.applicationCode = QString::fromUtf8(application);
    context.semanticModelCode = QString::fromUtf8(model);
    // The binding reader rejects this version text. The launch test still expects root "stored",
    // which shows that the query is passed through without being parsed.
    context.queryBinding = jsonLiteral(R"({"version": "query_binding_v2", "rootEntity": "stored"})");
    return context;
}

}  // namespace

TEST_F(QueryBuilderEntryControllerTest, PicksTheDefaultSourceAndPreparesItsBlankQuery) {
    runTask(controller->initialize(std::nullopt));
    // The first line comes from initialize, the other two from the source selection it continues
    // into. C is chosen although it is last in the list.
    EXPECT_EQ(log, (QStringList{"loading", "loading source=C", "ready source=C root=c_root"}));
    EXPECT_EQ(backend.requests().front().queryValue("application"), "laboratory.construction");
    // Both "twice" entries are counted: the catalog's templates are published unfiltered, and
    // duplicates matter when one is selected.
    EXPECT_EQ(controller->state()->queryTemplates.size(), 4);
    EXPECT_EQ(controller->state()->sources.size(), 3);
}

// Covers the ways a load can end without a catalog request: an empty list, a server error, an
// unreadable descriptor, and launch contexts that do or do not match a source.
TEST_F(QueryBuilderEntryControllerTest, SourceListOutcomes) {
    struct Row {
        // When absent, the standard three sources are served.
        std::optional<ScriptedResponse> sources;
        std::optional<QueryEditorLaunchContext> context;
        QString last;
        const char* application;
        int catalogs;
    };
    // The last row has an empty application code: the request goes out with the default
    // application, yet the comparison uses the empty code and finds no source.
    const Row rows[] = {
        {ScriptedResponse::json(200, Json::array()), std::nullopt, "empty error=EMPTY", "laboratory.construction", 0},
        {ScriptedResponse::json(500, jsonLiteral(R"({"code": "SERVER"})")), std::nullopt, "failed error=LOAD_FAILED",
         "laboratory.construction", 0},
        {ScriptedResponse::json(200, jsonLiteral(R"([{"code": "A", "queryTemplateCount": "3"}])")), std::nullopt,
         "failed error=LOAD_FAILED", "laboratory.construction", 0},
        {std::nullopt, launchContext("lab", "b"), "ready source=B root=stored", "lab", 0},
        {std::nullopt, launchContext("lab", "gone"), "sourceUnavailable error=DATA_SOURCE_UNAVAILABLE", "lab", 0},
        {std::nullopt, launchContext("", "b"), "sourceUnavailable error=DATA_SOURCE_UNAVAILABLE", "laboratory.construction", 0},
    };
    for (const Row& row : rows) {
        backend.on("GET", kSemanticSourcesRoute).reply(row.sources.value_or(ScriptedResponse::json(200, jsonLiteral(kSources))));
        // The backend's request record grows across rows, so each row is judged by the difference.
        const int catalogsBefore = catalogRequests();
        log.clear();
        runTask(controller->initialize(row.context));
        ASSERT_FALSE(log.isEmpty());
        // Just the status word is compared, since a reload carries over the earlier selection.
        // After the row that ends ready on B, the next one starts with "loading source=B
        // root=stored".
        EXPECT_EQ(log.constFirst().section(' ', 0, 0), "loading");
        EXPECT_EQ(log.constLast(), row.last);
        // The source list request is the last one recorded because none of these rows goes on to a
        // catalog.
        EXPECT_EQ(backend.requests().back().queryValue("application"), QString::fromUtf8(row.application));
        EXPECT_EQ(catalogRequests() - catalogsBefore, row.catalogs) << row.last.toStdString();
    }
}

TEST_F(QueryBuilderEntryControllerTest, SourcePreparationFailures) {
    runTask(controller->initialize(std::nullopt));
    // The descriptor keeps the code "A" and changes its model, so the log names A while the
    // backend serves the catalog without a root.
    StatisticalDataSourceDescriptor none = controller->state()->sources[0];
    none.semanticModelCode = "none";
    runTask(controller->selectDataSource(none));
    EXPECT_EQ(log.constLast(), "failed source=A error=EMPTY_SOURCE");
    backend.on("GET", kSemanticCatalogRoute).reply(503, jsonLiteral(R"({"code": "DOWN"})"));
    // The source list is still available here because a failed preparation publishes it along with
    // the error.
    runTask(controller->selectDataSource(controller->state()->sources[1]));
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{"loading source=B", "failed source=B error=LOAD_FAILED"}));
}

TEST_F(QueryBuilderEntryControllerTest, TemplateChoices) {
    runTask(controller->initialize(std::nullopt));
    const Json blank = *controller->state()->initialBinding;
    struct Row {
        std::optional<QString> code;
        QString line;
    };
    // The rows run in order on one controller, so each starts from the state the previous one
    // left. After " good " is trimmed and applied, the three refused codes keep template "good"
    // and root "r" and add an error. An absent code and a whitespace code both return to the blank
    // query.
    const Row rows[] = {
        {QStringLiteral(" good "), "ready source=C template=good root=r"},
        {QStringLiteral("missing"), "ready source=C template=good root=r error=QUERY_TEMPLATE_UNAVAILABLE"},
        {QStringLiteral("twice"), "ready source=C template=good root=r error=QUERY_TEMPLATE_UNAVAILABLE"},
        {QStringLiteral("other_version"), "ready source=C template=good root=r error=QUERY_TEMPLATE_INVALID"},
        {std::nullopt, "ready source=C root=c_root"},
        {QStringLiteral("good"), "ready source=C template=good root=r"},
        {QStringLiteral("  "), "ready source=C root=c_root"},
    };
    for (const Row& row : rows) {
        controller->selectQueryTemplate(row.code);
        EXPECT_EQ(log.constLast(), row.line) << row.code.value_or("none").toStdString();
    }
    // Compares the whole binding, since the log shows its root alone.
    EXPECT_EQ(*controller->state()->initialBinding, blank);
}

TEST_F(QueryBuilderEntryControllerTest, OnlyTheLatestSourceChoiceIsApplied) {
    runTask(controller->initialize(std::nullopt));
    // A copy of the list, independent of the states published later.
    const QList<StatisticalDataSourceDescriptor> sources = controller->state()->sources;
    slowModel = "a";
    log.clear();
    // The task starts running at once, so A takes its ticket and logs its loading state before B
    // is chosen.
    QCoro::Task<> first = controller->selectDataSource(sources[0]);
    runTask(controller->selectDataSource(sources[1]));
    // Waits for A's delayed reply as well. Its ticket is out of date by then, so no fourth line
    // may appear.
    runTask(std::move(first));
    EXPECT_EQ(log, (QStringList{"loading source=A", "loading source=B", "ready source=B root=b_root"}));
    EXPECT_EQ(controller->state()->selectedSource->code, "B");
}

TEST_F(QueryBuilderEntryControllerTest, DisposeDropsALoadInFlight) {
    slowModel = "c";
    // The loop below waits until the catalog request has reached the backend, so dispose falls
    // within preparation and not within the source list load.
    QCoro::Task<> loading = controller->initialize(std::nullopt);
    while (catalogRequests() == 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    controller->dispose();
    // The task still has to finish after dispose; the late catalog is received and dropped.
    runTask(std::move(loading));
    EXPECT_EQ(log, (QStringList{"loading", "loading source=C"}));
    // A template choice after dispose must not publish either, not even an error state.
    controller->selectQueryTemplate(QStringLiteral("good"));
    EXPECT_EQ(log.size(), 2);
}
