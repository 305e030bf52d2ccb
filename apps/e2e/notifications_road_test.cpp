// My Work and the notification center through the compiled application against
// the stand-in back end: the administrator opens My Work from its home card,
// claims a native task, opens its page by route and looks at the kanban board
// and the calendar; then
// the inbox at "/notifications" (unread only, one dismissed) and its delivery
// settings, where in-app delivery is switched off and on again. The road runs
// in Arabic, then in English.

#include "apps/common/scaffold/page_host.h"
#include "apps/e2e/road_fixture.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/notifications/ui/notification_center_page.h"
#include "platform/notifications/ui/notification_channel_card.h"
#include "platform/notifications/ui/notification_settings_page.h"
#include "platform/notifications/ui/notification_switch_row.h"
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
using nuvra::NotificationSettingsPage;

// The administrator's "My Work" card in the Central Laboratory.
constexpr char kMyWorkCard[] = "btnOpenApp:6f1c2a10-0000-4000-8000-000000008101";

class NotificationsRoad : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        useArtifacts("notifications/e2e");
    }

    // Screenshots carry the language, so both passes keep theirs.
    void shot(const char* step) { screenshot((language + u'_' + QString::fromLatin1(step)).toLatin1().constData()); }

    static bool settled(MyWorkPage* page) {
        return page->controller()->hasLoaded() && !page->controller()->isLoading() && !page->isBusy();
    }

    MyWorkPage* openMyWorkFromHome() {
        auto* card = waitFor<QAbstractButton>(kMyWorkCard);
        if (card == nullptr) return nullptr;
        card->click();
        auto* page = waitFor<MyWorkPage>("myWorkPage", 30s);
        if (page == nullptr || !waitUntil([&] { return settled(page); }, 30s)) return nullptr;
        return page;
    }

    // Switches the page's view as a person would, with its view selector.
    bool showView(MyWorkPage* page, const char* mode, const char* shownKey) {
        auto* button = page->findChild<QAbstractButton*>(QStringLiteral("view_mode_") + QString::fromLatin1(mode));
        if (button == nullptr) return false;
        button->click();
        return waitUntil([&] { return settled(page) && page->resultView()->shownKey() == QLatin1String(shownKey); }, 20s);
    }

    // Claims the first native task that can be claimed, from its card.
    void claimANativeTask(MyWorkPage* page) {
        ASSERT_TRUE(showView(page, "cards", "my_work_cards"));
        const auto& items = page->controller()->pageModel().items;
        const auto claimable = std::find_if(items.begin(), items.end(), [](const nuvra::WorkItemModel& item) {
            return item.isNativeTask() && item.hasAction(QStringLiteral("CLAIM"));
        });
        ASSERT_NE(claimable, items.end()) << "the demo holds a native task to claim";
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
                if (!settled(page)) return false;
                for (const auto& item : page->controller()->pageModel().items) {
                    if (item.id == id) return item.status == QLatin1String("IN_PROGRESS");
                }
                return false;
            },
            20s))
            << "after the reload the task is in progress";
        shot("02_my_work_claimed");
        claimedTask = id;
    }

    // The claimed task's own page over My Work, by its route, then back.
    void openTheClaimedTask(MyWorkPage* myWork) {
        auto opening = nuvra::PlatformRoutingService::navigateTo(root(), QStringLiteral("/my-work/tasks/") + claimedTask);
        running.push_back(std::move(opening));
        auto* page = waitFor<nuvra::TaskDetailPage>("task_detail_page", 20s);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(
            waitUntil([&] { return page->task().has_value() && page->task()->uuid == claimedTask && !page->isLoading(); }, 20s));
        EXPECT_EQ(page->task()->status, QStringLiteral("IN_PROGRESS"));
        shot("03_task_page");
        nuvra::PageHost::closePage(page);
        ASSERT_TRUE(waitUntil([&] { return myWork->isVisible(); }, 10s));
    }

    // Puts the demo task back for the next language, from its card.
    void releaseTheClaimedTask(MyWorkPage* page) {
        nuvra::MyWorkItemCard* card = page->resultView()->cards()->cardFor(claimedTask);
        ASSERT_NE(card, nullptr);
        auto* release = card->findChild<QPushButton*>(QStringLiteral("btn_release_") + claimedTask);
        ASSERT_NE(release, nullptr);
        release->click();
        ASSERT_TRUE(waitUntil(
            [&] {
                if (!settled(page)) return false;
                for (const auto& item : page->controller()->pageModel().items) {
                    if (item.id == claimedTask) return item.hasAction(QStringLiteral("CLAIM"));
                }
                return false;
            },
            20s));
    }

    NotificationCenterPage* openInbox() {
        auto opening = nuvra::PlatformRoutingService::navigateTo(root(), QStringLiteral("/notifications"));
        running.push_back(std::move(opening));
        auto* page = waitFor<NotificationCenterPage>("notification_center_page", 20s);
        if (page == nullptr || !waitUntil([&] { return !page->isLoading() && !page->page().items.empty(); }, 20s)) return nullptr;
        return page;
    }

    void showUnreadAndDismissOne(NotificationCenterPage* inbox) {
        QTest::mouseClick(inbox->modeSelector()->segment(1), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return inbox->unreadOnly() && !inbox->isLoading(); }, 15s));
        const auto& items = inbox->page().items;
        ASSERT_FALSE(items.empty());
        EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](const auto& item) { return item.isRead; }));
        shot("06_inbox_unread");
        const QString uuid = items.front().uuid;
        const int total = inbox->page().total;
        auto* dismiss = inbox->findChild<QAbstractButton*>(QStringLiteral("btn_dismiss_") + uuid);
        ASSERT_NE(dismiss, nullptr);
        dismiss->click();
        ASSERT_TRUE(waitUntil(
            [&] {
                if (inbox->isLoading()) return false;
                const auto& now = inbox->page().items;
                return inbox->page().total == total - 1 &&
                       std::none_of(now.begin(), now.end(), [&](const auto& item) { return item.uuid == uuid; });
            },
            15s));
        shot("07_inbox_dismissed");
    }

    // In-app delivery as the settings page shows it.
    static std::optional<bool> inAppEnabled(NotificationSettingsPage* page) {
        if (!page->settings() || page->isLoading()) return std::nullopt;
        for (const auto& channel : page->settings()->channels) {
            if (channel.channel == QLatin1String("IN_APP")) return channel.enabled;
        }
        return std::nullopt;
    }

    void switchInAppOffAndOn(NotificationCenterPage* inbox) {
        auto* open = inbox->findChild<QAbstractButton*>(QStringLiteral("btn_notifications_settings"));
        ASSERT_NE(open, nullptr);
        open->click();
        auto* page = waitFor<NotificationSettingsPage>("notification_settings_page", 20s);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(waitUntil([&] { return inAppEnabled(page) == true && page->channelCard(QStringLiteral("IN_APP")); }, 20s));
        shot("08_settings");
        for (const bool on : {false, true}) {
            auto* toggle = page->channelCard(QStringLiteral("IN_APP"))->channelRow()->toggle();
            clickMiddleOf(toggle);
            ASSERT_TRUE(waitUntil([&] { return inAppEnabled(page) == on && page->saving().isEmpty(); }, 15s)) << on;
            if (!on) shot("09_settings_in_app_off");
        }
        shot("10_settings_in_app_on");
    }

    void walk(const char* code) {
        language = QString::fromLatin1(code);
        MyWorkPage* myWork = openMyWorkFromHome();
        ASSERT_NE(myWork, nullptr) << "the home card opens My Work";
        shot("01_my_work");
        claimANativeTask(myWork);
        if (HasFatalFailure()) return;
        openTheClaimedTask(myWork);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(showView(myWork, "kanban", "my_work_kanban"));
        shot("04_my_work_kanban");
        ASSERT_TRUE(showView(myWork, "calendar", "my_work_calendar"));
        shot("05_my_work_calendar");
        ASSERT_TRUE(showView(myWork, "cards", "my_work_cards"));
        releaseTheClaimedTask(myWork);
        if (HasFatalFailure()) return;

        NotificationCenterPage* inbox = openInbox();
        ASSERT_NE(inbox, nullptr);
        showUnreadAndDismissOne(inbox);
        if (HasFatalFailure()) return;
        switchInAppOffAndOn(inbox);
        if (HasFatalFailure()) return;
        nuvra::returnToQuillonHome();
        ASSERT_NE(waitFor("NuvraHomeLauncherScreen"), nullptr);
    }

    QString language;
    QString claimedTask;
    std::vector<QCoro::Task<>> running;
};

TEST_F(NotificationsRoad, MyWorkFromHomeThenTheInboxAndItsSettings) {
    startClient();
    signInAs(QString::fromLatin1(kDemoEmail));
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(chooseLanguage("ar"));
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }, 10s));
    walk("ar");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(chooseLanguage("en"));
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::layoutDirection() == Qt::LeftToRight; }, 10s));
    walk("en");
}

}  // namespace
