/*
 * Drives the table wizard as a person would and checks what reaches the canvas. A fixture scripts
 * the catalogue reply, opens the dialog on a live controller and waits for the queries; each test
 * then finds widgets by object name, clicks or types, and compares the draft, the banner and the
 * JSON payloads the canvas recorded. Replies and refusals are set up ahead of the step that needs
 * them, because the wizard loads and writes asynchronously. A second fixture repeats the layout
 * tests in Arabic and English with real font measurements.
 */
#include "platform/reporting/document_studio/binding/table_wizard/document_studio_table_binding_wizard.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_column_row.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_columns_step.h"
#include "platform/theme/typography/font_availability.h"
#include "platform/theme/typography/font_families.h"
#include "platform/theme/typography/text_theme.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace nuvra::reporting {
namespace table_wizard_dialog_test {
namespace {

using namespace dialog_testing;
using design::NuvraButton;
using design::NuvraDropdown;

// The default language of the tests: the literal captions and banners they compare are the English
// ones.
const PlatformDocumentStudioLocalizations kEnglish(QStringLiteral("en"));
const PlatformDocumentStudioLocalizations kArabic(QStringLiteral("ar"));

// Makes a stored binding from a partial spec. The identity keys are written over whatever the spec
// holds, while the label goes into the display config and not into the spec, so a test can tell
// where a label was read from.
DocumentStudioReportBinding storedTable(const char* ref, Json spec) {
    const QString id = QStringLiteral("table-1");
    spec["objectId"] = id.toStdString();
    spec["specVersion"] = "1.0";
    spec["type"] = "repeatingTable";
    spec["bindingType"] = "TABLE";
    return DocumentStudioReportBinding(id, id, QString::fromUtf8(ref), documents::ReportObjectKind::table,
                                       documents::BindingCardinality::many, {}, Json{{"label", "Register"}}, std::move(spec));
}

// Differs from the catalogue on purpose: "tests" comes before "total", only two of the five fields
// are stored, the border type is none the dropdown offers, and "custom" is a key the wizard has no
// field for. Editing has to carry all of this through a save.
Json storedSpec() {
    return Json{{"sourceAlias", "primary"},
                {"columns", Json::array({Json{{"fieldKey", "tests"}, {"label", "Count"}, {"width", 160}, {"alignment", "right"}},
                                         Json{{"fieldKey", "total"}, {"label", "Sum"}, {"width", 120}, {"alignment", "left"}}})},
                {"presentation", Json{{"tableWidth", 700}, {"borderType", "outer"}}},
                {"emptyBehavior", "PLACEHOLDER"},
                {"custom", "kept"}};
}

// Opens wizards over the controller and canvas of the base fixture and holds the shortcuts for
// pressing, typing and reading rows.
class TableWizardDialogTest : public BindingControllerTest {
protected:
    void SetUp() override {
        // The reply is in place before the context is set, so a load that follows finds its
        // answer.
        catalogueRoute().reply(200, dialogCatalogue());
        controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
    }
    // Returns a visible wizard whose catalogue has arrived, so the draft can be checked at once.
    // The caller owns it; a null binding opens it for a new table.
    std::unique_ptr<DocumentStudioTableBindingWizard> open(std::optional<DocumentStudioReportBinding> existing = std::nullopt,
                                                           const PlatformDocumentStudioLocalizations& texts = kEnglish) {
        auto wizard = std::make_unique<DocumentStudioTableBindingWizard>(texts, controller, std::move(existing));
        // The qualifier is needed because the wizard's own static show() hides the one it inherits
        // from QDialog.
        wizard->QDialog::show();
        EXPECT_TRUE(waitForCatalogue(controller));
        settle();
        return wizard;
    }
    // On the last step the same button submits, so a fourth press from the start begins the write
    // rather than moving on.
    static void next(QWidget* wizard) { findNamed<NuvraButton>(wizard, QStringLiteral("table_wizard_next_button"))->click(); }
    // Replaces the field's whole text with real key presses. They raise textEdited as a user's
    // typing does, which setText would not, so the draft follows.
    static void type(QWidget* wizard, const char* name, const QString& text) {
        QLineEdit* edit = findNamed<QLineEdit>(wizard, QString::fromLatin1(name));
        if (!edit) return;
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Row names carry the field key, so this list shows both which rows exist and their order on
    // screen.
    static QStringList rowKeys(const DocumentStudioTableBindingWizard& wizard) {
        QStringList keys;
        for (TableWizardColumnRow* row : wizard.columnsStep()->rows()) keys << row->objectName();
        return keys;
    }
    // The write is a coroutine and goes on after the click returns, so this runs the event loop
    // until the canvas holds a payload, for at most three seconds.
    bool waitForInsert() {
        return QTest::qWaitFor([&] { return !canvas.payloadsOf(QStringLiteral("insertReportObject")).empty(); }, 3000);
    }
};

TEST_F(TableWizardDialogTest, InsertsATableThroughItsFourSteps) {
    auto wizard = open();
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Insert Dynamic Table"));
    EXPECT_LE(wizard->maximumWidth(), 680);
    EXPECT_LE(wizard->maximumHeight(), 760);
    // No query was picked: the wizard chose one itself once the catalogue arrived.
    EXPECT_EQ(wizard->draft().queryRef, QStringLiteral("lab"));
    auto* queries = findNamed<NuvraDropdown<QString>>(wizard.get(), QStringLiteral("table_query_dropdown"));
    ASSERT_TRUE(queries);
    EXPECT_EQ(queries->viewParams().optionLabels.size(), 3) << "every source, whatever its shape";
    type(wizard.get(), "table_label_input", QStringLiteral("Daily tests"));
    next(wizard.get());
    ASSERT_EQ(wizard->draft().currentStep, 1);
    EXPECT_EQ(rowKeys(*wizard), (QStringList{"table_column_row_total", "table_column_row_tests", "table_column_row_day",
                                             "table_column_row_ok", "table_column_row_name"}));

    // All five columns start selected, so one click takes "day" out and the heading counts four.
    // The row stays in the list and still takes up an index.
    findNamed<QCheckBox>(wizard.get(), QStringLiteral("table_column_select_day"))->click();
    EXPECT_EQ(findNamed<QLabel>(wizard.get(), QStringLiteral("table_columns_heading"))->text(),
              QStringLiteral("Step 2: Select and format columns (4 selected)"));
    type(wizard.get(), "table_column_label_tests", QStringLiteral("Test count"));
    auto* format = findNamed<NuvraDropdown<ScalarFormatKind>>(wizard.get(), QStringLiteral("table_column_format_total"));
    // Only the kind is picked here. The currency code and decimal places checked in the payload
    // are filled in by the wizard.
    ASSERT_TRUE(chooseValue(format, ScalarFormatKind::currency));
    // The appearance menu's width entry, as a user picks it.
    QMenu* menu = wizard->columnsStep()->rows().at(4)->appearanceMenu();
    QAction* wide = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->data().toString() == QStringLiteral("width:220")) wide = action;
    }
    ASSERT_TRUE(wide);
    // Triggering the action runs the row's menu handler with "width:220". Row 4 is "name", the
    // last one, so its draft column takes the width.
    wide->trigger();
    EXPECT_EQ(wizard->draft().columns.at(4).width, 220);
    // Moving keeps the row's widgets and what was typed.
    QLineEdit* label = findNamed<QLineEdit>(wizard.get(), QStringLiteral("table_column_label_tests"));
    // Moves "tests" from index 1 to 0 and pushes "total" down to 1.
    findNamed<NuvraButton>(wizard.get(), QStringLiteral("table_column_up_tests"))->click();
    EXPECT_EQ(rowKeys(*wizard).first(), QStringLiteral("table_column_row_tests"));
    // Comparing pointers proves the row was moved and not rebuilt; a new field would lose the
    // caret and the focus.
    EXPECT_EQ(findNamed<QLineEdit>(wizard.get(), QStringLiteral("table_column_label_tests")), label);
    EXPECT_EQ(label->text(), QStringLiteral("Test count"));
    EXPECT_EQ(label->cursorPosition(), label->text().size()) << "the caret stays where the typing left it";
    // The first row cannot go up and the last cannot go down, and the buttons follow the new order
    // after the move.
    EXPECT_FALSE(findNamed<NuvraButton>(wizard.get(), QStringLiteral("table_column_up_tests"))->isEnabled());
    EXPECT_FALSE(findNamed<NuvraButton>(wizard.get(), QStringLiteral("table_column_down_name"))->isEnabled());
    // A number field keeps the typed text and stores the clamped value.
    type(wizard.get(), "table_width_input", QStringLiteral("1200"));
    // The field is not rewritten to 900 while someone types, since that would change the text
    // under the caret; only the draft holds the limited value.
    EXPECT_EQ(findNamed<QLineEdit>(wizard.get(), QStringLiteral("table_width_input"))->text(), QStringLiteral("1200"));
    EXPECT_EQ(wizard->draft().tableWidth, 900);
    type(wizard.get(), "table_font_size_input", QStringLiteral("big"));
    // Text that is no number raises no banner and leaves a usable size of 11 in the draft.
    EXPECT_EQ(wizard->draft().fontSize, 11);
    next(wizard.get());
    ASSERT_EQ(wizard->draft().currentStep, 2);

    // Emits the switch's request directly in place of a click; the wizard has to act on the signal
    // for sorting to turn on.
    emit findNamed<design::NuvraSwitch>(wizard.get(), QStringLiteral("table_enable_sort"))->toggleRequested(true);
    // "tests" is the first row by now, yet the sort field is still "total", so moving columns does
    // not change it.
    EXPECT_EQ(wizard->draft().sortFieldKey, QStringLiteral("total")) << "the first column, taken when the columns loaded";
    ASSERT_TRUE(chooseValue(findNamed<NuvraDropdown<QString>>(wizard.get(), QStringLiteral("table_sort_field_dropdown")),
                            QStringLiteral("tests")));
    ASSERT_TRUE(
        chooseValue(findNamed<NuvraDropdown<TableSortDirection>>(wizard.get(), QStringLiteral("table_sort_direction_dropdown")),
                    TableSortDirection::descending));
    // A fraction is no row count, so the press below must leave the wizard on this step and show
    // the banner.
    type(wizard.get(), "table_limit_input", QStringLiteral("2.5"));
    next(wizard.get());
    EXPECT_EQ(wizard->draft().currentStep, 2);
    EXPECT_EQ(wizard->bannerText(), QStringLiteral("Row limit must be a positive integer."));
    EXPECT_FALSE(findNamed<QWidget>(wizard.get(), QStringLiteral("table_error_banner"))->isHidden());
    // The spaces are dropped before the number is read, and the limit becomes 15. Passing the step
    // also clears the old banner.
    type(wizard.get(), "table_limit_input", QStringLiteral(" 15 "));
    next(wizard.get());
    ASSERT_EQ(wizard->draft().currentStep, 3);
    EXPECT_EQ(wizard->bannerText(), std::nullopt);
    EXPECT_EQ(findNamed<NuvraButton>(wizard.get(), QStringLiteral("table_wizard_next_button"))->params().label,
              QStringLiteral("Insert table"));
    ASSERT_TRUE(
        chooseValue(findNamed<NuvraDropdown<TableEmptyBehavior>>(wizard.get(), QStringLiteral("table_empty_behavior_dropdown")),
                    TableEmptyBehavior::error));
    // The summary is built from the draft, so it must show choices made on earlier steps: four
    // columns after "day" was left out, and the sort and limit just set.
    const QString summary = findNamed<QLabel>(wizard.get(), QStringLiteral("table_summary"))->text();
    EXPECT_TRUE(summary.contains(QStringLiteral("Selected columns: 4"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Sort: tests (DESC)"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Maximum: 15 rows"))) << summary.toStdString();

    // The fourth successful press: no step is left, so it submits.
    next(wizard.get());
    ASSERT_TRUE(waitForInsert());
    const Json payload = canvas.payloadsOf(QStringLiteral("insertReportObject")).front();
    EXPECT_EQ(payload.at("kind"), "TABLE");
    const Json& spec = payload.at("bindingSpec");
    EXPECT_EQ(spec.at("limit"), 15);
    EXPECT_EQ(spec.at("emptyBehavior"), "ERROR");
    // The null order was never chosen in the wizard; it is written along with the field and
    // direction.
    EXPECT_EQ(spec.at("sortRules").dump(), R"([{"fieldKey":"tests","direction":"DESC","nullOrder":"LAST"}])");
    EXPECT_EQ(spec.at("presentation").at("tableWidth"), 900.0);
    // For a new table the label travels in the display config alone, as the check further down
    // shows.
    EXPECT_FALSE(spec.contains("label"));
    ASSERT_EQ(spec.at("columns").size(), 4u);
    // Columns are sent in row order without the unselected one: tests, total, ok, name. So index 0
    // carries the typed label and index 1 the currency format.
    EXPECT_EQ(spec.at("columns").at(0).at("label"), "Test count");
    EXPECT_EQ(spec.at("columns").at(1).at("formatterConfig").dump(),
              R"({"kind":"currency","options":{"currencyCode":"IQD","decimalPlaces":0}})");
    // "name" is row 4 in the wizard but column 3 in the payload, because "day" before it was left
    // out.
    EXPECT_EQ(spec.at("columns").at(3).at("width"), 220.0);
    EXPECT_EQ(payload.at("displayConfig").dump(), R"({"label":"Daily tests","presentation":"TABLE"})");
    // The canvas records the payload before the wizard has its answer, so closing needs a wait of
    // its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return wizard->result() == QDialog::Accepted; }, 3000));
    EXPECT_EQ(controller.canonicalBindings().size(), 1);
}

// Colours are checked on submit and not when leaving the columns step: the bad value passes two
// steps and is stopped only by the last press.
TEST_F(TableWizardDialogTest, AColourThatIsNoHexColourStopsTheWrite) {
    auto wizard = open();
    next(wizard.get());
    // Six valid digits between spaces, but no "#". The spaces are harmless, so the missing sign
    // alone makes it fail.
    type(wizard.get(), "table_header_background_input", QStringLiteral(" E8EEF7 "));
    next(wizard.get());
    next(wizard.get());
    next(wizard.get());
    EXPECT_EQ(wizard->bannerText(), QStringLiteral("Use 6-digit hex colors, for example #E8EEF7."));
    EXPECT_EQ(wizard->draft().currentStep, 3);
    // Gives a write that was wrongly started time to reach the canvas; without it the empty check
    // could pass too early.
    settle();
    EXPECT_TRUE(canvas.payloadsOf(QStringLiteral("insertReportObject")).empty());
    // Spaces around a good colour are fine.
    type(wizard.get(), "table_header_background_input", QStringLiteral(" #E8EEF7 "));
    // The corrected field belongs to the columns step, which is not the current one. It can still
    // be edited because the steps are built once and stay alive, and this press submits again from
    // the review step.
    next(wizard.get());
    ASSERT_TRUE(waitForInsert());
    // The payload holds the trimmed colour, without the spaces that were typed.
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("insertReportObject"))
                  .front()
                  .at("bindingSpec")
                  .at("presentation")
                  .at("headerBackground"),
              "#E8EEF7");
}

// After a refusal the wizard must be ready for another try: open, with its inputs, its button
// enabled and nothing added to the controller's bindings.
TEST_F(TableWizardDialogTest, AFailedInsertShowsItsBannerAndKeepsTheInputs) {
    canvas.refuse(QStringLiteral("insertReportObject"), Json{{"code", "CANVAS"}, {"message", "no room"}});
    auto wizard = open();
    type(wizard.get(), "table_label_input", QStringLiteral("Kept"));
    // Three presses walk to the review and the fourth submits. The defaults of the other steps are
    // enough to get there.
    for (int i = 0; i < 4; ++i) next(wizard.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->bannerText().has_value(); }, 3000));
    EXPECT_EQ(wizard->bannerText(), kEnglish.text(QStringLiteral("object_canvas_failed")));
    // While this flag is set the wizard counts as busy; it has to be cleared on failure too, or
    // the button would stay off.
    EXPECT_FALSE(wizard->draft().isSubmitting);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(findNamed<QLineEdit>(wizard.get(), QStringLiteral("table_label_input"))->text(), QStringLiteral("Kept"));
    EXPECT_TRUE(findNamed<NuvraButton>(wizard.get(), QStringLiteral("table_wizard_next_button"))->isEnabled());
    EXPECT_TRUE(controller.canonicalBindings().isEmpty());
}

TEST_F(TableWizardDialogTest, EditingKeepsTheQueryTheStoredColumnsAndUnknownKeys) {
    controller.setCanonicalBindings({storedTable("lab", storedSpec())});
    // Here the catalogue is loaded before the wizard opens, so its columns are merged from data
    // already held.
    runTask(controller.ensureCatalogueLoaded());
    auto wizard = open(controller.canonicalBindings().front());
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Edit dynamic table"));
    // The query of an existing table is fixed, so its dropdown is shown but cannot be changed.
    EXPECT_EQ(findNamed<NuvraDropdown<QString>>(wizard.get(), QStringLiteral("table_query_dropdown"))->viewParams().enabled,
              false);
    next(wizard.get());
    // Stored columns come first in their stored order, then the fields of the query that were not
    // stored, in catalogue order: tests and total, then day, ok and name.
    EXPECT_EQ(rowKeys(*wizard), (QStringList{"table_column_row_tests", "table_column_row_total", "table_column_row_day",
                                             "table_column_row_ok", "table_column_row_name"}));
    EXPECT_TRUE(findNamed<QCheckBox>(wizard.get(), QStringLiteral("table_column_select_tests"))->isChecked());
    // Fields added from the query start unselected. Otherwise opening and saving a table would
    // quietly widen it, which the count of two columns in the payload rules out.
    EXPECT_FALSE(findNamed<QCheckBox>(wizard.get(), QStringLiteral("table_column_select_day"))->isChecked());
    // A stored label shows from its start, however narrow its field.
    EXPECT_EQ(findNamed<QLineEdit>(wizard.get(), QStringLiteral("table_column_label_tests"))->cursorPosition(), 0);
    // The side pane's border type shows as an unknown value and is written back.
    EXPECT_EQ(
        findNamed<NuvraDropdown<QString>>(wizard.get(), QStringLiteral("table_borders_dropdown"))->viewParams().optionLabels,
        (QStringList{"outer", "All", "External", "None"}));
    next(wizard.get());
    next(wizard.get());
    EXPECT_EQ(findNamed<NuvraButton>(wizard.get(), QStringLiteral("table_wizard_next_button"))->params().label,
              QStringLiteral("Save changes"));
    next(wizard.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).empty(); }, 3000));
    const Json sent = canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).back();
    // The new spec is laid over the stored one, so a key the wizard knows nothing about survives
    // the save.
    EXPECT_EQ(sent.at("bindingSpec").at("custom"), "kept");
    // The stored spec has no label of its own. When editing, the one from the display config is
    // written into the spec, unlike on insert.
    EXPECT_EQ(sent.at("bindingSpec").at("label"), "Register");
    EXPECT_EQ(sent.at("bindingSpec").at("presentation").at("borderType"), "outer");
    EXPECT_EQ(sent.at("bindingSpec").at("emptyBehavior"), "PLACEHOLDER");
    EXPECT_EQ(sent.at("bindingSpec").at("columns").size(), 2u);
    // Saving an edit must change the existing object and never add a second one.
    EXPECT_TRUE(canvas.payloadsOf(QStringLiteral("insertReportObject")).empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return wizard->result() == QDialog::Accepted; }, 3000));
}

// The binding points to "retired", which the catalogue does not list. The wizard shows the stored
// reference as text in place of the dropdown and refuses to leave the first step.
TEST_F(TableWizardDialogTest, AnEditedTableWhoseQueryIsGoneShowsTheStoredReferenceAndStops) {
    controller.setCanonicalBindings({storedTable("retired", storedSpec())});
    auto wizard = open(controller.canonicalBindings().front());
    EXPECT_EQ(wizard->draft().queryRef, QStringLiteral("retired"));
    EXPECT_TRUE(findNamed<QWidget>(wizard.get(), QStringLiteral("table_query_dropdown"))->isHidden());
    EXPECT_FALSE(findNamed<QWidget>(wizard.get(), QStringLiteral("table_stored_query"))->isHidden());
    EXPECT_EQ(findNamed<QLabel>(wizard.get(), QStringLiteral("table_stored_query_ref"))->text(), QStringLiteral("retired"));
    next(wizard.get());
    EXPECT_EQ(wizard->draft().currentStep, 0);
    EXPECT_EQ(wizard->bannerText(),
              QStringLiteral("The linked query changed. Review and repair this binding before continuing."));
    // The stored columns stay; no schema column is added.
    QStringList keys;
    // Reads the draft rather than the rows. With no query there is no schema to merge, so the two
    // stored columns are all there is.
    for (const TableWizardColumnItem& item : wizard->draft().columns) keys << item.fieldKey;
    EXPECT_EQ(keys, (QStringList{"tests", "total"}));
}

TEST_F(TableWizardDialogTest, ANewTableWithoutQueriesOffersRetry) {
    // Replaces the fixture's reply before the wizard opens, so the first load succeeds but lists
    // no query.
    catalogueRoute().reply(200, Json{{"queries", Json::array()}});
    auto wizard = open();
    EXPECT_FALSE(findNamed<QWidget>(wizard.get(), QStringLiteral("table_no_queries"))->isHidden());
    next(wizard.get());
    EXPECT_EQ(wizard->bannerText(), QStringLiteral("Select a query first."));
    // The next load gets the full catalogue; it must be set before the click that asks for it.
    catalogueRoute().reply(200, dialogCatalogue());
    findNamed<NuvraButton>(wizard.get(), QStringLiteral("table_retry"))->click();
    // The retry is asynchronous. A query in the draft shows that the new catalogue arrived and
    // that one was selected without help.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->draft().queryRef.has_value(); }, 3000));
    EXPECT_EQ(wizard->draft().columns.size(), 5);
    EXPECT_TRUE(findNamed<QWidget>(wizard.get(), QStringLiteral("table_no_queries"))->isHidden());
}

// A row set with more columns than the wizard's height shows at once.
Json wideCatalogue(int fieldCount) {
    // A single query, so the wizard selects it at once, with text fields named field_0 up to
    // field_23 for a count of 24.
    Json wide = savedQuery("wide", "laboratory", 1);
    Json schema = Json::array();
    for (int i = 0; i < fieldCount; ++i) schema.push_back(outputField(("field_" + std::to_string(i)).c_str(), "text"));
    wide["outputSchema"] = schema;
    return Json{{"queries", Json::array({wide})}};
}

// Runs each layout test once per language, as text width and direction both decide whether a step
// fits.
class TableWizardLayoutTest : public TableWizardDialogTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The base goes first, so the catalogue reply and context are ready before the font
        // changes.
        TableWizardDialogTest::SetUp();
        // The program's bundled faces, which measure differently from the platform's default.
        nuvra::testing::ScreenshotLook::useFontFor(texts.languageCode());
    }
    const PlatformDocumentStudioLocalizations texts{QString::fromLatin1(GetParam())};
    nuvra::testing::ScreenshotLook look;
    // One scroll area serves all steps, so the bar stays the same object while the steps change.
    // Null when the area is not found, which callers check.
    static QScrollBar* stepScrollBar(QWidget* wizard) {
        auto* scroll = findNamed<QScrollArea>(wizard, QStringLiteral("table_step_scroll"));
        return scroll ? scroll->verticalScrollBar() : nullptr;
    }
    // The step is a number of presses from where the wizard stands and not a target index: 2 from
    // step 1 ends on step 3.
    void walkTo(QWidget* wizard, int step, const QString& name) {
        for (int i = 0; i < step; ++i) next(wizard);
        settle();
        nuvra::testing::saveScreenshot(wizard, QStringLiteral("document_studio"),
                                       QStringLiteral("table_wizard_layout_%1_%2").arg(name, texts.languageCode()));
    }
};

TEST_P(TableWizardLayoutTest, OnlyAStepTallerThanTheWizardScrolls) {
    catalogueRoute().reply(200, wideCatalogue(24));
    auto wizard = open(std::nullopt, texts);
    ASSERT_EQ(wizard->draft().columns.size(), 24);
    walkTo(wizard.get(), 1, QStringLiteral("many_columns"));
    ASSERT_EQ(wizard->draft().currentStep, 1);
    QScrollBar* bar = stepScrollBar(wizard.get());
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible()) << "24 column rows do not fit";
    EXPECT_GT(bar->maximum(), 0);
    // Two more presses lead from the columns to the review, in the same wizard, so any height left
    // over from the tall step would show.
    walkTo(wizard.get(), 2, QStringLiteral("review_after_many_columns"));
    ASSERT_EQ(wizard->draft().currentStep, 3);
    EXPECT_FALSE(bar->isVisible()) << "the review fits; the columns step must not lend it its height";
    EXPECT_EQ(bar->maximum(), 0);
}

TEST_P(TableWizardLayoutTest, TheReviewStepFitsWithoutAScrollBar) {
    auto wizard = open(std::nullopt, texts);
    // With the fixture's ordinary catalogue the review must fit as well, with no tall step before
    // it.
    walkTo(wizard.get(), 3, QStringLiteral("review"));
    ASSERT_EQ(wizard->draft().currentStep, 3);
    QScrollBar* bar = stepScrollBar(wizard.get());
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 0);
}

// Each caption, in the bold it takes as the current step, inside its label:
// in the screenshots' face and in the program's body text (which sets its
// own size and letter spacing).
TEST_P(TableWizardLayoutTest, EveryStepCaptionFitsAtTheWizardsWidth) {
    // Read before the loop replaces the application font; it is also the base for the program's
    // body font.
    const QFont screenshotFace = QApplication::font();
    const theme::TextTheme program = theme::TextTheme::standard(theme::defaultFontFamilyForLanguage(texts.languageCode()));
    const QFont programBody = theme::fontForStyle(program[theme::TextRole::bodyMedium], screenshotFace);
    for (const QFont& face : {screenshotFace, programBody}) {
        // Set before the wizard is built, so its widgets measure and lay out with this face from
        // the start.
        QApplication::setFont(face);
        auto wizard = open(std::nullopt, texts);
        for (int step = 0; step < 4; ++step) {
            if (step > 0) next(wizard.get());
            settle();
            ASSERT_EQ(wizard->draft().currentStep, step);
            // All four captions are measured on each step, since the current one is bold and
            // therefore wider: 16 checks for each face.
            for (int i = 0; i < 4; ++i) {
                auto* caption = findNamed<QLabel>(wizard.get(), QStringLiteral("table_step_label_%1").arg(i));
                ASSERT_TRUE(caption);
                const QFontMetricsF metrics(caption->font());
                // The pen's advance, widened by any ink outside it on either side.
                const QRectF ink = metrics.boundingRect(caption->text());
                // An advance of 60 with ink from -1.5 to 61 needs 61 + 1.5 = 62.5. The advance
                // alone would miss letters that reach past it, which would then be cut off.
                const qreal needed =
                    std::max(metrics.horizontalAdvance(caption->text()), ink.right()) - std::min(0.0, ink.left());
                // Rounded up because a label's width is in whole pixels: 62.5 needs 63.
                EXPECT_LE(std::ceil(needed), caption->contentsRect().width())
                    << caption->font().toString().toStdString() << ", step " << step << ", caption "
                    << caption->text().toStdString();
            }
            nuvra::testing::saveScreenshot(wizard.get(), QStringLiteral("document_studio"),
                                           QStringLiteral("table_wizard_layout_captions_%1px_step%2_%3")
                                               .arg(QFontInfo(face).pixelSize())
                                               .arg(step + 1)
                                               .arg(texts.languageCode()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TableWizardLayoutTest, ::testing::Values("ar", "en"));

// Takes 16 pictures: two languages, insert and edit, four steps each. It also checks the layout
// direction and that each press moves on by one step.
TEST_F(TableWizardDialogTest, Screenshots) {
    controller.setCanonicalBindings({storedTable("lab", storedSpec())});
    for (const PlatformDocumentStudioLocalizations* texts : {&kArabic, &kEnglish}) {
        const QString language = texts->languageCode();
        for (const bool editing : {false, true}) {
            std::optional<DocumentStudioReportBinding> existing;
            if (editing) existing = controller.canonicalBindings().front();
            auto wizard = open(existing, *texts);
            EXPECT_EQ(wizard->layoutDirection(), language == QStringLiteral("ar") ? Qt::RightToLeft : Qt::LeftToRight);
            for (int step = 0; step < 4; ++step) {
                settle();
                nuvra::testing::saveScreenshot(wizard.get(), QStringLiteral("document_studio"),
                                               QStringLiteral("table_wizard_%1_step%2_%3")
                                                   .arg(editing ? QStringLiteral("edit") : QStringLiteral("insert"))
                                                   .arg(step + 1)
                                                   .arg(language));
                // Stops before another press, which on the review would submit and change the
                // bindings the later rounds use.
                if (step == 3) break;
                next(wizard.get());
                EXPECT_EQ(wizard->draft().currentStep, step + 1);
            }
            // Closes the wizard without writing, so the stored table is the same for the next
            // round.
            wizard->reject();
        }
    }
}

}  // namespace
}  // namespace table_wizard_dialog_test
}  // namespace nuvra::reporting
