/*
 * Checks toasts at two levels: the pure placement rule on its own, then the path from
 * NuvraSnackBar::show through the NuvraToastHost of the surrounding window to the toast it puts
 * up. The fixture drives a hand-advanced clock, so expiry is checked to the millisecond without
 * waiting. Its tests run in both layout directions, while the placement rule and the case of no
 * host stand outside it.
 */
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/feedback/toast_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/line_limited_label.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

using namespace std::chrono_literals;

// The rule switches strictly above 600. At 601 the left edge is (601 - 560) / 2 = 20 after integer
// division; at 600 the toast spans 600 - 2 * 16 = 568.
TEST(ToastGeometry, WidthRuleAt600And601) {
    struct Case {
        QSize view;
        QRect expected;
    };
    const Case cases[] = {
        {{601, 400}, QRect(20, 400 - 10 - 50, 560, 50)},
        {{1200, 800}, QRect(320, 800 - 10 - 50, 560, 50)},
        {{600, 400}, QRect(16, 400 - 16 - 50, 568, 50)},
        {{320, 400}, QRect(16, 400 - 16 - 50, 288, 50)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toastGeometry(c.view, 50), c.expected) << c.view.width();
    }
}

class SnackBarTest : public ::testing::TestWithParam<Qt::LayoutDirection> {
protected:
    // The tests pass only `screen` to show, so the host has to hang on the same window to be
    // found. The window owns both widgets.
    void SetUp() override {
        window.setLayoutDirection(GetParam());
        window.resize(800, 500);
        screen = new QWidget(&window);
        host = new NuvraToastHost(&window, &clock);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // One test swaps the translate service, which is shared state; this puts it back for the next
    // test.
    void TearDown() override { resetDesignServices(); }

    // Declared before `window` so that it is destroyed after it: the host was given a pointer to
    // this clock and goes down with the window.
    ManualClock clock;
    QWidget window;
    QWidget* screen = nullptr;
    NuvraToastHost* host = nullptr;
};

TEST_P(SnackBarTest, ANewToastReplacesTheShownOne) {
    QPointer<NuvraToast> first = NuvraSnackBar::show(screen, NuvraSnackBarType::success, "Saved");
    ASSERT_TRUE(first);
    NuvraToast* second = NuvraSnackBar::show(screen, NuvraSnackBarType::error, "Failed");
    ASSERT_TRUE(second);
    // The old toast may already be deleted, or merely hidden with its deletion posted, so both are
    // accepted here.
    EXPECT_TRUE(first.isNull() || first->isHidden());
    EXPECT_EQ(host->current(), second);
    EXPECT_EQ(second->message(), QStringLiteral("Failed"));
    // No event loop runs at this point, so the posted deletion is delivered by hand before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

TEST_P(SnackBarTest, WidthFollowsTheWindow) {
    struct Case {
        int width;
        int bodyWidth;
    };
    for (const Case c : {Case{601, 560}, Case{600, 568}}) {
        window.resize(c.width, 500);
        NuvraToast* toast = NuvraSnackBar::show(screen, NuvraSnackBarType::info, "Hello");
        ASSERT_TRUE(toast);
        // The widget carries 6 px of shadow room on each side.
        EXPECT_EQ(toast->width() - 12, c.bodyWidth) << c.width;
        // Crossing the limit while the toast is up must lay it out again: 560 becomes 568 and the
        // reverse.
        window.resize(c.width == 601 ? 600 : 601, 500);
        EXPECT_EQ(toast->width() - 12, c.width == 601 ? 568 : 560);
    }
}

TEST_P(SnackBarTest, ClosesWhenItsTimeIsUpEvenWithAnAction) {
    auto* action = new QPushButton("Undo");
    QPointer<NuvraToast> toast =
        NuvraSnackBar::show(screen, NuvraSnackBarType::warning, "Removed", {.action = action, .duration = 2000ms});
    ASSERT_TRUE(toast);
    // The toast must last through 1999 ms and end at 2000, button or not. Further down, 3999 and 1
    // show that the default duration is 4000 ms.
    clock.advance(1999ms);
    EXPECT_EQ(host->current(), toast.data());
    clock.advance(1ms);
    EXPECT_EQ(host->current(), nullptr);
    QPointer<NuvraToast> defaulted = NuvraSnackBar::show(screen, NuvraSnackBarType::info, "Hi");
    clock.advance(3999ms);
    EXPECT_EQ(host->current(), defaulted.data());
    clock.advance(1ms);
    EXPECT_EQ(host->current(), nullptr);
}

TEST_P(SnackBarTest, AnOldTimerDoesNotCloseTheNewerToast) {
    NuvraSnackBar::show(screen, NuvraSnackBarType::info, "One", {.duration = 1000ms});
    clock.advance(500ms);
    NuvraToast* second = NuvraSnackBar::show(screen, NuvraSnackBarType::info, "Two", {.duration = 1000ms});
    // The clock now stands at 1100 ms: past the first toast's end at 1000, short of the second's
    // at 500 + 1000 = 1500.
    clock.advance(600ms);
    EXPECT_EQ(host->current(), second);
}

TEST_P(SnackBarTest, CloseButtonTranslatesAndHides) {
    designServices().translate = [](const QString& key) { return key == "close" ? QString("إغلاق") : key; };
    NuvraToast* toast = NuvraSnackBar::show(screen, NuvraSnackBarType::success, "Saved");
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->closeButton()->toolTip(), QStringLiteral("إغلاق"));
    QTest::mouseClick(toast->closeButton(), Qt::LeftButton);
    EXPECT_EQ(host->current(), nullptr);
    NuvraSnackBar::show(screen, NuvraSnackBarType::success, "Again");
    NuvraSnackBar::hide(screen);
    EXPECT_EQ(host->current(), nullptr);
}

TEST_P(SnackBarTest, MaxLinesCutsWithAnEllipsis) {
    const QString longText = QString("word ").repeated(200);
    NuvraToast* limited = NuvraSnackBar::show(screen, NuvraSnackBarType::info, longText, {.maxLines = 2});
    const QStringList lines = limited->messageLabel()->shownLines(300);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026)));
    NuvraToast* full = NuvraSnackBar::show(screen, NuvraSnackBarType::info, longText);
    EXPECT_GT(full->messageLabel()->shownLines(300).size(), 2);
}

TEST_P(SnackBarTest, AccentAndBackgroundPerType) {
    const ControlTheme t = ControlTheme::builtInLight();
    struct Case {
        NuvraSnackBarType type;
        QColor accent;
    };
    for (const Case c : {Case{NuvraSnackBarType::success, t.success}, Case{NuvraSnackBarType::error, t.danger},
                         Case{NuvraSnackBarType::warning, t.warning}, Case{NuvraSnackBarType::info, t.info}}) {
        NuvraToast* toast = NuvraSnackBar::show(screen, c.type, "x");
        EXPECT_EQ(toast->accent(), c.accent);
        EXPECT_EQ(toast->background().alpha(), 255);
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, SnackBarTest, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft));

TEST(SnackBar, NothingWithoutAHostOrAContext) {
    QWidget lonely;
    EXPECT_EQ(NuvraSnackBar::show(&lonely, NuvraSnackBarType::info, "x"), nullptr);
    EXPECT_EQ(NuvraSnackBar::show(nullptr, NuvraSnackBarType::info, "x"), nullptr);
    NuvraSnackBar::hide(&lonely);  // no host: nothing happens
    QPointer<QWidget> closed;
    {
        QWidget window;
        new NuvraToastHost(&window);
        closed = new QWidget(&window);
    }
    // The window deleted its child at the end of the block, which cleared the QPointer, so show
    // receives null again.
    EXPECT_EQ(NuvraSnackBar::show(closed.data(), NuvraSnackBarType::info, "x"), nullptr);
}

}  // namespace
}  // namespace nuvra::design
