/*
 * Exercises the confirmation dialog, the wizard and openDialog() with real widgets and simulated
 * input. Where a test awaits a dialog, it first queues a zero-delay timer and then calls
 * runTask(): the timer fires once events are processed and supplies the click or key that ends the
 * wait. The confirmation and wizard widget tests run in both layout directions. Tests that change
 * the language do so through the global design services, which WizardTest resets after each run.
 */
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/dialogs/nuvra_wizard_dialog.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"

#include "testing/run_task.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// The dialog is created inside show(), which hands out no pointer, so it is looked up among the
// top-level windows. The visibility check passes over one from an earlier case that is closed but
// not yet deleted.
NuvraConfirmationDialog* openConfirmation() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<NuvraConfirmationDialog*>(w); d && d->isVisible()) return d;
    }
    return nullptr;
}

enum class Answer { confirm, cancel, escape, close };

// The parameter is the layout direction, so these tests run once left to right and once right to
// left.
class ConfirmationTest : public ::testing::TestWithParam<Qt::LayoutDirection> {};

TEST_P(ConfirmationTest, ResultPerAnswer) {
    struct Case {
        Answer answer;
        std::optional<bool> expected;
    };
    // The optional result has three states: true for confirm, false for an explicit cancel, and
    // empty when the dialog is dismissed by Escape or by closing it.
    const Case cases[] = {
        {Answer::confirm, true},
        {Answer::cancel, false},
        {Answer::escape, std::nullopt},
        {Answer::close, std::nullopt},
    };
    QWidget window;
    window.setLayoutDirection(GetParam());
    window.show();
    for (const auto& c : cases) {
        // Queued before the call below, because that does not return until the dialog has been
        // answered.
        QTimer::singleShot(0, [answer = c.answer] {
            NuvraConfirmationDialog* dialog = openConfirmation();
            ASSERT_NE(dialog, nullptr);
            switch (answer) {
            case Answer::confirm: QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton); break;
            case Answer::cancel: QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton); break;
            case Answer::escape: QTest::keyClick(dialog, Qt::Key_Escape); break;
            case Answer::close: dialog->close(); break;
            }
        });
        const auto result =
            testing::runTask(NuvraConfirmationDialog::show(&window, "Delete?", "This cannot be undone.", "Delete", "Keep"));
        EXPECT_EQ(result, c.expected) << int(c.answer);
    }
}

// The dialogs are never shown; the test reads their state straight after construction.
TEST_P(ConfirmationTest, DangerOnlyTurnsTheTitleRed) {
    const ControlTheme t = ControlTheme::builtInLight();
    NuvraConfirmationDialog danger("Delete?", "Sure?", "Delete", "Keep", {.isDanger = true});
    danger.setLayoutDirection(GetParam());
    EXPECT_FALSE(danger.showsIcon());
    EXPECT_EQ(danger.titleColor(), t.error);
    // isDanger leaves the buttons alone: confirm stays primary and cancel secondary, as the title
    // carries the warning.
    EXPECT_EQ(danger.confirmButton()->params().variant, NuvraButtonVariant::primary);
    EXPECT_EQ(danger.cancelButton()->params().variant, NuvraButtonVariant::secondary);
    NuvraConfirmationDialog plain("Leave?", "Sure?", "Leave", "Stay", {.icon = "warning_amber_rounded"});
    EXPECT_TRUE(plain.showsIcon());
    EXPECT_EQ(plain.titleColor(), t.onSurface);
}

INSTANTIATE_TEST_SUITE_P(Directions, ConfirmationTest, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft));

TEST(WizardButtonState, PerStepAndWhileBusy) {
    // A callback that does nothing but is set, so the expected states in the table depend on step
    // and busy flag rather than on a missing handler.
    auto f = [] {};
    struct Case {
        // step counts from 0, so the last of 5 steps is 4.
        int step, steps;
        bool busy;
        bool backShown, backEnabled, nextShown, nextEnabled, submitShown, submitEnabled, loading, closeEnabled;
        double progress;
    };
    // Progress is (step + 1) / steps: step 2 of 5 gives 3 / 5 = 0.6. The first row is both first
    // and last step, so back and next are hidden, submit is shown and progress is already 1.0.
    const Case cases[] = {
        {0, 1, false, false, false, false, false, true, true, false, true, 1.0},
        {0, 3, false, false, false, true, true, false, false, false, true, 1.0 / 3},
        {2, 5, false, true, true, true, true, false, false, false, true, 0.6},
        {2, 5, true, true, false, true, true, false, false, false, false, 0.6},  // next keeps its callback
        {4, 5, false, true, true, false, false, true, true, false, true, 1.0},
        {4, 5, true, true, false, false, false, true, false, true, false, 1.0},
    };
    for (const auto& c : cases) {
        const WizardButtonState s = wizardButtonState(
            {.currentStep = c.step, .stepCount = c.steps, .onBack = f, .onNext = f, .onSubmit = f, .isBusy = c.busy});
        // Names the failing row, since the checks below are the same lines for all of them.
        SCOPED_TRACE(::testing::Message() << c.step << "/" << c.steps << " busy " << c.busy);
        EXPECT_EQ(s.backShown, c.backShown);
        EXPECT_EQ(s.backEnabled, c.backEnabled);
        EXPECT_EQ(s.nextShown, c.nextShown);
        EXPECT_EQ(s.nextEnabled, c.nextEnabled);
        EXPECT_EQ(s.submitShown, c.submitShown);
        EXPECT_EQ(s.submitEnabled, c.submitEnabled);
        EXPECT_EQ(s.submitLoading, c.loading);
        EXPECT_EQ(s.closeEnabled, c.closeEnabled);
        // Cancel has no column of its own: it is expected to match close, and both are disabled
        // while busy.
        EXPECT_EQ(s.cancelEnabled, c.closeEnabled);
        // Compared with a tolerance because values such as 1 / 3 have no exact binary form.
        EXPECT_NEAR(s.progress, c.progress, 1e-9);
    }
    // On the first of two steps next would be enabled, so the missing callback alone must turn it
    // off.
    EXPECT_FALSE(wizardButtonState({.currentStep = 0, .stepCount = 2}).nextEnabled);  // no onNext
}

class WizardTest : public ::testing::TestWithParam<Qt::LayoutDirection> {
protected:
    // The language function set by a test is global and would otherwise carry over into later
    // ones.
    void TearDown() override { resetDesignServices(); }
};

TEST_P(WizardTest, WidgetFollowsItsParameters) {
    int backs = 0, nexts = 0;
    QDialog dialog;
    dialog.setLayoutDirection(GetParam());
    // The wizard is a child of the dialog on the stack and is deleted along with it.
    auto* wizard = new NuvraWizardDialog({.title = "New facility",
                                          .currentStep = 2,
                                          .stepCount = 5,
                                          .onBack = [&] { ++backs; },
                                          .onNext = [&] { ++nexts; },
                                          .backLabel = "Back",
                                          .nextLabel = "Next",
                                          .submitLabel = "Create"},
                                         new QLabel("step three"), &dialog);
    // isVisible() is true only when the ancestors are shown too, so the dialog has to be on screen
    // before the checks below.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Step 2 of 5 is a progress of 0.6, which the bar holds in thousandths.
    EXPECT_EQ(wizard->progressBar()->value(), 600);
    EXPECT_TRUE(wizard->backButton()->isVisible());
    EXPECT_TRUE(wizard->nextButton()->isVisible());
    EXPECT_FALSE(wizard->submitButton()->isVisible());
    QTest::mouseClick(wizard->backButton(), Qt::LeftButton);
    QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(nexts, 1);
    EXPECT_FALSE(wizard->errorLabel()->isVisible());

    // Changes a copy of the current parameters and hands it back, which checks that an existing
    // wizard updates in place. The onBack and onNext callbacks set above stay in it.
    auto params = wizard->params();
    params.currentStep = 4;
    params.isBusy = true;
    params.onSubmit = [] {};
    params.errorMessage = "Name is taken";
    wizard->setParams(params);
    EXPECT_TRUE(wizard->submitButton()->isVisible());
    EXPECT_TRUE(wizard->submitButton()->params().isLoading);
    // onSubmit is set and this is the last step, so it is the busy flag that disables the button.
    EXPECT_FALSE(wizard->submitButton()->isEnabled());
    EXPECT_FALSE(wizard->backButton()->isEnabled());
    EXPECT_FALSE(wizard->cancelButton()->isEnabled());
    EXPECT_FALSE(wizard->closeButton()->isEnabled());
    EXPECT_TRUE(wizard->errorLabel()->isVisible());
    EXPECT_EQ(wizard->errorLabel()->text(), QStringLiteral("Name is taken"));
}

TEST_P(WizardTest, CancelFollowsALanguageChange) {
    // Set before the wizard is built, because the label is expected to be Arabic from the start.
    designServices().currentLanguage = [] { return QStringLiteral("ar"); };
    QDialog dialog;
    dialog.setLayoutDirection(GetParam());
    auto* wizard = new NuvraWizardDialog({.title = "x", .stepCount = 1, .onSubmit = [] {}}, nullptr, &dialog);
    ASSERT_EQ(wizard->cancelButton()->params().label, QStringLiteral("إلغاء"));
    designServices().currentLanguage = [] { return QStringLiteral("en"); };
    // Replacing the function notifies nobody; the wizard rereads the language on this event.
    // sendEvent() delivers it directly, so the label can be checked on the next line.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(wizard, &change);
    EXPECT_EQ(wizard->cancelButton()->params().label, QStringLiteral("Cancel"));
}

TEST_P(WizardTest, CancelRejectsTheEnclosingDialog) {
    designServices().currentLanguage = [] { return QStringLiteral("ar"); };
    QDialog dialog;
    dialog.setLayoutDirection(GetParam());
    auto* wizard = new NuvraWizardDialog({.title = "x", .stepCount = 1, .onSubmit = [] {}}, nullptr, &dialog);
    EXPECT_EQ(wizard->cancelButton()->params().label, QStringLiteral("إلغاء"));
    // The dialog is not shown yet, so isVisible() would be false for both buttons. isVisibleTo()
    // tells whether they would appear once the wizard does.
    EXPECT_FALSE(wizard->backButton()->isVisibleTo(wizard));
    EXPECT_TRUE(wizard->submitButton()->isVisibleTo(wizard));
    // Neither Rejected (0) nor Accepted (1), so a signal that never came cannot pass for a
    // rejection.
    int finished = -5;
    QObject::connect(&dialog, &QDialog::finished, [&](int code) { finished = code; });
    // open() returns at once, unlike exec(), so the click can follow directly.
    dialog.open();
    QTest::mouseClick(wizard->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(finished, QDialog::Rejected);
    EXPECT_EQ(localizedCancelLabel("en"), QStringLiteral("Cancel"));
}

INSTANTIATE_TEST_SUITE_P(Directions, WizardTest, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft));

}  // namespace
}  // namespace nuvra::design

namespace nuvra::design {
namespace {

TEST(OpenDialog, ADestroyedDialogStillCompletes) {
    auto* dialog = new QDialog;
    // Deleting the dialog skips finished(), so the task can complete only through the destroyed
    // signal, which reports -1.
    QTimer::singleShot(0, [dialog] { delete dialog; });
    EXPECT_EQ(testing::runTask(openDialog(dialog)), -1);
}

// A dialog that a press outside closes dims its window and is rejected by a
// press there; a press inside it leaves it open. Otherwise no backdrop.
TEST(OpenDialog, APressOutsideClosesOnlyTheDialogsThatSaySo) {
    QWidget window;
    window.resize(640, 480);
    window.show();
    for (const PressOutside press : {PressOutside::closes, PressOutside::ignored}) {
        SCOPED_TRACE(int(press));
        auto* dialog = new QDialog(&window);
        dialog->resize(200, 120);
        QPointer<QDialog> guard(dialog);
        bool stayedOpen = false;
        // Capturing locals by reference works because runTask() below waits for the dialog to end,
        // and it is this callback that brings the end about.
        QTimer::singleShot(0, [&] {
            // Inside the 200 by 120 dialog, so in both modes it has to stay open.
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(20, 20));
            stayedOpen = dialog->isVisible();
            auto* backdrop = window.findChild<QWidget*>(QStringLiteral("nuvra_dialog_backdrop"));
            EXPECT_EQ(backdrop != nullptr, press == PressOutside::closes);
            if (backdrop) {
                EXPECT_EQ(backdrop->geometry(), window.rect());
                // In this mode the dialog is opened with show(), as a window-modal one would keep
                // the press from reaching the backdrop.
                EXPECT_FALSE(dialog->isModal());
                QTest::mouseClick(backdrop, Qt::LeftButton, {}, QPoint(5, 5));
            } else {
                EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
                // There is no backdrop to press in this mode, so the test rejects the dialog
                // itself to let the task finish.
                QTimer::singleShot(0, dialog, &QDialog::reject);
            }
        });
        // Both rounds end in a rejection: one from the backdrop press, the other from the timer.
        EXPECT_EQ(testing::runTask(openDialog(dialog, press)), int(QDialog::Rejected));
        EXPECT_TRUE(stayedOpen);
        // openDialog() uses deleteLater(), which merely queues the deletion; this carries it out
        // now so that guard can be checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull());
        // The backdrop must not outlive its dialog, or the window would stay dimmed and take no
        // presses.
        EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("nuvra_dialog_backdrop")), nullptr);
    }
}

}  // namespace
}  // namespace nuvra::design
