// The inbox and the settings page on the stand-in's demo inbox, in Arabic and
// English, saved as artifacts.

#include "platform/notifications/ui/notification_center_page.h"
#include "platform/notifications/ui/notification_settings_page.h"

#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/notifications/notification_center_service.h"
#include "platform/notifications/ui/notification_card.h"
#include "platform/notifications/ui/notification_card_list.h"
#include "platform/notifications/ui/notification_channel_card.h"
#include "platform/notifications/ui/notification_screenshot_test_support.h"
#include "platform/notifications/ui/notification_switch_row.h"
#include "testing/backend/test_backend.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

namespace nuvra {
namespace {

using testing::waitUntil;

// Both tests check the state of a page before saving its picture, so a wrong screen fails the test
// and does not merely produce an odd image.
class NotificationScreenshots : public notifications_test::StandInScreenshotTest {
protected:
    // Builds a page on the given base URL with the manual clock and returns it once settled.
    // Passing another URL is how the error state is reached.
    std::unique_ptr<NotificationCenterPage> inbox(const QUrl& base) {
        NotificationCenterPageOptions options;
        options.apiClient = notifications_test::clientOn(base, session);
        options.clock = &clock;
        return notifications_test::showSettled(std::make_unique<NotificationCenterPage>(std::move(options)), {1100, 1250});
    }

    static void save(QWidget* screen, const QString& name) {
        // Let the segment fades end.
        QTest::qWait(300);
        // A null image means nothing usable was saved; the name tells which picture failed.
        const QImage image = testing::saveScreenshot(screen, notifications_test::kScreenshotArea, name);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }
};

// Takes four pictures per language: all items, unread only, an empty search and a failed load. The
// first three come from the same page, so each step builds on the filter set before it.
TEST_F(NotificationScreenshots, InboxStatesInArabicAndEnglish) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useInterface(language);
        auto page = inbox(origin);
        // Arabic must mirror the whole page, not only translate its texts.
        EXPECT_EQ(page->layoutDirection(), language == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
        // The demo inbox holds 45 items, of which the first page shows 20. These are assertions
        // because front() below needs a filled list.
        ASSERT_EQ(page->page().total, 45);
        ASSERT_EQ(page->list()->cards().size(), 20u);
        // The stand-in sends the texts of the interface's language.
        const QString firstTitle = page->list()->cards().front()->item().title;
        EXPECT_EQ(firstTitle.startsWith(QString::fromUtf8("تحديث")), language == "ar") << firstTitle.toStdString();
        save(page.get(), QStringLiteral("inbox_items_") + language);

        QTest::mouseClick(page->modeSelector()->segment(1), Qt::LeftButton);
        settle(*page);
        // Without this check the loop below would pass on an empty list.
        ASSERT_FALSE(page->list()->cards().empty());
        for (NotificationCard* card : page->list()->cards()) EXPECT_FALSE(card->item().isRead);
        save(page.get(), QStringLiteral("inbox_unread_") + language);

        page->searchChanged(QStringLiteral("no such notification"));
        // The search waits on the manual clock, so advancing it by the full debounce time starts
        // the query without a real delay.
        clock.advance(NotificationCenterPage::kSearchDebounce);
        settle(*page);
        EXPECT_EQ(page->body()->currentWidget(), page->emptyState());
        save(page.get(), QStringLiteral("inbox_empty_") + language);

        // Nothing listens on this port, so the request fails to connect and the page has to show
        // its error state.
        auto failing = inbox(testing::TestBackend::closedPortUrl());
        EXPECT_EQ(failing->body()->currentWidget(), failing->errorState());
        save(failing.get(), QStringLiteral("inbox_error_") + language);
    }
}

TEST_F(NotificationScreenshots, SettingsInArabicAndEnglish) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useInterface(language);
        NotificationSettingsPageOptions options;
        // Handing in a service makes the page talk to the sandbox server; otherwise it would build
        // its own.
        options.service = std::make_shared<NotificationCenterService>(
            NotificationCenterService::Options{notifications_test::clientOn(origin, session), std::nullopt});
        NotificationSettingsPage page(std::move(options));
        page.resize(760, 900);
        // The show event starts the load, so there is nothing to wait for before this call.
        page.show();
        ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }));
        ASSERT_FALSE(page.hasFailed());
        NotificationChannelCard* inApp = page.channelCard(QStringLiteral("IN_APP"));
        NotificationChannelCard* push = page.channelCard(QStringLiteral("PUSH"));
        // channelCard() returns null for a hidden card, so this also proves that both channels are
        // on display.
        ASSERT_TRUE(inApp && push);
        // The page builds cards only for IN_APP and PUSH, so any other code gives null.
        EXPECT_EQ(page.channelCard(QStringLiteral("EMAIL")), nullptr);
        // In the demo data the push channel is shown but cannot be switched.
        EXPECT_FALSE(push->channelRow()->toggle()->isEnabled());
        ASSERT_FALSE(inApp->eventRows().empty());
        // A mandatory event is locked in the on position: the switch is checked but disabled.
        NotificationSwitchRow* mandatory = inApp->eventRow(QStringLiteral("security.alert"));
        ASSERT_NE(mandatory, nullptr);
        EXPECT_FALSE(mandatory->toggle()->isEnabled());
        EXPECT_TRUE(mandatory->toggle()->isChecked());
        save(&page, QStringLiteral("settings_") + language);
    }
}

}  // namespace
}  // namespace nuvra
