/*
 * Runs the entry widget against a scripted back end, once in Arabic and once in English, and
 * checks which page or panel it ends up showing. The fixture answers the source list and the
 * catalogs, open() puts an entry into the host window, and pageShown() and panel() wait for the
 * asynchronous result. Pages are told apart by their key, and the query inside them by its row
 * limit: 9 comes from the scripted template, 100 from the prepared blank query. Loading does not
 * finish within open(), so the tests wait for a page or panel before looking at its contents.
 */
#include "platform/reporting/presentation/designer/query_builder_entry.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "platform/reporting/presentation/semantic_widget_test_support.h"
#include "platform/reporting/utils/semantic_layer_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

namespace {

// A single-table source and C, a business-oriented multi-table one.
const char* const kEntryViewSources = R"([
  {"code": "A", "applicationCode": "lab", "semanticModelCode": "a", "schemaVersion": "1", "entityCount": 1,
   "labels": {"en": "Requests only"}},
  {"code": "C", "applicationCode": "lab", "semanticModelCode": "c", "schemaVersion": "1", "businessOriented": true,
   "entityCount": 2, "relationCount": 1, "labels": {"en": "Operations", "ar": "العمليات"}}])";

// Answers for whichever model is asked for by deriving all codes from its name: model "c" gives
// the entity "c_root" and the field "c.name". The one template carries a limit of 9, which the
// tests use to recognise its binding once it has reached the designer.
Json entryViewCatalog(const QString& model) {
    const std::string code = model.toStdString();
    Json catalog{{"applicationCode", "lab"}, {"semanticModelCode", code}, {"schemaVersion", "1"}};
    catalog["entities"] = Json::array({{{"code", code + "_root"}, {"labels", {{"en", "Root " + code}}}}});
    catalog["fields"] = Json::array({{{"code", code + ".name"}, {"entityCode", code + "_root"}, {"kind", "FIELD"}}});
    Json binding{{"version", 2},
                 {"semanticIdentity", {{"applicationCode", "lab"}, {"semanticModelCode", code}, {"semanticSchemaVersion", "1"}}},
                 {"rootEntity", code + "_root"},
                 {"selectedEntities", Json::array({code + "_root"})},
                 {"members", Json::array({{{"memberCode", code + ".name"}, {"role", "FIELD"}}})},
                 {"expectedShape", "ROWSET"},
                 {"grouping", Json::array()},
                 {"sort", Json::array()},
                 {"limit", 9},
                 {"parameters", Json::array()}};
    catalog["queryTemplates"] = Json::array({{{"code", "names"}, {"labels", {{"en", "Names"}}}, {"queryBinding", binding}}});
    return Json{{"success", true}, {"data", catalog}};
}

using namespace nuvra::reporting::semantic_testing;

// Holds one entry at a time inside the host window, together with a count of the cancel calls it
// made.
class QueryBuilderEntryViewTest : public SemanticWidgetTest {
protected:
    void SetUp() override {
        SemanticWidgetTest::SetUp();
        backend.on("GET", kSemanticSourcesRoute).reply(200, Json{{"success", true}, {"data", jsonLiteral(kEntryViewSources)}});
        // The catalog is built per request from the semantic_model query value, so sources A and C
        // each get a catalog that matches their own model code.
        backend.on("GET", kSemanticCatalogRoute).handle([](const nuvra::testing::RecordedRequest& request) {
            return nuvra::testing::ScriptedResponse::json(
                200, entryViewCatalog(request.queryValue("semantic_model").value_or(QString())));
        });
        showHost({1280, 800});
    }
    // The entry goes before the base class takes down what it runs on. If a test has already
    // deleted it, the QPointer is null and the delete does nothing.
    void TearDown() override {
        delete entry.data();
        SemanticWidgetTest::TearDown();
    }

    // The entry becomes a child of the host window and is remembered in `entry`. An earlier one is
    // not removed here, so a test that opens several has to delete each before the next.
    QueryBuilderEntry* open(std::optional<QueryEditorLaunchContext> context = std::nullopt) {
        QueryBuilderEntryInputs inputs;
        inputs.launchContext = std::move(context);
        inputs.title = QStringLiteral("Designer");
        inputs.onCancel = [this] { ++cancels; };
        inputs.onApplied = [](Json) -> QCoro::Task<> { co_return; };
        entry = new QueryBuilderEntry(QueryBuilderEntryService(repository(), "tenant-1", "fac-1"), std::move(inputs), &host);
        entry->resize(host.size());
        entry->show();
        return entry;
    }
    // The page of `key`, its catalog loaded and laid out.
    bool pageShown(const QString& key) {
        // The key alone is not enough: it is set as soon as the page is created, while the page's
        // own controller may still be fetching the catalog. The wait therefore also asks for a
        // catalog and for loading to have ended.
        const bool shown = waitUntil([&] {
            return entry->page() && entry->pageKey() == key && entry->page()->controller() &&
                   entry->page()->controller()->state()->catalog && !entry->page()->controller()->state()->loading;
        });
        QApplication::processEvents();
        return shown;
    }
    design::NuvraEmptyState* panel() {
        design::NuvraEmptyState* shown = nullptr;
        // The panel exists from the entry's construction on, so finding it proves nothing. Its
        // visibility within the entry tells whether the stack has switched to it.
        waitUntil([&] {
            shown = entry->findChild<design::NuvraEmptyState*>("query-builder-entry-panel");
            return shown && shown->isVisibleTo(entry);
        });
        return shown;
    }
    // Takes the first label found inside the panel as its title, so the panel must contain at
    // least one.
    QString panelTitle() { return panel()->findChildren<QLabel*>().value(0)->text(); }

    QPointer<QueryBuilderEntry> entry;
    int cancels = 0;
};

// Follows a new query through the header: C is opened by default, the dropdown switches to A, the
// notice leads back to C, and then a template and the blank entry are chosen in turn. Each step is
// confirmed by the page key, whose parts here are the source, \"new\" and the template or
// \"blank\".
TEST_P(QueryBuilderEntryViewTest, TheDefaultSourceTheNoticeAndTheTemplates) {
    open();
    ASSERT_TRUE(pageShown("query-builder-C-new-blank"));
    EXPECT_EQ(entry->findChild<QWidget*>("query-builder-single-table-notice"), nullptr) << "C is the multi-table source";
    auto* sources = entry->findChild<design::NuvraDropdown<qsizetype>*>("query-builder-data-source-selector");
    ASSERT_NE(sources, nullptr);
    const QString kind = nuvra::tr("report_query_source_single_table", {}, "platform.reporting.query_builder");
    // Source A has a label in English only, so the Arabic run checks the fallback, while the kind
    // after the dash is translated in both runs.
    EXPECT_EQ(sources->viewParams().optionLabels.value(0), "Requests only — " + kind) << "the English label in any language";
    nuvra::testing::saveScreenshot(entry, QStringLiteral("reporting"), QStringLiteral("entry_sources_%1").arg(GetParam()));

    // The single-table source offers the multi-table one.
    emit sources->indexChosen(0);
    ASSERT_TRUE(pageShown("query-builder-A-new-blank"));
    QWidget* notice = nullptr;
    // The lambda stores what it finds in `notice` and tests it in the same expression, so the
    // pointer is set once the wait succeeds.
    ASSERT_TRUE(waitUntil([&] { return (notice = entry->findChild<QWidget*>("query-builder-single-table-notice")) != nullptr; }));
    QApplication::processEvents();
    nuvra::testing::saveScreenshot(entry, QStringLiteral("reporting"), QStringLiteral("entry_notice_%1").arg(GetParam()));
    notice->findChild<QAbstractButton*>("query-builder-use-multi-table")->click();
    ASSERT_TRUE(pageShown("query-builder-C-new-blank"));

    // A template replaces the page; the blank entry brings the prepared query back.
    auto* templates = entry->findChild<design::NuvraDropdown<QString>*>("query-builder-template-selector");
    ASSERT_NE(templates, nullptr);
    // Position 0 is the blank query, so the catalog's single template \"names\" stands at position
    // 1.
    emit templates->indexChosen(1);
    ASSERT_TRUE(pageShown("query-builder-C-new-names"));
    EXPECT_EQ(entry->page()->controller()->state()->workingBinding.limit, 9);
    // Looked up again because choosing the template replaced the page, and the dropdown found
    // earlier belonged to the old page's header.
    templates = entry->findChild<design::NuvraDropdown<QString>*>("query-builder-template-selector");
    emit templates->indexChosen(0);
    ASSERT_TRUE(pageShown("query-builder-C-new-blank"));
    EXPECT_EQ(entry->page()->controller()->state()->workingBinding.limit, 100);
}

// Each row scripts one answer for the source list, opens a fresh entry and presses the panel's
// button. The button must either call the cancel callback or request the list again, depending on
// the row.
TEST_P(QueryBuilderEntryViewTest, PanelsForNoSourcesFailuresAndAnUnknownSource) {
    struct Row {
        const char* name;
        int status;
        // Null stands for a failing list: the reply then carries an error body instead of data.
        const char* sources;
        bool withContext;
        const char* titleKey;
        bool cancels;
    };
    const Row rows[] = {
        {"no sources", 200, "[]", false, "report_query_no_data_sources", false},
        {"the list fails", 500, nullptr, false, "report_query_load_failed", false},
        {"the edited query's source is gone", 200, kEntryViewSources, true, "report_query_source_unavailable", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        backend.on("GET", kSemanticSourcesRoute)
            .reply(row.status,
                   row.sources ? Json{{"success", true}, {"data", jsonLiteral(row.sources)}} : Json{{"code", "SERVER_ERROR"}});
        std::optional<QueryEditorLaunchContext> context;
        if (row.withContext) {
            context.emplace();
            context->id = "q-1";
            context->applicationCode = "lab";
            // The list offers only the models \"a\" and \"c\", so no source fits this query and
            // the entry cannot open it.
            context->semanticModelCode = "gone";
        }
        open(context);
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(panelTitle(), nuvra::tr(row.titleKey, {}, "platform.reporting.query_builder"));
        // The counter runs on across the rows, so the click is judged by the difference and not by
        // the total.
        const int before = cancels;
        panel()->actionButton()->click();
        EXPECT_EQ(cancels - before, row.cancels ? 1 : 0);
        if (!row.cancels) {
            // Opening the entry makes the first request for the list, so a second one shows that
            // the button started a new load.
            EXPECT_TRUE(waitUntil([&] { return backend.requestsTo("GET", kSemanticSourcesRoute).size() >= 2u; }))
                << "Retry loads the list again";
        }
        // Clearing the record lets the next row count its requests from zero, and deleting the
        // entry keeps the old panel from being taken for the new one.
        backend.clearRequests();
        delete entry.data();
    }
}

// With a launch context the id takes the place of \"new\" in the page key, and no selectors are
// built. The key ends in \"blank\" because no template is chosen, yet the limit is 9, since the
// binding comes from the context itself.
TEST_P(QueryBuilderEntryViewTest, AnEditedQueryOpensDirectlyWithoutChoices) {
    QueryEditorLaunchContext context;
    context.id = "q-7";
    context.code = "lab.kept";
    context.applicationCode = "lab";
    context.semanticModelCode = "c";
    context.queryBinding = entryViewCatalog("c")["data"]["queryTemplates"][0]["queryBinding"];
    open(context);
    ASSERT_TRUE(pageShown("query-builder-C-q-7-blank"));
    EXPECT_EQ(entry->findChild<QWidget*>("query-builder-data-source-selector"), nullptr);
    EXPECT_EQ(entry->findChild<QWidget*>("query-builder-template-selector"), nullptr);
    EXPECT_EQ(entry->page()->controller()->state()->workingBinding.limit, 9);
}

INSTANTIATE_TEST_SUITE_P(Languages, QueryBuilderEntryViewTest, ::testing::Values("ar", "en"));

}  // namespace
