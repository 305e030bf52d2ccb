/*
 * Drives the data pane with mouse and key events inside a shown window and checks three things:
 * what the lists show, which dialog or toast appears, and which messages reach the test canvas.
 * The fixture opens a five-object document first; each test then calls open() to build the pane
 * over the shared controller. Moves, removals and Apply finish asynchronously, so those tests wait
 * on a condition before they check the outcome. Lookups go by object id, query key or widget name,
 * which keeps most checks independent of pixel positions.
 */
#include "platform/reporting/document_studio/binding/side_pane/data_binding_side_pane.h"

#include "nuvra_documents/src/runtime/editor_selection_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_chart_binding_controller.h"
#include "platform/reporting/document_studio/binding/management/binding_rows_test_support.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_binding_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_scalar_binding_dialog.h"
#include "platform/reporting/document_studio/binding/side_pane/binding_object_delegate.h"
#include "platform/reporting/document_studio/binding/side_pane/binding_objects_model.h"
#include "platform/reporting/document_studio/binding/side_pane/binding_queries_model.h"
#include "platform/reporting/document_studio/binding/side_pane/binding_query_delegate.h"
#include "platform/reporting/document_studio/binding/side_pane/side_pane_list.h"
#include "platform/reporting/document_studio/binding/table_wizard/document_studio_table_binding_wizard.h"
#include "testing/screenshots.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace nuvra::reporting {
namespace side_pane_test {
namespace {

using namespace dialog_testing;
using namespace binding_rows_testing;
using design::NuvraButton;
using documents::ReportObjectKind;

// Mixes well-formed and odd values on purpose. The width "700" is a string yet shows as 700, the
// string "true" does not count as true for bandedRows, the plain string among the columns is
// dropped so that two remain, and the unknown key "custom" has to survive an Apply.
Json tableSpec() {
    return Json{{"type", "repeatingTable"},
                {"label", "Register"},
                {"columns", Json::array({Json{{"fieldKey", "total"}, {"label", "Total"}, {"width", 120}},
                                         Json{{"fieldKey", "tests"}, {"headerLabel", "Tests"}, {"wrap", false}}, "dropped"})},
                {"presentation", Json{{"tableWidth", "700"}, {"fontSize", 12}, {"bandedRows", "true"}}},
                {"custom", "kept"}};
}

// The order matters: tests expect field-1 first, kpi-1 in row 1, and table-1 at index 2 of the
// controller's bindings. Each entry covers a case: a label, a card without a label, a table, a
// chart whose query "retired" is not among the listed queries, and a scalar with no fields at all.
QList<DocumentStudioReportBinding> documentObjects() {
    return {object("field-1", "lab", ReportObjectKind::scalar, {"total"}, Json{{"label", "Grand total"}}),
            object("kpi-1", "kpis", ReportObjectKind::scalar, {"sum"}, Json{{"presentation", "Card"}}),
            object("table-1", "lab", ReportObjectKind::table, {"total", "tests"}, Json::object(), tableSpec()),
            object("chart-1", "retired", ReportObjectKind::chart, {"kind"}, Json{{"label", "Shares"}}),
            object("bare-1", "lab", ReportObjectKind::scalar, {}, Json::object())};
}

// The window is a member here, so it and its child widgets are destroyed before the members of the
// base class. A pane therefore never outlives what the base fixture holds.
class SidePaneTest : public BindingControllerTest {
protected:
    void SetUp() override {
        openDocument(*this, documentObjects());
        toasts = new design::NuvraToastHost(&window);
        // The layout installs itself on the window; open() relies on it when it calls
        // window.layout()->addWidget().
        new QHBoxLayout(&window);
    }
    // Adding the pane to the layout makes the window its parent and owner. A test that opens a
    // second pane deletes the first, otherwise both would share the 340 pixels of width. The close
    // callback only counts, so the pane stays usable after its close button is clicked.
    DataBindingSidePane* open(
        const PlatformDocumentStudioLocalizations& texts = PlatformDocumentStudioLocalizations(QStringLiteral("en"))) {
        pane = new DataBindingSidePane(texts, controller, [this] { ++closes; });
        window.layout()->addWidget(pane);
        window.resize(340, 760);
        window.show();
        settle();
        return pane;
    }
    // Stands in for a selection made on the canvas: the controller is told and the pane hears of
    // it from there, not through a direct call.
    void select(const char* id) {
        documents::EditorSelectionState selection;
        selection.isReportObject = true;
        selection.controlId = QString::fromLatin1(id);
        controller.updateSelection(selection);
        settle();
    }
    // Empty while no toast is current, which lets a test wait for the first toast with
    // !toastText().isEmpty().
    QString toastText() const { return toasts->current() ? toasts->current()->message() : QString(); }
    // Reads through the list's filtered model, so an object hidden by the search yields an invalid
    // index and with it an invalid QVariant.
    QVariant objectData(const char* id, int role) const {
        return pane->objectsList()->indexOf(QString::fromLatin1(id)).data(role);
    }
    // A failed ASSERT leaves only this helper, and the calling test runs on. The click goes to the
    // viewport because the button's rectangle is in viewport coordinates.
    static void press(SidePaneList* list, const QString& key, const QString& action) {
        const QRect rect = list->buttonRect(key, action);
        ASSERT_TRUE(rect.isValid()) << key.toStdString() << " " << action.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void pressObject(const char* id, const QString& action) { press(pane->objectsList(), QString::fromLatin1(id), action); }
    // The rows of the Queries tab as "query" or "query/field".
    QStringList queryRows() const {
        // A field row's key is the query, a newline and the field, so "share\nkind" reads here as
        // "share/kind".
        QStringList keys = pane->queriesList()->shownKeys();
        for (QString& key : keys) key.replace(u'\n', u'/');
        return keys;
    }
    // Selecting everything first makes the first key replace the old text. The text then arrives
    // one key at a time, so the pane sees each stage: typing 2000 passes through 2, 20 and 200.
    static void type(QWidget* root, const QString& name, const QString& text) {
        QLineEdit* edit = findNamed<QLineEdit>(root, name);
        if (!edit) return;
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QWidget window;
    design::NuvraToastHost* toasts = nullptr;
    // Null until open() runs, so the loops that begin with "delete pane" do nothing harmful in
    // their first round.
    DataBindingSidePane* pane = nullptr;
    int closes = 0;
};

// The title falls back in steps: field-1 has a label, kpi-1 has none and shows its first field
// "sum", and bare-1 has neither and gets the generic text. The table's label comes from its
// binding spec, as its presentation map is empty.
TEST_F(SidePaneTest, ObjectsShowLabelKindAndStatusAndFollowTheSearch) {
    open();
    EXPECT_EQ(pane->width(), DataBindingSidePane::kWidth);
    const auto* tabs = findNamed<design::NuvraSegmentedControl>(pane, QStringLiteral("side_pane_tabs"));
    EXPECT_EQ(tabs->params().segments.front().text, QStringLiteral("Objects (5)"));
    EXPECT_EQ(objectData("field-1", Qt::DisplayRole), QStringLiteral("Grand total"));
    EXPECT_EQ(objectData("kpi-1", Qt::DisplayRole), QStringLiteral("sum")) << "first mapped field";
    EXPECT_EQ(objectData("bare-1", Qt::DisplayRole), QStringLiteral("Report object"));
    EXPECT_EQ(objectData("kpi-1", kSidePaneObjectKindRole), QStringLiteral("KPI card"));
    EXPECT_EQ(objectData("table-1", kSidePaneObjectKindRole), QStringLiteral("Table [2 columns]"));
    EXPECT_EQ(objectData("field-1", kSidePaneObjectValidRole), true);
    // No mapped fields does not make an object invalid; the chart below is invalid while bare-1,
    // with a listed query, is not.
    EXPECT_EQ(objectData("bare-1", kSidePaneObjectValidRole), true);
    EXPECT_EQ(objectData("chart-1", kSidePaneObjectValidRole), false);
    EXPECT_EQ(objectData("table-1", Qt::AccessibleTextRole), QStringLiteral("Register, Table [2 columns]"));
    // The ends keep their move buttons: the canvas decides.
    EXPECT_TRUE(pane->objectsList()->buttonRect(QStringLiteral("field-1"), kObjectMoveUp).isValid());
    EXPECT_TRUE(pane->objectsList()->buttonRect(QStringLiteral("bare-1"), kObjectMoveDown).isValid());

    // Each row is a search text and the ids it leaves. "  REG " is trimmed and matches "Register"
    // in either case, "retired" matches the query and "KPI-" the id. "sum" finds nothing even
    // though kpi-1 shows it as its title, because a title taken from a field is not searched.
    const struct {
        const char* search;
        QStringList ids;
    } rows[] = {{"  REG ", {"table-1"}}, {"retired", {"chart-1"}}, {"KPI-", {"kpi-1"}}, {"sum", {}}, {"   ", {}}};
    for (const auto& row : rows) {
        findNamed<QLineEdit>(pane, QStringLiteral("side_pane_search"))->setText(QString::fromLatin1(row.search));
        settle();
        // The blank search has to show all five rows, so its empty id list is replaced here; for
        // "sum" the empty list is the real expectation.
        const QStringList expected = QString::fromLatin1(row.search).trimmed().isEmpty()
                                         ? QStringList{"field-1", "kpi-1", "table-1", "chart-1", "bare-1"}
                                         : row.ids;
        EXPECT_EQ(pane->objectsList()->shownKeys(), expected) << row.search;
        // Counts the source model, not the filtered one, so it stays at 5 even when no row is
        // shown.
        EXPECT_EQ(pane->objectsModel()->rowCount(), 5) << "the search filters, it does not rebuild";
    }
    findNamed<QLineEdit>(pane, QStringLiteral("side_pane_search"))->setText(QStringLiteral("nothing"));
    EXPECT_EQ(findNamed<QLabel>(pane, QStringLiteral("side_pane_no_objects"))->text(), QStringLiteral("No matching results."));
    EXPECT_FALSE(findNamed<QLabel>(pane, QStringLiteral("side_pane_no_objects"))->isHidden());
    findNamed<NuvraButton>(pane, QStringLiteral("side_pane_close"))->click();
    EXPECT_EQ(closes, 1);
}

// Follows one object down and up again. After the first press the order starts with kpi-1, then
// field-1; after the second, field-1 is back at index 0. Each press must send exactly one message.
TEST_F(SidePaneTest, MovingAsksTheCanvas) {
    open();
    pressObject("field-1", kObjectMoveDown);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedIds().indexOf(QStringLiteral("field-1")) == 1; }, 3000));
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("moveReportObject")).size(), 1u);
    // The binding list and the pane's rows are waited for separately. The next press looks up the
    // button in the pane, so the pane has to have caught up first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->objectsList()->shownKeys().indexOf(QStringLiteral("field-1")) == 1; }, 3000));
    pressObject("field-1", kObjectMoveUp);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->objectsList()->shownKeys().indexOf(QStringLiteral("field-1")) == 0; }, 3000));
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("moveReportObject")).size(), 2u);
}

TEST_F(SidePaneTest, EditOpensTheDialogOfTheObjectsKind) {
    open();
    // Each lambda looks for one dialog class, notes whether it is in editing mode and closes it. A
    // missing dialog gives false, so the failure names the object's id instead of crashing on a
    // null pointer.
    const struct {
        const char* id;
        std::function<bool()> opened;
    } rows[] = {
        {"kpi-1",
         [] {
             auto* dialog = shownDialog<DocumentStudioScalarBindingDialog>();
             const bool editing = dialog && dialog->isEditing();
             if (dialog) dialog->reject();
             return editing;
         }},
        {"table-1",
         [] {
             auto* dialog = shownDialog<DocumentStudioTableBindingWizard>();
             const bool editing = dialog && dialog->isEditing();
             if (dialog) dialog->reject();
             return editing;
         }},
        {"chart-1",
         [] {
             auto* dialog = shownDialog<DocumentStudioChartBindingDialog>();
             const bool editing = dialog && dialog->form().isEditing();
             if (dialog) dialog->reject();
             return editing;
         }},
    };
    for (const auto& row : rows) {
        pressObject(row.id, kObjectEdit);
        EXPECT_TRUE(row.opened()) << row.id;
        // Lets the rejected dialog finish closing before the next object is pressed, so that one
        // round's dialog is not found in the next.
        settle();
    }
}

// The press alone removes nothing: the confirmation has to be accepted first. After that the row
// leaves the pane, the id leaves the controller's list, and the canvas has received a single
// removal message.
TEST_F(SidePaneTest, RemovingAsksFirstThenRemovesTheRow) {
    open();
    pressObject("bare-1", kObjectRemove);
    auto* confirm = shownDialog<design::NuvraConfirmationDialog>();
    // An ASSERT rather than an EXPECT, since the next line dereferences the dialog.
    ASSERT_NE(confirm, nullptr);
    confirm->confirmButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane->objectsList()->shownKeys().contains(QStringLiteral("bare-1")); }, 3000));
    EXPECT_FALSE(listedIds().contains(QStringLiteral("bare-1")));
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("removeReportObject")).size(), 1u);
}

// Follows one focus ring through three disturbances: a selection notification, typing in the
// search field, and the return to the list. The ring belongs to a row and a button within it, and
// both have to be the same at the end.
TEST_F(SidePaneTest, TheKeyboardReachesEveryButtonAndTheRingSurvivesNotificationsAndTyping) {
    open();
    SidePaneList* list = pane->objectsList();
    QLineEdit* search = findNamed<QLineEdit>(pane, QStringLiteral("side_pane_search"));
    search->setFocus(Qt::OtherFocusReason);
    // Tab from the search field (the table editor is hidden) reaches the list.
    QTest::keyClick(search, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);
    // The spot is the row and then the button within it, so {0, 0} is the first button, move up,
    // of the first row.
    ASSERT_EQ(list->keyboard()->spot(), (design::CardFocusSpot{0, 0}));
    const PlatformDocumentStudioLocalizations en(QStringLiteral("en"));
    EXPECT_EQ(list->keyboard()->focusedName(), en.text(QStringLiteral("field_group_move_up")));
    // Down a row, on to the edit button.
    QTest::keyClick(list, Qt::Key_Down);
    // Going right twice passes from button 0, move up, over button 1 to button 2, edit; Down kept
    // the column at 0.
    QTest::keyClick(list, Qt::Key_Right);
    QTest::keyClick(list, Qt::Key_Right);
    ASSERT_EQ(list->currentIndex().data(kSidePaneKeyRole), QStringLiteral("kpi-1"));
    EXPECT_EQ(list->accessibleDescription(), en.text(QStringLiteral("edit_binding")));
    // A persistent index turns invalid when its model is reset or its row is removed. Still valid
    // later, it shows that the row itself was kept and not replaced by an equal one.
    const QPersistentModelIndex kpiRow = pane->objectsModel()->index(1);

    // A notification with a new selection changes that row, not the list.
    int resets = 0;
    // Watches the source model, so a rebuild is counted even if the list ends up showing the same
    // rows.
    QObject::connect(pane->objectsModel(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    select("kpi-1");
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(kpiRow.isValid());
    EXPECT_EQ(objectData("kpi-1", kSidePaneObjectSelectedRole), true);
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(list->currentIndex().data(kSidePaneKeyRole), QStringLiteral("kpi-1"));
    EXPECT_EQ(list->keyboard()->focusedName(), en.text(QStringLiteral("edit_binding")));

    // Typing narrows the list around the current row; the field keeps focus and caret.
    search->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(search, QStringLiteral("k"));
    EXPECT_EQ(QApplication::focusWidget(), search);
    EXPECT_EQ(search->cursorPosition(), 1);
    EXPECT_EQ(list->shownKeys(), QStringList{"kpi-1"}) << "the only id, label or query with a k";
    EXPECT_EQ(list->currentIndex().data(kSidePaneKeyRole), QStringLiteral("kpi-1"));
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(kpiRow.isValid());

    // Back in the list, the ring stands where it was, on the row that moved up.
    list->setFocus(Qt::OtherFocusReason);
    // kpi-1 was in row 1 and is now the only row, so the spot's row changes to 0, while the button
    // stays at 2.
    EXPECT_EQ(list->keyboard()->spot(), (design::CardFocusSpot{0, 2}));
    QTest::keyClick(list, Qt::Key_Return);
    auto* dialog = shownDialog<DocumentStudioScalarBindingDialog>();
    ASSERT_NE(dialog, nullptr) << "Enter pressed the ringed edit button";
    EXPECT_TRUE(dialog->isEditing());
    dialog->reject();
    settle();
}

TEST_F(SidePaneTest, AFailedRemovalShowsTheCanvasFailure) {
    // The refusal is set up before the pane exists, so the first removal message already meets it.
    canvas.refuse(QStringLiteral("removeReportObject"), Json{{"code", "LOCKED"}, {"message", "locked"}});
    open();
    pressObject("field-1", kObjectRemove);
    auto* confirm = shownDialog<design::NuvraConfirmationDialog>();
    ASSERT_NE(confirm, nullptr);
    confirm->confirmButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toastText().isEmpty(); }, 3000));
    // The user sees the pane's own translated text; the canvas's raw message "locked" is not what
    // the toast carries.
    EXPECT_EQ(toastText(),
              PlatformDocumentStudioLocalizations(QStringLiteral("en")).text(QStringLiteral("object_canvas_failed")));
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::error);
    // After a refusal the object must still be listed: nothing is taken out ahead of the canvas's
    // answer and left out.
    EXPECT_TRUE(listedIds().contains(QStringLiteral("field-1")));
}

// Separates three things that can differ: the text in a field, the value in the draft, and the
// spec sent on Apply. Edits go to the draft at once, survive a change of selection, and reach the
// canvas only through the button.
TEST_F(SidePaneTest, TheTableEditorKeepsItsCopyAndAppliesIt) {
    open();
    EXPECT_TRUE(findNamed<QWidget>(pane, QStringLiteral("side_pane_table_editor"))->isHidden());
    select("table-1");
    ASSERT_FALSE(findNamed<QWidget>(pane, QStringLiteral("side_pane_table_editor"))->isHidden());
    EXPECT_EQ(findNamed<QLineEdit>(pane, QStringLiteral("table_properties_width"))->text(), QStringLiteral("700"));
    EXPECT_EQ(pane->tableDraft().columns.size(), 2u) << "entries that are no maps are dropped";
    // The spec holds the string "true", not a boolean, and the draft reads it as false.
    EXPECT_EQ(pane->tableDraft().presentation.at("bandedRows"), false);
    // 2000 exceeds the upper limit, so the draft holds 900 while the field keeps what was typed.
    // Rewriting the field during typing would disturb the user; 900 appears only when the editor
    // is filled again below.
    type(pane, QStringLiteral("table_properties_width"), QStringLiteral("2000"));
    EXPECT_EQ(pane->tableDraft().presentation.at("tableWidth"), 900.0);
    EXPECT_EQ(findNamed<QLineEdit>(pane, QStringLiteral("table_properties_width"))->text(), QStringLiteral("2000"));
    // The draft keeps 12.6 and the field later shows 13, because only the display is rounded. The
    // check on the sent spec expects 12.6 again.
    type(pane, QStringLiteral("table_properties_font"), QStringLiteral("12.6"));
    type(pane, QStringLiteral("table_properties_header_bg"), QStringLiteral(" #e8eef7 "));
    // The suffix is the column's index from 0, so this is the "tests" column, whose wrap flag
    // starts as false and becomes true.
    findNamed<NuvraButton>(pane, QStringLiteral("table_properties_column_wrap_1"))->click();
    EXPECT_EQ(pane->tableDraft().columns.at(1).at("wrap"), true);
    // Another object hides the editor; the same table brings back the copy.
    select("chart-1");
    EXPECT_TRUE(findNamed<QWidget>(pane, QStringLiteral("side_pane_table_editor"))->isHidden());
    select("table-1");
    EXPECT_EQ(findNamed<QLineEdit>(pane, QStringLiteral("table_properties_font"))->text(), QStringLiteral("13"));
    EXPECT_EQ(findNamed<QLineEdit>(pane, QStringLiteral("table_properties_width"))->text(), QStringLiteral("900"));

    findNamed<NuvraButton>(pane, QStringLiteral("table_properties_apply"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).empty(); }, 3000));
    // Takes the last message sent and compares its whole nested spec, including "custom", which
    // the editor has no field for and must pass through unchanged.
    const Json sent = canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).back().at("bindingSpec");
    EXPECT_EQ(sent.at("presentation").at("tableWidth"), 900.0);
    EXPECT_EQ(sent.at("presentation").at("fontSize"), 12.6);
    EXPECT_EQ(sent.at("presentation").at("headerBackground"), " #e8eef7 ") << "stored with its spaces";
    EXPECT_EQ(sent.at("custom"), "kept");
    EXPECT_EQ(sent.at("columns").at(1).at("wrap"), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toastText() == QStringLiteral("Table properties updated."); }, 3000));

    // A second Apply of the same copy is not stale.
    findNamed<NuvraButton>(pane, QStringLiteral("table_properties_apply"))->click();
    // Reaching two messages means the first Apply moved the draft's point of comparison on to the
    // spec it had just written. Compared with the spec from before, the draft would look outdated
    // and be refused.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).size() == 2u; }, 3000));
}

// Covers the two cases in which Apply must send nothing: a colour that is not six digits long, and
// a table whose stored spec has changed since the draft was taken.
TEST_F(SidePaneTest, ApplyRefusesBadColoursAndAStaleCopy) {
    open();
    select("table-1");
    // "#CBD5E" has five digits, one short; the full "#CBD5E1" typed below gets past this check.
    type(pane, QStringLiteral("table_properties_border"), QStringLiteral("#CBD5E"));
    findNamed<NuvraButton>(pane, QStringLiteral("table_properties_apply"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toastText().isEmpty(); }, 3000));
    EXPECT_EQ(toastText(), QStringLiteral("Use 6-digit hex colors, for example #E8EEF7."));
    type(pane, QStringLiteral("table_properties_border"), QStringLiteral("#CBD5E1"));
    type(pane, QStringLiteral("table_properties_width"), QStringLiteral("450"));

    // The wizard changes the table meanwhile: Apply reloads instead of undoing it.
    Json newer = *controller.canonicalBindings().at(2).bindingSpec();
    newer["presentation"]["tableWidth"] = 820;
    runTask(controller.updateBindingSpec(QStringLiteral("table-1"), newer));
    settle();
    // Counted after the outside update, so that only a message from the Apply below could raise
    // it.
    const std::size_t sentBefore = canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).size();
    findNamed<NuvraButton>(pane, QStringLiteral("table_properties_apply"))->click();
    // Waits for the start of this text and not just for any toast, because the one about colours
    // may still be showing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return toastText().startsWith(QStringLiteral("This table changed")); }, 3000));
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::warning);
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).size(), sentBefore);
    // The width of 450 typed above is given up: both the draft and the field now hold the stored
    // 820.
    EXPECT_EQ(pane->tableDraft().presentation.at("tableWidth"), 820.0);
    EXPECT_EQ(findNamed<QLineEdit>(pane, QStringLiteral("table_properties_width"))->text(), QStringLiteral("820"));
}

// The query list has field rows only for expanded queries. The test follows one query from
// collapsed to expanded and back, with a notification and several searches in between, and none of
// it may reset the model.
TEST_F(SidePaneTest, QueriesAreBuiltCollapsedAndTheirFieldsOnlyWhenExpanded) {
    open();
    pane->setTab(BindingSidePaneTab::schema);
    BindingQueriesModel* model = pane->queriesModel();
    EXPECT_EQ(queryRows(), (QStringList{"lab", "share", "kpis"})) << "no field rows while collapsed";
    // The pane was opened with English texts, so the Arabic name does not depend on the interface
    // language.
    EXPECT_EQ(model->index(0).data().toString(), QStringLiteral("مجاميع المختبر")) << "the Arabic name first";
    EXPECT_EQ(model->index(0).data(kSidePaneQuerySubtitleRole).toString(), QStringLiteral("lab • 5 fields"));

    // A click on the row expands it: its fields come in under it, in schema order.
    const QRect share = pane->queriesList()->visualRect(pane->queriesList()->indexOf(QStringLiteral("share")));
    QTest::mouseClick(pane->queriesList()->viewport(), Qt::LeftButton, {}, share.center());
    EXPECT_EQ(queryRows(), (QStringList{"lab", "share", "share/kind", "share/n", "kpis"}));
    // With "share" expanded the rows are lab 0, share 1, share/kind 2, share/n 3 and kpis 4, so
    // index 2 is the first field.
    EXPECT_EQ(model->index(2).data().toString(), QStringLiteral("Kind"));
    EXPECT_EQ(model->index(2).data(kSidePaneQueryTypeRole).toString(), QStringLiteral("TEXT"));
    EXPECT_EQ(model->index(2).data(kSidePaneQuerySubtitleRole).toString(), QStringLiteral("kind"));

    // Expansion and rows survive a notification; the search hides a query with its fields.
    int resets = 0;
    QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    const QPersistentModelIndex kind = model->index(2);
    // Raises the notification with nothing changed behind it, so rows and expansion have to come
    // out the same.
    controller.changed();
    EXPECT_EQ(queryRows(), (QStringList{"lab", "share", "share/kind", "share/n", "kpis"}));
    EXPECT_TRUE(kind.isValid());
    findNamed<QLineEdit>(pane, QStringLiteral("side_pane_search"))->setText(QStringLiteral("KPIS"));
    EXPECT_EQ(queryRows(), (QStringList{"kpis"}));
    // Both field rows stay beside their query although neither "kind" nor "n" contains the search
    // text: a field is found through its query.
    findNamed<QLineEdit>(pane, QStringLiteral("side_pane_search"))->setText(QStringLiteral("share"));
    EXPECT_EQ(queryRows(), (QStringList{"share", "share/kind", "share/n"}));
    findNamed<QLineEdit>(pane, QStringLiteral("side_pane_search"))->setText(QStringLiteral("nothing"));
    EXPECT_FALSE(findNamed<QLabel>(pane, QStringLiteral("side_pane_no_queries"))->isHidden());
    // Brings the hidden rows back, so that the comparison below covers the whole list again.
    findNamed<QLineEdit>(pane, QStringLiteral("side_pane_search"))->clear();

    // The expander collapses it again and its field rows go.
    press(pane->queriesList(), QStringLiteral("share"), kQueryToggle);
    EXPECT_EQ(queryRows(), (QStringList{"lab", "share", "kpis"}));
    EXPECT_EQ(resets, 0);
}

TEST_F(SidePaneTest, QueryButtonsOpenTheirDialogsForThatQuery) {
    open();
    pane->setTab(BindingSidePaneTab::schema);
    settle();
    // The keyboard expands a query: its expander comes first in reading order.
    SidePaneList* list = pane->queriesList();
    list->setFocus(Qt::TabFocusReason);
    const PlatformDocumentStudioLocalizations en(QStringLiteral("en"));
    // Spot {0, 0} of a query row is its expander, and its name says what a press would do, here
    // showing the fields.
    EXPECT_EQ(list->keyboard()->focusedName(), en.text(QStringLiteral("query_show_fields")));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    // Two steps down from lab lead to kpis, the third row, whose only field then appears below it.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(queryRows(), (QStringList{"lab", "share", "kpis", "kpis/sum"}));
    // The ring stays on the same expander while its name changes from showing to hiding.
    EXPECT_EQ(list->keyboard()->focusedName(), en.text(QStringLiteral("query_hide_fields")));
    press(list, QStringLiteral("lab"), kQueryInsertTable);
    auto* wizard = shownDialog<DocumentStudioTableBindingWizard>();
    ASSERT_NE(wizard, nullptr);
    // The wizard starts with the pressed query filled in, and it is not editing because this is an
    // insertion.
    EXPECT_EQ(wizard->draft().queryRef, QStringLiteral("lab"));
    EXPECT_FALSE(wizard->isEditing());
    wizard->reject();
    settle();
    press(pane->queriesList(), QStringLiteral("share"), kQueryInsertChart);
    auto* chart = shownDialog<DocumentStudioChartBindingDialog>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->form().queryRef(), QStringLiteral("share"));
    chart->reject();
    settle();
    // This row exists only because kpis was expanded by keyboard above; while collapsed it would
    // have no button to press.
    press(list, QStringLiteral("kpis\nsum"), kFieldInsertScalar);
    auto* scalar = shownDialog<DocumentStudioScalarBindingDialog>();
    ASSERT_NE(scalar, nullptr);
    EXPECT_FALSE(scalar->isEditing());
    scalar->reject();
    settle();
}

// Runs the same checks in English and Arabic. In Arabic the buttons move to the left half, move up
// lies to the right of remove, and the Left key leads to the next button.
TEST_F(SidePaneTest, ButtonsFollowTheReadingDirection) {
    const struct {
        const char* language;
        Qt::LayoutDirection direction;
    } rows[] = {{"en", Qt::LeftToRight}, {"ar", Qt::RightToLeft}};
    for (const auto& row : rows) {
        // Removes the pane of the round before, and with it its place in the layout; in the first
        // round the pointer is null.
        delete pane;
        open(PlatformDocumentStudioLocalizations(QString::fromLatin1(row.language)));
        SidePaneList* list = pane->objectsList();
        ASSERT_EQ(list->layoutDirection(), row.direction) << row.language;
        const QRect up = list->buttonRect(QStringLiteral("field-1"), kObjectMoveUp);
        const QRect remove = list->buttonRect(QStringLiteral("field-1"), kObjectRemove);
        const bool rtl = row.direction == Qt::RightToLeft;
        // Buttons sit at the trailing end, the first in reading order first.
        EXPECT_EQ(up.center().x() < list->viewport()->width() / 2, rtl) << row.language;
        EXPECT_EQ(up.x() > remove.x(), rtl) << row.language;
        // The keyboard's "next" is the reading direction's.
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, rtl ? Qt::Key_Left : Qt::Key_Right);
        EXPECT_EQ(list->keyboard()->spot(), (design::CardFocusSpot{0, 1})) << row.language;
        // A click on the mirrored button moves the object.
        const std::size_t moves = canvas.payloadsOf(QStringLiteral("moveReportObject")).size();
        pressObject("field-1", kObjectMoveDown);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return canvas.payloadsOf(QStringLiteral("moveReportObject")).size() == moves + 1; }, 3000))
            << row.language;
        settle();
    }
}

// Saves an image of each tab per language and checks nothing itself. The table is selected first
// so that the objects picture includes the table editor, and lab is expanded so that the queries
// picture includes field rows.
TEST_F(SidePaneTest, Screenshots) {
    for (const char* language : {"ar", "en"}) {
        delete pane;
        open(PlatformDocumentStudioLocalizations(QString::fromLatin1(language)));
        select("table-1");
        nuvra::testing::saveScreenshot(&window, QStringLiteral("document_studio"),
                                       QStringLiteral("side_pane_objects_%1").arg(QString::fromLatin1(language)));
        pane->setTab(BindingSidePaneTab::schema);
        pane->queriesModel()->setExpanded(QStringLiteral("lab"), true);
        settle();
        nuvra::testing::saveScreenshot(&window, QStringLiteral("document_studio"),
                                       QStringLiteral("side_pane_queries_%1").arg(QString::fromLatin1(language)));
        // The controller keeps its selection when the pane is deleted. Moving it off the table
        // makes select("table-1") a real change again in the next round.
        select("chart-1");
    }
}

}  // namespace
}  // namespace side_pane_test
}  // namespace nuvra::reporting
