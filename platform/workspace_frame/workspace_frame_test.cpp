/*
 * Tests the frame, its drawer, the page slot and the rail painting on real widgets. The layout
 * tests run once per layout direction and compute the expected start edge from it. The overlay
 * flag is shared by the whole process, so the drawer fixture resets it after each test. Deletion
 * is observed through QPointer, which turns null when its object is destroyed.
 */
#include "platform/workspace_frame/workspace_frame.h"
#include "nuvra_documents/src/runtime/document_studio_bridge.h"
#include "platform/workspace_frame/workspace_drawer.h"
#include "platform/workspace_frame/workspace_page_slot.h"
#include "platform/workspace_frame/workspace_rail.h"
#include "testing/run_task.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStackedLayout>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

// Serves as both the navigation's fixed width and the drawer width, so the wide and the narrow
// case can expect the same number.
constexpr int kDrawerWidth = 260;

// Whether the widget is deleted once the events posted before are done.
template <typename W>
bool deletedLater(const QPointer<W>& widget) {
    // Deferred deletes are sent explicitly, because ordinary event processing outside a running
    // event loop leaves them queued.
    return testing::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return widget.isNull();
    });
}

// The frame owns both widgets, so the plain pointers are good only while it lives.
struct Framed {
    std::unique_ptr<WorkspaceFrame> frame;
    QWidget* navigation;
    QWidget* topBar;
};

// Builds and shows an 800 by 600 frame with a top bar 56 high. The bar is made without a parent;
// adding it to the frame's layout gives it one.
Framed makeFrame(bool inDrawer, Qt::LayoutDirection direction) {
    Framed made{std::make_unique<WorkspaceFrame>(WorkspaceFrameNames{"frame", "frameContent", "frameScrim"}), nullptr, nullptr};
    made.frame->setLayoutDirection(direction);
    made.navigation = new QWidget(made.frame.get());
    made.navigation->setObjectName(QStringLiteral("navigation"));
    made.navigation->setFixedWidth(kDrawerWidth);
    made.topBar = new QWidget;
    made.topBar->setFixedHeight(56);
    made.frame->arrange(made.navigation, made.topBar, inDrawer, kDrawerWidth);
    made.frame->resize(800, 600);
    made.frame->show();
    // The layout has to run before a test can compare geometry.
    testing::waitUntil([&] { return made.frame->content()->width() > 0; });
    return made;
}

class WorkspaceDrawerTest : public ::testing::TestWithParam<Qt::LayoutDirection> {
protected:
    // A test that stops with the drawer open must not leave the flag set for the next one.
    void TearDown() override { documents::DocumentStudioBridge::setGlobalOverlayActive(false); }
};

// Follows one drawer through closed, open, resized while open and closed by a click, checking the
// flag along with the widgets.
TEST_P(WorkspaceDrawerTest, TheDrawerSlidesInFromTheStartEdgeOverAScrimThatClosesIt) {
    Framed made = makeFrame(true, GetParam());
    WorkspaceFrame& frame = *made.frame;
    auto* scrim = frame.findChild<QWidget*>(QStringLiteral("frameScrim"));
    ASSERT_NE(scrim, nullptr);
    EXPECT_FALSE(made.navigation->isVisible());
    EXPECT_FALSE(scrim->isVisible());
    // The content takes the whole width under the top bar.
    EXPECT_EQ(frame.content()->width(), 800);
    EXPECT_EQ(frame.content()->geometry().top(), 56);

    frame.openDrawer();
    EXPECT_TRUE(frame.isDrawerOpen());
    EXPECT_TRUE(documents::DocumentStudioBridge::globalOverlayActive());
    EXPECT_TRUE(made.navigation->isVisible());
    EXPECT_EQ(scrim->geometry(), frame.rect());
    // From right to left the panel starts at 800 - 260 = 540.
    const int start = GetParam() == Qt::RightToLeft ? 800 - kDrawerWidth : 0;
    EXPECT_EQ(made.navigation->geometry(), QRect(start, 0, kDrawerWidth, 600));

    // The resize reaches the open drawer through resizeEvent(), so the panel moves to 700 - 260 =
    // 440 or stays at 0.
    frame.resize(700, 500);
    EXPECT_EQ(made.navigation->geometry(), QRect(GetParam() == Qt::RightToLeft ? 700 - kDrawerWidth : 0, 0, kDrawerWidth, 500));
    EXPECT_EQ(scrim->geometry(), frame.rect());

    // A click beside the drawer lands on the scrim.
    const QPoint beside = GetParam() == Qt::RightToLeft ? QPoint(10, 250) : QPoint(690, 250);
    // The point is in frame coordinates and is mapped to the scrim's own. At 690 it lies right of
    // a panel ending at 260, and at 10 it lies left of one starting at 440.
    QTest::mouseClick(scrim, Qt::LeftButton, {}, scrim->mapFrom(&frame, beside));
    EXPECT_FALSE(frame.isDrawerOpen());
    EXPECT_FALSE(documents::DocumentStudioBridge::globalOverlayActive());
    EXPECT_FALSE(made.navigation->isVisible());
    EXPECT_FALSE(scrim->isVisible());
}

TEST_P(WorkspaceDrawerTest, AWideFrameKeepsTheNavigationBesideTheContentAndOpensNoDrawer) {
    Framed made = makeFrame(false, GetParam());
    WorkspaceFrame& frame = *made.frame;
    // The scrim is made by the drawer, so its absence shows that no drawer was built.
    EXPECT_EQ(frame.findChild<QWidget*>(QStringLiteral("frameScrim")), nullptr);
    EXPECT_TRUE(made.navigation->isVisible());
    EXPECT_EQ(frame.content()->width(), 800 - kDrawerWidth);
    const bool rtl = GetParam() == Qt::RightToLeft;
    EXPECT_EQ(made.navigation->x(), rtl ? 800 - kDrawerWidth : 0);
    EXPECT_EQ(frame.content()->x(), rtl ? 0 : kDrawerWidth);
    // With no drawer to open, the call must leave both the frame and the shared flag as they were.
    frame.openDrawer();
    EXPECT_FALSE(frame.isDrawerOpen());
    EXPECT_FALSE(documents::DocumentStudioBridge::globalOverlayActive());
}

// Covers the two ways an open drawer can go: direct deletion clears the flag in the drawer's
// destructor, while retire() clears it by closing the drawer first.
TEST_P(WorkspaceDrawerTest, AFrameThatGoesWithItsDrawerOpenUncoversTheCanvas) {
    for (const bool retire : {false, true}) {
        SCOPED_TRACE(retire ? "retired" : "deleted");
        Framed made = makeFrame(true, GetParam());
        made.frame->openDrawer();
        ASSERT_TRUE(documents::DocumentStudioBridge::globalOverlayActive());
        if (retire) {
            // retire() schedules the deletion itself, so the unique_ptr has to give up the frame
            // or it would be deleted twice.
            QPointer<WorkspaceFrame> frame(made.frame.release());
            frame->retire();
            // Checked before the deferred delete is delivered: the canvas must not wait for it.
            EXPECT_FALSE(documents::DocumentStudioBridge::globalOverlayActive());
            EXPECT_FALSE(frame->isVisible());
            EXPECT_TRUE(deletedLater(frame));
        } else {
            made.frame.reset();
            EXPECT_FALSE(documents::DocumentStudioBridge::globalOverlayActive());
        }
    }
}

TEST_P(WorkspaceDrawerTest, ADrawerBelowATopBarTakesThePanelsOwnWidth) {
    QWidget host;
    host.setLayoutDirection(GetParam());
    host.resize(600, 400);
    auto* panel = new QWidget(&host);
    panel->setFixedWidth(200);
    // No width is given, so the drawer falls back to the panel's minimum width, which
    // setFixedWidth() made 200. The drawer is declared after the host and is therefore destroyed
    // before it.
    WorkspaceDrawer drawer(&host, panel, {.scrimName = "belowScrim", .area = [&] { return host.rect().adjusted(0, 56, 0, 0); }});
    host.show();
    EXPECT_FALSE(panel->isVisible());
    drawer.open();
    EXPECT_TRUE(drawer.isOpen());
    EXPECT_TRUE(documents::DocumentStudioBridge::globalOverlayActive());
    // The area starts below the 56 left free at the top, and 400 - 56 = 344 remain.
    EXPECT_EQ(drawer.scrim()->geometry(), QRect(0, 56, 600, 344));
    // From right to left the panel starts at 600 - 200 = 400.
    EXPECT_EQ(panel->geometry(), QRect(GetParam() == Qt::RightToLeft ? 400 : 0, 56, 200, 344));
    // A click on the panel stays there; one beside it closes the drawer.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(drawer.isOpen());
    // The position is in scrim coordinates: 500 is past a panel covering 0 to 199, and 100 is
    // before one starting at 400.
    QTest::mouseClick(drawer.scrim(), Qt::LeftButton, {}, QPoint(GetParam() == Qt::RightToLeft ? 100 : 500, 100));
    EXPECT_FALSE(drawer.isOpen());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(documents::DocumentStudioBridge::globalOverlayActive());
}

// Uses two navigations of different widths, 260 beside the content and 200 in the drawer, so that
// a mix-up would show in the geometry.
TEST_P(WorkspaceDrawerTest, UnderATopBarAcrossTheDrawerOpensBelowIt) {
    WorkspaceFrame frame(WorkspaceFrameNames{"frame", "frameContent", "frameScrim"});
    frame.setLayoutDirection(GetParam());
    auto* topBar = new QWidget(&frame);
    topBar->setFixedHeight(56);
    auto* navigation = new QWidget(&frame);
    navigation->setFixedWidth(kDrawerWidth);
    auto* drawerNavigation = new QWidget(&frame);
    drawerNavigation->setFixedWidth(200);
    frame.arrangeUnderTopBar(topBar, navigation, drawerNavigation, QColor(0, 0, 0, 90));
    frame.resize(800, 600);
    frame.show();
    ASSERT_TRUE(testing::waitUntil([&] { return frame.content()->width() > 0; }));
    const bool rtl = GetParam() == Qt::RightToLeft;
    // The top bar spans the navigation too.
    EXPECT_EQ(topBar->geometry(), QRect(0, 0, 800, 56));
    EXPECT_EQ(navigation->geometry().top(), 56);
    // The content gets what the bar and the fixed navigation leave: 800 - 260 = 540 by 600 - 56 =
    // 544.
    EXPECT_EQ(frame.content()->geometry(), QRect(rtl ? 0 : kDrawerWidth, 56, 800 - kDrawerWidth, 544));
    EXPECT_FALSE(drawerNavigation->isVisible());

    frame.openDrawer();
    auto* scrim = frame.findChild<QWidget*>(QStringLiteral("frameScrim"));
    ASSERT_NE(scrim, nullptr);
    EXPECT_TRUE(frame.isDrawerOpen());
    EXPECT_TRUE(documents::DocumentStudioBridge::globalOverlayActive());
    // The scrim starts under the top bar, which keeps the bar uncovered while the drawer is open.
    EXPECT_EQ(scrim->geometry(), QRect(0, 56, 800, 544));
    EXPECT_EQ(drawerNavigation->geometry(), QRect(rtl ? 600 : 0, 56, 200, 544));
    frame.resize(700, 500);
    // After the resize the drawer starts at 700 - 200 = 500 from right to left and is 500 - 56 =
    // 444 high.
    EXPECT_EQ(drawerNavigation->geometry(), QRect(rtl ? 500 : 0, 56, 200, 444));
    frame.closeDrawer();
    EXPECT_FALSE(drawerNavigation->isVisible());
    EXPECT_FALSE(scrim->isVisible());
    EXPECT_FALSE(documents::DocumentStudioBridge::globalOverlayActive());
}

INSTANTIATE_TEST_SUITE_P(Directions, WorkspaceDrawerTest, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft));

TEST(WorkspacePageSlot, ThePageStaysWhileItsKeyHoldsAndANewKeyReplacesIt) {
    // The same steps run with a stacked and a box layout, since the slot is expected to work with
    // either.
    for (const bool stacked : {false, true}) {
        SCOPED_TRACE(stacked ? "stacked host" : "column host");
        QWidget host;
        QLayout* layout = stacked ? static_cast<QLayout*>(new QStackedLayout(&host)) : new QVBoxLayout(&host);
        host.show();
        WorkspacePageSlot slot;
        int made = 0;
        // Counts its calls, which tells a page that was kept from one that was built again.
        auto make = [&] {
            ++made;
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("page%1").arg(made));
            return page;
        };
        QWidget* first = slot.show(&host, QStringLiteral("a"), make);
        EXPECT_EQ(slot.page(), first);
        EXPECT_EQ(slot.key(), QStringLiteral("a"));
        EXPECT_EQ(first->parentWidget(), &host);
        EXPECT_TRUE(slot.shows(QStringLiteral("a")));
        // The same key must return the existing page without calling the factory.
        EXPECT_EQ(slot.show(&host, QStringLiteral("a"), make), first);
        EXPECT_EQ(made, 1);

        // Tracks the first page past its replacement, when the plain pointer may no longer be
        // followed.
        QPointer<QWidget> old(first);
        QWidget* second = slot.show(&host, QStringLiteral("b"), make);
        EXPECT_EQ(made, 2);
        EXPECT_NE(second, first);
        EXPECT_FALSE(old->isVisible());
        // The old page leaves the layout at once, though its deletion comes later.
        EXPECT_EQ(layout->indexOf(old.data()), -1);
        EXPECT_TRUE(testing::waitUntil([&] { return second->isVisible(); }));
        EXPECT_TRUE(deletedLater(old));

        // Forgotten: the same key builds again.
        slot.forget();
        EXPECT_FALSE(slot.shows(QStringLiteral("b")));
        EXPECT_NE(slot.show(&host, QStringLiteral("b"), make), second);
        EXPECT_EQ(made, 3);
    }
}

TEST(WorkspacePageSlot, ThePageMovesIntoAFrameBuiltAnewAndOutlivesTheOldOne) {
    auto old = std::make_unique<WorkspaceFrame>(WorkspaceFrameNames{"old", "oldContent", "oldScrim"});
    // Even with no navigation and no top bar this call is needed: it puts the content into the
    // frame, which then owns it.
    old->arrange(nullptr, nullptr, false, 0);
    WorkspacePageSlot slot;
    QPointer<QWidget> page = slot.show(old->content(), QStringLiteral("k"), [] { return new QWidget; });
    // The page has to leave the content before the frame is destroyed, or it would be deleted with
    // its parent.
    slot.takeOut();
    old.reset();
    ASSERT_FALSE(page.isNull());
    WorkspaceFrame fresh(WorkspaceFrameNames{"fresh", "freshContent", "freshScrim"});
    fresh.arrange(nullptr, nullptr, false, 0);
    slot.putInto(fresh.content());
    EXPECT_EQ(page->parentWidget(), fresh.content());
    // The key must survive the move, so that the next show() can keep the page.
    EXPECT_TRUE(slot.shows(QStringLiteral("k")));
    EXPECT_NE(fresh.content()->layout()->indexOf(page.data()), -1);
}

class WorkspaceRailPaint : public ::testing::TestWithParam<Qt::LayoutDirection> {};

TEST_P(WorkspaceRailPaint, TheFillAndTheLineAlongTheEndEdge) {
    class Painted final : public QWidget {
    protected:
        // The painting function is called from a paint event, where painting on a widget is
        // allowed; grab() triggers one without showing the window.
        void paintEvent(QPaintEvent*) override { paintWorkspaceRail(*this); }
    } rail;
    rail.setLayoutDirection(GetParam());
    rail.resize(40, 30);
    const QImage image = rail.grab().toImage();
    const bool rtl = GetParam() == Qt::RightToLeft;
    const QColor fill = image.pixelColor(20, 15);
    // In an image 40 wide the end edge is column 39 from left to right and column 0 from right to
    // left.
    const QColor edge = image.pixelColor(rtl ? 0 : 39, 15);
    const QColor start = image.pixelColor(rtl ? 39 : 0, 15);
    EXPECT_EQ(start, fill);
    EXPECT_NE(edge, fill);
    // The top and bottom rows, 0 and 29, show that the line runs the full height; the column next
    // to it already has the fill, so it is one pixel wide.
    EXPECT_EQ(image.pixelColor(rtl ? 0 : 39, 0), edge);
    EXPECT_EQ(image.pixelColor(rtl ? 0 : 39, 29), edge);
    EXPECT_EQ(image.pixelColor(rtl ? 1 : 38, 15), fill);
}

INSTANTIATE_TEST_SUITE_P(Directions, WorkspaceRailPaint, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft));

}  // namespace
}  // namespace nuvra
