/*
 * Checks the top bar, the breadcrumb trail and the sidebar home item as real widgets under a host.
 * The TopBarTest cases run once left-to-right and once right-to-left, and take the direction from
 * GetParam() to set up the host and, where texts or icons depend on it, to choose the expected
 * ones. The two TopBarParamsTest cases look at ownership instead: which widgets survive when
 * setParams() replaces the actions or the user menu. They watch those widgets through QPointer and
 * deliver deferred deletions by hand.
 */
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/navigation/nuvra_breadcrumb.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"

#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

class TopBarTest : public ::testing::TestWithParam<Qt::LayoutDirection> {};

TEST_P(TopBarTest, DefaultAndGivenTooltips) {
    const bool rtl = GetParam() == Qt::RightToLeft;
    const TopBarTooltips defaults = topBarTooltips({}, GetParam());
    EXPECT_EQ(defaults.sidebar, rtl ? QStringLiteral("القائمة الرئيسية") : QStringLiteral("Sidebar"));
    EXPECT_EQ(defaults.back, rtl ? QStringLiteral("رجوع") : QStringLiteral("Back"));
    EXPECT_EQ(defaults.refresh, rtl ? QStringLiteral("تحديث") : QStringLiteral("Refresh"));
    // Given texts win in both directions, so the expected values do not depend on rtl here.
    const TopBarTooltips given =
        topBarTooltips({.backTooltip = QString("B"), .sidebarTooltip = QString("S"), .refreshTooltip = QString("R")}, GetParam());
    EXPECT_EQ(given.sidebar, QStringLiteral("S"));
    EXPECT_EQ(given.back, QStringLiteral("B"));
    EXPECT_EQ(given.refresh, QStringLiteral("R"));

    QWidget host;
    // The bar inherits its layout direction from the host, which is how its tooltips and icon come
    // to match the values for GetParam().
    host.setLayoutDirection(GetParam());
    auto* bar = new NuvraUniversalTopBar({.onRefresh = [] {}}, &host);
    EXPECT_EQ(bar->backButton()->toolTip(), defaults.back);
    EXPECT_EQ(bar->refreshButton()->toolTip(), defaults.refresh);
    EXPECT_EQ(bar->height(), 56);
    EXPECT_EQ(bar->sizeHint().height(), 56);
    EXPECT_EQ(bar->backButton()->params().icon,
              rtl ? QStringLiteral("arrow_forward_rounded") : QStringLiteral("arrow_back_rounded"));
}

TEST_P(TopBarTest, BackButtonAndOptionalButtons) {
    int backs = 0;
    QWidget host;
    host.setLayoutDirection(GetParam());
    auto* bar = new NuvraUniversalTopBar({.canGoBack = false, .onBack = [&] { ++backs; }}, &host);
    // isVisible() is true only when the ancestors are shown too, so without this the visibility
    // checks below would say nothing about the bar.
    host.show();
    EXPECT_TRUE(bar->backButton()->isVisible());
    // A handler alone does not enable the button; canGoBack has to be true as well.
    EXPECT_FALSE(bar->backButton()->isEnabled());
    EXPECT_FALSE(bar->sidebarToggle()->isVisible());
    EXPECT_FALSE(bar->refreshButton()->isVisible());
    bar->setParams({.canGoBack = true, .onBack = [&] { ++backs; }, .showSidebarToggle = true, .onToggleSidebar = [] {}});
    EXPECT_TRUE(bar->backButton()->isEnabled());
    EXPECT_TRUE(bar->sidebarToggle()->isVisible());
    bar->backButton()->click();
    EXPECT_EQ(backs, 1);
    // The reverse case: these parameters carry no onBack, and canGoBack alone does not enable the
    // button either.
    bar->setParams({.canGoBack = true});
    EXPECT_FALSE(bar->backButton()->isEnabled());
}

TEST_P(TopBarTest, BreadcrumbChevronsAndCurrentItems) {
    const QString chevron = GetParam() == Qt::RightToLeft ? "separator:chevron_left" : "separator:chevron_right";
    int taps = 0;
    auto tap = [&] { ++taps; };
    QWidget host;
    host.setLayoutDirection(GetParam());
    auto* trail = new NuvraBreadcrumb(
        {{.label = "Home", .onTap = tap}, {.label = "Lab", .onTap = tap}, {.label = "Sample", .onTap = tap}}, &host);
    EXPECT_EQ(trail->drawnItems(), QStringList({"crumb:Home", chevron, "crumb:Lab", chevron, "crumb:Sample"}));
    const auto states = breadcrumbStates(trail->items());
    EXPECT_TRUE(states[2].current);
    EXPECT_FALSE(states[2].tappable);  // the last item never taps
    EXPECT_TRUE(states[0].tappable);

    // Lab is active but not last: it counts as current and drops its separator, so three crumbs
    // are left with one chevron.
    trail->setItems({{.label = "Home"}, {.label = "Lab", .onTap = tap, .isActive = true}, {.label = "Sample"}});
    EXPECT_EQ(trail->drawnItems(), QStringList({"crumb:Home", chevron, "crumb:Lab", "crumb:Sample"}));
    const auto active = breadcrumbStates(trail->items());
    EXPECT_TRUE(active[1].current);
    EXPECT_FALSE(active[1].tappable);
    EXPECT_FALSE(active[1].separatorAfter);

    trail->setItems({});
    EXPECT_TRUE(trail->drawnItems().isEmpty());
    // An empty trail must also give up its space, not only its crumbs.
    EXPECT_EQ(trail->maximumSize(), QSize(0, 0));
}

TEST_P(TopBarTest, SidebarHomeItem) {
    int taps = 0;
    QWidget host;
    host.setLayoutDirection(GetParam());
    auto* item = new NuvraSidebarHomeItem(
        false, [&] { ++taps; }, "Home", &host);
    host.show();
    EXPECT_FALSE(item->showsLabel());
    // The tooltip carries the name while the label is hidden, and it stays after expanding.
    EXPECT_EQ(item->toolTip(), QStringLiteral("Home"));
    item->setExpanded(true);
    EXPECT_TRUE(item->showsLabel());
    EXPECT_EQ(item->toolTip(), QStringLiteral("Home"));
    QTest::mouseClick(item, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
}

TEST(TopBarParamsTest, ReplacedActionsAndUserMenuGoOnceTheCurrentEventIsOver) {
    QWidget host;
    auto* menu = new QWidget;
    auto* action = new QWidget;
    auto* bar = new NuvraUniversalTopBar({.actions = {action}, .userMenu = menu}, &host);
    host.show();
    const QPointer<QWidget> oldMenu(menu);
    const QPointer<QWidget> oldAction(action);
    auto* newMenu = new QWidget;
    bar->setParams({.userMenu = newMenu});
    // Still alive for whatever event is being delivered to them, but off the bar.
    ASSERT_FALSE(oldMenu.isNull());
    ASSERT_FALSE(oldAction.isNull());
    EXPECT_FALSE(oldMenu->isVisible());
    EXPECT_FALSE(oldAction->isVisible());
    // Deferred deletions wait for an event loop, which this test does not run, so they are
    // delivered here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldMenu.isNull());
    EXPECT_TRUE(oldAction.isNull());
    EXPECT_TRUE(bar->isAncestorOf(newMenu));
}

TEST(TopBarParamsTest, AnActionGivenAgainStaysOnTheBar) {
    QWidget host;
    auto* kept = new QWidget;
    auto* dropped = new QWidget;
    auto* bar = new NuvraUniversalTopBar({.actions = {kept, dropped}}, &host);
    host.show();
    const QPointer<QWidget> keptGuard(kept);
    const QPointer<QWidget> droppedGuard(dropped);
    bar->setParams({.actions = {kept}});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // ASSERT stops the test at this point, because the checks below use kept, which would dangle
    // if it had been deleted.
    ASSERT_FALSE(keptGuard.isNull());
    EXPECT_TRUE(droppedGuard.isNull());
    EXPECT_TRUE(bar->isAncestorOf(kept));
    EXPECT_TRUE(kept->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Directions, TopBarTest, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft));

}  // namespace
}  // namespace nuvra::design
