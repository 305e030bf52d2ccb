/*
 * Drives the panels, the whole screen and the side summary through their real widgets, over a
 * controller fed by scripted replies. Panel tests place one panel directly on a controller, while
 * screen tests go through openScreen(). Edits are made from both ends: keys typed into a row must
 * reach the controller, and values set on the controller must reach the widgets. Where a state
 * exists only while a request runs, the reply is held, the widgets are checked, and the reply is
 * then released. Replies are registered before the action that asks for them.
 */
#include "modules/laboratory/presentation/result_detail/lab_result_detail_screen.h"
#include "modules/laboratory/presentation/result_detail/result_detail_test_support.h"
#include "modules/laboratory/presentation/result_detail/result_field_list.h"
#include "modules/laboratory/presentation/result_detail/result_panels.h"
#include "modules/laboratory/presentation/result_detail/result_review_views.h"
#include "modules/laboratory/presentation/result_detail/result_screen_parts.h"
#include "modules/laboratory/presentation/result_detail/result_side_panel.h"
#include "modules/laboratory/presentation/result_detail/result_status_badge.h"
#include "modules/laboratory/presentation/result_detail/result_widgets.h"
#include "modules/laboratory/presentation/results/lab_evaluation_chip.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/navigation/leave_guard.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using test::envelope;
using test::ResultFixture;

// Sends real key events, which raise textEdited as a user's typing does; setText() would not.
// Selecting everything first makes the first key replace the old text instead of adding to it.
void typeInto(QLineEdit* input, const QString& text) {
    input->setFocus();
    input->selectAll();
    QTest::keyClicks(input, text);
}

TEST(ResultPanels, TypedTextReachesTheControllerUnchangedAndTheCalculatedBoxFollows) {
    ResultFixture f;
    test::scriptCube(f);
    auto controller = f.loaded(f.inputs());
    // Answers a preliminary save, should the typing below start one.
    f.backend.on("POST", test::kPreliminaryPath).reply(200, envelope(Json{{"result_set_uuid", "rs-1"}}));
    PreliminaryResultPanel panel(*controller);
    panel.resize(900, 700);
    panel.show();
    // A widget has keyboard focus only inside the active window, and the hasFocus() check below
    // depends on that.
    QApplication::setActiveWindow(&panel);
    ResultFieldRow* load = panel.fields()->row("load");
    ResultFieldRow* strength = panel.fields()->row("strength");
    ASSERT_NE(load, nullptr);
    ASSERT_NE(strength, nullptr);
    EXPECT_FALSE(load->isCalculated());
    EXPECT_TRUE(strength->isCalculated());
    // A calculated row does have an input, but keeps it hidden and shows its value in the
    // read-only box, here 30 / 2 = 15.0.
    EXPECT_FALSE(strength->input()->isVisible());
    EXPECT_EQ(strength->calculatedText(), "15.0");

    // A decimal comma is neither corrected nor refused while typing: the controller holds the same
    // "12,5" that the box shows, and the box keeps its focus.
    typeInto(load->input(), "12,5");
    EXPECT_EQ(labFieldValue(controller->preliminaryValues(), "load"), "12,5");
    EXPECT_EQ(load->input()->text(), "12,5");
    EXPECT_TRUE(load->input()->hasFocus());

    // A recalculation reaches the read-only box; the field being typed in keeps its caret.
    typeInto(load->input(), "40");
    // The caret goes to 1, inside "40". Writing the text again would move it to the end, at 2, so
    // finding it at 1 afterwards shows that the box was left alone.
    load->input()->setCursorPosition(1);
    // This change comes from the controller, not from a key. Strength becomes 40 / 4 = 10.0 and
    // the mass box takes over the "4", while the load row must not notice.
    controller->setPreliminaryValue("mass", "4");
    EXPECT_EQ(strength->calculatedText(), "10.0");
    EXPECT_EQ(load->input()->text(), "40");
    EXPECT_EQ(load->input()->cursorPosition(), 1);
    EXPECT_EQ(panel.fields()->row("mass")->input()->text(), "4");
}

TEST(ResultPanels, ACalculatedFieldWithoutValueShowsDashesAndNoChip) {
    ResultFixture f;
    // Load is missing, so strength cannot be calculated from mass alone. The row is still listed,
    // with "--" in its box and no evaluation chip.
    f.script(Json{{"measurements", {{"mass", "2"}}}}, Json::object());
    auto controller = f.loaded(f.inputs());
    PreliminaryResultPanel panel(*controller);
    panel.resize(900, 700);
    ResultFieldRow* strength = panel.fields()->row("strength");
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(strength->calculatedText(), "--");
    EXPECT_EQ(strength->chip(), nullptr);
}

TEST(ResultPanels, RowsAreCompactBelow600AndWideFrom600) {
    ResultFixture f;
    test::scriptCube(f);
    auto controller = f.loaded(f.inputs());
    // The host gives the panel its width; a window would keep its minimum size.
    QWidget host;
    host.resize(1000, 800);
    // The panel is declared after its host and so is destroyed first, which takes it off the
    // host's child list. In the opposite order the host would try to delete an object that lives
    // on the stack.
    PreliminaryResultPanel panel(*controller, &host);
    host.show();
    // Steps over the limit and back again, so the rows must change in both directions and not only
    // when they are first built. 600 itself is already wide.
    for (const auto& [width, compact] : {std::pair{599, true}, std::pair{600, false}, std::pair{599, true}}) {
        panel.resize(width, 700);
        QApplication::processEvents();
        EXPECT_EQ(panel.fields()->isCompact(), compact) << width;
        EXPECT_EQ(panel.fields()->headerRow()->isVisible(), !compact) << width;
    }
}

TEST(ResultPanels, EmptyFieldListOffersOneAddedMeasurement) {
    ResultFixture f;
    // Before its first load the controller lists no field at all.
    auto controller = std::make_unique<LabResultDetailController>(f.inputs());
    // The empty state depends on this precondition: once loaded, the controller would list fields
    // and the panel would have rows.
    ASSERT_TRUE(controller->orderedFieldCodes().isEmpty());
    PreliminaryResultPanel panel(*controller);
    // isHidden() reads the widget's own flag. The panel is never shown in this test, so
    // isVisible() would be false for every child and prove nothing.
    EXPECT_TRUE(panel.fields()->headerRow()->isHidden());
    EXPECT_FALSE(panel.emptyState()->isHidden());
    auto* add = panel.findChild<design::NuvraButton*>("btn_add_measurement");
    ASSERT_NE(add, nullptr);
    add->click();
    // The second click must not add another field: the list holds the single code "result" after
    // both.
    add->click();
    EXPECT_EQ(controller->orderedFieldCodes(), QStringList{"result"});
    EXPECT_TRUE(panel.emptyState()->isHidden());
    EXPECT_NE(panel.fields()->row("result"), nullptr);
}

// The final chip: hidden for a blank value, and for an unevaluated outcome
// on a result that can no longer be edited; a menu only while editable.
TEST(ResultPanels, FinalChipFollowsStatusEditabilityManualMarkAndValue) {
    struct Case {
        const char* status;
        const char* value;
        const char* outcome;  // empty: automatic
        bool chip;
        bool manual;
        bool menu;
    };
    // The first two rows differ only in status: an automatic value has a chip with a menu in a
    // draft and no chip once approved. A manual FAIL keeps its chip on a verified result but loses
    // the menu. The last two rows have a blank value, which hides the chip even when an outcome
    // was set by hand.
    for (const Case& c : {Case{"DRAFT", "7", "", true, false, true}, Case{"APPROVED", "7", "", false, false, false},
                          Case{"DRAFT", "7", "FAIL", true, true, true}, Case{"VERIFIED", "7", "FAIL", true, true, false},
                          Case{"DRAFT", "  ", "FAIL", false, false, false}, Case{"DRAFT", "", "", false, false, false}}) {
        ResultFixture f;
        Json entry{{"parameter_code", "note"}, {"value", c.value}};
        // Looks at the first character, so an empty outcome leaves both evaluation fields out of
        // the entry altogether.
        if (*c.outcome) {
            entry["evaluation_source"] = "MANUAL";
            entry["evaluation_status"] = c.outcome;
        }
        f.script(Json{{"measurements", {{"note", "7"}}}},
                 Json{{"result_status", c.status}, {"final_draft_values", Json::array({entry})}}, Json::object());
        auto controller = f.loaded(f.inputs(LabResultStatus::fromWireString(QString::fromLatin1(c.status))));
        FinalResultPanel panel(*controller);
        // Holds for the blank rows too: an entry with an empty value is enough to make a final
        // draft.
        ASSERT_TRUE(controller->hasFinalDraft()) << c.status;
        ResultFieldRow* row = panel.fields()->row("note");
        ASSERT_NE(row, nullptr);
        // The chip is looked up by object name, so a null pointer here is a valid answer meaning
        // no chip.
        auto* chip = panel.findChild<LabEvaluationChip*>("final_eval_note");
        SCOPED_TRACE(std::string(c.status) + " '" + c.value + "' " + c.outcome);
        EXPECT_EQ(chip != nullptr, c.chip);
        if (chip) {
            EXPECT_EQ(chip->isManual(), c.manual);
            EXPECT_EQ(chip->menu() != nullptr, c.menu);
        }
        // The string_view makes this a comparison of text; == on two char pointers would compare
        // addresses.
        EXPECT_EQ(row->input()->isEnabled(), std::string_view(c.status) == "DRAFT");
        // Asks whether the button would show if the panel did, since the panel itself is never
        // shown.
        EXPECT_EQ(panel.saveButton()->isVisibleTo(&panel), std::string_view(c.status) == "DRAFT");
    }
}

TEST(ResultScreen, TheActionFollowsTheStatusWithItsLoadingState) {
    ResultFixture f;
    test::scriptCube(f);
    auto screen = test::openScreen(test::screenInputs(f));
    // The pointer is kept through all the steps, so the bar has to update this one button and not
    // replace it.
    design::NuvraButton* action = screen->actionBar()->button();
    EXPECT_FALSE(screen->actionBar()->isHidden());
    EXPECT_EQ(action->params().label, resultText("btn_submit_for_review"));
    // The held reply keeps the request open, which gives the loading state time to be seen.
    // Waiting for the request to arrive makes sure that the step has really started.
    auto& held = f.backend.on("POST", test::kTestPath + "submit-for-review/").reply(200, envelope(Json::object())).hold();
    action->click();
    ASSERT_TRUE(f.backend.waitForRequestsTo("POST", test::kTestPath + "submit-for-review/", 1));
    EXPECT_TRUE(action->params().isLoading);
    EXPECT_FALSE(action->params().isEnabled());
    held.release();
    // The reply carries an empty object, so the new status is not read from it. Label, loading
    // state and header badge must all follow the controller.
    ASSERT_TRUE(testing::waitUntil([&] { return screen->controller().status() == LabResultStatus::readyForReview; }));
    EXPECT_EQ(action->params().label, resultText("btn_verify_result"));
    EXPECT_FALSE(action->params().isLoading);
    EXPECT_EQ(screen->header()->badge()->code(), "READY_FOR_REVIEW");

    f.backend.on("POST", test::kTestPath + "verify/").reply(200, envelope(Json::object()));
    action->click();
    ASSERT_TRUE(testing::waitUntil([&] { return screen->controller().status() == LabResultStatus::verified; }));
    EXPECT_EQ(action->params().label, resultText("btn_approve_result"));
    f.backend.on("POST", test::kTestPath + "approve/").reply(200, envelope(Json::object()));
    action->click();
    ASSERT_TRUE(testing::waitUntil([&] { return screen->controller().status() == LabResultStatus::approved; }));
    // Approved has no further step, so the whole bar goes, not just its button.
    EXPECT_TRUE(screen->actionBar()->isHidden());
    EXPECT_EQ(screen->header()->badge()->code(), "APPROVED");
}

TEST(ResultScreen, TheActionWaitsWhileTheFinalDraftIsSaved) {
    ResultFixture f;
    test::scriptCube(f);
    auto screen = test::openScreen(test::screenInputs(f));
    // Holding the PUT keeps the final save running while the review button is checked. The button
    // has to be blocked during the save and come back once it ends.
    auto& held = f.backend.on("PUT", test::kFinalPath).reply(200, envelope(Json::object())).hold();
    screen->controller().setFinalValue("load", "31");
    screen->workspace()->finalPanel()->saveButton()->click();
    ASSERT_TRUE(f.backend.waitForRequestsTo("PUT", test::kFinalPath, 1));
    EXPECT_FALSE(screen->actionBar()->button()->params().isEnabled());
    held.release();
    ASSERT_TRUE(testing::waitUntil([&] { return !screen->controller().isSavingFinalDraft(); }));
    EXPECT_TRUE(screen->actionBar()->button()->params().isEnabled());
}

TEST(ResultScreen, UnsavedFinalValuesHoldTheLeaveGuardUntilSavedOrClosed) {
    ResultFixture f;
    test::scriptCube(f);
    f.backend.on("PUT", test::kFinalPath).reply(200, envelope(Json::object()));
    auto screen = test::openScreen(test::screenInputs(f));
    // The guard is one object for the whole process, so this also checks that nothing was left set
    // before the first edit.
    EXPECT_FALSE(LeaveGuard::instance().isDirty);
    screen->controller().setFinalValue("load", "31");
    EXPECT_TRUE(LeaveGuard::instance().isDirty);
    screen->workspace()->finalPanel()->saveButton()->click();
    ASSERT_TRUE(testing::waitUntil([&] { return !screen->controller().hasUnsavedFinalChanges(); }));
    EXPECT_FALSE(LeaveGuard::instance().isDirty);

    screen->controller().setFinalValue("load", "32");
    EXPECT_TRUE(LeaveGuard::instance().isDirty);
    // Destroys the screen while 32 is still unsaved. The guard outlives the screen and would
    // otherwise go on reporting changes that can no longer be saved.
    screen.reset();
    EXPECT_FALSE(LeaveGuard::instance().isDirty) << "a closed screen leaves nothing unsaved behind";
}

TEST(ResultScreen, SidePanelStandsBesideFrom1150AndBelowUnder) {
    ResultFixture f;
    test::scriptCube(f);
    auto screen = test::openScreen(test::screenInputs(f), {1149, 900});
    // Goes over the limit and back, so the panel must be able to return below the workspace and
    // not only move beside it.
    for (const auto& [width, beside] : {std::pair{1149, false}, std::pair{1150, true}, std::pair{1149, false}}) {
        screen->resize(width, 900);
        QApplication::processEvents();
        EXPECT_EQ(screen->sidePanelBeside(), beside) << width;
        const QRect side = screen->sidePanel()->geometry();
        const QRect tabs = screen->workspace()->geometry();
        if (beside) {
            // Beside means that the tops line up to within a pixel, and the panel's width has to
            // stay between its minimum of 320 and its maximum of 390.
            EXPECT_LT(std::abs(side.top() - tabs.top()), 2) << width;
            EXPECT_GE(side.width(), 320);
            EXPECT_LE(side.width(), 390);
        } else {
            EXPECT_GE(side.top(), tabs.bottom()) << width;
        }
    }
}

TEST(ResultScreen, TypedTextSurvivesTabChanges) {
    ResultFixture f;
    test::scriptCube(f);
    f.backend.on("POST", test::kPreliminaryPath).reply(200, envelope(Json{{"result_set_uuid", "rs-1"}}));
    auto screen = test::openScreen(test::screenInputs(f));
    ResultTabsWorkspace* workspace = screen->workspace();
    QLineEdit* mass = workspace->preliminaryPanel()->fields()->row("mass")->input();
    typeInto(mass, "2.75");
    workspace->tabs()->setCurrentIndex(1);
    EXPECT_EQ(workspace->stack()->currentWidget(), workspace->finalPanel());
    workspace->tabs()->setCurrentIndex(2);
    workspace->tabs()->setCurrentIndex(0);
    // The same input object must still be there after visiting the other tabs. The text therefore
    // survives because the panel is kept, not because it is built again from stored values.
    EXPECT_EQ(workspace->preliminaryPanel()->fields()->row("mass")->input(), mass);
    EXPECT_EQ(mass->text(), "2.75");
}

TEST(ResultScreen, SeedingShowsTheLoadingViewThenRebuildsWithTheFinalTabKept) {
    ResultFixture f;
    // Without final values there is no final draft, so the final tab offers the seed card.
    test::scriptCube(f, "DRAFT", false);
    auto screen = test::openScreen(test::screenInputs(f));
    ResultTabsWorkspace* workspace = screen->workspace();
    workspace->tabs()->setCurrentIndex(1);
    // Kept to compare addresses after the rebuild. The old panel must not be used through this
    // pointer once seeding has replaced it.
    FinalResultPanel* before = workspace->finalPanel();
    ASSERT_FALSE(screen->controller().hasFinalDraft());
    EXPECT_FALSE(before->seedCard()->isHidden());
    auto& held =
        f.backend.on("POST", test::kFinalPath)
            .reply(200, envelope(Json{{"result_status", "DRAFT"},
                                      {"final_draft_values", Json::array({{{"parameter_code", "load"}, {"value", "33"}}})}}))
            .hold();
    // Seeding puts the whole screen into its loading view until the reply is released, unlike a
    // review step, which shows its progress on the button.
    before->seedButton()->click();
    ASSERT_TRUE(f.backend.waitForRequestsTo("POST", test::kFinalPath, 1));
    EXPECT_TRUE(screen->isShowingLoading());
    held.release();
    ASSERT_TRUE(testing::waitUntil([&] { return !screen->isShowingLoading(); }));
    EXPECT_NE(workspace->finalPanel(), before);
    // The panel is new, but the user stays on the tab where seeding was started.
    EXPECT_EQ(workspace->tabs()->currentIndex(), 1);
    EXPECT_EQ(workspace->stack()->currentWidget(), workspace->finalPanel());
    EXPECT_TRUE(workspace->finalPanel()->seedCard()->isHidden());
    // The reply names load only, as 33 and not the measured 30, so the final draft wins where it
    // has a value. Mass is absent from it and shows the measured 2.
    EXPECT_EQ(workspace->finalPanel()->fields()->row("load")->input()->text(), "33");
    EXPECT_EQ(workspace->finalPanel()->fields()->row("mass")->input()->text(), "2");
}

TEST(ResultScreen, HeaderWithoutNamesOrBackWayShowsTheWorkspaceTitleAndNoBackButton) {
    ResultFixture f;
    test::scriptCube(f);
    // This test record has no names and no codes, and the display name is cleared below, so title
    // and subtitle have nothing to draw on.
    f.backend.on("GET", test::kTestPath).reply(200, envelope(Json{{"uuid", "t-1"}, {"status", "IN_PROGRESS"}}));
    LabResultDetailScreenInputs inputs = test::screenInputs(f);
    inputs.testDisplayName = QString();
    auto screen = test::openScreen(std::move(inputs));
    EXPECT_EQ(screen->header()->title(), resultText("title_result_workspace"));
    EXPECT_TRUE(screen->header()->subtitle()->isHidden());
    // No callback is given, and neither the shell nor a route offers a way back here, so the
    // button is hidden instead of doing nothing.
    EXPECT_TRUE(screen->header()->backButton()->isHidden());

    // The callback captures this flag by reference, so it is declared before the screen that holds
    // the callback and outlives it.
    bool backed = false;
    LabResultDetailScreenInputs withBack = test::screenInputs(f);
    withBack.onBack = [&backed] { backed = true; };
    auto second = test::openScreen(std::move(withBack));
    ASSERT_FALSE(second->header()->backButton()->isHidden());
    static_cast<design::NuvraButton*>(second->header()->backButton())->click();
    EXPECT_TRUE(backed);
}

TEST(ResultScreen, FailureShowsInTheBannerAndTheDiffCounterTone) {
    ResultFixture f;
    test::scriptCube(f);
    auto screen = test::openScreen(test::screenInputs(f));
    EXPECT_TRUE(screen->errorBanner()->isHidden());
    f.backend.on("PUT", test::kFinalPath).reply(500, test::failureBody("BROKEN", "Disk full"));
    screen->controller().setFinalValue("load", "45");
    // The save reports its failure through its result, and the server's message reaches the user
    // through the banner.
    ASSERT_FALSE(testing::runTask(screen->controller().saveFinalDraft()));
    EXPECT_FALSE(screen->errorBanner()->isHidden());
    EXPECT_TRUE(screen->errorBanner()->text().contains("Disk full"));
    ResultDiffView* diff = screen->workspace()->diffView();
    EXPECT_EQ(diff->counter()->look().tone, design::controlThemeFor(diff).warning);
    // One edit counts as two differences: mass is 2 on both sides, load is 45 against 30, and
    // strength, which depends on load, is the second. The failed save does not undo the edit, so
    // the counter still shows it.
    EXPECT_TRUE(diff->counter()->look().text.startsWith(QStringLiteral("2 ")));
}

TEST(ResultSideSummary, AmbientDialogKeepsValuesThatDoNotReadAsNumbers) {
    ResultFixture f;
    test::scriptCube(f);
    auto controller = f.loaded(f.inputs());
    ResultSideSummaryCard card(*controller);
    EXPECT_TRUE(card.ambientText()->text().contains(QStringLiteral("23.5 °C  |  ")));
    EXPECT_TRUE(card.ambientText()->text().endsWith(QStringLiteral("50.0 %")));
    EXPECT_EQ(card.detailValue("lbl_testing_device"), resultText("lbl_no_instrument_assigned"));

    ResultAmbientDialog* dialog = card.showEditAmbientDialog();
    EXPECT_EQ(dialog->temperatureInput()->text(), "23.5");
    EXPECT_EQ(dialog->humidityInput()->text(), "50.0");
    // The two inputs are judged separately. "21,5" does not read as a number and leaves 23.5 in
    // place, while " 61 " is trimmed and accepted, so one bad entry does not discard the other.
    dialog->temperatureInput()->setText("21,5");
    dialog->humidityInput()->setText(" 61 ");
    dialog->accept();
    // Lets whatever accept() has queued run before the controller is read. The dialog pointer is
    // not used after this point.
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(controller->ambientTemperature(), 23.5);
    EXPECT_DOUBLE_EQ(controller->ambientHumidity(), 61);
    EXPECT_TRUE(card.ambientText()->text().endsWith(QStringLiteral("61.0 %")));

    ResultAmbientDialog* cancelled = card.showEditAmbientDialog();
    cancelled->temperatureInput()->setText("30");
    // Cancelling drops even a valid number: 30 never reaches the controller.
    cancelled->reject();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(controller->ambientTemperature(), 23.5);
}

}  // namespace
}  // namespace nuvra::lab
