/*
 * Shows a NotificationCenterPage against a scripted backend and checks both the requests it sends
 * and the widgets it displays. The fixture answers inbox requests from its own `inbox` list, so a
 * test changes the fixture's data, starts a load and then reads the request log and the page.
 * makePage returns a page whose first load is over, which is why request counts in the tests start
 * at 1. The search debounce runs on a manual clock while backend answers take real time, so tests
 * use clock.advance for the one and settle or waitUntil for the other.
 */
#include "platform/notifications/ui/notification_center_page.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/notifications/notification_endpoints.h"
#include "platform/notifications/notification_inbox_rules.h"
#include "platform/notifications/ui/notification_card.h"
#include "platform/notifications/ui/notification_card_list.h"
#include "platform/notifications/ui/notification_chip.h"
#include "platform/notifications/ui/notification_filter_bar.h"
#include "platform/notifications/ui/notification_page_header.h"
#include "platform/notifications/ui/notification_pagination_row.h"
#include "platform/notifications/ui/notification_settings_page.h"
#include "platform/notifications/ui/notification_ui_test_support.h"
#include "testing/backend/test_backend.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>

namespace nuvra {
namespace {

using testing::waitUntil;

// Also the prefix of the per-item paths: the tests append "n-1/dismiss/" or "n-7/read/" directly,
// so they count on it ending in a slash.
const QString kInbox = QString::fromLatin1(NotificationEndpoints::kInbox);

// One notification as the server sends it. The number gives the uuid that tests look cards up by:
// item(7) is "n-7" with the title "Notice 7". All items share one created_at, so their order comes
// only from their place in the list.
Json item(int number, bool read = false, const char* category = "GLOBAL", const char* priority = "NORMAL") {
    return Json{{"uuid", QStringLiteral("n-%1").arg(number).toStdString()},
                {"category", category},
                {"priority", priority},
                {"title", QStringLiteral("Notice %1").arg(number).toStdString()},
                {"body", "Something happened."},
                {"is_read", read},
                {"created_at", "2026-03-07T09:05:00Z"}};
}

class InboxPage : public notifications_test::ScreenTest, protected notifications_test::SignedInLoopback {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The handler reads the fixture's fields when a request arrives, not now, so a test can
        // change `inbox`, `failInbox` or `totalOverride` between two loads of the same page.
        backend.on("GET", kInbox).handle([this](const testing::RecordedRequest& request) { return inboxAnswer(request); });
        // Tests that need a failure script the exact path, which wins over these.
        backend.onMatch("POST", QRegularExpression(".*/read/$")).reply(200, notifications_test::envelope(Json::object()));
        // Only reports success and leaves `inbox` as it is; a test that needs the item gone from
        // the next load erases it itself.
        backend.onMatch("POST", QRegularExpression(".*/dismiss/$")).reply(200, notifications_test::envelope(Json::object()));
        // Answers the same count whatever the inbox holds and marks nothing as read, so a reload
        // after it still brings the old is_read values.
        backend.on("POST", QString::fromLatin1(NotificationEndpoints::kMarkAllRead))
            .reply(200, notifications_test::envelope(Json{{"updated", 1}}));
    }

    // The scripted inbox: `inbox` filtered by the unread mode and category, in pages.
    testing::ScriptedResponse inboxAnswer(const testing::RecordedRequest& request) {
        // Looked at for each request, so clearing the flag is enough to let the next load succeed.
        if (failInbox) return testing::ScriptedResponse::json(500, Json{{"message", "down"}});
        const int page = request.queryValue("page").value_or("1").toInt();
        const int size = request.queryValue("page_size").value_or("20").toInt();
        std::vector<Json> matching;
        for (const Json& entry : inbox) {
            // The presence of the parameter decides, not its value: even unread=false would filter
            // out read items here.
            if (request.queryValue("unread") && entry["is_read"].get<bool>()) continue;
            // Search and priority are not applied by this script, so tests of those look at the
            // query that was sent and not at the items that come back.
            if (const auto category = request.queryValue("category"); category && entry["category"] != category->toStdString()) {
                continue;
            }
            matching.push_back(entry);
        }
        // Starts as an array because a default Json is null, and an empty page has to be sent as
        // [] rather than null.
        Json results = Json::array();
        // With 45 items and a size of 20, page 3 runs from index 40 up to min(60, 45), so five
        // items. Page 4 would start at 60, already past 45, so the loop adds nothing and the page
        // is empty.
        for (int i = (page - 1) * size; i < std::min<int>(page * size, int(matching.size())); ++i)
            results.push_back(matching[size_t(i)]);
        // The override changes the reported total and has_next only, never the items. With a total
        // of 45, page 2 has a next page (40 < 45) and page 3 has none (60 < 45 is false).
        const int total = totalOverride.value_or(int(matching.size()));
        Json pagination{
            {"page", page}, {"page_size", size}, {"total", total}, {"has_next", page * size < total}, {"has_previous", page > 1}};
        testing::ScriptedResponse answer = testing::ScriptedResponse::json(
            200, notifications_test::envelope(Json{{"results", results}, {"pagination", pagination}}));
        // The answer is already built here, so a delayed one carries the inbox as it was when the
        // request came in, not as it is when the answer goes out.
        if (const auto delay = delayFor(request)) answer.withDelay(*delay);
        return answer;
    }

    // Replaces any client and clock in the given options with the fixture's own, so callers can
    // usefully set only `embedded` and `tenantId`. Showing the page matters: it makes its service
    // and starts its first load only then.
    std::unique_ptr<NotificationCenterPage> makePage(NotificationCenterPageOptions options = {}) {
        options.apiClient = notifications_test::clientOn(backend.baseUrl(), session);
        // The page keeps this pointer, so it must not outlive the fixture. The tests hold their
        // page in a local variable, which is destroyed first.
        options.clock = &clock;
        return notifications_test::showSettled(std::make_unique<NotificationCenterPage>(std::move(options)), {1000, 760});
    }

    std::vector<testing::RecordedRequest> inboxCalls() const { return backend.requestsTo("GET", kInbox); }
    // Needs at least one recorded inbox request, since it reads the last element without a check.
    // None means the parameter was not sent, which differs from one sent empty.
    std::optional<QString> lastInboxQuery(const QString& name) const { return inboxCalls().back().queryValue(name); }

    // Replaces what the list held. readEvery 3 marks n-3, n-6 and so on as read; 0 leaves all
    // unread, and testing it first keeps the modulo from dividing by zero.
    static void fill(std::vector<Json>& into, int count, int readEvery = 0) {
        into.clear();
        for (int i = 1; i <= count; ++i) into.push_back(item(i, readEvery > 0 && i % readEvery == 0));
    }

    // Stands still until a test advances it, so the debounce can be checked to the millisecond.
    ManualClock clock;
    std::vector<Json> inbox;
    std::optional<int> totalOverride;
    bool failInbox = false;
    // Asked once for each successful inbox answer; none sends the answer without a delay. Failures
    // scripted through `failInbox` return before it is asked.
    std::function<std::optional<int>(const testing::RecordedRequest&)> delayFor = [](const auto&) { return std::nullopt; };
};

TEST_F(InboxPage, PagingTextsFollowTheTotalAndTheServersFlags) {
    fill(inbox, 45);
    auto page = makePage();
    // The load that showing the page started, and no second one.
    ASSERT_EQ(inboxCalls().size(), 1u);
    EXPECT_EQ(lastInboxQuery("page"), "1");
    EXPECT_EQ(lastInboxQuery("page_size"), "20");
    EXPECT_EQ(lastInboxQuery("lang"), "en");
    EXPECT_EQ(page->list()->cards().size(), 20u);

    page->reload(3);
    settle(*page);
    NotificationPaginationRow* row = page->pagination();
    EXPECT_TRUE(row->isVisible());
    // Page 3 starts at item (3 - 1) * 20 + 1 = 41 and would end at 60, but the total cuts it to
    // 45. The same total gives three pages: two full ones and one of five.
    EXPECT_EQ(row->showingLabel()->text(), "Showing 41-45 of 45");
    EXPECT_EQ(row->summaryLabel()->text(), "Page 3 of 3");
    EXPECT_TRUE(row->previousButton()->isEnabled());
    EXPECT_FALSE(row->nextButton()->isEnabled());
    EXPECT_EQ(page->list()->cards().size(), 5u);
    EXPECT_EQ(page->body()->currentWidget(), page->list());

    QTest::mouseClick(row->previousButton(), Qt::LeftButton);
    settle(*page);
    EXPECT_EQ(lastInboxQuery("page"), "2");
    EXPECT_EQ(row->summaryLabel()->text(), "Page 2 of 3");

    // A page with nothing on it but a total above 0: the empty state above the row.
    totalOverride = 45;
    // Page 4 lies past the last item, so the answer has no results but still a total of 45. The
    // row has to stay, as its previous button is the way back.
    page->reload(4);
    settle(*page);
    EXPECT_EQ(page->body()->currentWidget(), page->emptyState());
    EXPECT_TRUE(row->isVisible());

    // Nothing at all: no row.
    inbox.clear();
    totalOverride.reset();
    // An empty page with a total of 0 is the case that hides the row; the step above had the same
    // empty page and kept it.
    page->reload(1);
    settle(*page);
    EXPECT_EQ(page->body()->currentWidget(), page->emptyState());
    EXPECT_FALSE(row->isVisible());
}

TEST_F(InboxPage, DismissingTheOnlyItemOfALaterPageGoesBackOnePage) {
    struct Row {
        int items;
        int page;
        QString expectedPage;
    };
    // With 41 items page 3 holds only n-41, so dismissing it leads to page 2. A single item on
    // page 1 has no page before it, so page 1 is loaded again. With 42 items n-42 is still on page
    // 3, so the page stays.
    const std::vector<Row> rows = {{41, 3, "2"}, {1, 1, "1"}, {42, 3, "3"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.items);
        // The first and last rows both dismiss n-41; without a fresh log the last one would count
        // two dismiss requests.
        backend.clearRequests();
        fill(inbox, r.items);
        auto page = makePage();
        page->reload(r.page);
        settle(*page);
        NotificationCard* card = page->list()->cards().front();
        // A copy, because the reload after the dismissal can take the card away while the uuid is
        // still needed below.
        const QString uuid = card->item().uuid;
        // The server drops it at once, as the stand-in does.
        inbox.erase(std::remove_if(inbox.begin(), inbox.end(), [&](const Json& e) { return e["uuid"] == uuid.toStdString(); }),
                    inbox.end());
        const size_t before = inboxCalls().size();
        QTest::mouseClick(card->dismissButton(), Qt::LeftButton);
        // Waits for the new inbox request before settling. The reload follows a successful dismiss
        // answer, so right after the click there may be no load to settle yet.
        ASSERT_TRUE(waitUntil([&] { return inboxCalls().size() > before; }));
        settle(*page);
        const auto dismissed = backend.requestsTo("POST", kInbox + uuid + QStringLiteral("/dismiss/"));
        EXPECT_EQ(dismissed.size(), 1u);
        EXPECT_EQ(lastInboxQuery("page"), r.expectedPage);
    }
}

TEST_F(InboxPage, CardsShowLabelsAndColoursOfTheirCategoryAndPriority) {
    struct Row {
        const char* category;
        const char* priority;
        QString categoryText;
        QString priorityText;
        // A pointer to a member, so a row can name a theme colour before the theme is known;
        // `theme.*` reads it once the page exists.
        QColor design::ControlTheme::*colour;
    };
    // Label and colour follow different rules for case. "urgent" is not recognised as a label and
    // reads "Normal", yet it still gets the danger colour. An unknown or lower-case category reads
    // "Global", and an unknown priority looks like NORMAL.
    const std::vector<Row> rows = {
        {"SECURITY", "URGENT", "Security", "Urgent", &design::ControlTheme::danger},
        {"WORKFLOW", "urgent", "Workflow & Approvals", "Normal", &design::ControlTheme::danger},
        {"FINANCE", "HIGH", "Finance", "High", &design::ControlTheme::warning},
        {"MARKETING", "LOW", "Marketing", "Low", &design::ControlTheme::info},
        {"something", "NORMAL", "Global", "Normal", &design::ControlTheme::primary},
        {"security", "whatever", "Global", "Normal", &design::ControlTheme::primary},
    };
    inbox.clear();
    for (size_t i = 0; i < rows.size(); ++i) inbox.push_back(item(int(i) + 1, false, rows[i].category, rows[i].priority));
    auto page = makePage();
    // Taken from the page itself, so the expected colours come from the theme the chips are drawn
    // with.
    const design::ControlTheme theme = design::controlThemeFor(page.get());
    ASSERT_EQ(page->list()->cards().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].priority);
        NotificationCard* card = page->list()->cards()[i];
        EXPECT_EQ(card->categoryChip()->text(), rows[i].categoryText);
        EXPECT_EQ(card->priorityChip()->text(), rows[i].priorityText);
        EXPECT_EQ(card->priorityChip()->look().text, theme.*(rows[i].colour));
        // Uses the shared date rule for the expected text, so this checks that the card shows that
        // rule's result and not how the date is formatted.
        EXPECT_EQ(card->timeLabel()->text(), NotificationInboxRules::shortDate(card->item().createdAt));
    }
}

TEST_F(InboxPage, ReadAndUnreadCardsLookDifferentAndMarkAllFollowsTheShownPage) {
    inbox = {item(1, false), item(2, true)};
    auto page = makePage();
    NotificationCard* unread = page->list()->cardFor("n-1");
    NotificationCard* read = page->list()->cardFor("n-2");
    ASSERT_TRUE(unread && read);
    EXPECT_EQ(unread->surface()->params().style.variant, design::NuvraCardVariant::raised);
    EXPECT_EQ(read->surface()->params().style.variant, design::NuvraCardVariant::flat);
    EXPECT_TRUE(unread->unreadDot()->isVisible());
    EXPECT_FALSE(read->unreadDot()->isVisible());
    EXPECT_EQ(unread->titleLabel()->font().weight(), QFont::Bold);
    EXPECT_EQ(read->titleLabel()->font().weight(), QFont::Medium);
    EXPECT_EQ(unread->iconTile()->iconName(), "notifications_active");
    EXPECT_EQ(read->iconTile()->iconName(), "notifications");
    EXPECT_EQ(unread->dismissButton()->toolTip(), "Dismiss notification");

    ASSERT_TRUE(page->markAllButton()->isEnabled());
    QTest::mouseClick(page->markAllButton(), Qt::LeftButton);
    // The first load plus the reload that follows a successful mark all.
    ASSERT_TRUE(waitUntil([&] { return inboxCalls().size() == 2; }));
    settle(*page);
    EXPECT_EQ(backend.requestsTo("POST", QString::fromLatin1(NotificationEndpoints::kMarkAllRead)).size(), 1u);

    // Every item of this page read: disabled, whatever other pages hold.
    inbox = {item(1, true), item(2, true)};
    totalOverride = 30;
    page->reload(1);
    settle(*page);
    EXPECT_FALSE(page->markAllButton()->isEnabled());
}

// A failure of either action leaves the shown page alone: no reload and no error state, which is
// kept for failed loads. Both requests run at once, so the test waits for two errors and does not
// depend on which comes first.
TEST_F(InboxPage, AFailedMarkAllOrDismissOnlyReachesTheErrorHandler) {
    inbox = {item(1)};
    backend.on("POST", QString::fromLatin1(NotificationEndpoints::kMarkAllRead)).reply(500, Json{{"message", "no"}});
    backend.on("POST", kInbox + QStringLiteral("n-1/dismiss/")).reply(500, Json{{"message", "no"}});
    auto page = makePage();
    page->markAll();
    page->dismiss(page->page().items.front());
    ASSERT_TRUE(waitUntil([&] { return taskErrors.size() == 2; }));
    EXPECT_EQ(inboxCalls().size(), 1u);
    EXPECT_EQ(page->body()->currentWidget(), page->list());
}

// An unread item is marked read before its target is followed, and a failed mark does not stop the
// navigation. The target is the task when the reference has a non-empty uuid, else the action URL,
// else none, and then the inbox is reloaded.
TEST_F(InboxPage, OpeningMarksUnreadItemsThenFollowsTheTaskRouteOrTheActionUrlElseReloads) {
    struct Row {
        const char* name;
        bool read;
        Json actionRef;
        const char* actionUrl;
        bool markReadFails;
        // Counts requests, not successes: the row whose mark fails still expects one, and items
        // already read expect none.
        int marks;
        QString pageId;  // empty: no navigation, a reload
        QString entityId;
    };
    // A missing uuid falls back to "/my-work", while an empty uuid together with an empty URL
    // leaves no target at all. "unread task" has both a task and a URL, which shows that the task
    // wins.
    const std::vector<Row> rows = {
        {"unread task",
         false,
         {{"route_key", "my_work.task_detail"}, {"resource_uuid", "t-9"}},
         "/my-work",
         false,
         1,
         "platform.task_detail",
         "t-9"},
        {"read task",
         true,
         {{"route_key", "my_work.task_detail"}, {"resource_uuid", "t-9"}},
         "",
         false,
         0,
         "platform.task_detail",
         "t-9"},
        {"task without uuid", true, {{"route_key", "my_work.task_detail"}}, "/my-work", false, 0, "platform.my_work", ""},
        {"failed mark", false, Json::object(), "/notifications", true, 1, "platform.notifications", ""},
        {"neither", false, Json::object(), "", false, 1, "", ""},
        {"read, neither", true, {{"route_key", "my_work.task_detail"}, {"resource_uuid", ""}}, "", false, 0, "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Both logs are emptied for each row, because the checks below count from zero and every
        // row uses the same item, n-7.
        navigations.clear();
        backend.clearRequests();
        Json entry = item(7, r.read);
        entry["action_ref_json"] = r.actionRef;
        entry["action_url"] = r.actionUrl;
        inbox = {entry};
        backend.on("POST", kInbox + QStringLiteral("n-7/read/"))
            .reply(r.markReadFails ? 500 : 200, notifications_test::envelope(Json::object()));
        auto page = makePage();
        NotificationCard* card = page->list()->cardFor("n-7");
        ASSERT_NE(card, nullptr);
        QTest::mouseClick(card->surface(), Qt::LeftButton);
        if (r.pageId.isEmpty()) {
            ASSERT_TRUE(waitUntil([&] { return inboxCalls().size() == 2; }));
            settle(*page);
        } else {
            ASSERT_TRUE(waitUntil([&] { return !navigations.empty(); }));
            ASSERT_EQ(navigations.size(), 1u);
            EXPECT_EQ(navigations[0].pageId, r.pageId);
            EXPECT_EQ(navigations[0].entityId, r.entityId);
            // Gives a reload that was wrongly queued the chance to start before the count is
            // taken.
            QCoreApplication::processEvents();
            // Still only the first load: navigating takes the place of the reload, it does not
            // come on top of it.
            EXPECT_EQ(inboxCalls().size(), 1u);
        }
        EXPECT_EQ(backend.requestsTo("POST", kInbox + QStringLiteral("n-7/read/")).size(), size_t(r.marks));
    }
}

TEST_F(InboxPage, SearchWaitsForAPauseInTypingAndClearingReloadsAtOnce) {
    fill(inbox, 3);
    auto page = makePage();
    QLineEdit* field = page->filterBar()->searchBox()->lineEdit();
    QTest::keyClicks(field, "la");
    clock.advance(std::chrono::milliseconds(349));
    QTest::keyClicks(field, "b");
    // 698 ms have passed since "la", more than the 350 ms pause, but the "b" started the wait
    // again and only 349 ms have passed since then. Nothing may be sent yet.
    clock.advance(std::chrono::milliseconds(349));
    QCoreApplication::processEvents();
    EXPECT_EQ(inboxCalls().size(), 1u);
    EXPECT_TRUE(page->isSearchPending());
    // Completes the 350 ms after the last key, so exactly one request goes out, carrying the whole
    // text and not a part of it.
    clock.advance(std::chrono::milliseconds(1));
    settle(*page);
    ASSERT_EQ(inboxCalls().size(), 2u);
    EXPECT_EQ(lastInboxQuery("search"), "lab");
    EXPECT_EQ(lastInboxQuery("page"), "1");

    // Blanks only: no search parameter at all.
    field->clear();
    // Clearing the field and typing three blanks fall within one pause, so together they cost a
    // single request.
    QTest::keyClicks(field, "   ");
    clock.advance(NotificationCenterPage::kSearchDebounce);
    settle(*page);
    ASSERT_EQ(inboxCalls().size(), 3u);
    EXPECT_FALSE(lastInboxQuery("search").has_value());

    // Leaves a search waiting on the clock, so that the clear button has something to cancel.
    QTest::keyClicks(field, "x");
    ASSERT_TRUE(page->filterBar()->searchBox()->clearButton()->isVisible());
    QTest::mouseClick(page->filterBar()->searchBox()->clearButton(), Qt::LeftButton);
    settle(*page);
    ASSERT_EQ(inboxCalls().size(), 4u);
    EXPECT_FALSE(lastInboxQuery("search").has_value());
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(page->isSearchPending());
    // Well past the debounce: a wait that survived the clear would send a fifth request here.
    clock.advance(std::chrono::seconds(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(inboxCalls().size(), 4u);
}

TEST_F(InboxPage, ModeAndFiltersAlwaysReturnToPageOne) {
    fill(inbox, 45, 3);
    auto page = makePage();
    QTest::mouseClick(page->pagination()->nextButton(), Qt::LeftButton);
    settle(*page);
    EXPECT_EQ(lastInboxQuery("page"), "2");

    QComboBox* categories = page->filterBar()->categoryDropdown()->comboBox();
    ASSERT_EQ(categories->count(), 8);
    EXPECT_EQ(categories->itemText(0), "All categories");
    EXPECT_EQ(categories->itemText(2), "Workflow & Approvals");
    categories->setCurrentIndex(1);
    // QComboBox sends activated only when the person picks an entry, not on setCurrentIndex, so
    // the test sends it to act as that person.
    emit categories->activated(1);
    settle(*page);
    EXPECT_EQ(lastInboxQuery("page"), "1");
    // The query carries the category's code and not the translated label. The generated items are
    // all GLOBAL, so the filtered inbox still has the page 2 that is loaded next.
    EXPECT_EQ(lastInboxQuery("category"), "GLOBAL");
    EXPECT_EQ(page->category(), "GLOBAL");

    page->reload(2);
    settle(*page);
    QComboBox* priorities = page->filterBar()->priorityDropdown()->comboBox();
    ASSERT_EQ(priorities->count(), 5);
    EXPECT_EQ(priorities->itemText(1), "Urgent");
    // Sent without changing the current index first, so the index carried by the signal has to be
    // enough to pick the entry.
    emit priorities->activated(1);
    settle(*page);
    EXPECT_EQ(lastInboxQuery("page"), "1");
    EXPECT_EQ(lastInboxQuery("priority"), "URGENT");

    page->reload(2);
    settle(*page);
    const size_t before = inboxCalls().size();
    // Choosing the mode that is already active must not start a load, which would also throw the
    // person back to page 1.
    QTest::mouseClick(page->modeSelector()->segment(0), Qt::LeftButton);  // already chosen
    QCoreApplication::processEvents();
    EXPECT_EQ(inboxCalls().size(), before);
    QTest::mouseClick(page->modeSelector()->segment(1), Qt::LeftButton);
    settle(*page);
    EXPECT_EQ(inboxCalls().size(), before + 1);
    EXPECT_EQ(lastInboxQuery("unread"), "true");
    EXPECT_EQ(lastInboxQuery("page"), "1");
    EXPECT_TRUE(page->modeSelector()->segment(1)->isChecked());

    // Back to all by code: the selector follows.
    page->setUnreadOnly(false);
    settle(*page);
    // Showing all leaves the parameter out instead of sending "false"; the scripted inbox would
    // treat any value as unread only.
    EXPECT_FALSE(lastInboxQuery("unread").has_value());
    EXPECT_TRUE(page->modeSelector()->segment(0)->isChecked());
}

TEST_F(InboxPage, FiltersShareOneRowFromTheMiddleBreakpoint) {
    fill(inbox, 2);
    auto page = makePage();
    NotificationFilterBar* bar = page->filterBar();
    struct Row {
        int width;
        bool oneRow;
    };
    // The order makes the one bar switch back and forth between its two arrangements, and 920 and
    // 880 lie close on either side of the 900 limit.
    for (const Row r : {Row{1200, true}, Row{700, false}, Row{920, true}, Row{880, false}}) {
        SCOPED_TRACE(r.width);
        // The page pads its content by spacing md on each side.
        page->resize(r.width + 32, 760);
        QCoreApplication::processEvents();
        // The new arrangement changes the bar's height: the page lays it out again.
        bar->parentWidget()->layout()->activate();
        bar->layout()->activate();
        // Proves the 32 pixels of padding assumed above. If the padding changed, the width checks
        // that follow would test the wrong side of the limit.
        ASSERT_EQ(bar->width(), r.width);
        EXPECT_EQ(bar->isOneRow(), r.width >= 900);
        QWidget* search = bar->searchBox();
        QWidget* category = bar->categoryDropdown();
        QWidget* priority = bar->priorityDropdown();
        if (r.oneRow) {
            EXPECT_EQ(search->geometry().bottom(), category->geometry().bottom());
            EXPECT_EQ(category->width(), priority->width());
            // The search box gets about twice the width of each dropdown; the tolerance leaves
            // room for the spacing between them and for rounding.
            EXPECT_NEAR(search->width(), 2 * category->width(), 12);
        } else {
            EXPECT_LT(search->geometry().bottom(), category->geometry().top());
            EXPECT_EQ(category->geometry().top(), priority->geometry().top());
            // An odd number of pixels cannot be split evenly, so the two may differ by one.
            EXPECT_NEAR(category->width(), priority->width(), 1);
        }
    }
}

TEST_F(InboxPage, OnlyTheNewestLoadChangesThePage) {
    inbox = {item(1, false, "GLOBAL"), item(2, false, "SECURITY")};
    auto page = makePage();
    struct Row {
        const char* name;
        int olderDelay;
        int newerDelay;
    };
    for (const Row r : {Row{"older answer last", 400, 0}, Row{"older answer first", 0, 400}}) {
        SCOPED_TRACE(r.name);
        // The second pass starts with SECURITY still chosen from the first. Clearing it makes the
        // older load unfiltered again, which is how the two requests are told apart.
        page->setCategory(QString());
        settle(*page);
        // Only the newer request has a category, so its presence selects the delay. `r` is
        // captured by value because the function is kept in the fixture and could be called after
        // this pass of the loop.
        delayFor = [r](const testing::RecordedRequest& request) -> std::optional<int> {
            return request.queryValue("category") ? r.newerDelay : r.olderDelay;
        };
        const size_t before = inboxCalls().size();
        page->reload(1);
        page->setCategory(QStringLiteral("SECURITY"));
        // Both requests have to reach the backend before the wait below, or the order of their
        // answers would not be the scripted one.
        ASSERT_TRUE(waitUntil([&] { return inboxCalls().size() == before + 2; }));
        // Long enough for the undelayed answer to arrive and short enough for the one delayed by
        // 400 to be still on its way.
        QTest::qWait(150);
        // The quick answer is in; an older one neither shows nor ends the loading.
        if (r.olderDelay == 0) {
            // The older answer has arrived by now. Had it been accepted, loading would have ended,
            // although the newer load is still running.
            EXPECT_TRUE(page->isLoading());
            EXPECT_EQ(page->page().items.size(), 2u);
        }
        settle(*page);
        // Lets an older answer that comes last arrive before the final checks, which would then
        // find two items instead of one.
        QTest::qWait(r.olderDelay + 150);
        ASSERT_EQ(page->page().items.size(), 1u);
        EXPECT_EQ(page->page().items[0].category, "SECURITY");
        EXPECT_EQ(page->list()->cards().size(), 1u);
        EXPECT_FALSE(page->isLoading());
        delayFor = [](const auto&) { return std::nullopt; };
    }
}

TEST_F(InboxPage, AFailedLoadShowsTheErrorStateOverTheLastPageAndRetriesPageOne) {
    fill(inbox, 45);
    auto page = makePage();
    page->reload(2);
    settle(*page);
    failInbox = true;
    page->reload(3);
    settle(*page);
    // The error state takes the place of the list, while the data of the last good load stays in
    // the page. The failed page 3 is not taken over as the current one.
    EXPECT_EQ(page->body()->currentWidget(), page->errorState());
    EXPECT_EQ(page->error(), "Unable to load notifications.");
    auto* title = page->errorState()->findChild<QLabel*>("nuvra_empty_state_title");
    EXPECT_EQ(title->text(), "Unable to load notifications.");
    // The last page stays, and so does its row.
    EXPECT_EQ(page->page().page, 2);
    EXPECT_TRUE(page->pagination()->isVisible());
    EXPECT_EQ(page->pagination()->summaryLabel()->text(), "Page 2 of 3");

    // Has to come before the click, as the script looks at the flag when the retry's request
    // arrives.
    failInbox = false;
    ASSERT_NE(page->errorState()->actionButton(), nullptr);
    EXPECT_EQ(page->errorState()->actionButton()->params().label, "Try again");
    QTest::mouseClick(page->errorState()->actionButton(), Qt::LeftButton);
    settle(*page);
    // The retry asks for page 1, neither the page that failed (3) nor the one still held (2).
    EXPECT_EQ(lastInboxQuery("page"), "1");
    EXPECT_EQ(page->body()->currentWidget(), page->list());
}

TEST_F(InboxPage, RefreshIsDisabledWhileLoadingAndReloadsTheSamePage) {
    fill(inbox, 45);
    auto page = makePage();
    page->reload(2);
    settle(*page);
    // Keeps the refresh under way long enough to look at the page while it loads.
    delayFor = [](const auto&) { return std::optional<int>(300); };
    QTest::mouseClick(page->refreshButton(), Qt::LeftButton);
    // Checked right after the click with no wait, so the loading state has to be set before the
    // handler returns and not when the request goes out.
    EXPECT_TRUE(page->isLoading());
    EXPECT_FALSE(page->refreshButton()->isEnabled());
    EXPECT_FALSE(page->pagination()->isVisible());
    settle(*page);
    EXPECT_EQ(lastInboxQuery("page"), "2");
    EXPECT_TRUE(page->refreshButton()->isEnabled());
}

TEST_F(InboxPage, CardsAreKeptForTheSameNotificationsAndAtMostTwentyAreShown) {
    fill(inbox, 3);
    auto page = makePage();
    // A copy, because the list's own vector changes with the reload and the old order is needed
    // for comparison.
    const std::vector<NotificationCard*> first = page->list()->cards();
    inbox[0]["is_read"] = true;
    // The server order becomes n-1, n-3, n-2, n-9. The cards must move along with their
    // notifications, so the second card is now the one that was third.
    std::swap(inbox[1], inbox[2]);
    inbox.push_back(item(9));
    page->reload(1);
    settle(*page);
    const std::vector<NotificationCard*>& second = page->list()->cards();
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[0], first[0]);
    EXPECT_EQ(second[1], first[2]);
    EXPECT_EQ(second[2], first[1]);
    // A kept card still has to take over new data: n-1 was unread and raised, and is now read and
    // flat.
    EXPECT_EQ(second[0]->surface()->params().style.variant, design::NuvraCardVariant::flat);
    EXPECT_EQ(second[3]->item().uuid, "n-9");

    // A server that ignores the page size still gets twenty cards.
    backend.on("GET", kInbox).handle([](const testing::RecordedRequest&) {
        // A plain array with no pagination object, which the page has to accept as well.
        Json many = Json::array();
        for (int i = 0; i < 30; ++i) many.push_back(item(i));
        return testing::ScriptedResponse::json(200, notifications_test::envelope(many));
    });
    page->reload(1);
    settle(*page);
    // All 30 items stay in the page's data; the limit applies to the cards alone.
    EXPECT_EQ(page->page().items.size(), 30u);
    EXPECT_EQ(page->list()->cards().size(), size_t(NotificationCardList::kMaxCards));
}

TEST_F(InboxPage, SettingsOpenThroughThePageHostWithThePagesServiceAndTenant) {
    fill(inbox, 1);
    std::vector<QWidget*> pushed;
    // Stands in for the host that would display the settings page. It finishes at once and shows
    // nothing, so the test shows the widget itself and deletes it at the end.
    PlatformRoutingService::setFullPagePusher([&pushed](QWidget*, QWidget* opened) -> QCoro::Task<> {
        pushed.push_back(opened);
        co_return;
    });
    NotificationCenterPageOptions options;
    options.tenantId = QStringLiteral("tenant-7");
    auto page = makePage(options);
    EXPECT_EQ(inboxCalls().back().header("X-Tenant-Id"), "tenant-7");
    QTest::mouseClick(page->settingsButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !pushed.empty(); }));
    auto* settings = qobject_cast<NotificationSettingsPage*>(pushed.front());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->service(), nullptr);  // taken when first shown
    settings->resize(600, 500);
    // Scripted before show(), because showing the settings page is what starts its load.
    backend.on("GET", QString::fromLatin1(NotificationEndpoints::kAppSettings))
        .reply(200, notifications_test::envelope(Json{{"channels", Json::array()}, {"events", Json::array()}}));
    settings->show();
    // The very same service object, not a second one set up alike.
    EXPECT_EQ(settings->service(), page->service());
    EXPECT_EQ(settings->tenantId(), "tenant-7");
    ASSERT_TRUE(waitUntil([&] { return !settings->isLoading(); }));
    EXPECT_EQ(backend.lastRequest().header("X-Tenant-Id"), "tenant-7");
    delete settings;
    // Nothing reloads when it closes.
    EXPECT_EQ(inboxCalls().size(), 1u);
}

TEST_F(InboxPage, TheTenantIsThePagesOwnElseTheContexts) {
    fill(inbox, 1);
    notifications_test::setContext("tenant-ctx", "org-ctx");
    struct Row {
        std::optional<QString> tenant;
        std::optional<QString> effective;
        QByteArray header;
    };
    // An empty tenant counts as not given and falls back to the context just like none does. The
    // organization comes from the context even when the page has a tenant of its own.
    for (const Row& r : {Row{QStringLiteral("tenant-own"), QStringLiteral("tenant-own"), "tenant-own"},
                         Row{QString(), QStringLiteral("tenant-ctx"), "tenant-ctx"},
                         Row{std::nullopt, QStringLiteral("tenant-ctx"), "tenant-ctx"}}) {
        NotificationCenterPageOptions options;
        options.tenantId = r.tenant;
        auto page = makePage(options);
        EXPECT_EQ(page->effectiveTenantId(), r.effective);
        EXPECT_EQ(inboxCalls().back().header("X-Tenant-Id"), r.header);
        EXPECT_EQ(inboxCalls().back().header("X-Organization-Id"), "org-ctx");
    }
    // With neither an own tenant nor a context one, the result is none and the header is left out
    // altogether, not sent empty.
    notifications_test::setContext(nullptr, nullptr);
    auto page = makePage();
    EXPECT_EQ(page->effectiveTenantId(), std::nullopt);
    EXPECT_FALSE(inboxCalls().back().hasHeader("X-Tenant-Id"));
}

TEST_F(InboxPage, EmbeddedPagesDrawAHeaderBandOthersATitleBar) {
    fill(inbox, 1);
    NotificationCenterPageOptions embedded;
    embedded.embedded = true;
    auto inShell = makePage(embedded);
    EXPECT_EQ(inShell->header()->look(), NotificationPageHeader::Look::band);
    EXPECT_EQ(inShell->header()->titleLabel()->text(), "Notifications");
    EXPECT_TRUE(inShell->header()->subtitleLabel()->isVisible());
    EXPECT_EQ(inShell->header()->subtitleLabel()->text(), "Choose the allowed channels for each notification category.");
    auto full = makePage();
    EXPECT_EQ(full->header()->look(), NotificationPageHeader::Look::titleBar);
    EXPECT_FALSE(full->header()->subtitleLabel()->isVisible());
    EXPECT_EQ(full->refreshButton()->toolTip(), "Refresh");
    EXPECT_EQ(full->settingsButton()->toolTip(), "Notification Settings");
}

TEST_F(InboxPage, ALanguageChangeRetranslatesInPlace) {
    fill(inbox, 45);
    auto page = makePage();
    page->reload(3);
    settle(*page);
    // The clock is not advanced, so this search stays pending and no load interferes with the
    // texts checked below.
    QTest::keyClicks(page->filterBar()->searchBox()->lineEdit(), "kept");
    // Kept to show below that the cards are translated in place and not built anew.
    NotificationCard* card = page->list()->cards().front();
    useLanguage(QStringLiteral("ar"));
    retranslate(page.get());
    EXPECT_EQ(page->header()->titleLabel()->text(), QString::fromUtf8("الإشعارات"));
    EXPECT_EQ(page->modeSelector()->segment(1)->text(), QString::fromUtf8("غير المقروءة"));
    EXPECT_EQ(page->markAllButton()->params().label, QString::fromUtf8("تحديد الكل كمقروء"));
    // The numbers are the same as in English; only the words around them change.
    EXPECT_EQ(page->pagination()->showingLabel()->text(), QString::fromUtf8("عرض 41-45 من 45"));
    EXPECT_EQ(page->pagination()->summaryLabel()->text(), QString::fromUtf8("الصفحة 3 من 3"));
    EXPECT_EQ(page->filterBar()->categoryDropdown()->comboBox()->itemText(0), QString::fromUtf8("كل الفئات"));
    EXPECT_EQ(page->filterBar()->searchBox()->lineEdit()->placeholderText(), QString::fromUtf8("ابحث في الإشعارات..."));
    EXPECT_EQ(page->list()->cards().front(), card);
    EXPECT_EQ(card->priorityChip()->text(), QString::fromUtf8("عادية"));
    EXPECT_EQ(card->dismissButton()->toolTip(), QString::fromUtf8("إخفاء الإشعار"));
    // The typed search survives.
    EXPECT_EQ(page->filterBar()->searchBox()->lineEdit()->text(), "kept");
    EXPECT_EQ(page->searchText(), "kept");
}

TEST_F(InboxPage, ATurnOfThemeRestylesTheLiveCards) {
    fill(inbox, 2, 2);
    auto page = makePage();
    NotificationCard* unread = page->list()->cardFor("n-1");
    const design::ControlTheme dark = design::ControlTheme::builtInDark();
    // Makes sure the page does not start out dark, since the colour checks below would then pass
    // without any restyling.
    ASSERT_NE(design::controlThemeFor(page.get()).textPrimary, dark.textPrimary);
    // Copies the theme into the function, which is kept beyond this call. The notification that
    // follows tells the widgets already on screen to ask for their theme again.
    design::setControlThemeSource([dark](const QWidget*) { return dark; });
    design::notifyControlThemeChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(page->list()->cardFor("n-1"), unread);
    EXPECT_EQ(unread->titleLabel()->palette().color(QPalette::WindowText), dark.textPrimary);
    EXPECT_EQ(unread->surface()->style().fill, dark.cardBackground);
    EXPECT_EQ(unread->iconTile()->iconColor(), dark.primary);
    EXPECT_EQ(page->palette().color(QPalette::Window), dark.canvas);
}

TEST_F(InboxPage, AnswersAfterThePageWasClosedChangeNothing) {
    fill(inbox, 2);
    auto page = makePage();
    // Set after makePage so that the first load is quick. It slows down inbox answers only; the
    // read and dismiss requests are not affected.
    delayFor = [](const auto&) { return std::optional<int>(150); };
    page->reload(1);
    page->open(page->page().items.front());
    page->dismiss(page->page().items.back());
    page->searchChanged(QStringLiteral("late"));
    // Destroys the page with a load, an open and a dismiss under way and a search waiting. The
    // running tasks hold the page through a QPointer, which turns null here, and share the
    // service, so they can finish without the page.
    page.reset();
    // Passes the 350 ms debounce: a search call left on the clock would run here, for a page that
    // no longer exists.
    clock.advance(std::chrono::seconds(1));
    // Longer than the scripted 150, so the delayed inbox answer arrives within the wait. It must
    // bring no navigation and no reported error.
    QTest::qWait(400);
    EXPECT_TRUE(navigations.empty());
    EXPECT_TRUE(taskErrors.isEmpty());
    EXPECT_EQ(clock.pendingCalls(), 0);
}

}  // namespace
}  // namespace nuvra
