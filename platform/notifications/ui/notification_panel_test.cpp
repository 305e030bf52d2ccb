/*
 * Drives the quick panel through its overlay against a test backend: rows and flags describe the
 * server's answer, open() shows the panel and hands it back, and clicks and keys act on the real
 * widgets. The answer must be set before open(), because showing the panel sends the first
 * request. closed() waits until the coroutine behind the overlay has completed, so what follows it
 * sees the finished outcome. The last test uses a panel without an overlay, to hold an answer back
 * past the closing.
 */
#include "platform/notifications/ui/notification_panel.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/notifications/ui/notification_bell_test_support.h"
#include "platform/notifications/ui/notification_panel_overlay.h"
#include "platform/notifications/ui/notification_panel_tile.h"
#include "platform/notifications/ui/notification_settings_page.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

namespace nuvra {
namespace {

using testing::waitUntil;

// Adds an anchor to the bell fixture, a recorder for the routes the panel asks for, and `done`,
// which tells whether showNotificationPanel() has completed.
class Panel : public notifications_test::BellTest {
protected:
    void SetUp() override {
        BellTest::SetUp();
        // The window is its parent and deletes it.
        anchor = new QWidget(window.get());
        anchor->setGeometry(940, 4, 40, 40);
    }

    // Opens the panel from the anchor; `done` turns true once it has closed.
    NotificationPanel* open(std::function<void()> onViewAll = {}, bool recordRoutes = true) {
        window->show();
        NotificationNavigator navigate;
        // Without recording, the navigator stays empty and the panel uses its default one.
        if (recordRoutes) {
            navigate = [this](QWidget* from, QString route) -> QCoro::Task<> {
                routes << route;
                EXPECT_EQ(from, anchor);
                co_return;
            };
        }
        done = false;
        // A coroutine that outlives this function: its inputs come as parameters, which are copied
        // into its frame, because captures would go with the lambda when open() returns. `done` is
        // a member and stays valid.
        auto opening = [](bool* done, QWidget* anchor, std::function<void()> onViewAll,
                          std::shared_ptr<NotificationCenterService> center, NotificationNavigator navigate) -> QCoro::Task<> {
            co_await showNotificationPanel(anchor, std::move(onViewAll), std::move(center), std::move(navigate));
            *done = true;
        };
        fireAndForget(opening(&done, anchor, std::move(onViewAll), center(), std::move(navigate)));
        return settledPanel();
    }

    void closed() {
        EXPECT_TRUE(waitUntil([this] { return done; }));
        // The overlay goes by deleteLater(), so the event queue gets a turn before the lookup.
        QCoreApplication::processEvents();
        EXPECT_EQ(overlay(), nullptr);
    }

    QWidget* anchor = nullptr;
    QStringList routes;
    bool done = false;
};

// One notice is listed in both rounds, so the title and the button depend on unread_count alone
// and not on the items.
TEST_F(Panel, TitleAndMarkAllFollowTheUnreadCount) {
    struct Row {
        int unread;
        QString title;
        bool markAll;
    };
    for (const Row& row : std::vector<Row>{{0, "Notifications", false}, {3, "Notifications (3)", true}}) {
        SCOPED_TRACE(row.unread);
        summaryUnread = row.unread;
        summary = Json::array({notifications_test::notice("a", "First", "Body")});
        NotificationPanel* shown = open();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->titleLabel()->text(), row.title);
        EXPECT_EQ(shown->titleLabel()->font().bold(), true);
        EXPECT_EQ(shown->markAllButton()->isEnabled(), row.markAll);
        EXPECT_EQ(shown->markAllButton()->params().label, "Mark all read");
        EXPECT_EQ(shown->settingsButton()->iconParams().tooltip, "Notification Settings");
        EXPECT_EQ(shown->viewAllButton()->params().label, "View all notifications");
        // back() is the request of this round; the panel asks for eight notices.
        EXPECT_EQ(backend.requestsTo("GET", kSummary).back().queryValue("limit"), "8");
        overlay()->dismiss();
        closed();
    }
}

// Walks one backend through the list, the empty page, a failure and the retry that clears it. The
// two notices differ in read state and body, which decide the dot, the bold title and whether the
// body line shows.
TEST_F(Panel, ListEmptyFailedAndRetry) {
    summary = Json::array({notifications_test::notice("a", "Unread one", "Two lines at most"),
                           notifications_test::notice("b", "Read one", "", true)});
    NotificationPanel* shown = open();
    EXPECT_EQ(shown->body()->currentWidget(), shown->listView());
    const std::vector<NotificationPanelTile*> tiles = shown->tiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->titleLabel()->text(), "Unread one");
    EXPECT_TRUE(tiles[0]->showsUnreadDot());
    EXPECT_TRUE(tiles[0]->titleLabel()->font().bold());
    EXPECT_TRUE(tiles[0]->bodyLabel()->isVisible());
    EXPECT_FALSE(tiles[1]->showsUnreadDot());
    EXPECT_FALSE(tiles[1]->titleLabel()->font().bold());
    EXPECT_FALSE(tiles[1]->bodyLabel()->isVisible());
    overlay()->dismiss();
    closed();

    summary = Json::array();
    shown = open();
    // The page is a container around the label, so the label is looked up inside it.
    EXPECT_EQ(shown->body()->currentWidget()->findChild<QLabel*>(), shown->emptyLabel());
    EXPECT_EQ(shown->emptyLabel()->text(), "No notifications");
    overlay()->dismiss();
    closed();

    // Stays on, so the retry below gets its answer from the held route, not from this flag.
    failSummary = true;
    shown = open();
    EXPECT_TRUE(shown->hasError());
    EXPECT_EQ(shown->retryButton()->params().label, "Unable to load notifications. Try again");
    EXPECT_TRUE(shown->retryButton()->isVisible());
    // The answer waits, so the spinner can be seen.
    testing::Route& held = backend.on("GET", kSummary)
                               .hold()
                               .reply(200, notifications_test::envelope(Json{{"unread_count", 1}, {"results", summary}}));
    QTest::mouseClick(shown->retryButton(), Qt::LeftButton);
    EXPECT_TRUE(shown->isLoading());
    EXPECT_FALSE(shown->hasError());
    EXPECT_EQ(shown->body()->currentWidget(), shown->spinnerView());
    // Three openings and the retry make four requests. Waiting for the fourth ensures that the
    // release answers the retry.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kSummary, 4));
    held.release();
    ASSERT_TRUE(waitUntil([&] { return !shown->isLoading(); }));
    EXPECT_FALSE(shown->hasError());
    // The held answer carries a count of 1 with the empty results set above, so the title changes
    // though there is nothing to list.
    EXPECT_EQ(shown->titleLabel()->text(), "Notifications (1)");
}

// The first answer gives 4 and the second fails. runLoad() replaces the summary on success only,
// so the title still reads 4 while the error shows.
TEST_F(Panel, AFailedReloadKeepsTheCount) {
    summaryUnread = 4;
    NotificationPanel* shown = open();
    failSummary = true;
    shown->retry();
    ASSERT_TRUE(waitUntil([&] { return !shown->isLoading(); }));
    EXPECT_TRUE(shown->hasError());
    EXPECT_EQ(shown->titleLabel()->text(), "Notifications (4)");
}

// Runs the same steps with marking accepted and refused; the reload must come in both cases.
TEST_F(Panel, MarkAllMarksThenReloadsEvenWhenMarkingFails) {
    for (const int status : {200, 500}) {
        SCOPED_TRACE(status);
        backend.on("POST", kMarkAllRead).reply(status, notifications_test::envelope(Json::object()));
        summaryUnread = 2;
        summary = Json::array({notifications_test::notice("a", "One", ""), notifications_test::notice("b", "Two", "")});
        NotificationPanel* shown = open();
        // Counted before the click, so the wait below is for the reload and not for the opening.
        const int summaries = calls("GET", kSummary);
        // What the server reports after marking: none unread when it worked, the same two when it
        // did not.
        summaryUnread = status == 200 ? 0 : 2;
        QTest::mouseClick(shown->markAllButton(), Qt::LeftButton);
        ASSERT_TRUE(backend.waitForRequestsTo("GET", kSummary, summaries + 1));
        // No spinner in between: the old list stays until the answer.
        EXPECT_EQ(shown->body()->currentWidget(), shown->listView());
        ASSERT_TRUE(waitUntil([&] { return shown->summary().unreadCount == summaryUnread; }));
        const auto marks = backend.requestsTo("POST", kMarkAllRead);
        ASSERT_FALSE(marks.empty());
        EXPECT_FALSE(marks.back().hasHeader("x-tenant-id"));
        // After the refusal two are still unread, so the button can be pressed again.
        EXPECT_EQ(shown->markAllButton()->isEnabled(), status != 200);
        overlay()->dismiss();
        closed();
        // Keeps the check for a mark request from being met by one of the previous round.
        backend.clearRequests();
    }
}

// Each row is one notice and the route expected from it. The rows cover the precedence in
// runOpen(): a task key with a resource, then the address, then nothing; and that a failed mark
// does not stop the opening.
TEST_F(Panel, OpeningAnItemMarksItReadThenFollowsItsTarget) {
    struct Row {
        const char* name;
        bool read;
        Json actionRef;
        QString actionUrl;
        bool markFails;
        QStringList routes;
    };
    const Json taskRef{{"route_key", "my_work.task_detail"}, {"resource_uuid", "t-42"}};
    const std::vector<Row> rows = {
        {"task route first", false, taskRef, "/notifications", false, {"/my-work/tasks/t-42"}},
        {"task key without resource", false, Json{{"route_key", "my_work.task_detail"}}, "/my-work", false, {"/my-work"}},
        {"another route key", true, Json{{"route_key", "lab.sample"}, {"resource_uuid", "s-1"}}, "/my-work", false, {"/my-work"}},
        {"read item with action url", true, Json::object(), "/my-work", false, {"/my-work"}},
        {"outside address stays in the app", true, Json::object(), "https://example.com/x", false, {"https://example.com/x"}},
        {"nothing to open", false, Json::object(), "", false, {}},
        {"failed mark", false, taskRef, "", true, {"/my-work/tasks/t-42"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The count of mark requests below is per row, so earlier ones have to go.
        backend.clearRequests();
        routes.clear();
        Json entry = notifications_test::notice("n-1", "Open me", "", row.read);
        entry["action_ref_json"] = row.actionRef;
        entry["action_url"] = row.actionUrl.toStdString();
        summary = Json::array({entry});
        backend.on("POST", kInbox + "n-1/read/").reply(row.markFails ? 500 : 200, notifications_test::envelope(Json::object()));
        NotificationPanel* shown = open();
        ASSERT_EQ(shown->tiles().size(), 1u);
        QTest::mouseClick(shown->tiles().front(), Qt::LeftButton);
        // runOpen() closes the panel and calls the navigator without waiting in between, so by the
        // time this returns the route has been recorded.
        closed();
        // A read notice sends no mark request. An unread one sends one, also when the server
        // refuses it.
        EXPECT_EQ(calls("POST", kInbox + "n-1/read/"), row.read ? 0 : 1);
        EXPECT_EQ(routes, row.routes);
    }
}

// Leaves the navigator empty, so the routes travel through the routing service:
// "/my-work/tasks/t-7" must arrive as the task page with entity "t-7", and "/notifications" as the
// notifications page.
TEST_F(Panel, TheRoutingServiceOpensTargetsByDefault) {
    Json entry = notifications_test::notice("n-1", "Task", "");
    entry["action_ref_json"] = Json{{"route_key", "my_work.task_detail"}, {"resource_uuid", "t-7"}};
    summary = Json::array({entry});
    NotificationPanel* shown = open({}, false);
    QTest::mouseClick(shown->tiles().front(), Qt::LeftButton);
    closed();
    // The panel's closing does not say that the routing has finished, so this is waited for
    // separately.
    ASSERT_TRUE(waitUntil([&] { return !navigations.empty(); }));
    EXPECT_EQ(navigations.front().pageId, "platform.task_detail");
    EXPECT_EQ(navigations.front().entityId, "t-7");

    // Emptied so that front() below is the second navigation.
    navigations.clear();
    shown = open({}, false);
    QTest::mouseClick(shown->viewAllButton(), Qt::LeftButton);
    closed();
    ASSERT_TRUE(waitUntil([&] { return !navigations.empty(); }));
    EXPECT_EQ(navigations.front().pageId, "platform.notifications");
}

// With a callback no route may be recorded: the callback stands in for the navigation and does not
// come on top of it.
TEST_F(Panel, ViewAllRunsTheCallbackElseOpensTheInbox) {
    int viewed = 0;
    NotificationPanel* shown = open([&viewed] { ++viewed; });
    QTest::mouseClick(shown->viewAllButton(), Qt::LeftButton);
    closed();
    EXPECT_EQ(viewed, 1);
    EXPECT_TRUE(routes.isEmpty());

    shown = open();
    QTest::mouseClick(shown->viewAllButton(), Qt::LeftButton);
    closed();
    EXPECT_EQ(routes, QStringList({"/notifications"}));
}

TEST_F(Panel, SettingsOpenOnTheAnchorsStack) {
    std::vector<QWidget*> pushed;
    // Takes the place of the real page stack. It records the page and gives it to the origin's
    // window, which then owns it.
    PlatformRoutingService::setFullPagePusher([&pushed](QWidget* origin, QWidget* page) -> QCoro::Task<> {
        pushed.push_back(page);
        page->setParent(origin->window());
        co_return;
    });
    NotificationPanel* shown = open();
    QTest::mouseClick(shown->settingsButton(), Qt::LeftButton);
    closed();
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_NE(qobject_cast<NotificationSettingsPage*>(pushed.front()), nullptr);
}

// Tries the ways out one after another, reopening the panel each time, and ends by checking that
// none of them navigated.
TEST_F(Panel, ClosedByAPressOutsideOrABackKeyButNotByAPressOnTheCard) {
    NotificationPanel* shown = open();
    EXPECT_EQ(overlay()->geometry(), window->rect());
    EXPECT_EQ(overlay()->accessibleName(), "Dismiss");
    // Four pixels down is inside the header's top margin of 8, so the press meets the card and
    // none of its buttons.
    QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(shown->width() / 2, 4));
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
    // Far from the card, which stands at the opposite side of the window.
    QTest::mouseClick(overlay(), Qt::LeftButton, {}, QPoint(40, 600));
    closed();

    open();
    QTest::keyClick(overlay(), Qt::Key_Escape);
    closed();
    open();
    // Alt with the left arrow counts as a back key, like Escape.
    QTest::keyClick(overlay(), Qt::Key_Left, Qt::AltModifier);
    closed();

    // The mouse's back button closes on its release, over the card as well.
    shown = open();
    const QPointF onCard = shown->geometry().center();
    // Sent straight to the overlay, with a point over the card, so the overlay's own handlers are
    // what is tested.
    QMouseEvent press(QEvent::MouseButtonPress, onCard, overlay()->mapToGlobal(onCard), Qt::BackButton, Qt::BackButton,
                      Qt::NoModifier);
    QApplication::sendEvent(overlay(), &press);
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
    // The held buttons are empty here, because in Qt a release event no longer lists the button
    // that was let go.
    QMouseEvent release(QEvent::MouseButtonRelease, onCard, overlay()->mapToGlobal(onCard), Qt::BackButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(overlay(), &release);
    closed();
    EXPECT_TRUE(routes.isEmpty());
}

// Eight notices with long bodies exceed every height cap in the table, so the numbers come from
// the window and not from the content.
TEST_F(Panel, CardSizeFollowsTheWindow) {
    for (int i = 0; i < 8; ++i) {
        summary.push_back(notifications_test::notice(QStringLiteral("n-%1").arg(i), QStringLiteral("Notice %1").arg(i),
                                                     QStringLiteral("A body long enough to need its second line. ").repeated(3)));
    }
    struct Row {
        QSize window;
        int width;
        int height;  // 0: below the cap, fitted to the content
    };
    // Widths are min(420, window - 16): 400 gives 384, 1000 gives 420. Heights are min(560, 80 %
    // of the window): 800 and 1400 give 640 and 1120 and so stop at 560, while 500 gives 400.
    const std::vector<Row> rows = {{{400, 800}, 384, 560}, {{1000, 1400}, 420, 560}, {{1000, 500}, 420, 400}};
    for (const Row& row : rows) {
        // Puts both sizes into one number: 400 x 800 reads 4000800.
        SCOPED_TRACE(row.window.width() * 10000 + row.window.height());
        window->resize(row.window);
        NotificationPanel* shown = open();
        EXPECT_EQ(shown->width(), row.width);
        EXPECT_EQ(shown->height(), row.height);
        // A scroll range above zero shows that the list was cut by the cap.
        EXPECT_GT(shown->listView()->verticalScrollBar()->maximum(), 0);
        overlay()->dismiss();
        closed();
    }
    // Few items: the card fits them.
    summary = Json::array({notifications_test::notice("a", "One", "")});
    window->resize(1000, 1400);
    NotificationPanel* shown = open();
    EXPECT_LT(shown->height(), 300);
    EXPECT_EQ(shown->listView()->verticalScrollBar()->maximum(), 0);
    // It follows a resize of the window.
    window->resize(430, 900);
    // 430 - 16 = 414. The overlay learns of the new size through its event filter, so the width is
    // waited for.
    EXPECT_TRUE(waitUntil([&] { return shown->width() == 414; })) << shown->width();
    EXPECT_EQ(overlay()->geometry(), window->rect());
}

// Runs in a left-to-right and a right-to-left language; the card must change sides while its
// distance from the edges stays 8.
TEST_F(Panel, CardStandsInTheTopEndCorner) {
    summary = Json::array({notifications_test::notice("a", "One", "")});
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        // The overlay takes its direction from the window, which is set to match the language
        // before the panel opens.
        window->setLayoutDirection(QGuiApplication::layoutDirection());
        NotificationPanel* shown = open();
        const QRect card = shown->geometry();
        EXPECT_EQ(card.top(), 8);
        if (language == "ar") {
            EXPECT_EQ(card.left(), 8);
            EXPECT_EQ(shown->titleLabel()->text(), QString::fromUtf8("الإشعارات"));
            // The time stands at the start side like the title, though its digits run left to right.
            ASSERT_FALSE(shown->tiles().empty());
            EXPECT_TRUE(shown->tiles().front()->timeLabel()->alignment() & Qt::AlignRight);
        } else {
            // QRect::right() is the last column inside the rectangle, hence the extra 1: in a
            // window 1000 wide the card covers 572 to 991.
            EXPECT_EQ(card.right(), window->width() - 1 - 8);
        }
        // The card has come to rest: its real geometry equals the place it was sliding to.
        EXPECT_EQ(card, overlay()->cardGeometry());
        overlay()->dismiss();
        closed();
    }
}

// Builds the moment in local time and converts it to UTC, so the expected text holds in whatever
// time zone the test runs. The early hour and single-digit date show the padding with zeros.
TEST_F(Panel, TimesReadInLocalTime) {
    const QDateTime local(QDate(2024, 3, 7), QTime(9, 5), Qt::LocalTime);
    EXPECT_EQ(notificationShortDate(local.toUTC()), "2024-03-07 09:05");
    EXPECT_EQ(notificationShortDate(QDateTime(QDate(2025, 12, 31), QTime(23, 59), Qt::LocalTime)), "2025-12-31 23:59");
    Json entry = notifications_test::notice("a", "Timed", "");
    // Sent as UTC text, so the tile has to convert it back to local time.
    entry["created_at"] = local.toUTC().toString(Qt::ISODate).toStdString();
    summary = Json::array({entry});
    NotificationPanel* shown = open();
    ASSERT_EQ(shown->tiles().size(), 1u);
    EXPECT_EQ(shown->tiles().front()->timeLabel()->text(), "2024-03-07 09:05");
}

// The summary answer is held until the panel is marked closed, then let go. runLoad() must drop
// it: the count of 6 does not arrive and the panel still counts as loading.
TEST_F(Panel, AnswersAfterClosingChangeNothing) {
    testing::Route& held = backend.on("GET", kSummary).hold().reply(200, notifications_test::envelope(Json{{"unread_count", 6}}));
    NotificationPanelParams params;
    params.center = center();
    params.anchor = anchor;
    // Stands alone on the stack, without an overlay or an onClose callback; showing it is enough
    // to start the load.
    NotificationPanel shown(std::move(params));
    shown.show();
    // Makes sure the request is under way before the closing; otherwise there would be no late
    // answer to drop.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kSummary, 1));
    shown.markClosed();
    held.release();
    // Long enough for the answer to cross the loopback.
    QTest::qWait(200);
    EXPECT_EQ(shown.summary().unreadCount, 0);
    EXPECT_TRUE(shown.isLoading());
    // Dropping the answer is a normal end of the coroutine and reports no error.
    EXPECT_TRUE(taskErrors.isEmpty());
}

}  // namespace
}  // namespace nuvra
