/*
 * Tests the bell widget and its polling service against a scripted back end and a clock moved by
 * hand. Two fixtures build on the same base: Bell drives the whole widget, Poller the service
 * alone. A typical case sets what the back end will answer, moves the clock by one interval, waits
 * until the request is made and its answer handled, and only then checks. Request totals run from
 * the start of a test, so the helpers take or compute totals, not increments.
 */
#include "platform/notifications/ui/notification_bell_button.h"

#include "core/config/nuvra_app_config.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/notifications/ui/notification_bell_test_support.h"
#include "platform/notifications/ui/notification_realtime_service.h"

#include <QTest>

namespace nuvra {
namespace {

using testing::waitUntil;

class Bell : public notifications_test::BellTest {
protected:
    // Returns once the first poll has been handled, so a test that cares about the first count
    // sets it before calling this. Showing the window has to come before settle, because the first
    // show starts the polling.
    NotificationBellButton* makeBell(std::function<void()> onViewAll = {}) {
        NotificationBellButtonParams params;
        params.center = center();
        params.pollInterval = NotificationBellButton::kPollInterval;
        params.onViewAll = std::move(onViewAll);
        params.clock = &clock;
        auto* bell = new NotificationBellButton(std::move(params), window.get());
        bell->move(900, 4);
        window->show();
        settle(bell, 1);
        return bell;
    }

    // Waits until `polls` unread-count requests have been answered in all.
    void settle(NotificationBellButton* bell, int polls) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(backend.waitForRequestsTo("GET", kUnreadCount, polls));
        // A request seen by the back end is not yet an answer read by the bell. Without this wait
        // the checks could still find the old count.
        ASSERT_TRUE(waitUntil([&] { return bell->realtime()->ticksInFlight() == 0; }));
        QCoreApplication::processEvents();
    }

    // The answer is set before the clock moves, since the advance sends the request. With 1 call
    // made so far, settle waits for a total of 2.
    void poll(NotificationBellButton* bell, int serverCount) {
        count = serverCount;
        const int before = calls("GET", kUnreadCount);
        clock.advance(NotificationBellButton::kPollInterval);
        settle(bell, before + 1);
    }

    QString badge(NotificationBellButton* bell) const {
        // A hidden badge gets a word of its own, which keeps it apart from a visible badge with an
        // empty text.
        if (!bell->badge()->isVisible()) return QStringLiteral("none");
        return bell->badge()->accessibleName();
    }

    // The announcement on screen, after any in flight has arrived.
    std::optional<QString> toastAfter(int inboxCallsBefore) {
        // No new inbox request means no announcement was begun, so this returns at once. A test
        // that expects a toast has to wait for the request first.
        if (calls("GET", kInbox) == inboxCallsBefore) return std::nullopt;
        // An ASSERT cannot stand in a function that returns a value, hence EXPECT here and the
        // separate null check below.
        EXPECT_TRUE(waitUntil([&] { return toasts->current() != nullptr; }));
        if (!toasts->current()) return std::nullopt;
        return toasts->current()->message();
    }
};

TEST_F(Bell, BadgeShowsTheCountUpTo99) {
    struct Row {
        int count;
        QString shown;
    };
    // The closing 0 checks that a badge once shown is hidden again.
    const std::vector<Row> rows = {{0, "none"}, {5, "5"}, {99, "99"}, {100, "99+"}, {250, "99+"}, {0, "none"}};
    NotificationBellButton* bell = makeBell();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        poll(bell, row.count);
        EXPECT_EQ(bell->displayedCount(), row.count);
        EXPECT_EQ(badge(bell), row.shown);
        EXPECT_EQ(NotificationBellButton::badgeText(row.count), row.shown == "none" ? QString() : row.shown);
    }
    const design::ControlTheme theme = design::controlThemeFor(bell);
    poll(bell, 3);
    const QImage drawn = bell->badge()->grab().toImage();
    // Sampled near the middle of the top edge, because the rounded corners are left unpainted.
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, 2).rgb(), theme.error.rgb());
    EXPECT_GE(bell->badge()->width(), 18);
    EXPECT_GE(bell->badge()->height(), 18);
    EXPECT_EQ(bell->button()->iconParams().tooltip, "Open notifications");
}

TEST_F(Bell, OnlyRisesAnnounceAndEachRiseOnce) {
    newest = Json::array({notifications_test::notice("n-9", "Task assigned", "Review the sample report")});
    struct Row {
        int count;
        bool toasts;
    };
    // The first count never announces; a fall or the same count neither.
    const std::vector<Row> rows = {{3, false}, {4, true}, {2, false}, {3, true}, {3, false}, {40, true}};
    // The first row is the count makeBell receives, so the loop starts at the second.
    count = rows.front().count;
    NotificationBellButton* bell = makeBell();
    EXPECT_EQ(badge(bell), "3");
    EXPECT_EQ(calls("GET", kInbox), 0);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].count);
        // Clears the toast of the row before, which toastAfter could otherwise take for a new one.
        toasts->hideCurrent();
        const int before = calls("GET", kInbox);
        poll(bell, rows[i].count);
        // Only a rise has a request to wait for. The other rows rely on the inbox total staying as
        // it was.
        if (rows[i].toasts) {
            ASSERT_TRUE(backend.waitForRequestsTo("GET", kInbox, before + 1));
        }
        QCoreApplication::processEvents();
        const std::optional<QString> toast = toastAfter(before);
        EXPECT_EQ(toast.has_value(), rows[i].toasts);
        if (rows[i].toasts) {
            EXPECT_EQ(toast.value_or(QString()), "Task assigned: Review the sample report");
        }
        EXPECT_EQ(badge(bell), QString::number(rows[i].count));
    }
    // The announcement asks for the newest unread notification only.
    const testing::RecordedRequest asked = backend.requestsTo("GET", kInbox).back();
    EXPECT_EQ(asked.queryValue("unread"), "true");
    // announceNew sets no page itself, so this pins the page that the request carries without it.
    EXPECT_EQ(asked.queryValue("page"), "1");
    EXPECT_EQ(asked.queryValue("page_size"), "1");
}

TEST_F(Bell, AnnouncementTextsAndTheirFallback) {
    struct Row {
        const char* name;
        Json newest;
        bool fail;
        QString message;
    };
    const std::vector<Row> rows = {
        {"title and body", Json::array({notifications_test::notice("a", "Title", "Body")}), false, "Title: Body"},
        {"title alone", Json::array({notifications_test::notice("a", "Title", "")}), false, "Title"},
        {"neither", Json::array({notifications_test::notice("a", "", "")}), false, ""},
        {"nothing unread", Json::array(), false, "New notification"},
        {"request failed", Json::array(), true, "New notification"},
    };
    NotificationBellButton* bell = makeBell();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        toasts->hideCurrent();
        newest = row.newest;
        failInbox = row.fail;
        const int before = calls("GET", kInbox);
        // poll stores its argument in count, so every row stands one above the last and counts as
        // a rise.
        poll(bell, count + 1);
        ASSERT_TRUE(backend.waitForRequestsTo("GET", kInbox, before + 1));
        const std::optional<QString> toast = toastAfter(before);
        // Holds for the row with neither title nor body too: its toast appears with an empty
        // message, because the fallback text is kept only when no item came back.
        ASSERT_TRUE(toast.has_value());
        EXPECT_EQ(*toast, row.message);
        EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::info);
        // A width of 2000 leaves room for these short texts on one line, and an empty message has
        // no line at all.
        EXPECT_EQ(toasts->current()->messageLabel()->shownLines(2000).size(), row.message.isEmpty() ? 0u : 1u);
    }
    // Long texts stop at two lines.
    toasts->hideCurrent();
    failInbox = false;
    // 200 times five characters makes 1000, far more than two lines can hold at the width of 300
    // used below.
    newest = Json::array({notifications_test::notice("a", "Title", QStringLiteral("word ").repeated(200))});
    const int before = calls("GET", kInbox);
    poll(bell, count + 1);
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kInbox, before + 1));
    ASSERT_TRUE(toastAfter(before).has_value());
    EXPECT_EQ(toasts->current()->messageLabel()->shownLines(300).size(), 2u);
}

TEST_F(Bell, ToastLastsFiveSecondsAndItsActionOpensThePanel) {
    NotificationBellButton* bell = makeBell();
    poll(bell, 2);
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kInbox, 1));
    ASSERT_TRUE(waitUntil([&] { return toasts->current() != nullptr; }));
    // 4900 ms is just short of kToastDuration, and the next 100 ms complete the five seconds. Both
    // steps stay well inside the poll interval, so no new count interferes.
    clock.advance(std::chrono::milliseconds(4900));
    ASSERT_NE(toasts->current(), nullptr);
    clock.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(toasts->current(), nullptr);

    poll(bell, 3);
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kInbox, 2));
    ASSERT_TRUE(waitUntil([&] { return toasts->current() != nullptr; }));
    auto* action = toasts->current()->findChild<design::NuvraButton*>(QStringLiteral("notification_toast_open"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->params().label, "Open notifications");
    QTest::mouseClick(action, Qt::LeftButton);
    // Checked straight after the click, since the action hides the toast before it opens the
    // panel.
    EXPECT_EQ(toasts->current(), nullptr);
    ASSERT_NE(settledPanel(), nullptr);
    EXPECT_TRUE(bell->isPanelOpen());
}

TEST_F(Bell, ClosingThePanelFetchesTheCountAtOnce) {
    count = 5;
    NotificationBellButton* bell = makeBell();
    EXPECT_EQ(badge(bell), "5");
    QTest::mouseClick(bell->button(), Qt::LeftButton);
    ASSERT_NE(settledPanel(), nullptr);
    EXPECT_EQ(calls("GET", kSummary), 1);
    // A second press while it is open opens nothing more.
    bell->open();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->findChildren<NotificationPanelOverlay*>().size(), 1);

    // The person read two in the panel.
    count = 3;
    QTest::keyClick(overlay(), Qt::Key_Escape);
    // The clock has not moved since the first poll, so the second request can only come from
    // closing the panel.
    settle(bell, 2);
    EXPECT_FALSE(bell->isPanelOpen());
    EXPECT_EQ(badge(bell), "3");
    // The forced count passes on an unchanged count too, without a toast.
    QTest::mouseClick(bell->button(), Qt::LeftButton);
    ASSERT_NE(settledPanel(), nullptr);
    QTest::keyClick(overlay(), Qt::Key_Escape);
    settle(bell, 3);
    EXPECT_EQ(bell->lastReportedCount(), 3);
    // The counts were 5, 3 and 3, none of them a rise, so the inbox was never asked.
    EXPECT_EQ(calls("GET", kInbox), 0);
    EXPECT_EQ(toasts->current(), nullptr);
}

TEST_F(Bell, FailedPollsKeepTheLastCountQuietly) {
    count = 7;
    NotificationBellButton* bell = makeBell();
    failCount = true;
    // A failed request still adds to the total and still ends its tick, so settle returns as
    // usual.
    for (int i = 0; i < 3; ++i) poll(bell, 7);
    EXPECT_EQ(badge(bell), "7");
    EXPECT_EQ(toasts->current(), nullptr);
    failCount = false;
    poll(bell, 8);
    EXPECT_EQ(badge(bell), "8");
}

TEST_F(Bell, PollingStartsWhenShownAndStopsWithTheBell) {
    NotificationBellButtonParams params;
    params.center = center();
    params.clock = &clock;
    auto* bell = new NotificationBellButton(std::move(params), window.get());
    // The service is made by the first show, not by the constructor.
    EXPECT_EQ(bell->realtime(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls("GET", kUnreadCount), 0);
    window->show();
    settle(bell, 1);
    EXPECT_EQ(bell->realtime()->interval(), std::chrono::seconds(30));
    EXPECT_TRUE(bell->realtime()->isRunning());
    // Deleting a child widget takes it out of its parent, so the window does not delete it again.
    delete bell;
    // Two minutes would hold four intervals of 30 seconds, enough to reveal a timer left running.
    clock.advance(std::chrono::minutes(2));
    // Real time, so that a request sent by mistake could still reach the back end before the count
    // is checked.
    QTest::qWait(50);
    EXPECT_EQ(calls("GET", kUnreadCount), 1);
    EXPECT_EQ(clock.pendingCalls(), 0);
}

TEST_F(Bell, WithoutAServiceTheBellMakesItsOwn) {
    // The own service takes the client's default back end: here the loopback one.
    const QByteArray previousOrigin = qgetenv(kApiOriginVariable);
    // Set before the bell is shown, since that is when it makes its own service.
    qputenv(kApiOriginVariable, backend.baseUrl().toString().toUtf8());
    count = 2;
    {
        // The inner block destroys the bell, and with it the polling, before the variable is put
        // back.
        NotificationBellButton bell({.clock = &clock});
        bell.show();
        ASSERT_NE(bell.center(), nullptr);
        EXPECT_EQ(bell.realtime()->center(), bell.center());
        EXPECT_FALSE(bell.center()->defaultTenantId().has_value());
        EXPECT_TRUE(waitUntil([&] { return bell.displayedCount() == 2; }));
    }
    // qgetenv gives a null array for a variable that was not set, so it is removed again and not
    // left behind empty.
    if (previousOrigin.isNull()) {
        qunsetenv(kApiOriginVariable);
    } else {
        qputenv(kApiOriginVariable, previousOrigin);
    }
}

class Poller : public notifications_test::BellTest {
protected:
    std::vector<int> reports;
    // Keeps every report in order, so a test can check repeats as well as values.
    NotificationRealtimeService::CountCallback record = [this](int value) { reports.push_back(value); };

    void settle(NotificationRealtimeService& poller, int polls) {
        ASSERT_TRUE(backend.waitForRequestsTo("GET", kUnreadCount, polls));
        ASSERT_TRUE(waitUntil([&] { return poller.ticksInFlight() == 0; }));
    }
};

TEST_F(Poller, EqualCountsReportOnceUnlessForced) {
    NotificationRealtimeService poller(center(), std::chrono::seconds(30), &clock);
    count = 5;
    poller.start(record);
    settle(poller, 1);
    clock.advance(std::chrono::seconds(30));
    settle(poller, 2);
    clock.advance(std::chrono::seconds(30));
    settle(poller, 3);
    // Three polls answered 5, but only the first was passed on.
    EXPECT_EQ(reports, std::vector<int>({5}));
    testing::runTask(poller.refreshNow(record));
    EXPECT_EQ(reports, std::vector<int>({5, 5}));
    count = 6;
    // The forced refresh was the fourth call and did not move the timer: 29 seconds after the
    // third poll nothing has been sent, and one second later the fifth call goes out.
    clock.advance(std::chrono::seconds(29));
    EXPECT_EQ(calls("GET", kUnreadCount), 4);
    clock.advance(std::chrono::seconds(1));
    settle(poller, 5);
    EXPECT_EQ(reports, std::vector<int>({5, 5, 6}));
    EXPECT_EQ(poller.lastCount(), 6);

    // Start again: the timer is replaced, not doubled.
    poller.start(record);
    // Starting asks at once, without the clock moving, which makes the sixth call.
    settle(poller, 6);
    EXPECT_EQ(clock.pendingCalls(), 1);
    poller.stop();
    EXPECT_FALSE(poller.isRunning());
    clock.advance(std::chrono::minutes(5));
    EXPECT_EQ(calls("GET", kUnreadCount), 6);
}

TEST_F(Poller, AnOlderTicksLateAnswerIsDropped) {
    int hits = 0;
    backend.on("GET", kUnreadCount).handle([&hits](const testing::RecordedRequest&) {
        // Tells the two ticks apart: the first is answered 9 after 300 ms, the second 4 without
        // delay.
        ++hits;
        // The first tick's answer arrives after the second's.
        testing::ScriptedResponse answer =
            testing::ScriptedResponse::json(200, notifications_test::envelope(Json{{"unread_count", hits == 1 ? 9 : 4}}));
        if (hits == 1) answer.withDelay(300);
        return answer;
    });
    NotificationRealtimeService poller(center(), std::chrono::seconds(30), &clock);
    poller.start(record);
    // The first request has to arrive before the clock moves, or the second could take its place
    // and its delay.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kUnreadCount, 1));
    clock.advance(std::chrono::seconds(30));
    // Waits for both ticks, so the late 9 has come in by the time the reports are checked.
    settle(poller, 2);
    EXPECT_EQ(reports, std::vector<int>({4}));
    EXPECT_EQ(poller.lastCount(), 4);
}

TEST_F(Poller, AFailedTickReportsNothing) {
    NotificationRealtimeService poller(center(), std::chrono::seconds(30), &clock);
    failCount = true;
    poller.start(record);
    settle(poller, 1);
    testing::runTask(poller.refreshNow(record));
    EXPECT_TRUE(reports.empty());
    // The last count stays empty and does not become 0, which would read as an answer from the
    // server.
    EXPECT_FALSE(poller.lastCount().has_value());
}

}  // namespace
}  // namespace nuvra
