// The laboratory administrator's data binding road in the running program:
// the demo template opens in the studio (a scripted canvas attached through
// the host's test transport), a table is inserted from the data pane's
// Queries tab through the wizard, its width applied in the pane's table
// editor, every object listed as valid, previewed with rows, saved, and
// reopened from the library with the same objects.

#include "apps/e2e/laboratory_road_fixture.h"
#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/reporting/document_studio/binding/management/document_binding_management_dialog.h"
#include "platform/reporting/document_studio/binding/side_pane/binding_queries_tree.h"
#include "platform/reporting/document_studio/binding/side_pane/data_binding_side_pane.h"
#include "platform/reporting/document_studio/binding/table_wizard/document_studio_table_binding_wizard.h"
#include "platform/reporting/document_studio/page/platform_document_studio_page.h"
#include "platform/reporting/document_studio/presentation/dialogs/document_studio_preview_inputs_dialog.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_header_actions.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_preview_banner.h"
#include "platform/reporting/document_studio/workspace_view/platform_document_studio_workspace.h"
#include "platform/reporting/models/document_studio_records.h"
#include "testing/document_studio/scripted_canvas.h"
#include "testing/screenshots.h"

#include <QLineEdit>
#include <QStandardItemModel>

#include <memory>
#include <vector>

namespace nuvra::e2e {
namespace {

using reporting::DocumentStudioAuthoringMode;
using reporting::PlatformDocumentStudioPage;

class DocumentStudioBindingRoad : public LaboratoryRoad {
protected:
    void SetUp() override {
        LaboratoryRoad::SetUp();
        if (HasFatalFailure()) return;
        documents::DocumentStudioHostView::setTestTransport([this](documents::DocumentStudioBridge& bridge) {
            // Each opening gets a canvas of its own; earlier ones stay for the bridges that hold them.
            canvases.push_back(std::make_unique<nuvra::testing::ScriptedCanvas>(bridge, SystemClock::instance()));
            canvases.back()->announceReady();
        });
    }
    void TearDown() override {
        documents::DocumentStudioHostView::setTestTransport({});
        LaboratoryRoad::TearDown();
        canvases.clear();
    }
    nuvra::testing::ScriptedCanvas* canvas() const { return canvases.empty() ? nullptr : canvases.back().get(); }

    // Opens LAB-MONTHLY from the library and waits for its load on a new canvas.
    PlatformDocumentStudioPage* openMonthlyTemplate(QString& uuid) {
        const std::size_t canvasesBefore = canvases.size();
        const QString library = QStringLiteral("platform.reporting.library");
        if (canvases.empty()) {
            openLaboratory(library);
            if (HasFatalFailure()) return nullptr;
        } else {
            // The laboratory is open already: back to the library through its sidebar.
            auto* entry = waitFor<QAbstractButton>("labNavItem:platform.reporting.library");
            EXPECT_NE(entry, nullptr);
            if (!entry) return nullptr;
            entry->click();
            EXPECT_TRUE(laboratoryShows(library));
        }
        using AssetTable = design::NuvraDataTable<reporting::DocumentStudioAsset>;
        auto* table = waitFor<AssetTable>("report-library-table", 30s);
        EXPECT_NE(table, nullptr);
        if (!table || !waitUntil([&] { return !table->rows().empty(); }, 20s)) return nullptr;
        int monthly = -1;
        for (int row = 0; row < int(table->rows().size()); ++row)
            if (table->rows()[row].code == u"LAB-MONTHLY") monthly = row;
        EXPECT_GE(monthly, 0);
        if (monthly < 0) return nullptr;
        uuid = table->rows()[monthly].reportUuid;
        table->config().primaryActionBuilder(monthly)->onSelected();
        EXPECT_TRUE(laboratoryShows(QStringLiteral("lab.document_studio")));
        auto* page = waitFor<PlatformDocumentStudioPage>("lab.document_studio", 20s);
        EXPECT_NE(page, nullptr);
        if (!page || !page->runtime()) return nullptr;
        const bool loaded = waitUntil(
            [&] { return canvases.size() > canvasesBefore && !canvas()->payloadsOf(QStringLiteral("load")).empty(); }, 20s);
        EXPECT_TRUE(loaded) << "the template reaches a new canvas";
        if (!loaded) return nullptr;
        // The canvas holds the objects of the document it was given, as the page does.
        const Json document = canvas()->payloadsOf(QStringLiteral("load")).back();
        EXPECT_TRUE(document.contains("bindings")) << document.dump().substr(0, 400);
        canvas()->reportObjects().setBindings(document.value("bindings", Json::array()));
        canvas()->reportObjectsNow();
        reporting::DocumentStudioWorkspaceController& workspace = *page->runtime()->workspace;
        EXPECT_TRUE(waitUntil([&] { return !workspace.state().isBusy && workspace.state().lastSavedSnapshot.has_value(); }, 20s));
        return page;
    }

    // Answers any preview inputs dialog as it stands.
    static void submitShownInputs() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* inputs = dynamic_cast<reporting::DocumentStudioPreviewInputsDialog*>(top); inputs && inputs->isVisible())
                inputs->submit();
    }

    template <typename Dialog>
    static Dialog* shownDialog() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<Dialog*>(top); dialog && dialog->isVisible()) return dialog;
        return nullptr;
    }

    static QStringList idsOf(const QList<documents::DocumentStudioReportBinding>& bindings) {
        QStringList ids;
        for (const documents::DocumentStudioReportBinding& binding : bindings) ids << binding.id();
        return ids;
    }

    // The management dialog's rows, each as its cells' texts; the dialog is closed again.
    QList<QStringList> managementRows(reporting::PlatformDocumentStudioWorkspace* view,
                                      reporting::DocumentDataBindingController& binding, const QString& screenshot) {
        QCoro::Task<> shown = reporting::DocumentBindingManagementDialog::show(view, binding);
        reporting::DocumentBindingManagementDialog* dialog = nullptr;
        EXPECT_TRUE(
            waitUntil([&] { return (dialog = shownDialog<reporting::DocumentBindingManagementDialog>()) != nullptr; }, 10s));
        QList<QStringList> rows;
        if (!dialog) return rows;
        for (const design::NuvraMaterialRow& row : dialog->table()->params().rows) {
            QStringList cells;
            for (const auto& cell : row.cells) cells << cell.content.text;
            rows << cells;
        }
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("document_studio"), screenshot);
        dialog->reject();
        waitUntil([&] { return shown.isReady(); }, 10s);
        return rows;
    }

    std::vector<std::unique_ptr<nuvra::testing::ScriptedCanvas>> canvases;
};

// Copies the innermost list entry that names `existing` (its canvas control)
// with `added` in its place, right after it; false when none names it.
bool addControlBeside(Json& node, const std::string& existing, const std::string& added) {
    if (node.is_object()) {
        for (auto& [key, value] : node.items())
            if (key != "bindings" && addControlBeside(value, existing, added)) return true;
        return false;
    }
    if (!node.is_array()) return false;
    for (std::size_t i = 0; i < node.size(); ++i) {
        if (addControlBeside(node[i], existing, added)) return true;
        const std::string text = node[i].dump();
        if (!node[i].is_object() || text.find('"' + existing + '"') == std::string::npos) continue;
        std::string copy = text;
        for (std::size_t at = copy.find(existing); at != std::string::npos; at = copy.find(existing, at + added.size()))
            copy.replace(at, existing.size(), added);
        node.insert(node.begin() + std::ptrdiff_t(i) + 1, Json::parse(copy));
        return true;
    }
    return false;
}

// Run in a process of its own (see CMakeLists.txt).
TEST_F(DocumentStudioBindingRoad, TheAdministratorInsertsATableAndKeepsItAcrossASave) {
    startClient();
    reachHomeInEnglishAs(QStringLiteral("lab.admin@demo.nuvra.local"));
    if (HasFatalFailure()) return;
    QString uuid;
    PlatformDocumentStudioPage* page = openMonthlyTemplate(uuid);
    ASSERT_NE(page, nullptr);
    reporting::DocumentStudioWorkspaceController& workspace = *page->runtime()->workspace;
    reporting::DocumentDataBindingController& binding = *page->runtime()->binding;
    reporting::PlatformDocumentStudioWorkspace* view = page->workspaceView();
    const qint64 loadedRevision = workspace.state().revision;
    ASSERT_TRUE(waitUntil([&] { return binding.canonicalBindings().size() == canvas()->reportObjects().ids().size(); }, 10s));
    const QStringList objectsBefore = idsOf(binding.canonicalBindings());
    ASSERT_FALSE(objectsBefore.isEmpty()) << "the demo template holds objects";

    // The data pane, from the studio header, lists the catalogue's queries.
    view->header()->dataPane()->click();
    ASSERT_TRUE(waitUntil([&] { return dynamic_cast<reporting::DataBindingSidePane*>(view->sidePane()) != nullptr; }, 10s));
    auto* pane = static_cast<reporting::DataBindingSidePane*>(view->sidePane());
    ASSERT_TRUE(waitUntil([&] { return pane->isVisible(); }, 10s));
    pane->setTab(reporting::BindingSidePaneTab::schema);
    QStandardItemModel* queries = pane->queriesTree()->queriesModel();
    ASSERT_TRUE(waitUntil([&] { return queries->rowCount() > 0; }, 20s)) << "the administrator's catalogue has queries";
    // The query of the template's own table gives rows.
    QString queryRef;
    for (const documents::DocumentStudioReportBinding& object : binding.canonicalBindings())
        if (object.id() == u"lab-monthly-requests-table") queryRef = object.savedQueryRef();
    ASSERT_FALSE(queryRef.isEmpty());
    bool listed = false;
    for (int row = 0; row < queries->rowCount(); ++row)
        listed = listed || queries->item(row)->data(reporting::kQueryTreeRefRole).toString() == queryRef;
    EXPECT_TRUE(listed) << "the Queries tab lists " << queryRef.toStdString();
    settledScreenshot("document_studio_binding_queries_en");

    // The wizard, from the query's insert button, inserts the table with every column.
    auto* insert = pane->findChild<design::NuvraButton*>(QStringLiteral("insert_table_from_query-") + queryRef);
    ASSERT_NE(insert, nullptr);
    insert->click();
    reporting::DocumentStudioTableBindingWizard* wizard = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (wizard = shownDialog<reporting::DocumentStudioTableBindingWizard>()) != nullptr; }, 10s));
    ASSERT_EQ(wizard->draft().queryRef, queryRef);
    auto* next = wizard->findChild<design::NuvraButton*>(QStringLiteral("table_wizard_next_button"));
    ASSERT_NE(next, nullptr);
    for (int step = 1; step <= 3; ++step) {
        next->click();
        ASSERT_TRUE(waitUntil([&] { return wizard->draft().currentStep == step; }, 10s))
            << "step " << step << "; banner: " << wizard->bannerText().value_or(QString()).toStdString();
        nuvra::testing::saveScreenshot(wizard, QStringLiteral("document_studio"),
                                       QStringLiteral("road_table_wizard_step_%1_en").arg(step));
    }
    const std::size_t selectedColumns = wizard->draft().columns.size();
    next->click();
    ASSERT_TRUE(waitUntil([&] { return binding.canonicalBindings().size() == objectsBefore.size() + 1; }, 20s))
        << "the table is inserted; banner: " << wizard->bannerText().value_or(QString()).toStdString()
        << "; canvas: " << canvas()->actions().join(u',').toStdString()
        << "; objects: " << canvas()->reportObjects().ids().join(u',').toStdString()
        << "; error: " << binding.lastError().value_or(QString()).toStdString() << "; before "
        << objectsBefore.join(u',').toStdString() << "; now " << idsOf(binding.canonicalBindings()).join(u',').toStdString();
    ASSERT_EQ(canvas()->payloadsOf(QStringLiteral("insertReportObject")).size(), 1u);
    QString tableId;
    for (const documents::DocumentStudioReportBinding& object : binding.canonicalBindings())
        if (!objectsBefore.contains(object.id())) tableId = object.id();
    ASSERT_FALSE(tableId.isEmpty());
    EXPECT_EQ(canvas()->payloadsOf(QStringLiteral("insertReportObject")).front().at("kind"), "TABLE");

    // Selecting the table on the canvas brings its editor into the pane; its width is applied.
    pane->setTab(reporting::BindingSidePaneTab::objects);
    canvas()->raise(QStringLiteral("selectionChange"), Json{{"seq", 1},
                                                            {"formatting", Json::object()},
                                                            {"context", Json{{"isReportObject", true},
                                                                             {"controlId", toStdString(tableId)},
                                                                             {"reportObjectKind", "TABLE"},
                                                                             {"reportObjectPresentation", "TABLE"}}}});
    auto* width = pane->findChild<QLineEdit*>(QStringLiteral("table_properties_width"));
    ASSERT_NE(width, nullptr);
    ASSERT_TRUE(waitUntil([&] { return width->isVisible(); }, 10s)) << "the table editor is shown";
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("640"));
    settledScreenshot("document_studio_binding_table_editor_en");
    pane->findChild<design::NuvraButton*>(QStringLiteral("table_properties_apply"))->click();
    ASSERT_TRUE(waitUntil([&] { return !canvas()->payloadsOf(QStringLiteral("updateReportObjectBinding")).empty(); }, 10s));
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const documents::DocumentStudioReportBinding& object : binding.canonicalBindings())
                if (object.id() == tableId && object.bindingSpec())
                    return object.bindingSpec()->value("presentation", Json::object()).value("tableWidth", 0.0) == 640.0;
            return false;
        },
        10s))
        << "the canvas holds the applied width";

    // The management dialog lists every object as valid.
    const QList<QStringList> rows = managementRows(view, binding, QStringLiteral("road_binding_management_en"));
    ASSERT_EQ(rows.size(), binding.canonicalBindings().size());
    for (const QStringList& cells : rows) {
        ASSERT_GE(cells.size(), 5);
        EXPECT_EQ(cells.at(4), QStringLiteral("Valid")) << cells.join(u'|').toStdString();
    }

    // Preview resolves the table's rows from the stand-in.
    view->header()->livePreview()->click();
    ASSERT_TRUE(waitUntil(
        [&] {
            submitShownInputs();
            return workspace.state().authoringMode == DocumentStudioAuthoringMode::preview;
        },
        30s))
        << "the studio enters preview";
    ASSERT_TRUE(waitUntil([&] { return !canvas()->payloadsOf(QStringLiteral("previewReportBindings")).empty(); }, 20s));
    const Json resolved = canvas()->payloadsOf(QStringLiteral("previewReportBindings")).back().at("resolvedValues");
    const std::string tableKey = toStdString(tableId);
    ASSERT_TRUE(resolved.contains(tableKey)) << resolved.dump();
    const Json& tableValue = resolved.at(tableKey);
    const Json tableRows = tableValue.is_object() ? tableValue.value("rows", Json::array()) : tableValue;
    EXPECT_TRUE(tableRows.is_array() && !tableRows.empty()) << "the preview shows the table's rows: " << tableValue.dump();
    settledScreenshot("document_studio_binding_preview_en");
    view->previewBanner()->exitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return workspace.state().authoringMode == DocumentStudioAuthoringMode::design; }, 30s));

    // Saving sends the canvas's document: the loaded one with the new table's
    // control beside the template's own table, and the canvas's objects.
    Json document = canvas()->payloadsOf(QStringLiteral("load")).back();
    ASSERT_TRUE(addControlBeside(document, "lab-monthly-requests-table", toStdString(tableId)));
    document["bindings"] = canvas()->reportObjects().bindings();
    canvas()->answer(QStringLiteral("snapshot"), document);
    const QStringList savedObjects = idsOf(binding.canonicalBindings());
    canvas()->raise(QStringLiteral("dirtyChanged"), Json{{"dirty", true}});
    ASSERT_TRUE(waitUntil([&] { return page->holdsUnsavedWork(); }, 10s));
    const qint64 savingFrom = workspace.state().revision;
    view->header()->save()->click();
    QString toastText;
    const bool saved = waitUntil(
        [&] {
            if (auto* shown = shownAnywhere<design::NuvraToast>("")) toastText = shown->message();
            return workspace.state().revision > savingFrom;
        },
        20s);
    ASSERT_TRUE(saved) << "the save is acknowledged; toast: " << toastText.toStdString() << "; revision "
                       << workspace.state().revision << " from " << savingFrom << " loaded " << loadedRevision
                       << "; canvas: " << canvas()->actions().join(u',').toStdString();
    ASSERT_TRUE(waitUntil([&] { return !page->holdsUnsavedWork(); }, 10s));

    // Reopened from the library, the stand-in's document holds the same objects.
    QString reopenedUuid;
    PlatformDocumentStudioPage* reopened = openMonthlyTemplate(reopenedUuid);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopenedUuid, uuid);
    reporting::DocumentDataBindingController& reread = *reopened->runtime()->binding;
    ASSERT_TRUE(waitUntil([&] { return idsOf(reread.canonicalBindings()) == savedObjects; }, 20s))
        << "reopened: " << idsOf(reread.canonicalBindings()).join(u',').toStdString() << "; saved "
        << savedObjects.join(u',').toStdString();
    for (const documents::DocumentStudioReportBinding& object : reread.canonicalBindings())
        if (object.id() == tableId) {
            ASSERT_TRUE(object.bindingSpec().has_value());
            EXPECT_EQ(object.bindingSpec()->value("presentation", Json::object()).value("tableWidth", 0.0), 640.0);
            EXPECT_EQ(object.bindingSpec()->value("columns", Json::array()).size(), selectedColumns);
        }
    nuvra::testing::runTask(reread.ensureCatalogueLoaded());
    const QList<QStringList> reopenedRows =
        managementRows(reopened->workspaceView(), reread, QStringLiteral("road_binding_management_reopened_en"));
    const auto joined = [](const QList<QStringList>& list) {
        QStringList lines;
        for (const QStringList& cells : list) lines << cells.mid(0, 5).join(u'|');
        return lines.join(u'\n').toStdString();
    };
    EXPECT_EQ(joined(reopenedRows), joined(rows)) << "the management dialog lists the same objects";
}

}  // namespace
}  // namespace nuvra::e2e
