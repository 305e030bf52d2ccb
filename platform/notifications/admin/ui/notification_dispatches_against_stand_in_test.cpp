// The administration page against the stand-in run as its own process: its
// dispatch worker moves what the demo left queued, a retried dispatch goes
// through its states again, and a held queue shows the console's lag warning.
// Every step is read back from the stand-in.

#include "platform/localization/platform_localization_engine.h"
#include "platform/notifications/admin/notification_administration_service.h"
#include "platform/notifications/admin/ui/notification_admin_tab_strip.h"
#include "platform/notifications/admin/ui/notification_administration_page.h"
#include "platform/notifications/notification_screen_test_support.h"
#include "platform/notifications/notification_test_support.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/stand_in_process_fixture.h"
#include "testing/ui_language.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::dispatches_journey {
namespace {

namespace world = nuvra::testing::demo_ids;

// The demo's queued e-mail, processing push and failed e-mail dispatches.
const QString kQueued = QStringLiteral("6f1c2a10-0000-4000-8000-000000002130");
const QString kProcessing = QStringLiteral("6f1c2a10-0000-4000-8000-000000002131");
// Already failed in the demo, so the first wait of the retry test leaves it out and the retry
// starts from it.
const QString kFailed = QStringLiteral("6f1c2a10-0000-4000-8000-000000002135");

class DispatchesAgainstStandIn : public testing::StandInProcessFixture {
protected:
    explicit DispatchesAgainstStandIn(QStringList arguments = {})
        : StandInProcessFixture("Dispatches", world::emails::administrator, std::move(arguments)) {}

    // Needs standIn.origin() and token to be set already. The context and the session's token must
    // be in place before openPage, because the page's requests depend on them.
    void onStarted() override {
        testing::useUiLanguage(QStringLiteral("en"));
        notifications_test::setContext(world::tenant.toUtf8().constData(), world::organization.toUtf8().constData());
        session->token = token;
        // Only the port of the origin is used, so the origin must name one: QUrl::port() gives -1
        // for a URL without a port.
        raw = std::make_unique<sandbox::testsupport::HttpClient>(quint16(QUrl(standIn.origin()).port()));
        raw->setHeader("Authorization", "Bearer " + token.toUtf8());
        raw->setHeader("X-Tenant-Id", world::tenant.toUtf8());
    }

    // The context, the language and the layout direction belong to the whole process, so they are
    // put back here or they would leak into the next test.
    void TearDown() override {
        notifications_test::setContext(nullptr, nullptr);
        PlatformLocalizationEngine::resetForTesting();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    std::unique_ptr<NotificationAdministrationPage> openPage() {
        return notifications_test::showSettled(
            std::make_unique<NotificationAdministrationPage>(std::make_shared<NotificationAdministrationService>(
                notifications_test::clientOn(QUrl(standIn.origin()), session))),
            {1000, 760});
    }

    // Reloads the page until `done` holds of what it shows (a few seconds at most).
    static bool reloadUntil(NotificationAdministrationPage& page,
                            const std::function<bool(const NotificationAdministrationSnapshot&)>& done) {
        // Each round loads, lets the screen settle and only then judges. A round that ends with an
        // error message counts as not done, so an old snapshot left on the page cannot satisfy
        // `done`.
        return testing::waitUntil(
            [&] {
                page.load();
                notifications_test::settleScreen(page);
                return !page.errorMessage() && done(page.snapshot());
            },
            std::chrono::seconds(10));
    }

    // A uuid missing from the snapshot gives a null string, which equals no status name, so a wait
    // on "FAILED" goes on instead of passing.
    static QString statusOf(const NotificationAdministrationSnapshot& snapshot, const QString& uuid) {
        for (const NotificationDispatchItem& d : snapshot.dispatches) {
            if (d.uuid == uuid) return d.status;
        }
        return {};
    }

    // The dispatch as the stand-in stores it, with the keys the console does not keep.
    Json stored(const QString& uuid) {
        // Asks for the plain list without paging and searches it by uuid. A dispatch that is not
        // in that answer comes back as a null Json.
        const Json listed = raw->get(QStringLiteral("/api/v1/notifications/dispatches/")).json();
        for (const Json& d : listed["data"]["results"]) {
            if (d.value("uuid", "") == uuid.toStdString()) return d;
        }
        return Json();
    }

    static void save(NotificationAdministrationPage& page, NotificationAdministrationPage::Tab tab, const QString& name) {
        page.tabs()->select(tab);
        // Gives the newly selected tab time to paint before the picture is taken.
        QTest::qWait(150);
        EXPECT_FALSE(testing::saveScreenshot(&page, QStringLiteral("notifications/admin"), name).isNull());
    }

    std::shared_ptr<testing::FakeSession> session = std::make_shared<testing::FakeSession>(SystemClock::instance());
    // Null until onStarted, which is where the port becomes known.
    std::unique_ptr<sandbox::testsupport::HttpClient> raw;
};

class HeldDispatchesAgainstStandIn : public DispatchesAgainstStandIn {
protected:
    // With this flag the dispatch worker leaves the queue alone; the test below confirms it by
    // finding the same dispatch still QUEUED after a wait.
    HeldDispatchesAgainstStandIn() : DispatchesAgainstStandIn({QStringLiteral("--hold-dispatches")}) {}
};

TEST_F(DispatchesAgainstStandIn, QueuedDispatchesMoveAndARetriedOneGoesThroughAgain) {
    auto page = openPage();
    ASSERT_FALSE(page->errorMessage().has_value());

    // The demo's pending dispatches are worked: no channel but in-app has a provider here.
    ASSERT_TRUE(reloadUntil(*page,
                            [](const NotificationAdministrationSnapshot& s) {
                                // Every pending dispatch worked, not only the two followed here.
                                return statusOf(s, kQueued) == u"FAILED" && statusOf(s, kProcessing) == u"FAILED" &&
                                       s.operations.queued == 0 && s.operations.processing == 0;
                            }))
        << statusOf(page->snapshot(), kQueued).toStdString() << " " << statusOf(page->snapshot(), kProcessing).toStdString();
    // The page still holds the snapshot that ended the wait, so these checks read the same load
    // and not a later one.
    EXPECT_EQ(page->snapshot().operations.queued, 0);
    EXPECT_EQ(page->snapshot().operations.processing, 0);
    EXPECT_EQ(page->snapshot().operations.outboxPending, 0);
    EXPECT_TRUE(page->snapshot().operations.isPipelineHealthy);
    // The alert must be absent from the widget tree and not merely hidden, since findChild would
    // return a hidden widget too.
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("pipeline_alert")), nullptr);
    const Json worked = stored(kQueued);
    EXPECT_EQ(worked.value("failure_code", ""), "PROVIDER_UNAVAILABLE") << worked.dump();
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(worked.value("delivery_attempts", Json::array()).size(), 1u) << worked.dump();
    EXPECT_EQ(worked["delivery_attempts"][0].value("status", ""), "FAILED");

    // The default of -1 keeps a missing key from passing: if retry_count were absent both times,
    // the later check would compare -1 with 0 and fail.
    const qint64 retriesBefore = stored(kFailed).value("retry_count", qint64(-1));
    page->tabs()->select(NotificationAdministrationPage::dispatchesTab);
    QWidget* card = page->findChild<QWidget*>(QStringLiteral("dispatch_card_") + kFailed);
    ASSERT_NE(card, nullptr);
    // The button's name carries no uuid, so it is sought inside the card, whose name does. A
    // search from the page could find another dispatch's button.
    auto* retry = card->findChild<QAbstractButton*>(QStringLiteral("btn_retry_dispatch"));
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isBusy() && !page->isLoading(); }));
    EXPECT_EQ(stored(kFailed).value("retry_count", qint64(-1)), retriesBefore + 1);

    // The worker takes the retried dispatch again and records the new attempt.
    ASSERT_TRUE(reloadUntil(*page, [](const NotificationAdministrationSnapshot& s) { return statusOf(s, kFailed) == u"FAILED"; }))
        << statusOf(page->snapshot(), kFailed).toStdString();
    const Json retried = stored(kFailed);
    EXPECT_EQ(retried.value("failure_code", ""), "PROVIDER_UNAVAILABLE") << retried.dump();
    EXPECT_EQ(retried.value("delivery_attempts", Json::array()).size(), 1u) << retried.dump();
    // A missing handled_at reads as an empty string and fails here too.
    EXPECT_FALSE(retried.value("handled_at", "").empty());
    save(*page, NotificationAdministrationPage::dispatchesTab, QStringLiteral("stand_in_process_dispatches_worked_en"));
}

TEST_F(HeldDispatchesAgainstStandIn, AQueueThatWaitsShowsTheLagWarning) {
    auto page = openPage();
    ASSERT_FALSE(page->errorMessage().has_value());
    // Bound as a reference, so it may show new numbers after the later load. The age to compare is
    // therefore copied into ageBefore first.
    const NotificationOperationsSnapshot& operations = page->snapshot().operations;
    EXPECT_FALSE(operations.isPipelineHealthy);
    // A lower bound, 7 * 60 = 420, because the seconds that pass before the page loads add to the
    // age.
    EXPECT_GE(operations.oldestPendingAgeSeconds, 420) << "the demo's queued dispatch has waited seven minutes";
    EXPECT_EQ(operations.outboxPending, operations.queued + operations.processing);
    EXPECT_GT(operations.outboxPending, 0);
    QWidget* alert = page->findChild<QWidget*>(QStringLiteral("pipeline_alert"));
    ASSERT_NE(alert, nullptr);
    // The texts of all labels are joined, so the check does not depend on which label carries the
    // age.
    QStringList texts;
    for (const QLabel* label : alert->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.join(QLatin1Char(' ')).contains(QString::number(operations.oldestPendingAgeSeconds)))
        << texts.join(QLatin1Char('|')).toStdString();
    save(*page, NotificationAdministrationPage::overviewTab, QStringLiteral("stand_in_process_lag_warning_en"));

    // Held means held: a second later the queue still waits, and longer.
    const qint64 ageBefore = operations.oldestPendingAgeSeconds;
    // Longer than one second, so an age in whole seconds must rise: a wait of 420.0 seconds
    // becomes 421.5 and shows as 421 at least.
    QTest::qWait(1500);
    page->load();
    notifications_test::settleScreen(*page);
    EXPECT_EQ(statusOf(page->snapshot(), kQueued), QStringLiteral("QUEUED"));
    EXPECT_GT(page->snapshot().operations.oldestPendingAgeSeconds, ageBefore);
}

}  // namespace
}  // namespace nuvra::dispatches_journey
