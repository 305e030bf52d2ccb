// The leave guard over the document studio: a card over a dim backdrop that
// covers the whole window, canvas included, kept as a screenshot.

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/leave_confirmation.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/navigation/immersive_mode.h"
#include "platform/navigation/leave_guard.h"
#include "platform/reporting/document_studio/page/page_test_rig.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using namespace page_test;

// The code under test creates the dialog itself, so the test has to look for it among the
// top-level widgets. A null result means that none is visible yet, which lets callers poll this
// function.
design::NuvraConfirmationDialog* shownConfirmation() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<design::NuvraConfirmationDialog*>(top); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// The window as a person sees it: the dialog's window drawn where it stands.
QImage composed(QWidget* window, QWidget* dialog) {
    // Grabbing the window paints only its own child widgets. The dialog is a window of its own, so
    // it is grabbed separately and drawn at its position translated into window coordinates.
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.drawPixmap(window->mapFromGlobal(dialog->mapToGlobal(QPoint(0, 0))), dialog->grab());
    return image;
}

class StudioLeaveGuard : public ::testing::Test {
protected:
    // Read while the fixture is constructed, before a test body switches the language, so TearDown
    // can put the earlier one back.
    const QString languageBefore_ = PlatformLocalizationEngine::currentLanguage();
    void TearDown() override {
        ImmersiveMode::resetForTesting();
        nuvra::testing::useUiLanguage(languageBefore_);
    }
};

TEST_F(StudioLeaveGuard, TheGuardIsACardOverABackdropThatCoversTheCanvas) {
    nuvra::testing::useUiLanguage(QStringLiteral("ar"));
    const nuvra::testing::ScreenshotLook look;
    nuvra::testing::ScreenshotLook::useFontFor(QStringLiteral("ar"));
    QWidget window;  // made first: the page leaves it when the rig goes
    PageRig t;
    t.serve(QStringLiteral("r1"));
    t.open();
    window.setLayoutDirection(Qt::RightToLeft);
    window.resize(1280, 800);
    auto* layout = design::flushColumn(&window);
    layout->addWidget(t.page.get());
    window.show();
    ASSERT_TRUE(t.logged(QStringLiteral("loaded r1")));
    t.canvases[0]->raise(QStringLiteral("dirtyChanged"), Json{{"dirty", true}});
    ASSERT_TRUE(waitUntil([&] { return LeaveGuard::instance().isDirty; }));
    // Gives pending paints time to finish. The reference image must be taken before the guard
    // opens, because the dimming check compares the same pixel in both images.
    QTest::qWait(100);
    const QImage before = window.grab().toImage();

    std::optional<bool> answer;
    // The lambda is kept in a named variable because the coroutine reaches its captures through
    // the closure object, which must outlive the suspension. The optional stays empty until the
    // dialog is answered, so "no answer yet" differs from "answered no".
    auto asking = [&]() -> QCoro::Task<> { answer = co_await design::confirmLeavingUnsavedWork(t.page.get()); };
    auto running = asking();
    design::NuvraConfirmationDialog* dialog = nullptr;
    // The condition also assigns the pointer, so it is set once the wait succeeds.
    ASSERT_TRUE(waitUntil([&] { return (dialog = shownConfirmation()) != nullptr; }));
    QTest::qWait(150);
    EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("مغادرة هذه الصفحة؟"));

    // The backdrop covers the whole window, above the studio.
    QWidget* backdrop = dialog->backdrop();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->isVisible());
    EXPECT_EQ(backdrop->geometry(), window.rect());
    EXPECT_EQ(backdrop->parentWidget(), &window);
    // childAt returns the topmost child at a point, so this checks the stacking order as well as
    // the size.
    EXPECT_EQ(window.childAt(window.rect().center()), backdrop);

    const QImage shown = composed(&window, dialog);
    EXPECT_TRUE(shown.save(
        QDir(nuvra::testing::artifactsDir(QStringLiteral("reporting"))).filePath(QStringLiteral("studio_leave_guard_ar.png"))));
    // Dimmed away from the card, the card itself in the theme's surface colour with clear corners.
    const QPoint corner(8, 8);
    EXPECT_LT(qGray(shown.pixel(corner)), qGray(before.pixel(corner)));
    const QRect card(window.mapFromGlobal(dialog->mapToGlobal(QPoint(0, 0))), dialog->size());
    EXPECT_TRUE(window.rect().contains(card.center()));
    const QColor surface = design::controlThemeFor(dialog).surface;
    // Samples four pixels below the card's top edge, at its horizontal middle.
    EXPECT_EQ(QColor(shown.pixel(card.center().x(), card.top() + 4)).rgb(), surface.rgb());
    // The dialog is grabbed alone here, since in the composed image the window behind would fill a
    // transparent corner.
    EXPECT_EQ(qAlpha(dialog->grab().toImage().pixel(0, 0)), 0) << "the rounded card leaves its corner clear";

    dialog->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    // Objects released with deleteLater stay in the tree until their DeferredDelete event is
    // handled. Sending those events now keeps findChild from finding a backdrop that is already
    // due to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("nuvra_dialog_backdrop")), nullptr) << "the backdrop goes with the guard";
}

}  // namespace
}  // namespace nuvra::reporting
