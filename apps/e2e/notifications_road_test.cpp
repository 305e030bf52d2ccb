// My Work and the notification center through the compiled application against
// the stand-in back end: the administrator opens the home bell's quick panel
// and, from it, the notification that leads to My Work; there claims a native
// task, opens its page by route and looks at the kanban board and the
// calendar; goes home and opens My Work again from its home card; then opens
// the inbox through the panel's "View all" (unread only, one dismissed) and its
// delivery settings, where in-app delivery is switched off and on again. The
// road runs in Arabic, then in English.

#include "apps/common/scaffold/page_host.h"
#include "apps/e2e/road_fixture.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/notifications/ui/notification_bell_button.h"
#include "platform/notifications/ui/notification_center_page.h"
#include "platform/notifications/ui/notification_channel_card.h"
#include "platform/notifications/ui/notification_panel.h"
#include "platform/notifications/ui/notification_panel_overlay.h"
#include "platform/notifications/ui/notification_panel_tile.h"
#include "platform/notifications/ui/notification_settings_page.h"
#include "platform/notifications/ui/notification_switch_row.h"
#include "platform/onboarding/nuvra_home_launcher_screen.h"
#include "platform/onboarding/nuvra_home_top_bar.h"
#include "platform/routing/service/quillon_home.h"
#include "platform/tasks/my_work/my_work_controller.h"
#include "platform/tasks/my_work/ui/my_work_cards_grid.h"
#include "platform/tasks/my_work/ui/my_work_item_card.h"
#include "platform/tasks/my_work_page/my_work_page.h"
#include "platform/tasks/my_work_page/my_work_result_view.h"
#include "platform/tasks/screens/task_detail/task_detail_page.h"

#include <QPushButton>

#include <algorithm>

namespace {

using namespace nuvra::e2e;
using nuvra::MyWorkPage;
using nuvra::NotificationCenterPage;
using nuvra::NotificationPanel;
using nuvra::NotificationPanelOverlay;
using nuvra::NotificationSettingsPage;

// The administrator's "My Work" card in the Central Laboratory.
constexpr char kMyWorkCard[] = "btnOpenApp:6f1c2a10-0000-4000-8000-000000008101";

// One pass, walk(), runs the steps below in a fixed order and hands facts from step to step
// through the fields: the notification opened from the first panel is looked up again in the
// second, and the task claimed on the first My Work page is checked and released on the next one.
// Steps that return a page give null when they fail, and steps that return void fail through
// ASSERT, so walk() has to check each kind in its own way.
class NotificationsRoad : public RoadFixture {
protected:
    NotificationsRoad() : RoadFixture("notifications/e2e") {}

    // Screenshots carry the language, so both passes keep theirs.
    void shot(const char* step) { screenshot((language + u'_' + QString::fromLatin1(step)).toLatin1().constData()); }

    // Idle alone does not prove that there are items to look at: hasLoaded() also rules out a page
    // whose first load has not finished. The other steps poll this before they read the
    // controller's items.
    static bool settled(MyWorkPage* page) {
        return page->controller()->hasLoaded() && !page->controller()->isLoading() && !page->isBusy();
    }

    // Takes null so that the result of waitFor can be passed straight in. Null comes back both
    // when the page never appeared and when it did not settle within 30 s.
    static MyWorkPage* settledMyWork(MyWorkPage* page) {
        if (page == nullptr || !waitUntil([&] { return settled(page); }, 30s)) return nullptr;
        return page;
    }

    // The page gets up to 30 s to appear and then up to 30 s more to settle.
    MyWorkPage* openMyWorkFromHome() {
        auto* card = waitFor<QAbstractButton>(kMyWorkCard);
        if (card == nullptr) return nullptr;
        card->click();
        return settledMyWork(waitFor<MyWorkPage>("myWorkPage", 30s));
    }

    bool backHome() {
        nuvra::returnToQuillonHome();
        return waitFor("NuvraHomeLauncherScreen") != nullptr;
    }

    // Presses the home bell, as a person would, and waits for the panel's latest notifications.
    NotificationPanel* openThePanel() {
        auto* home = waitFor<nuvra::NuvraHomeLauncherScreen>("NuvraHomeLauncherScreen");
        if (home == nullptr || home->topBar()->bell() == nullptr) return nullptr;
        QTest::mouseClick(home->topBar()->bell()->button(), Qt::LeftButton);
        auto* overlay = waitAnywhere<NotificationPanelOverlay>("notification_panel_overlay");
        if (overlay == nullptr) return nullptr;
        NotificationPanel* panel = overlay->panel();
        // An empty list counts as not ready, because the steps that follow need a tile to press. A
        // panel that stays in error or stays empty therefore ends as null after 20 s.
        if (!waitUntil([&] { return !panel->isLoading() && !panel->hasError() && !panel->tiles().empty(); }, 20s)) return nullptr;
        return panel;
    }

    // The card sits in the window's top end corner: the right in English, the left in Arabic.
    void expectTheCardInTheTopEndCorner(NotificationPanel* panel) {
        auto* overlay = qobject_cast<NotificationPanelOverlay*>(panel->parentWidget());
        ASSERT_NE(overlay, nullptr);
        // Both rectangles are in the overlay's own coordinates, so the margins can be compared
        // directly, wherever the window stands on the screen.
        const QRect card = overlay->cardGeometry();
        const QRect window = overlay->rect();
        EXPECT_EQ(card.top(), NotificationPanelOverlay::kMargin);
        if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
            EXPECT_EQ(card.left(), NotificationPanelOverlay::kMargin);
        } else {
            // QRect::right() is left + width - 1. Both sides carry the same -1, so it cancels out:
            // in a window 1000 wide (right 999), a card ending 16 short of the edge has right 983,
            // and the difference is 16.
            EXPECT_EQ(window.right() - card.right(), NotificationPanelOverlay::kMargin);
        }
        // The expected title is built from the panel's own unread count and not from a fixed
        // number, since that count changes during the road.
        EXPECT_EQ(panel->titleLabel()->text(), NotificationPanel::titleText(panel->summary().unreadCount));
    }

    // Takes the first tile that has exactly this URL and carries no "route_key" reference; a tile
    // with the same URL and a route key is passed over. Null when no tile fits.
    nuvra::NotificationPanelTile* tileLeadingTo(NotificationPanel* panel, const QString& actionUrl) {
        for (nuvra::NotificationPanelTile* tile : panel->tiles()) {
            if (tile->item().actionUrl == actionUrl && tile->item().actionRef("route_key").isEmpty()) return tile;
        }
        return nullptr;
    }

    // Opens, from the panel, the notification whose action leads to My Work.
    MyWorkPage* openMyWorkFromThePanel(NotificationPanel* panel) {
        nuvra::NotificationPanelTile* tile = tileLeadingTo(panel, QStringLiteral("/my-work"));
        if (tile == nullptr) return nullptr;
        // The uuid is copied before the click, because the click closes the panel and the tile may
        // go with it. expectTheOpenedNotificationRead() looks for this uuid later.
        openedNotification = tile->item().uuid;
        // The list may be longer than its viewport, so the tile is scrolled into view before it is
        // pressed.
        panel->listView()->ensureWidgetVisible(tile);
        // Closing may hide the overlay or delete it. A QPointer turns null on deletion, so the
        // wait below can accept either outcome without touching a dead widget.
        const QPointer<QWidget> overlay = panel->parentWidget();
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        if (!waitUntil([&] { return overlay.isNull() || !overlay->isVisible(); }, 10s)) return nullptr;
        return settledMyWork(waitFor<MyWorkPage>("myWorkPage", 30s));
    }

    // The notification opened from the panel was marked read on the way.
    void expectTheOpenedNotificationRead(NotificationPanel* panel) {
        // The notification is found by uuid and not by position, as newer ones may have moved it
        // down since the first panel. It must still be among the tiles the panel holds.
        const auto& tiles = panel->tiles();
        const auto opened = std::find_if(tiles.begin(), tiles.end(), [&](nuvra::NotificationPanelTile* tile) {
            return tile->item().uuid == openedNotification;
        });
        // The assertion must come before the two checks below, which dereference the iterator.
        ASSERT_NE(opened, tiles.end()) << "the opened notification is among the latest";
        EXPECT_TRUE((*opened)->item().isRead);
        EXPECT_FALSE((*opened)->showsUnreadDot());
    }

    // "View all" in the panel opens the inbox.
    NotificationCenterPage* openInboxFrom(NotificationPanel* panel) {
        const QPointer<QWidget> overlay = panel->parentWidget();
        QTest::mouseClick(panel->viewAllButton(), Qt::LeftButton);
        if (!waitUntil([&] { return overlay.isNull() || !overlay->isVisible(); }, 10s)) return nullptr;
        auto* page = waitFor<NotificationCenterPage>("notification_center_page", 20s);
        // At least one item is required, so an inbox that loads empty gives null after 20 s.
        if (page == nullptr || !waitUntil([&] { return !page->isLoading() && !page->page().items.empty(); }, 20s)) return nullptr;
        return page;
    }

    // Switches the page's view as a person would, with its view selector.
    bool showView(MyWorkPage* page, const char* mode, const char* shownKey) {
        // The button's name and the key of the view it shows are different strings: "cards"
        // presses "view_mode_cards", and the result view then reports "my_work_cards".
        auto* button = page->findChild<QAbstractButton*>(QStringLiteral("view_mode_") + QString::fromLatin1(mode));
        if (button == nullptr) return false;
        button->click();
        // Both conditions are needed: the key tells that the view has changed, and settled() that
        // no load is still running behind it.
        return waitUntil([&] { return settled(page) && page->resultView()->shownKey() == QLatin1String(shownKey); }, 20s);
    }

    // Claims the first native task that can be claimed, from its card.
    void claimANativeTask(MyWorkPage* page) {
        // The claim button is looked up on a card of the cards grid, so that view has to be
        // showing first.
        ASSERT_TRUE(showView(page, "cards", "my_work_cards"));
        const auto& items = page->controller()->pageModel().items;
        const auto claimable = std::find_if(items.begin(), items.end(), [](const nuvra::WorkItemModel& item) {
            return item.isNativeTask() && item.hasAction(QStringLiteral("CLAIM"));
        });
        ASSERT_NE(claimable, items.end()) << "the demo holds a native task to claim";
        // A copy, because `items` refers to the controller's own list and the claim makes it
        // reload. Neither the reference nor the iterator is used after the click.
        const QString id = claimable->id;
        nuvra::MyWorkItemCard* card = page->resultView()->cards()->cardFor(id);
        ASSERT_NE(card, nullptr);
        auto* claim = card->findChild<QPushButton*>(QStringLiteral("btn_claim_") + id);
        ASSERT_NE(claim, nullptr);
        claim->click();
        auto* toast = waitAnywhere<nuvra::design::NuvraToast>("", 15s);
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->type(), nuvra::design::NuvraSnackBarType::success);
        ASSERT_TRUE(waitUntil(
            [&] {
                // While a reload runs the list is not judged. Once settled, the items are read
                // afresh on each poll; a task that is missing from them counts as not yet done, so
                // the wait goes on until it times out.
                if (!settled(page)) return false;
                for (const auto& item : page->controller()->pageModel().items) {
                    if (item.id == id) return item.status == QLatin1String("IN_PROGRESS");
                }
                return false;
            },
            20s))
            << "after the reload the task is in progress";
        shot("03_my_work_claimed");
        // Set only once the claim has been seen in the list. Opening the task's page, the check
        // after returning from home and the release all work on this id.
        claimedTask = id;
    }

    // The claimed task's own page over My Work, by its route, then back.
    void openTheClaimedTask(MyWorkPage* myWork) {
        auto opening = nuvra::PlatformRoutingService::navigateTo(root(), QStringLiteral("/my-work/tasks/") + claimedTask);
        // The navigation is not awaited here. Its task is kept with the fixture, and the
        // appearance of the page tells that the route has worked.
        running.push_back(std::move(opening));
        auto* page = waitFor<nuvra::TaskDetailPage>("task_detail_page", 20s);
        ASSERT_NE(page, nullptr);
        // The task is optional, so has_value() is asked before it is read. Comparing the uuid
        // makes sure that the page shows the claimed task and not merely some task.
        ASSERT_TRUE(
            waitUntil([&] { return page->task().has_value() && page->task()->uuid == claimedTask && !page->isLoading(); }, 20s));
        EXPECT_EQ(page->task()->status, QStringLiteral("IN_PROGRESS"));
        shot("04_task_page");
        nuvra::PageHost::closePage(page);
        // The same My Work page must come back into view, because walk() goes on using this
        // pointer for the kanban board and the calendar.
        ASSERT_TRUE(waitUntil([&] { return myWork->isVisible(); }, 10s));
    }

    // Puts the demo task back for the next language, from its card.
    void releaseTheClaimedTask(MyWorkPage* page) {
        // Needs the cards view to be showing; walk() switches to it before calling this.
        nuvra::MyWorkItemCard* card = page->resultView()->cards()->cardFor(claimedTask);
        ASSERT_NE(card, nullptr);
        auto* release = card->findChild<QPushButton*>(QStringLiteral("btn_release_") + claimedTask);
        ASSERT_NE(release, nullptr);
        release->click();
        ASSERT_TRUE(waitUntil(
            [&] {
                if (!settled(page)) return false;
                for (const auto& item : page->controller()->pageModel().items) {
                    // The release counts as done when the card offers CLAIM again, which is just
                    // what claimANativeTask() looks for in the next pass.
                    if (item.id == claimedTask) return item.hasAction(QStringLiteral("CLAIM"));
                }
                return false;
            },
            20s));
    }

    // Starts from the inbox with its list loaded. Segment 1 of the mode selector is the one that
    // turns unreadOnly() on.
    void showUnreadAndDismissOne(NotificationCenterPage* inbox) {
        QTest::mouseClick(inbox->modeSelector()->segment(1), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return inbox->unreadOnly() && !inbox->isLoading(); }, 15s));
        const auto& items = inbox->page().items;
        ASSERT_FALSE(items.empty());
        EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](const auto& item) { return item.isRead; }));
        shot("10_inbox_unread");
        // The uuid and the total are copied before the click, since the page's items and total are
        // expected to change with it.
        const QString uuid = items.front().uuid;
        const int total = inbox->page().total;
        auto* dismiss = inbox->findChild<QAbstractButton*>(QStringLiteral("btn_dismiss_") + uuid);
        ASSERT_NE(dismiss, nullptr);
        dismiss->click();
        ASSERT_TRUE(waitUntil(
            [&] {
                if (inbox->isLoading()) return false;
                const auto& now = inbox->page().items;
                // The total has to fall by exactly one, for example from 7 to 6, and the dismissed
                // uuid has to be gone from the list. The length of the list is not compared,
                // because another item may move up into the free place.
                return inbox->page().total == total - 1 &&
                       std::none_of(now.begin(), now.end(), [&](const auto& item) { return item.uuid == uuid; });
            },
            15s));
        shot("11_inbox_dismissed");
    }

    // In-app delivery as the settings page shows it.
    static std::optional<bool> inAppEnabled(NotificationSettingsPage* page) {
        // An empty result means that the state is not known yet: no settings, a load in progress
        // or no IN_APP channel. Comparing it with true or false gives false in that case, so the
        // waits below do not take "not known" for "off".
        if (!page->settings() || page->isLoading()) return std::nullopt;
        for (const auto& channel : page->settings()->channels) {
            if (channel.channel == QLatin1String("IN_APP")) return channel.enabled;
        }
        return std::nullopt;
    }

    // In-app delivery must be on at the start. Going off first and then on leaves it as it was
    // found, which the next language's pass relies on.
    void switchInAppOffAndOn(NotificationCenterPage* inbox) {
        auto* open = inbox->findChild<QAbstractButton*>(QStringLiteral("btn_notifications_settings"));
        ASSERT_NE(open, nullptr);
        open->click();
        auto* page = waitFor<NotificationSettingsPage>("notification_settings_page", 20s);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(waitUntil([&] { return inAppEnabled(page) == true && page->channelCard(QStringLiteral("IN_APP")); }, 20s));
        shot("12_settings");
        for (const bool on : {false, true}) {
            // The switch is looked up again in each round, so the second click does not depend on
            // the card surviving the first save.
            auto* toggle = page->channelCard(QStringLiteral("IN_APP"))->channelRow()->toggle();
            clickMiddleOf(toggle);
            // saving() must be empty too, so that switching on again does not begin while
            // switching off is still being saved.
            ASSERT_TRUE(waitUntil([&] { return inAppEnabled(page) == on && page->saving().isEmpty(); }, 15s)) << on;
            if (!on) shot("13_settings_in_app_off");
        }
        shot("14_settings_in_app_on");
    }

    // Starts and ends at home, with the task released and in-app delivery on, so it can run again
    // in the next language. The read mark and the dismissal are not undone: each pass needs an
    // unread notification of its own to dismiss, and one leading to My Work among the panel's
    // tiles.
    void walk(const char* code) {
        language = QString::fromLatin1(code);
        NotificationPanel* panel = openThePanel();
        ASSERT_NE(panel, nullptr) << "the home bell opens its panel";
        expectTheCardInTheTopEndCorner(panel);
        shot("01_panel");
        MyWorkPage* myWork = openMyWorkFromThePanel(panel);
        ASSERT_NE(myWork, nullptr) << "the panel's notification opens My Work";
        shot("02_my_work_from_panel");
        claimANativeTask(myWork);
        // A failed ASSERT in a helper returns from that helper only. Without this check the walk
        // would go on with an empty or stale claimedTask.
        if (HasFatalFailure()) return;
        openTheClaimedTask(myWork);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(showView(myWork, "kanban", "my_work_kanban"));
        shot("05_my_work_kanban");
        ASSERT_TRUE(showView(myWork, "calendar", "my_work_calendar"));
        shot("06_my_work_calendar");
        // The panel opened My Work over home: going back shows home again.
        sendBack();
        ASSERT_NE(waitFor("NuvraHomeLauncherScreen"), nullptr);

        // The pointer is replaced here: from now on it means the page opened from the home card,
        // not the one left by going back.
        myWork = openMyWorkFromHome();
        ASSERT_NE(myWork, nullptr) << "the home card opens My Work";
        // Needed for the release below, which finds its button on a card.
        ASSERT_TRUE(showView(myWork, "cards", "my_work_cards"));
        const auto& items = myWork->controller()->pageModel().items;
        const auto claimed =
            std::find_if(items.begin(), items.end(), [&](const nuvra::WorkItemModel& item) { return item.id == claimedTask; });
        ASSERT_NE(claimed, items.end());
        EXPECT_EQ(claimed->status, QStringLiteral("IN_PROGRESS")) << "the claim holds on the page opened again";
        shot("07_my_work_from_home");
        releaseTheClaimedTask(myWork);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(backHome());

        panel = openThePanel();
        ASSERT_NE(panel, nullptr);
        expectTheOpenedNotificationRead(panel);
        shot("08_panel_again");
        NotificationCenterPage* inbox = openInboxFrom(panel);
        ASSERT_NE(inbox, nullptr) << "the panel's \"View all\" opens the inbox";
        shot("09_inbox");
        showUnreadAndDismissOne(inbox);
        if (HasFatalFailure()) return;
        switchInAppOffAndOn(inbox);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(backHome());
    }

    // Starts the screenshot names, as in "ar_01_panel", so the second pass does not overwrite the
    // first one's pictures.
    QString language;
    QString claimedTask;
    QString openedNotification;
    // Holds the navigation tasks that were started without being awaited, until the fixture goes.
    std::vector<QCoro::Task<>> running;
};

// Both languages run in one session, one after the other. The layout direction is awaited before
// each walk, because the corner check reads it to decide on which side the card must stand.
TEST_F(NotificationsRoad, MyWorkFromTheBellAndHomeThenTheInboxAndItsSettings) {
    startClient();
    signInAs(QString::fromLatin1(kDemoEmail));
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(chooseLanguage("ar"));
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }, 10s));
    walk("ar");
    // The second pass relies on what the first one puts back, so it does not start after a fatal
    // failure.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(chooseLanguage("en"));
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::layoutDirection() == Qt::LeftToRight; }, 10s));
    walk("en");
}

}  // namespace
