// The laboratory administrator's data binding road in the running program:
// the demo template opens in the studio (a scripted canvas attached through
// the host's test transport), a table is inserted from the data pane's
// Queries tab through the wizard, its width applied in the pane's table
// editor, every object listed as valid, previewed with rows, saved, and
// reopened from the library with the same objects. From the ribbon, in
// English and in Arabic, a table is inserted through the wizard, every object
// listed in the management dialog, the selected table's edit opens the wizard
// in edit mode, and the parameters dialog lists the queries that ask runtime
// parameters and opens one in the query builder.

#include "apps/e2e/document_studio_road_steps.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/reporting/document_studio/binding/management/document_binding_management_dialog.h"
#include "platform/reporting/document_studio/binding/side_pane/binding_queries_model.h"
#include "platform/reporting/document_studio/binding/side_pane/binding_query_delegate.h"
#include "platform/reporting/document_studio/binding/side_pane/data_binding_side_pane.h"
#include "platform/reporting/document_studio/binding/side_pane/side_pane_list.h"
#include "platform/reporting/document_studio/binding/table_wizard/document_studio_table_binding_wizard.h"
#include "platform/reporting/document_studio/builder_panel/document_studio_query_builder_panel.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"
#include "platform/reporting/document_studio/parameters/document_studio_parameters_dialog.h"
#include "platform/reporting/document_studio/query_management/query_management_controller.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_header_actions.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_preview_banner.h"
#include "testing/screenshots.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace nuvra::e2e {
namespace {

using reporting::DocumentStudioAuthoringMode;
using reporting::PlatformDocumentStudioPage;

// Drives the studio's data bindings through its real dialogs while a scripted canvas plays the
// editor: the tests raise canvas events, read the payloads the page sent, and compare the page's
// canonical bindings with the objects the canvas reports. The opening helpers sign in, load the
// template and hand its objects to the canvas first, since later checks compare against that
// starting list. They return null on failure, so a caller asserts the page before using it. The
// first test carries one inserted table through editing, preview, save and reopening; the ribbon
// fixture builds on the same helpers and runs once per language.
class DocumentStudioBindingRoad : public DocumentStudioRoadSteps {
protected:
    // Opens LAB-MONTHLY from the library, through the laboratory's sidebar once
    // the laboratory is open, and gives its canvas the document's objects.
    PlatformDocumentStudioPage* openMonthlyTemplate(QString& uuid) {
        // With no canvas yet, the laboratory itself has to be opened first. A later call, such as
        // the reopening after a save, finds a canvas and goes through the sidebar entry of the
        // laboratory already open.
        if (canvases.empty())
            openLaboratory(QStringLiteral("platform.reporting.library"));
        else
            openLaboratoryEntry("platform.reporting.library");
        // A fatal assertion inside a helper leaves only that helper, so each caller has to look
        // for the failure and stop by itself.
        if (HasFatalFailure()) return nullptr;
        PlatformDocumentStudioPage* page = openMonthlyInStudio(uuid);
        if (!page) return nullptr;
        // The canvas holds the objects of the document it was given, as the page does.
        const Json document = canvas()->payloadsOf(QStringLiteral("load")).back();
        // An EXPECT, since ASSERT macros return without a value and cannot stand in a function
        // that returns a pointer. The message keeps only the first 400 characters of the document.
        EXPECT_TRUE(document.contains("bindings")) << document.dump().substr(0, 400);
        // The objects are set before they are reported, because the report is what brings them to
        // the page. A document without a bindings key leaves the canvas with an empty list.
        canvas()->reportObjects().setBindings(document.value("bindings", Json::array()));
        canvas()->reportObjectsNow();
        return page;
    }

    // lab.admin@ signed in with the program in `language`, LAB-MONTHLY open in
    // the studio and the page holding the objects its canvas reported.
    PlatformDocumentStudioPage* openMonthlyAsTheAdministrator(const char* language, QString& uuid) {
        startClient();
        if (HasFatalFailure()) return nullptr;
        reachHomeAs(QStringLiteral("lab.admin@demo.nuvra.local"), language);
        if (HasFatalFailure()) return nullptr;
        PlatformDocumentStudioPage* page = openMonthlyTemplate(uuid);
        if (!page) return nullptr;
        const reporting::DocumentDataBindingController& binding = *page->runtime()->binding;
        // Compares counts only, and polls because the canvas's report is handled by the event
        // loop. Two empty lists would also be equal, which is why the check for a non-empty list
        // follows.
        const bool known =
            waitUntil([&] { return binding.canonicalBindings().size() == canvas()->reportObjects().ids().size(); }, 10s);
        EXPECT_TRUE(known) << "the page holds the canvas's objects";
        EXPECT_FALSE(binding.canonicalBindings().isEmpty()) << "the demo template holds objects";
        // The expectations above record a failure but let the code run on; returning null here is
        // what makes the caller's assertion stop the test.
        return known && !binding.canonicalBindings().isEmpty() ? page : nullptr;
    }

    // Keeps the order of the list. Callers that compare two results therefore check the order of
    // the objects as well as their presence.
    static QStringList idsOf(const QList<documents::DocumentStudioReportBinding>& bindings) {
        QStringList ids;
        for (const documents::DocumentStudioReportBinding& binding : bindings) ids << binding.id();
        return ids;
    }

    // Returns a copy of the first object with this id, so the result stays usable when the
    // controller's list changes later; nullopt when no object has it.
    static std::optional<documents::DocumentStudioReportBinding> bindingOf(
        const reporting::DocumentDataBindingController& binding, const QString& id) {
        for (const documents::DocumentStudioReportBinding& object : binding.canonicalBindings())
            if (object.id() == id) return object;
        return std::nullopt;
    }

    // The management dialog, opened from the ribbon, with its rows as their
    // cells' texts; every listed object has its edit button. Closed again by
    // its Close button.
    QList<QStringList> managementRows(PlatformDocumentStudioPage* page, const QString& screenshot) {
        // Every early return hands back an empty list. The callers compare its size with the
        // number of bindings, so a dialog that never opened fails there too.
        QList<QStringList> rows;
        if (!clickRibbonAction(page, QStringLiteral("data"), QStringLiteral("act_manage_bindings"))) return rows;
        reporting::DocumentBindingManagementDialog* dialog = nullptr;
        EXPECT_TRUE(
            waitUntil([&] { return (dialog = shownDialog<reporting::DocumentBindingManagementDialog>()) != nullptr; }, 10s))
            << "the management dialog opens";
        // The expectation above does not end the function, so the null pointer has to be caught
        // before the table is read.
        if (!dialog) return rows;
        // Reads the texts from the table's parameters and copies them, one list per row in cell
        // order. The copies outlive the dialog, which is closed before they are returned.
        for (const design::NuvraMaterialRow& row : dialog->table()->params().rows) {
            QStringList cells;
            for (const auto& cell : row.cells) cells << cell.content.text;
            rows << cells;
        }
        // The edit buttons carry the object id in their names, which ties the dialog to the actual
        // bindings; the cell texts alone would not show which object a row stands for.
        for (const QString& id : idsOf(page->runtime()->binding->canonicalBindings()))
            EXPECT_NE(dialog->findChild<QAbstractButton*>(QStringLiteral("binding-edit-") + id), nullptr)
                << "the dialog lists " << id.toStdString();
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("document_studio"), screenshot);
        // Closing may delete the dialog. The QPointer then turns null, so the wait below accepts
        // either a deleted or a hidden dialog without touching a dangling pointer.
        QPointer<QWidget> shown = dialog;
        auto* close = dialog->findChild<QAbstractButton*>(QStringLiteral("management_done"));
        EXPECT_NE(close, nullptr);
        if (close) close->click();
        EXPECT_TRUE(waitUntil([&] { return !shown || !shown->isVisible(); }, 10s)) << "Close closes the dialog";
        return rows;
    }
};

// Copies the innermost list entry that names `existing` (its canvas control)
// with `added` in its place, right after it; false when none names it.
bool addControlBeside(Json& node, const std::string& existing, const std::string& added) {
    // An object is only searched through, never copied, since a copy needs a list to stand in. The
    // bindings key is skipped because it also names the control, and the caller replaces that
    // whole list afterwards.
    if (node.is_object()) {
        for (auto& [key, value] : node.items())
            if (key != "bindings" && addControlBeside(value, existing, added)) return true;
        return false;
    }
    // Strings, numbers and other plain values end the descent here.
    if (!node.is_array()) return false;
    for (std::size_t i = 0; i < node.size(); ++i) {
        // Children are tried before the entry itself, because the text of an outer entry also
        // contains the id. For [{"children":[{"id":"A"}]}] with A and B, the inner list becomes
        // [{"id":"A"},{"id":"B"}] and the outer entry stays single.
        if (addControlBeside(node[i], existing, added)) return true;
        const std::string text = node[i].dump();
        // The quotes make the id match as a whole JSON string: looking for "table-1" does not stop
        // at an entry that only holds "table-10". A bare string in a list is passed over, as it is
        // no control entry.
        if (!node[i].is_object() || text.find('"' + existing + '"') == std::string::npos) continue;
        std::string copy = text;
        // Replaces each occurrence, also inside longer strings, so with t1 and t2 a part called
        // "t1-head" becomes "t2-head". The search resumes behind the inserted text; otherwise an
        // added id that contains the existing one, such as t10 for t1, would be replaced again
        // without end.
        for (std::size_t at = copy.find(existing); at != std::string::npos; at = copy.find(existing, at + added.size()))
            copy.replace(at, existing.size(), added);
        // Inserting changes the array being walked, so the function returns at once and the true
        // result stops the outer levels from making a second copy.
        node.insert(node.begin() + std::ptrdiff_t(i) + 1, Json::parse(copy));
        return true;
    }
    return false;
}

// Run in a process of its own (see CMakeLists.txt).
TEST_F(DocumentStudioBindingRoad, TheAdministratorInsertsATableAndKeepsItAcrossASave) {
    QString uuid;
    PlatformDocumentStudioPage* page = openMonthlyAsTheAdministrator("en", uuid);
    ASSERT_NE(page, nullptr);
    reporting::DocumentStudioWorkspaceController& workspace = *page->runtime()->workspace;
    reporting::DocumentDataBindingController& binding = *page->runtime()->binding;
    reporting::PlatformDocumentStudioWorkspace* view = page->workspaceView();
    // Used only in the failure message of the save, to show how far the revision had moved since
    // loading.
    const qint64 loadedRevision = workspace.state().revision;
    // The baseline for the insert: the new table is recognised later as the one id that is not in
    // this list.
    const QStringList objectsBefore = idsOf(binding.canonicalBindings());

    // The data pane, from the studio header, lists the catalogue's queries.
    view->header()->dataPane()->click();
    // The cast gives null both while there is no side pane and while it is of another type. Only
    // after this wait is the static_cast below valid.
    ASSERT_TRUE(waitUntil([&] { return dynamic_cast<reporting::DataBindingSidePane*>(view->sidePane()) != nullptr; }, 10s));
    auto* pane = static_cast<reporting::DataBindingSidePane*>(view->sidePane());
    ASSERT_TRUE(waitUntil([&] { return pane->isVisible(); }, 10s));
    pane->setTab(reporting::BindingSidePaneTab::schema);
    reporting::BindingQueriesModel* queries = pane->queriesModel();
    ASSERT_TRUE(waitUntil([&] { return queries->rowCount() > 0; }, 20s)) << "the administrator's catalogue has queries";
    // The query of the template's own table gives rows.
    QString queryRef;
    // The reference is taken from the template's own table instead of being written out, so the
    // test follows whatever query the demo document binds.
    for (const documents::DocumentStudioReportBinding& object : binding.canonicalBindings())
        if (object.id() == u"lab-monthly-requests-table") queryRef = object.savedQueryRef();
    ASSERT_FALSE(queryRef.isEmpty());
    bool listed = false;
    for (int row = 0; row < queries->rowCount(); ++row)
        listed = listed || queries->index(row).data(reporting::kSidePaneQueryRefRole).toString() == queryRef;
    EXPECT_TRUE(listed) << "the Queries tab lists " << queryRef.toStdString();
    settledScreenshot("document_studio_binding_queries_en");

    // The wizard, from the query's insert button, inserts the table with every column.
    const QRect insert = pane->queriesList()->buttonRect(queryRef, reporting::kQueryInsertTable);
    // The button is addressed by a rectangle inside the list, not as a widget of its own, so the
    // click goes to the viewport at the rectangle's centre. An invalid rectangle would send it to
    // a meaningless point.
    ASSERT_TRUE(insert.isValid());
    QTest::mouseClick(pane->queriesList()->viewport(), Qt::LeftButton, {}, insert.center());
    reporting::DocumentStudioTableBindingWizard* wizard = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (wizard = shownDialog<reporting::DocumentStudioTableBindingWizard>()) != nullptr; }, 10s));
    ASSERT_EQ(wizard->draft().queryRef, queryRef);
    auto* next = wizard->findChild<design::NuvraButton*>(QStringLiteral("table_wizard_next_button"));
    ASSERT_NE(next, nullptr);
    // Steps count from 0, so three clicks lead to steps 1, 2 and 3, and the click after the loop
    // is the one that inserts. Waiting for each step keeps a click from landing before the
    // previous one took effect.
    for (int step = 1; step <= 3; ++step) {
        next->click();
        ASSERT_TRUE(waitUntil([&] { return wizard->draft().currentStep == step; }, 10s))
            << "step " << step << "; banner: " << wizard->bannerText().value_or(QString()).toStdString();
        nuvra::testing::saveScreenshot(wizard, QStringLiteral("document_studio"),
                                       QStringLiteral("road_table_wizard_step_%1_en").arg(step));
    }
    // Read before the last click, while the wizard is surely still there; the reopened document
    // must later hold the same number of columns.
    const std::size_t selectedColumns = wizard->draft().columns.size();
    next->click();
    // Waits for the page's own list to grow by exactly one, which covers the whole way from the
    // wizard through the canvas and back. The long message shows at which stage the object was
    // lost.
    ASSERT_TRUE(waitUntil([&] { return binding.canonicalBindings().size() == objectsBefore.size() + 1; }, 20s))
        << "the table is inserted; banner: " << wizard->bannerText().value_or(QString()).toStdString()
        << "; canvas: " << canvas()->actions().join(u',').toStdString()
        << "; objects: " << canvas()->reportObjects().ids().join(u',').toStdString()
        << "; error: " << binding.lastError().value_or(QString()).toStdString() << "; before "
        << objectsBefore.join(u',').toStdString() << "; now " << idsOf(binding.canonicalBindings()).join(u',').toStdString();
    // The exact count catches an insert sent twice, which the size of the page's list alone might
    // not reveal.
    ASSERT_EQ(canvas()->payloadsOf(QStringLiteral("insertReportObject")).size(), 1u);
    QString tableId;
    for (const documents::DocumentStudioReportBinding& object : binding.canonicalBindings())
        if (!objectsBefore.contains(object.id())) tableId = object.id();
    ASSERT_FALSE(tableId.isEmpty());
    EXPECT_EQ(canvas()->payloadsOf(QStringLiteral("insertReportObject")).front().at("kind"), "TABLE");

    // Selecting the table on the canvas brings its editor into the pane; its width is applied.
    pane->setTab(reporting::BindingSidePaneTab::objects);
    // The test raises the selection itself, in the canvas's place. The control id must be that of
    // the new table, since the width applied next is looked for on that object.
    canvas()->raise(QStringLiteral("selectionChange"), Json{{"seq", 1},
                                                            {"formatting", Json::object()},
                                                            {"context", Json{{"isReportObject", true},
                                                                             {"controlId", toStdString(tableId)},
                                                                             {"reportObjectKind", "TABLE"},
                                                                             {"reportObjectPresentation", "TABLE"}}}});
    auto* width = pane->findChild<QLineEdit*>(QStringLiteral("table_properties_width"));
    // findChild also returns hidden widgets, so finding the field proves nothing about the editor
    // being shown; the wait for visibility does.
    ASSERT_NE(width, nullptr);
    ASSERT_TRUE(waitUntil([&] { return width->isVisible(); }, 10s)) << "the table editor is shown";
    // Selecting first makes the typed digits replace the old width; otherwise 640 would be added
    // to the digits already in the field.
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("640"));
    settledScreenshot("document_studio_binding_table_editor_en");
    pane->findChild<design::NuvraButton*>(QStringLiteral("table_properties_apply"))->click();
    // Shows only that the page sent the change to the canvas. The next wait checks that the new
    // width arrived back in the page's bindings.
    ASSERT_TRUE(waitUntil([&] { return !canvas()->payloadsOf(QStringLiteral("updateReportObjectBinding")).empty(); }, 10s));
    ASSERT_TRUE(waitUntil(
        [&] {
            // A missing presentation or width reads as 0.0, so the wait goes on until the value is
            // there. 640 is exact as a double, which makes the plain equality reliable.
            for (const documents::DocumentStudioReportBinding& object : binding.canonicalBindings())
                if (object.id() == tableId && object.bindingSpec())
                    return object.bindingSpec()->value("presentation", Json::object()).value("tableWidth", 0.0) == 640.0;
            return false;
        },
        10s))
        << "the canvas holds the applied width";

    // The management dialog lists every object as valid.
    const QList<QStringList> rows = managementRows(page, QStringLiteral("road_binding_management_en"));
    ASSERT_EQ(rows.size(), binding.canonicalBindings().size());
    for (const QStringList& cells : rows) {
        // Guards the access to index 4, the fifth cell, which holds the status.
        ASSERT_GE(cells.size(), 5);
        EXPECT_EQ(cells.at(4), QStringLiteral("Valid")) << cells.join(u'|').toStdString();
    }

    // Preview resolves the table's rows from the stand-in.
    view->header()->livePreview()->click();
    ASSERT_TRUE(waitAnsweringInputs([&] { return workspace.state().authoringMode == DocumentStudioAuthoringMode::preview; }))
        << "the studio enters preview";
    // Entering preview mode does not mean the values have been resolved, so the payload is waited
    // for separately.
    ASSERT_TRUE(waitUntil([&] { return !canvas()->payloadsOf(QStringLiteral("previewReportBindings")).empty(); }, 20s));
    // A copy of the latest payload's values, keyed by object id. The reference to the table's
    // value below points into this copy and so does not depend on the canvas's record.
    const Json resolved = canvas()->payloadsOf(QStringLiteral("previewReportBindings")).back().at("resolvedValues");
    const std::string tableKey = toStdString(tableId);
    ASSERT_TRUE(resolved.contains(tableKey)) << resolved.dump();
    const Json& tableValue = resolved.at(tableKey);
    // The table's value may be an object with a rows list or the list itself. An object without
    // rows becomes an empty list and fails the check below.
    const Json tableRows = tableValue.is_object() ? tableValue.value("rows", Json::array()) : tableValue;
    EXPECT_TRUE(tableRows.is_array() && !tableRows.empty()) << "the preview shows the table's rows: " << tableValue.dump();
    settledScreenshot("document_studio_binding_preview_en");
    view->previewBanner()->exitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return workspace.state().authoringMode == DocumentStudioAuthoringMode::design; }, 30s));

    // Saving sends the canvas's document: the loaded one with the new table's
    // control beside the template's own table, and the canvas's objects.
    Json document = canvas()->payloadsOf(QStringLiteral("load")).back();
    // Puts a control for the new table into the content; without it the saved document would hold
    // a binding whose control appears nowhere.
    ASSERT_TRUE(addControlBeside(document, "lab-monthly-requests-table", toStdString(tableId)));
    // Set after the control was copied, and as a whole list, so the document carries the inserted
    // table with its applied width.
    document["bindings"] = canvas()->reportObjects().bindings();
    // Prepared before the save button is pressed, so the canvas has this document ready when its
    // snapshot is asked for.
    canvas()->answer(QStringLiteral("snapshot"), document);
    // Taken after the insert and the width change, in the page's order; the reopened document has
    // to match it id for id.
    const QStringList savedObjects = idsOf(binding.canonicalBindings());
    // The page must be seen holding unsaved work first; otherwise the later wait for that state to
    // clear could pass without any save.
    canvas()->raise(QStringLiteral("dirtyChanged"), Json{{"dirty", true}});
    ASSERT_TRUE(waitUntil([&] { return page->holdsUnsavedWork(); }, 10s));
    // Read right before the click, so only a revision reached from here on counts: starting at 7,
    // the save needs 8 or more.
    const qint64 savingFrom = workspace.state().revision;
    view->header()->save()->click();
    QString toastText;
    const bool saved = waitUntil(
        [&] {
            // A toast may be gone by the time the wait gives up, so its text is kept while polling
            // and printed in the failure message.
            if (auto* shown = shownAnywhere<design::NuvraToast>("")) toastText = shown->message();
            return workspace.state().revision > savingFrom;
        },
        20s);
    ASSERT_TRUE(saved) << "the save is acknowledged; toast: " << toastText.toStdString() << "; revision "
                       << workspace.state().revision << " from " << savingFrom << " loaded " << loadedRevision
                       << "; canvas: " << canvas()->actions().join(u',').toStdString();
    // The higher revision and the cleared unsaved state are separate signs of a finished save, and
    // both are needed before the document is opened again.
    ASSERT_TRUE(waitUntil([&] { return !page->holdsUnsavedWork(); }, 10s));

    // Reopened from the library, the stand-in's document holds the same objects.
    QString reopenedUuid;
    PlatformDocumentStudioPage* reopened = openMonthlyTemplate(reopenedUuid);
    ASSERT_NE(reopened, nullptr);
    // The same uuid shows that the library led back to the saved document and not to another one.
    EXPECT_EQ(reopenedUuid, uuid);
    // The reopened page has a controller of its own. The checks from here on read that one, so
    // they see what was stored and not what the earlier page still held.
    reporting::DocumentDataBindingController& reread = *reopened->runtime()->binding;
    ASSERT_TRUE(waitUntil([&] { return idsOf(reread.canonicalBindings()) == savedObjects; }, 20s))
        << "reopened: " << idsOf(reread.canonicalBindings()).join(u',').toStdString() << "; saved "
        << savedObjects.join(u',').toStdString();
    for (const documents::DocumentStudioReportBinding& object : reread.canonicalBindings())
        if (object.id() == tableId) {
            // Ends the test before an absent specification is dereferenced in the two checks
            // below.
            ASSERT_TRUE(object.bindingSpec().has_value());
            EXPECT_EQ(object.bindingSpec()->value("presentation", Json::object()).value("tableWidth", 0.0), 640.0);
            EXPECT_EQ(object.bindingSpec()->value("columns", Json::array()).size(), selectedColumns);
        }
    // The ribbon's management action loads the reopened page's catalogue before the dialog opens.
    const QList<QStringList> reopenedRows = managementRows(reopened, QStringLiteral("road_binding_management_reopened_en"));
    // Joins the first five cells of each row into one line, up to and including the status, and
    // leaves any further cells out of the comparison. Comparing one text also makes a difference
    // in content or order readable in the failure output.
    const auto joined = [](const QList<QStringList>& list) {
        QStringList lines;
        for (const QStringList& cells : list) lines << cells.mid(0, 5).join(u'|');
        return lines.join(u'\n').toStdString();
    };
    EXPECT_EQ(joined(reopenedRows), joined(rows)) << "the management dialog lists the same objects";
}

// The ribbon's data actions in the program's language (one process per language, see CMakeLists.txt).
class DocumentStudioRibbonRoad : public DocumentStudioBindingRoad, public ::testing::WithParamInterface<const char*> {
protected:
    QString language() const { return QString::fromLatin1(GetParam()); }
    // A dialog's screenshot once its layout has settled.
    void saveStep(QWidget* widget, const QString& step) const {
        // A fixed pause, since a settled layout offers no condition to wait for; it affects the
        // pictures and not the checks.
        QTest::qWait(300);
        nuvra::testing::saveScreenshot(widget, QStringLiteral("document_studio"),
                                       QStringLiteral("road_ribbon_%1_%2").arg(step, language()));
    }
    // Walks the shown wizard from its first step to its last, a screenshot of
    // each; every step fits the wizard's width.
    void walkWizardSteps(reporting::DocumentStudioTableBindingWizard* wizard, const QString& name) {
        auto* next = wizard->findChild<QAbstractButton*>(QStringLiteral("table_wizard_next_button"));
        ASSERT_NE(next, nullptr);
        // The walk counts from the first step, so a wizard that opened further on would make every
        // later step number wrong.
        ASSERT_EQ(wizard->draft().currentStep, 0);
        // Steps run from 0 to 3 while the pictures are numbered from 1, so step 0 is saved as
        // step_1 and step 3 as step_4. The walk stops on the last step without confirming, leaving
        // the caller to insert or cancel.
        for (int step = 0; step <= 3; ++step) {
            if (step > 0) {
                next->click();
                ASSERT_TRUE(waitUntil([&] { return wizard->draft().currentStep == step; }, 10s))
                    << "step " << step << "; banner: " << wizard->bannerText().value_or(QString()).toStdString();
            }
            saveStep(wizard, name + QStringLiteral("_step_%1").arg(step + 1));
            // A horizontal range of 0 means the content is no wider than its scroll area. All
            // scroll areas of the wizard are checked, which matters most where translated labels
            // have different lengths.
            for (QScrollArea* body : wizard->findChildren<QScrollArea*>())
                EXPECT_EQ(body->horizontalScrollBar()->maximum(), 0)
                    << "step " << step + 1 << " is wider than the wizard (" << language().toStdString() << ")";
        }
    }
};

// Follows one new table through the ribbon's data actions in the language of the parameter.
// Widgets are found by names that do not change with the language, and expected texts come from
// the localizations. The order matters: the table inserted first is listed, then selected and
// edited, and its query is the one opened from the parameters dialog at the end.
TEST_P(DocumentStudioRibbonRoad, TheAdministratorOpensTheBindingDialogsFromTheRibbon) {
    QString uuid;
    PlatformDocumentStudioPage* page = openMonthlyAsTheAdministrator(GetParam(), uuid);
    ASSERT_NE(page, nullptr);
    reporting::DocumentDataBindingController& binding = *page->runtime()->binding;
    reporting::DocumentStudioWorkspaceController& workspace = *page->runtime()->workspace;
    const reporting::PlatformDocumentStudioLocalizations texts = reporting::PlatformDocumentStudioLocalizations::current();
    // Without this check, the expected texts below could come from another language than the one
    // under test.
    ASSERT_EQ(texts.languageCode(), language());
    const QStringList objectsBefore = idsOf(binding.canonicalBindings());
    const std::optional<documents::DocumentStudioReportBinding> templateTable =
        bindingOf(binding, QStringLiteral("lab-monthly-requests-table"));
    ASSERT_TRUE(templateTable.has_value());
    const QString queryRef = templateTable->savedQueryRef();

    // Insert dynamic table, on the Data tab: the wizard inserts a table over the query picked in its first step.
    ASSERT_TRUE(clickRibbonAction(page, QStringLiteral("data"), QStringLiteral("act_insert_dynamic_table")));
    reporting::DocumentStudioTableBindingWizard* wizard = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (wizard = shownDialog<reporting::DocumentStudioTableBindingWizard>()) != nullptr; }, 10s))
        << "the table wizard opens";
    EXPECT_FALSE(wizard->isEditing());
    // Compared with the application's direction and not a fixed one, so the same line serves
    // right-to-left Arabic and left-to-right English.
    EXPECT_EQ(wizard->layoutDirection(), QGuiApplication::layoutDirection());
    auto* queryChoice = wizard->findChild<QWidget*>(QStringLiteral("table_query_dropdown"));
    ASSERT_NE(queryChoice, nullptr);
    auto* combo = queryChoice->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    const QString code = QStringLiteral("(requests_by_status)");
    // The choices arrive some time after the wizard opens. Matching only the end of the text finds
    // the code in brackets whatever the translated name before it is.
    ASSERT_TRUE(waitUntil([&] { return combo->findText(code, Qt::MatchEndsWith) >= 0; }, 20s))
        << "the wizard offers the template table's query";
    const int chosen = combo->findText(code, Qt::MatchEndsWith);
    combo->setCurrentIndex(chosen);
    // Setting the index in code does not emit activated, which Qt sends only for a choice made by
    // the user, so the test emits it to act as one.
    emit combo->activated(chosen);
    // Confirms that the entry found by its code is the very query the template's table uses, which
    // the later comparisons rely on.
    ASSERT_TRUE(waitUntil([&] { return wizard->draft().queryRef == queryRef; }, 10s));
    walkWizardSteps(wizard, QStringLiteral("table_wizard"));
    // Assertions in the walk end only the walk, so the test has to stop itself here before
    // pressing the button on an unknown step.
    if (HasFatalFailure()) return;
    // Counted before the last click, so the check below concerns this insert alone.
    const std::size_t insertsBefore = canvas()->payloadsOf(QStringLiteral("insertReportObject")).size();
    wizard->findChild<QAbstractButton*>(QStringLiteral("table_wizard_next_button"))->click();
    ASSERT_TRUE(waitUntil([&] { return binding.canonicalBindings().size() == objectsBefore.size() + 1; }, 20s))
        << "the table is inserted; banner: " << wizard->bannerText().value_or(QString()).toStdString();
    // The wizard must be gone before the edit is tried, or the later search for a shown wizard
    // could find this one instead of the one in edit mode.
    ASSERT_TRUE(waitUntil([&] { return shownDialog<reporting::DocumentStudioTableBindingWizard>() == nullptr; }, 10s))
        << "the wizard closes after its insert";
    ASSERT_EQ(canvas()->payloadsOf(QStringLiteral("insertReportObject")).size(), insertsBefore + 1);
    EXPECT_EQ(canvas()->payloadsOf(QStringLiteral("insertReportObject")).back().at("kind"), "TABLE");
    QString tableId;
    for (const QString& id : idsOf(binding.canonicalBindings()))
        if (!objectsBefore.contains(id)) tableId = id;
    ASSERT_FALSE(tableId.isEmpty());
    // The id was just taken from this same list, so the lookup has a value to dereference.
    EXPECT_EQ(bindingOf(binding, tableId)->savedQueryRef(), queryRef);

    // Manage bindings lists every object of the document, the new table with them, each valid.
    const QList<QStringList> rows = managementRows(page, QStringLiteral("road_ribbon_binding_management_") + language());
    ASSERT_EQ(rows.size(), binding.canonicalBindings().size());
    for (const QStringList& cells : rows) {
        ASSERT_GE(cells.size(), 5);
        EXPECT_EQ(cells.at(4), texts.text(QStringLiteral("status_valid"))) << cells.join(u'|').toStdString();
    }

    // With the new table selected on the canvas, its tools tab edits it: the wizard in edit mode.
    canvas()->raise(QStringLiteral("selectionChange"), Json{{"seq", 1},
                                                            {"formatting", Json::object()},
                                                            {"context", Json{{"isTable", true},
                                                                             {"tableId", toStdString(tableId)},
                                                                             {"isReportObject", true},
                                                                             {"controlId", toStdString(tableId)},
                                                                             {"reportObjectKind", "TABLE"},
                                                                             {"reportObjectPresentation", "TABLE"}}}});
    // The ribbon's table tab acts on the selected object, so the page must have taken in the
    // selection before the edit action is clicked.
    ASSERT_TRUE(waitUntil([&] { return binding.selectedObjectId() == tableId; }, 10s));
    ASSERT_TRUE(clickRibbonAction(page, QStringLiteral("contextual_table"), QStringLiteral("act_edit_selected_object")));
    // The pointer is assigned anew, because the wizard it held belonged to the finished insert.
    ASSERT_TRUE(waitUntil([&] { return (wizard = shownDialog<reporting::DocumentStudioTableBindingWizard>()) != nullptr; }, 10s))
        << "the edit opens the table wizard";
    EXPECT_TRUE(wizard->isEditing());
    EXPECT_EQ(wizard->draft().queryRef, queryRef);
    auto* title = wizard->findChild<QLabel*>(QStringLiteral("table_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), texts.text(QStringLiteral("table_edit_title")));
    auto* keptQuery = wizard->findChild<QWidget*>(QStringLiteral("table_query_dropdown"));
    ASSERT_NE(keptQuery, nullptr);
    ASSERT_NE(keptQuery->findChild<QComboBox*>(), nullptr);
    // Findable but disabled: the query stays visible in edit mode and cannot be exchanged.
    EXPECT_FALSE(keptQuery->findChild<QComboBox*>()->isEnabled()) << "an edited table keeps its query";
    walkWizardSteps(wizard, QStringLiteral("table_wizard_edit"));
    if (HasFatalFailure()) return;
    // Checked only after the walk, when the wizard stands on its last step and this button would
    // save instead of moving on.
    EXPECT_EQ(wizard->findChild<design::NuvraButton*>(QStringLiteral("table_wizard_next_button"))->params().label,
              texts.text(QStringLiteral("btn_save_changes")));
    wizard->findChild<QAbstractButton*>(QStringLiteral("table_cancel"))->click();
    ASSERT_TRUE(waitUntil([&] { return shownDialog<reporting::DocumentStudioTableBindingWizard>() == nullptr; }, 10s))
        << "Cancel closes the wizard";
    // This test applies no change to an object before this point, so the canvas's whole record
    // must be empty, not just unchanged since the cancel.
    EXPECT_TRUE(canvas()->payloadsOf(QStringLiteral("updateReportObjectBinding")).empty()) << "a cancelled edit writes nothing";

    // Parameters lists the document's queries that ask runtime parameters, as the stand-in declares them.
    const reporting::ReportingScope scope{page->parameters().tenantId, page->parameters().facilityId};
    // Fetches the queries through the page's own repository and scope, so the expected list
    // follows the stored declarations and not a copy written into the test.
    const reporting::QueryManagementPayload stored = nuvra::testing::runTask(page->runtime()->repository->fetchQueries(scope));
    QStringList documentQueries;
    // The template's table and the new one use the same query, so its id occurs here at least
    // twice. The list only serves as a membership test below, and each stored query is still taken
    // once.
    for (const documents::DocumentStudioReportBinding& object : binding.canonicalBindings())
        documentQueries << object.savedQueryRef();
    QList<reporting::QueryManagementRow> asking;
    for (const reporting::QueryManagementRow& row : stored.queries)
        if (documentQueries.contains(row.id) && !row.parameters.isEmpty()) asking << row;
    // Keeps the comparison from passing on two empty lists, and makes sure the query edited at the
    // end has a card.
    ASSERT_TRUE(std::any_of(asking.begin(), asking.end(), [&](const auto& row) { return row.id == queryRef; }))
        << "the template table's query asks parameters";
    ASSERT_TRUE(clickRibbonAction(page, QStringLiteral("data"), QStringLiteral("act_parameters")));
    reporting::DocumentStudioParametersDialog* parameters = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (parameters = shownDialog<reporting::DocumentStudioParametersDialog>()) != nullptr; }, 20s))
        << "the parameters dialog opens";
    EXPECT_EQ(parameters->layoutDirection(), QGuiApplication::layoutDirection());
    QStringList listed;
    for (const reporting::QueryManagementRow& row : parameters->rows()) listed << row.id;
    QStringList expected;
    for (const reporting::QueryManagementRow& row : asking) expected << row.id;
    // Compares the order too: the dialog has to list the queries in the order the repository
    // returned them.
    EXPECT_EQ(listed, expected);
    for (const reporting::QueryManagementRow& row : asking) {
        auto* card = parameters->findChild<QWidget*>(QStringLiteral("parameters_card_") + row.id);
        ASSERT_NE(card, nullptr) << row.id.toStdString();
        EXPECT_TRUE(card->isVisible());
        for (const Json& parameter : row.parameters) {
            const QString name = QString::fromStdString(parameter.value("code", ""));
            auto* line = card->findChild<QWidget*>(QStringLiteral("parameter_%1_%2").arg(row.id, name));
            ASSERT_NE(line, nullptr) << "the card lists " << name.toStdString();
            // Only the JSON value true counts; an absent key, null or the text "true" means not
            // required. The check works both ways, so a mark on an optional parameter fails as
            // well.
            const bool required = parameter.contains("required") && parameter.at("required") == Json(true);
            EXPECT_EQ(line->findChild<QWidget*>(QStringLiteral("parameter_required")) != nullptr, required) << name.toStdString();
        }
    }
    saveStep(parameters, QStringLiteral("parameters"));

    // Its edit button closes it and opens the query in the studio's query builder.
    auto* edit = parameters->findChild<QAbstractButton*>(QStringLiteral("parameters_edit_") + queryRef);
    ASSERT_NE(edit, nullptr) << "the administrator may edit the query";
    // Worked out before the click, in the language under test. The empty fallback is not reached
    // here, since the query was already found among the asking ones.
    const QString queryName = [&] {
        for (const reporting::QueryManagementRow& row : asking)
            if (row.id == queryRef) return row.localizedName(language());
        return QString();
    }();
    // The edit closes the dialog and may delete it; the QPointer lets the wait tell that apart
    // from a dialog still shown.
    QPointer<QWidget> shownParameters = parameters;
    edit->click();
    ASSERT_TRUE(waitUntil([&] { return !shownParameters || !shownParameters->isVisible(); }, 10s));
    ASSERT_TRUE(waitUntil(
        [&] {
            // The state may change before the panel exists or is visible, so all three are
            // required, and the null check comes before the panel is used.
            return workspace.state().view == reporting::DocumentStudioWorkspaceView::queryBuilder &&
                   page->workspaceView()->queryBuilder() && page->workspaceView()->queryBuilder()->isVisible();
        },
        20s))
        << "the query builder opens";
    EXPECT_EQ(page->workspaceView()->queryBuilder()->title(), queryName);
    // Adds to the pause inside saveStep, so the whole window gets 400 + 300 = 700 ms before its
    // picture is taken.
    QTest::qWait(400);
    saveStep(page->window(), QStringLiteral("query_builder"));
}

// The generator names the cases by language, so they end in /en and /ar instead of /0 and /1 and
// can be picked by name when each runs in its own process.
INSTANTIATE_TEST_SUITE_P(Languages, DocumentStudioRibbonRoad, ::testing::Values("en", "ar"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace nuvra::e2e
