/*
 * Checks the reading of stored bindings and the failure path of the opener against a local test
 * backend. The fixture serves one small catalog, and the tests count requests to its route to tell
 * whether a conversion took place: none for a current binding, one for an older format. The last
 * test drives the whole coroutine with a detail request that fails, and looks at what is left on
 * screen.
 */
#include "platform/reporting/document_studio/query_management/query_preview_opener.h"

#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/localization/localization_extension.h"
#include "platform/reporting/document_studio/query_management/query_management_fixture.h"
#include "platform/reporting/services/semantic_query_designer_payload_service.h"
#include "platform/reporting/utils/semantic_layer_test_support.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
using namespace nuvra::reporting::qm_testing;

namespace {

// Two entities, with the dimension on "requests" and the measure on "samples", so a query using
// both spans entities.
const char* const kOpenerCatalog =
    R"({"applicationCode": "laboratory", "semanticModelCode": "lab_requests", "schemaVersion": "2024.1",
  "entities": [{"code": "requests"}, {"code": "samples"}],
  "fields": [{"code": "request_no", "entityCode": "requests"}],
  "dimensions": [{"code": "status", "entityCode": "requests"}],
  "measures": [{"code": "sample_count", "entityCode": "samples"}]})";

// Compares the path alone, whatever the method. Each match adds true, which counts as 1.
int openerRequests(const TestBackend& backend, const QString& path) {
    int n = 0;
    for (const auto& r : backend.requests()) n += r.path == path;
    return n;
}

using namespace nuvra::reporting::semantic_testing;

class QueryPreviewOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalog route is answered in every test, so a count of zero means that it was not
        // asked, not that it was unavailable. GoogleTest builds a new fixture for each test, so
        // the counts start afresh.
        backend.start();
        backend.on("GET", kSemanticCatalogRoute).reply(200, Json{{"success", true}, {"data", Json::parse(kOpenerCatalog)}});
    }
    SemanticQueryWorkspaceService service() const { return SemanticQueryWorkspaceService(repositoryOn(backend), "t-1", "f-1"); }
    TestBackend backend;
};

}  // namespace

TEST_F(QueryPreviewOpenerTest, AStoredBindingIsReadAsItIs) {
    const StatisticalSemanticCatalog catalog = StatisticalSemanticCatalog::fromJson(Json::parse(kOpenerCatalog));
    // The normaliser itself produces the V2 binding, and its JSON form is then read back. Equality
    // therefore also covers the round trip through toJson() and fromJson().
    const SemanticQueryBindingV2 stored = SemanticQueryDesignerPayloadService::normalizeToBindingV2(
        catalog, "laboratory", "lab_requests", Json{{"dimensions", {"status"}}});
    const SemanticQueryBindingV2 read =
        runTask(QueryPreviewOpener::savedBinding(stored.toJson(), "laboratory", "lab_requests", service()));
    EXPECT_EQ(read, stored);
    EXPECT_EQ(openerRequests(backend, kSemanticCatalogRoute), 0);
}

TEST_F(QueryPreviewOpenerTest, AnOlderFormatIsConvertedThroughTheCatalog) {
    // Bare code lists are not a V2 binding, so savedBinding() falls through to the catalog.
    const SemanticQueryBindingV2 read = runTask(QueryPreviewOpener::savedBinding(
        Json{{"dimensions", {"status"}}, {"measures", {"sample_count"}}}, "laboratory", "lab_requests", service()));
    ASSERT_EQ(openerRequests(backend, kSemanticCatalogRoute), 1);
    const auto& request = backend.requests().back();
    EXPECT_EQ(request.queryValue("application"), "laboratory");
    EXPECT_EQ(request.queryValue("semantic_model"), "lab_requests");
    // "requests" is the first entity in the catalog and also the owner of "status". The two
    // members are one dimension plus one measure.
    EXPECT_EQ(read.rootEntity, "requests");
    ASSERT_EQ(read.members.size(), 2);
    EXPECT_EQ(read.semanticIdentity.semanticModelCode, "lab_requests");
}

TEST_F(QueryPreviewOpenerTest, AFailedLoadShowsTheGenericToastAndLeavesNothingOpen) {
    // The path ends in the row's id, so this reply hits the detail fetch, the first step of the
    // load.
    backend.on("GET", kQueriesPath + "q1/").reply(404, Json{{"code", "NOT_FOUND"}});
    QWidget window;
    design::NuvraToastHost toasts(&window);
    window.resize(800, 600);
    window.show();
    QueryManagementRow row;
    row.id = "q1";
    runTask(QueryPreviewOpener::open(&window, "f-1", row, repositoryOn(backend), "t-1"));
    QApplication::processEvents();
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->message(), nuvra::tr("qm_error_generic", {}, "platform.reporting.query_management"));
    // Tests visibility rather than existence, since the card is deleted later and may still be
    // among the window's children.
    for (QDialog* dialog : window.findChildren<QDialog*>())
        EXPECT_FALSE(dialog->isVisible()) << dialog->objectName().toStdString();
    // The detail failed first, so the load never got as far as a binding or a catalog.
    EXPECT_EQ(openerRequests(backend, kSemanticCatalogRoute), 0);
}
