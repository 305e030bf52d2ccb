/*
 * Drives the admin ticket desk through its widgets against a scripted backend, checking both what
 * it sends and what it shows. A test opens the desk, presses controls by object name, waits on the
 * backend's request count or on isLoading(), then reads the desk's state and the current page of
 * its stack. The tests lean on the DeskTest fixture, whose tickets and stats documents are edited
 * before a load so that the next answer differs. Where nothing is supposed to happen there is no
 * condition to wait for, so a fixed wait is used instead.
 */
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/support/presentation/admin_desk_test_support.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTest>

namespace nuvra::desk_test {
namespace {

// Gives the page on show, so a check through it fails when the right widget exists but sits on a
// hidden page of the stack.
QWidget* shownContent(AdminSupportTicketsScreen* desk) {
    return desk->findChild<QStackedWidget*>(QStringLiteral("support_content"))->currentWidget();
}

TEST_F(DeskTest, AnyoneButASuperuserSeesTheRefusalSendsNothingAndGoesBack) {
    struct Row {
        const char* name;
        // nullopt stands for no context at all, which must be refused just like an explicit false.
        std::optional<bool> superuser;
    };
    const Row rows[] = {{"no context", std::nullopt}, {"superuser flag false", false}};
    for (const Row& row : rows) {
        setSuperuser(row.superuser);
        backend.clearRequests();
        open();
        // Gives a request sent by mistake time to reach the backend; without the wait the zero
        // count below could pass too early.
        QTest::qWait(100);
        EXPECT_TRUE(desk->showsRefusal()) << row.name;
        EXPECT_EQ(backend.requestCount(), 0) << row.name << ": nothing of the tickets is fetched";
        EXPECT_EQ(desk->findChild<QWidget*>(QStringLiteral("support_ticket_list")), nullptr) << row.name;
        // The counter runs on across presses, so the check compares with the value just before
        // this one.
        const int before = backs;
        press(QStringLiteral("btn_support_desk_back"));
        EXPECT_EQ(backs, before + 1) << row.name;
    }
    // The gate is asked again when the context changes.
    setSuperuser(true);
    // Waits for both conditions: the refusal can go away while the load it makes room for is still
    // running. The desk is not opened again here, so the load has to come from the context change.
    EXPECT_TRUE(testing::waitUntil([&] { return !desk->showsRefusal() && !desk->isLoading(); }));
    EXPECT_EQ(desk->tickets().size(), 3u);
}

// The desk is a page over the shell: its app bar's back control closes it,
// on the desk and on the refusal alike.
TEST_F(DeskTest, TheAppBarLeadsWithTheBackControl) {
    for (const bool superuser : {true, false}) {
        SCOPED_TRACE(superuser);
        setSuperuser(superuser);
        if (superuser) {
            openLoaded();
        } else {
            open();
            // A refused desk loads nothing, so there is no end of loading to wait for as in
            // openLoaded().
            QTest::qWait(100);
        }
        QWidget* shown = desk->findChild<QStackedWidget*>()->currentWidget();
        // Searched below the shown page, so a control of the same name on a hidden page cannot
        // satisfy the test.
        auto* back = shown->findChild<QAbstractButton*>(QStringLiteral("btn_support_desk_app_back"));
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->isVisible());
        // It leads: the first control of the bar, at the start edge of the Arabic page.
        EXPECT_GT(back->mapTo(desk, QPoint(0, 0)).x(), desk->width() / 2);
        const int before = backs;
        back->click();
        EXPECT_EQ(backs, before + 1);
    }
}

// Walks one desk through a table of actions. The rows build on each other: a filter set in one row
// is still expected in the later ones until a row changes it, so their order matters and a new row
// has to state all three values.
TEST_F(DeskTest, LoadsSendTheFiltersAndATrimmedSearchTogether) {
    openLoaded();
    struct Row {
        const char* name;
        std::function<void()> act;
        // The query values expected after the action; nullopt means the parameter is absent, not
        // present and empty.
        std::optional<QString> status, type, search;
    };
    auto* search = find<design::NuvraTextField>(QStringLiteral("support_search"));
    const auto type = [&](const char* text) { search->lineEdit()->setText(QString::fromUtf8(text)); };
    // The first action is empty because openLoaded() has already sent that request; the row just
    // checks it as number 1. With nine rows the running count ends at 9.
    const Row rows[] = {
        {"first load", [] {}, std::nullopt, std::nullopt, std::nullopt},
        {"spaces only, by the button",
         [&] {
             type("   ");
             press(QStringLiteral("btn_support_search"));
         },
         std::nullopt, std::nullopt, std::nullopt},
        {"status chip", [&] { press(QStringLiteral("support_chip_status_IN_PROGRESS")); }, QStringLiteral("IN_PROGRESS"),
         std::nullopt, std::nullopt},
        {"the same chip again reloads", [&] { press(QStringLiteral("support_chip_status_IN_PROGRESS")); },
         QStringLiteral("IN_PROGRESS"), std::nullopt, std::nullopt},
        {"type chip keeps the status", [&] { press(QStringLiteral("support_chip_type_BUG")); }, QStringLiteral("IN_PROGRESS"),
         QStringLiteral("BUG"), std::nullopt},
        {"Enter sends the search with both",
         [&] {
             type("  SUP-2026 ");
             QTest::keyClick(search->lineEdit(), Qt::Key_Return);
         },
         QStringLiteral("IN_PROGRESS"), QStringLiteral("BUG"), QStringLiteral("SUP-2026")},
        {"clear button empties the search",
         [&] {
             // A failed assertion leaves just this lambda. The row then fails in the loop, because
             // no request follows and the wait for the next count runs out.
             ASSERT_NE(search->suffixAction(), nullptr);
             search->suffixAction()->trigger();
         },
         QStringLiteral("IN_PROGRESS"), QStringLiteral("BUG"), std::nullopt},
        {"all statuses", [&] { press(QStringLiteral("support_chip_status_all")); }, std::nullopt, QStringLiteral("BUG"),
         std::nullopt},
        {"refresh", [&] { press(QStringLiteral("btn_support_desk_refresh")); }, std::nullopt, QStringLiteral("BUG"),
         std::nullopt},
    };
    int expected = 0;
    for (const Row& row : rows) {
        row.act();
        ++expected;
        // Waits on the total since the desk was opened, so the sixth row, Enter, needs the sixth
        // list request. The newest call is then the one this row caused.
        ASSERT_TRUE(backend.waitForRequestsTo(QStringLiteral("GET"), kList, expected)) << row.name;
        const testing::RecordedRequest sent = listCalls().back();
        EXPECT_EQ(sent.queryValue(QStringLiteral("status")), row.status) << row.name;
        EXPECT_EQ(sent.queryValue(QStringLiteral("type")), row.type) << row.name;
        EXPECT_EQ(sent.queryValue(QStringLiteral("search")), row.search) << row.name;
        // Lets the load finish before the next row acts, so that no two loads overlap here;
        // overlapping loads have their own test below.
        ASSERT_TRUE(testing::waitUntil([&] { return !desk->isLoading(); })) << row.name;
    }
    EXPECT_EQ(search->suffixAction(), nullptr) << "no clear button on an empty field";
    // This also catches an action that loads twice: nine rows must leave nine stats requests.
    EXPECT_EQ(statsCalls(), expected) << "every load counts again, with no filter";
    for (const auto& request : backend.requestsTo(QStringLiteral("GET"), kStats)) EXPECT_TRUE(request.query.isEmpty());
    EXPECT_TRUE(find<design::NuvraChip>(QStringLiteral("support_chip_status_all"))->isSelected());
    EXPECT_TRUE(find<design::NuvraChip>(QStringLiteral("support_chip_type_BUG"))->isSelected());
    EXPECT_FALSE(find<design::NuvraChip>(QStringLiteral("support_chip_type_all"))->isSelected());
}

// Takes one desk through its views in turn: progress, list, error, list again, empty. The stats
// total serves as a marker for whether a load's counts were taken over.
TEST_F(DeskTest, ALoadShowsProgressThenTheListAnErrorWithRetryOrTheEmptyView) {
    // The held route keeps its answer back until release(), which makes the loading state last
    // long enough to be checked. The handler reads tickets when it runs, so later edits show in
    // later answers.
    testing::Route& held = backend.on("GET", kList).hold().handle([this](const testing::RecordedRequest&) {
        return testing::ScriptedResponse::json(200, tickets);
    });
    open();
    ASSERT_TRUE(backend.waitForRequestsTo(QStringLiteral("GET"), kList, 1));
    EXPECT_TRUE(desk->isLoading());
    // findChild looks below a widget and does not return the widget itself, so the progress marker
    // is sought inside the page, while the list and the empty view are compared as the page.
    EXPECT_EQ(shownContent(desk)->findChild<QWidget*>(QStringLiteral("support_loading")) != nullptr, true);
    held.release();
    ASSERT_TRUE(testing::waitUntil([&] { return !desk->isLoading(); }));
    EXPECT_EQ(shownContent(desk)->objectName(), QStringLiteral("support_ticket_list"));
    EXPECT_EQ(pillCount(desk, "total"), QStringLiteral("3"));

    // A failed reload keeps the counts and shows the error with its retry.
    backend.on("GET", kList).reply(500, Json{{"detail", "boom"}});
    // Changed before the failing reload so that kept and fresh counts can be told apart: 3 must
    // stay after the failure, and 99 must appear after the retry.
    stats["total"] = 99;
    press(QStringLiteral("btn_support_desk_refresh"));
    ASSERT_TRUE(testing::waitUntil([&] { return desk->error().has_value() && !desk->isLoading(); }));
    EXPECT_TRUE(desk->error()->startsWith(QStringLiteral("تعذر تحميل بيانات البلاغات: "))) << desk->error()->toStdString();
    EXPECT_EQ(find<QLabel>(QStringLiteral("support_load_error"))->text(), *desk->error());
    EXPECT_EQ(pillCount(desk, "total"), QStringLiteral("3")) << "the stats keep their last counts";
    EXPECT_EQ(desk->tickets().size(), 3u);

    tickets.erase(1);
    backend.on("GET", kList).handle([this](const testing::RecordedRequest&) {
        return testing::ScriptedResponse::json(200, tickets);
    });
    press(QStringLiteral("btn_support_retry"));
    // The error of the failed load is still set before the retry, so waiting for it to be gone
    // ties the wait to the new load.
    ASSERT_TRUE(testing::waitUntil([&] { return !desk->isLoading() && !desk->error(); }));
    EXPECT_EQ(desk->tickets().size(), 2u);
    EXPECT_EQ(pillCount(desk, "total"), QStringLiteral("99"));

    // An answer the service turns into no tickets is the empty view, not an error.
    backend.on("GET", kList).replyEmpty(204);
    press(QStringLiteral("btn_support_desk_refresh"));
    ASSERT_TRUE(testing::waitUntil([&] { return !desk->isLoading(); }));
    EXPECT_FALSE(desk->error().has_value());
    EXPECT_EQ(shownContent(desk)->objectName(), QStringLiteral("support_empty"));
}

// Two loads are under way at once and the older one must lose. Its answer is made different from
// the newer one's, so a stale write would be visible in the ticket count.
TEST_F(DeskTest, OnlyTheNewestLoadWritesTicketsStatsAndLoading) {
    openLoaded();
    Json older = Json::array({tickets[0]});
    // Answers by filter: a request with a status gets an empty list, one without gets a single
    // ticket. One ticket at the end would therefore mean that the older answer won. The array is
    // captured by value, apart from the fixture's tickets.
    testing::Route& held = backend.on("GET", kList).hold().handle([older](const testing::RecordedRequest& request) {
        return testing::ScriptedResponse::json(200, request.queryValue(QStringLiteral("status")) ? Json::array() : older);
    });
    press(QStringLiteral("btn_support_desk_refresh"));  // no filter: held
    // The initial load was request 1. Waiting for 2 before pressing the chip fixes which load is
    // the older.
    ASSERT_TRUE(backend.waitForRequestsTo(QStringLiteral("GET"), kList, 2));
    press(QStringLiteral("support_chip_status_REJECTED"));  // newer: held too
    ASSERT_TRUE(backend.waitForRequestsTo(QStringLiteral("GET"), kList, 3));
    // Both answers arrive together; the older one was asked first.
    held.release();
    QTest::qWait(300);
    ASSERT_TRUE(testing::waitUntil([&] { return !desk->isLoading(); }));
    // A second wait after loading has ended, so that a late older answer would still have time to
    // overwrite the result before the checks.
    QTest::qWait(200);
    EXPECT_TRUE(desk->tickets().empty()) << "the older filter's answer never shows under the newer chip";
    EXPECT_EQ(desk->statusFilter(), SupportTicketStatus::rejected);
    EXPECT_EQ(shownContent(desk)->objectName(), QStringLiteral("support_empty"));
}

TEST_F(DeskTest, CardsShowTheirLinesAndTheSelectedOneOpensThePanelBesideTheList) {
    tickets[0]["attachments"] = Json::array({Json{{"id", "f1"}, {"file_name", "shot.png"}, {"content_type", "image/png"}}});
    openLoaded();
    auto* list = desk->ticketList();
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), QStringLiteral("تعذر حفظ نتيجة الفحص"));
    auto* pane = find(QStringLiteral("support_detail_pane"));
    auto* listPane = find(QStringLiteral("support_list_pane"));
    EXPECT_FALSE(pane->isVisible());
    // With the panel hidden the list has the width to itself; the ratio below then shows that it
    // gave part of it up.
    EXPECT_GT(listPane->width(), 1200);

    // The click goes to the viewport, where a list view takes its mouse input, at the centre of
    // the second row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    ASSERT_TRUE(desk->selectedTicket().has_value());
    EXPECT_EQ(desk->selectedTicket()->id, QStringLiteral("t-2"));
    // Lets pending layout work run before visibility and widths are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(pane->isVisible());
    const double ratio = double(listPane->width()) / double(pane->width());
    // The split is 6 to 5: 720 beside 600 gives 1.2. The tolerance accepts about 1.14 to 1.26,
    // leaving room for spacing and rounding.
    EXPECT_NEAR(ratio, 6.0 / 5.0, 0.06) << listPane->width() << " " << pane->width();
    EXPECT_GT(listPane->x(), pane->x()) << "right to left: the list at the start, on the right";

    // A load never changes the selection.
    tickets.erase(1);
    press(QStringLiteral("btn_support_desk_refresh"));
    ASSERT_TRUE(testing::waitUntil([&] { return !desk->isLoading(); }));
    EXPECT_EQ(desk->selectedTicket()->id, QStringLiteral("t-2"));

    press(QStringLiteral("btn_support_close_panel"));
    EXPECT_FALSE(desk->selectedTicket().has_value());
    QCoreApplication::processEvents();
    EXPECT_FALSE(pane->isVisible());
}

}  // namespace
}  // namespace nuvra::desk_test
