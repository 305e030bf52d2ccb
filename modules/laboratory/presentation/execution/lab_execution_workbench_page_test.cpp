// The worklist on the scripted test back end: what it asks for, how it
// pages, highlights, starts tests and opens result entry.
#include "modules/laboratory/presentation/execution/lab_execution_workbench_page.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_result_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_laboratory_test_repository.h"
#include "modules/laboratory/presentation/execution/lab_execution_presentation.h"
#include "modules/laboratory/presentation/execution/lab_execution_test_card.h"
#include "modules/laboratory/presentation/execution/lab_execution_test_support.h"
#include "modules/laboratory/presentation/execution/lab_result_entry_target.h"
#include "modules/laboratory/presentation/hubs/lab_record_scanner.h"
#include "modules/laboratory/presentation/shell/frame/lab_shell_test_state.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/network/client_test_support.h"
#include "platform/services/workbench_preference_service.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace std::chrono_literals;
using Face = LabExecutionWorkbenchPage::Face;

using test::kTests;

// Builds one test as the server would send it. Keys in extra replace the defaults, so a case can
// swap the barcodes or add a result_set_uuid without repeating the rest.
Json testJson(const char* id, const char* status, Json extra = Json::object()) {
    Json t{{"uuid", id},
           {"laboratory_test_code", std::string("CODE-") + id},
           {"request_number", "LAB-1"},
           {"test_name_en", std::string("Test ") + id},
           {"status", status},
           {"sample_barcodes", Json::array({"S-1"})}};
    t.update(extra);
    return t;
}

// Wraps the rows in the list answer. The count, the totals per status and the overdue total are
// independent of the rows passed, so a case can claim 60 tests over 3 pages while sending a single
// row.
Json pageJson(Json tests, int count, int totalPages, Json counts = {{"READY_FOR_EXECUTION", 2}, {"IN_PROGRESS", 1}},
              int overdue = 1) {
    return {{"success", true},
            {"data",
             {{"results", tests},
              {"count", count},
              {"total_pages", totalPages},
              {"status_counts", counts},
              {"overdue_count", overdue}}}};
}

// Holds a scripted back end, a hand-driven clock and an in-memory preference store around one
// page. A case scripts its routes, calls open(), triggers a change, waits for the request to
// arrive and then reads the recorded query or the page's face.
class LabExecutionWorkbenchPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        useThemeWithoutAnimations();
        // The default answer for the list route. A case that needs other rows scripts the same
        // route again, before open() if the first load must see them.
        backend.on("GET", kTests).reply(200, pageJson(Json::array({testJson("t1", "READY_FOR_EXECUTION")}), 1, 1));
    }
    void TearDown() override {
        // The page goes first, while the theme source is still set; the source is global to the
        // process and is then cleared for the next case.
        page.reset();
        design::setControlThemeSource({});
    }

    // Overwrites the tenant, facility, repositories, preferences and clock, but leaves the tab,
    // search and highlight fields as the caller set them. Calling it again replaces the page and
    // keeps the same preference store, which is how a case can show that a choice was saved.
    LabExecutionWorkbenchPage& open(LabExecutionWorkbenchInputs inputs = {}, int width = 1200) {
        inputs.tenantId = QStringLiteral("ten-1");
        inputs.facilityId = QStringLiteral("fac-1");
        inputs.tests = std::make_shared<ApiLaboratoryTestRepository>(testing::clientOn(backend.baseUrl()));
        inputs.results = std::make_shared<ApiLabResultRepository>(testing::clientOn(backend.baseUrl()));
        inputs.preferences = preferences;
        inputs.clock = &clock;
        page = std::make_unique<LabExecutionWorkbenchPage>(std::move(inputs));
        page->resize(width, 700);
        page->show();
        settle();
        return *page;
    }

    // Returns void because ASSERT_TRUE needs that, so open() can wait here although it returns a
    // reference itself. A timeout ends only this function; the calling test records the failure
    // and runs on.
    void settle() {
        ASSERT_TRUE(testing::waitUntil([this] { return page->face() != Face::loading; }));
        QCoreApplication::processEvents();
    }

    std::vector<testing::RecordedRequest> listCalls() const { return backend.requestsTo("GET", kTests); }

    testing::TestBackend backend;
    // Time moves only through advance(), so debounce and highlight limits can be tested to the
    // millisecond. Waits on the network still take real time.
    ManualClock clock{QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC)};
    std::shared_ptr<MemoryPreferenceStore> preferences = std::make_shared<MemoryPreferenceStore>();
    // Declared last and so destroyed first, before the clock it points to and the back end it
    // talks to.
    std::unique_ptr<LabExecutionWorkbenchPage> page;
};

// Overdue is not a status: its tab sends overdue=true and no status, while a status tab sends only
// the status. The tab "all" sends neither.
TEST_F(LabExecutionWorkbenchPageTest, TheOpeningTabDecidesStatusAndOverdue) {
    struct Case {
        LabExecutionTab tab;
        std::optional<QString> status;
        std::optional<QString> overdue;
    };
    const Case cases[] = {
        {LabExecutionTab::all, std::nullopt, std::nullopt},
        {LabExecutionTab::inProgress, QStringLiteral("IN_PROGRESS"), std::nullopt},
        {LabExecutionTab::overdue, std::nullopt, QStringLiteral("true")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.tab));
        // Forgets the calls of the previous round, so the last recorded one belongs to the page
        // opened in this round.
        backend.clearRequests();
        LabExecutionWorkbenchInputs inputs;
        inputs.initialTab = c.tab;
        open(std::move(inputs));
        const testing::RecordedRequest sent = listCalls().back();
        EXPECT_EQ(sent.queryValue("status"), c.status);
        EXPECT_EQ(sent.queryValue("overdue"), c.overdue);
        EXPECT_EQ(sent.queryValue("facility_id"), QStringLiteral("fac-1"));
        EXPECT_EQ(sent.header("X-Tenant-Id"), QByteArray("ten-1"));
        // The enum values double as tab positions, so reordering either one without the other
        // breaks this.
        EXPECT_EQ(page->tabBar()->currentIndex(), int(c.tab));
    }
    // The first tab adds up the status totals, 2 + 1 = 3. It uses neither the list's own count,
    // which is 1 here, nor the overdue total, which has a tab of its own.
    EXPECT_EQ(page->tabBar()->tabText(0), labTr("tab_all") + QStringLiteral(" (3)"));
    EXPECT_TRUE(page->tabBar()->tabText(5).endsWith(QStringLiteral(" (1)")));
}

// The scanned code takes the same way as typed text: it lands in the search box, waits out the
// debounce and is then sent as the search parameter.
TEST_F(LabExecutionWorkbenchPageTest, AScannedLabelPutsItsCodeIntoTheSearchWhateverRecordItNames) {
    // A request label resolves to its request number, which the worklist searches by.
    auto scanner = std::make_shared<RecordingLabScanner>(QStringLiteral("LAB-2026-0107"));
    // The current scanner is shared by the whole process, so it is replaced before the page opens
    // and given back at the end.
    LabRecordScanner::setCurrent(scanner);
    open();
    const size_t before = listCalls().size();
    page->searchBox()->scanButton()->click();
    ASSERT_TRUE(testing::waitUntil([&] { return page->searchBox()->lineEdit()->text() == QLatin1String("LAB-2026-0107"); }));
    ASSERT_EQ(scanner->requests().size(), 1u);
    EXPECT_TRUE(scanner->requests()[0].isEmpty()) << "any label type is accepted";
    // Longer than the 350 ms debounce, which starts only when the scanned text reaches the box;
    // hence the wait for the text above.
    clock.advance(400ms);
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kTests, int(before) + 1));
    EXPECT_EQ(listCalls().back().queryValue("search"), QStringLiteral("LAB-2026-0107"));
    LabRecordScanner::setCurrent(nullptr);
}

// Checks both sides of the 350 ms limit: nothing is sent at 349, one request at 350. The plus sign
// and the trailing blank must also survive the encoding of the query.
TEST_F(LabExecutionWorkbenchPageTest, TypingQuicklySendsOneUntrimmedSearchAfterTheDebounce) {
    open();
    const size_t before = listCalls().size();
    // No time passes between the three changes, so each one replaces the wait of the one before
    // and only "a+ " is sent.
    for (const char* text : {"a", "a+", "a+ "}) page->onSearchChanged(QString::fromLatin1(text));
    clock.advance(349ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(listCalls().size(), before);
    clock.advance(1ms);
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kTests, int(before) + 1));
    settle();
    const testing::RecordedRequest sent = listCalls().back();
    EXPECT_EQ(sent.queryValue("search"), QStringLiteral("a+ "));
    EXPECT_EQ(sent.queryValue("page"), QStringLiteral("1"));
    // An emptied box removes the parameter from the request instead of sending it with an empty
    // value.
    page->onSearchChanged(QString());
    clock.advance(350ms);
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kTests, int(before) + 2));
    settle();
    EXPECT_FALSE(listCalls().back().queryValue("search").has_value());
}

TEST_F(LabExecutionWorkbenchPageTest, TodaySendsLocalDayBoundsAndAllSendsNone) {
    open();
    page->onDatePeriodChanged(LabHubDatePeriod::today);
    // The number counts all list requests since the start of the case, including the one made by
    // open(), so the first change is the second request.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kTests, 2));
    settle();
    // Worked out in local time like the bounds themselves. At 12:00 UTC on 10 March it is already
    // 11 March in a zone 13 hours ahead, so a fixed date would fail there.
    const QString day = clock.now().toLocalTime().date().toString(Qt::ISODate);
    EXPECT_EQ(listCalls().back().queryValue("date_from"), day + QStringLiteral("T00:00:00.000"));
    EXPECT_EQ(listCalls().back().queryValue("date_to"), day + QStringLiteral("T23:59:59.999999"));
    page->onDatePeriodChanged(LabHubDatePeriod::all);
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kTests, 3));
    settle();
    EXPECT_FALSE(listCalls().back().queryValue("date_from").has_value());
    EXPECT_FALSE(listCalls().back().queryValue("date_to").has_value());
}

// Sorting and paging together: the sort must reset the page, and the pager must stay within the
// real number of pages.
TEST_F(LabExecutionWorkbenchPageTest, SortingSendsTheColumnAndStartsAgainAtPageOne) {
    backend.on("GET", kTests).reply(200, pageJson(Json::array({testJson("t1", "COMPLETED")}), 60, 3));
    open();
    // Page 5 of 3 is requested unchanged, but the pager is held at 3, since it cannot show a
    // position past its total.
    page->onPageChanged(5);
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kTests, 2));
    settle();
    EXPECT_EQ(listCalls().back().queryValue("page"), QStringLiteral("5"));
    EXPECT_EQ(page->pagination()->params().currentPage, 3);
    EXPECT_EQ(page->pagination()->params().totalPages, 3);
    page->onSortChanged(design::NuvraTableSort{QStringLiteral("request"), design::NuvraSortDirection::descending});
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kTests, 3));
    settle();
    // A descending sort puts a minus sign before the column's id, so "request" becomes "-request".
    EXPECT_EQ(listCalls().back().queryValue("ordering"), QStringLiteral("-request"));
    EXPECT_EQ(listCalls().back().queryValue("page"), QStringLiteral("1"));
    page->onPageSizeChanged(50);
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kTests, 4));
    EXPECT_EQ(listCalls().back().queryValue("page_size"), QStringLiteral("50"));
}

// The tab counts come from the last load that succeeded. The 500 answer therefore leaves the 2 of
// the opening load on the ready tab, and only the retry brings it to 0.
TEST_F(LabExecutionWorkbenchPageTest, AFailedLoadKeepsTheCountsHidesThePagerAndRetryLoadsAgain) {
    open();
    EXPECT_TRUE(page->pagination()->isVisibleTo(page.get()));
    backend.on("GET", kTests).reply(500, Json{{"success", false}, {"message", "down"}});
    page->selectTab(LabExecutionTab::ready);
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kTests, 2));
    ASSERT_TRUE(testing::waitUntil([this] { return page->face() == Face::failed; }));
    EXPECT_TRUE(page->errorText().has_value());
    EXPECT_TRUE(page->tabBar()->tabText(2).endsWith(QStringLiteral(" (2)")));
    EXPECT_FALSE(page->pagination()->isVisibleTo(page.get()));
    backend.on("GET", kTests).reply(200, pageJson(Json::array(), 0, 0, Json::object(), 0));
    // retryButton() returns a plain QWidget, which has no click(), so the slot is called by name.
    QMetaObject::invokeMethod(page->retryButton(), "click");
    ASSERT_TRUE(testing::waitUntil([this] { return page->face() == Face::empty; }));
    // The retry repeats the failed query, including the tab chosen before the failure, rather than
    // falling back to the opening one.
    EXPECT_EQ(listCalls().back().queryValue("status"), QStringLiteral("READY_FOR_EXECUTION"));
    EXPECT_TRUE(page->tabBar()->tabText(2).endsWith(QStringLiteral(" (0)")));
}

// Two tabs are chosen in quick succession and the first answer is made to arrive last. If it were
// applied, the rows of the abandoned tab would replace those of the tab on show.
TEST_F(LabExecutionWorkbenchPageTest, OnlyTheLatestLoadIsApplied) {
    open();
    backend.on("GET", kTests).handle([](const testing::RecordedRequest& r) {
        const bool slow = r.queryValue("status") == QStringLiteral("WAITING_SAMPLE");
        auto reply = testing::ScriptedResponse::json(
            200, pageJson(Json::array({testJson(slow ? "slow" : "fast", "READY_FOR_EXECUTION")}), 1, 1));
        // The delay holds back only the first tab's answer, so the second tab's answer overtakes
        // it.
        if (slow) reply.withDelay(300);
        return reply;
    });
    page->selectTab(LabExecutionTab::waitingSample);
    page->selectTab(LabExecutionTab::completed);
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kTests, 3));
    ASSERT_TRUE(testing::waitUntil([this] { return page->face() == Face::table; }));
    // Real time, because the delay is in the back end and not on the manual clock. 400 ms outlasts
    // the delay of 300, so the late answer has had its chance to do harm before the rows are read.
    QTest::qWait(400);
    ASSERT_TRUE(page->loadedPage().has_value());
    EXPECT_EQ(page->loadedPage()->tests.front().id, QStringLiteral("fast"));
}

// The highlight lasts until exactly 4000 ms on the manual clock: it is still on at 3999 and gone
// one millisecond later. The clock stands still while the page opens, so loading uses up none of
// that time.
TEST_F(LabExecutionWorkbenchPageTest, ABarcodeWithBlanksHighlightsItsTestsForFourSecondsOnly) {
    backend.on("GET", kTests)
        .reply(200, pageJson(Json::array({testJson("t1", "READY_FOR_EXECUTION", {{"sample_barcodes", {"B-7"}}}),
                                          testJson("t2", "READY_FOR_EXECUTION", {{"sample_barcodes", {"B-8"}}})}),
                             2, 1));
    LabExecutionWorkbenchInputs inputs;
    inputs.highlightSampleBarcode = QStringLiteral("  B-7 ");
    open(std::move(inputs));
    const auto& rows = page->table()->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(page->table()->config().isRowHighlighted(0));
    EXPECT_FALSE(page->table()->config().isRowHighlighted(1));
    clock.advance(3999ms);
    EXPECT_TRUE(page->isHighlighting());
    clock.advance(1ms);
    EXPECT_FALSE(page->isHighlighting());
    EXPECT_FALSE(page->table()->config().isRowHighlighted(0));
    // Cards shown after the end must not bring the highlight back, so the view is switched only
    // once it has expired.
    page->onViewModeChanged(NuvraWorkbenchViewMode::cards);
    auto* card = page->cardGrid()->findChild<LabExecutionTestCard*>(QStringLiteral("lab.execution.card:t1"));
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isHighlighted());
}

// Covers both sides of the width limit, then shows that an explicit choice overrides the width and
// outlives the page.
TEST_F(LabExecutionWorkbenchPageTest, AutoShowsTheTableFrom900AndTheChoiceIsStored) {
    open({}, 899);
    EXPECT_EQ(page->face(), Face::cards);
    page->resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->face(), Face::table);
    page->onViewModeChanged(NuvraWorkbenchViewMode::cards);
    EXPECT_EQ(page->face(), Face::cards);
    EXPECT_EQ(WorkbenchPreferenceService(*preferences).getViewMode(QStringLiteral("lab.execution")),
              NuvraWorkbenchViewMode::cards);
    page.reset();
    // At 1200 the automatic mode would show the table, so cards here can only come from the stored
    // choice.
    open({}, 1200);
    EXPECT_EQ(page->face(), Face::cards);
}

// A waiting, cancelled or unknown status has no primary action, so a status this page does not
// know yields no button rather than a wrong one. The menu offers the details for every status
// listed.
TEST_F(LabExecutionWorkbenchPageTest, ActionsFollowTheStatusAndTheMenuHoldsOnlyDetailsWithoutTaskRights) {
    open();
    struct Case {
        const char* status;
        std::optional<QString> primary;
    };
    const Case cases[] = {{"READY_FOR_EXECUTION", QStringLiteral("start")},
                          {"IN_PROGRESS", QStringLiteral("enter_results")},
                          {"COMPLETED", QStringLiteral("view_result")},
                          {"WAITING_SAMPLE", std::nullopt},
                          {"CANCELLED", std::nullopt},
                          {"SOMETHING", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const LaboratoryTestDTO test = LaboratoryTestDTO::fromJson(testJson("t9", c.status));
        const auto primary = page->primaryAction(test);
        EXPECT_EQ(primary ? std::optional<QString>(primary->id) : std::nullopt, c.primary);
        const QList<design::NuvraRowAction> menu = page->menuActions(test);
        ASSERT_EQ(menu.size(), 1);
        EXPECT_EQ(menu.front().id, QStringLiteral("details"));
    }
}

// The guard against a double start must hold while the request runs and be lifted when it ends,
// whether the start succeeded or was refused.
TEST_F(LabExecutionWorkbenchPageTest, StartingTheSameTestTwiceWhileInFlightSendsOneRequest) {
    open();
    testing::Route& start = backend.on("POST", kTests + "t1/start/");
    // The held answer keeps the first start in flight, which gives the second call something to
    // collide with.
    start.reply(200, Json{{"success", true}, {"data", testJson("t1", "IN_PROGRESS")}}).hold();
    const LaboratoryTestDTO test = LaboratoryTestDTO::fromJson(testJson("t1", "READY_FOR_EXECUTION"));
    fireAndForget(page->startExecution(test));
    fireAndForget(page->startExecution(test));
    ASSERT_TRUE(testing::waitUntil([&] { return start.heldCount() == 1; }));
    // Gives a wrongly sent second request time to reach the back end; without the pause the count
    // of 1 would prove little.
    QTest::qWait(50);
    EXPECT_EQ(start.hits(), 1);
    const size_t loads = listCalls().size();
    // A successful start reloads the list, so one more list request than before must follow.
    start.release();
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kTests, int(loads) + 1));
    settle();
    backend.on("POST", kTests + "t1/start/").reply(409, Json{{"success", false}, {"message", "Only a test ready starts."}});
    // Each call runs to its end before the next begins, so both are sent: 1 + 2 = 3. If a refused
    // start kept its guard, the second of these would send nothing and the test could not be
    // started again from this page.
    testing::runTask(page->startExecution(test));
    testing::runTask(page->startExecution(test));
    EXPECT_EQ(backend.requestsTo("POST", kTests + "t1/start/").size(), 3u);
}

// A 404 for the result set does not stop the entry of results: an empty draft opens under the
// stored id. Without a shell it opens as a screen within the page's window, inside one as a page
// in the shell's history.
TEST_F(LabExecutionWorkbenchPageTest, AMissingResultSetOpensTheDraftPlaceholderWithTheStoredId) {
    open();
    backend.on("GET", QStringLiteral("/api/v1/laboratory/results/rs-404/"))
        .reply(404, Json{{"success", false}, {"message", "Result set not found"}});
    LaboratoryTestDTO test = LaboratoryTestDTO::fromJson(testJson("t1", "IN_PROGRESS", {{"result_set_uuid", "rs-404"}}));
    testing::runTask(page->openResultsEditor(test));
    auto* screen = page->window()->findChild<LabResultDetailScreen*>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->inputs().resultSet.id, QStringLiteral("rs-404"));
    EXPECT_EQ(screen->inputs().resultSet.status, LabResultStatus::draft);
    EXPECT_EQ(screen->inputs().testUuid, QStringLiteral("t1"));
    screen->close();
    QCoreApplication::processEvents();

    // Inside a shell the same opens the result page.
    LabShellStateOptions options;
    options.tenantId = QStringLiteral("ten-1");
    options.facilityId = QStringLiteral("fac-1");
    options.initialPageId = QStringLiteral("lab.execution");
    LabShellState state(options);
    // Declared after the state and so destroyed before it; the frame never outlives the state
    // attached to it.
    QWidget frame;
    LabShellScope::attach(&frame, &state);
    page->setParent(&frame);
    // With no stored id, the draft takes the id of the test itself, which is why "t1" is expected
    // as the id of the result set below.
    test.resultSetUuid.reset();
    testing::runTask(page->openResultsEditor(test));
    const auto& current = state.history().current();
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->pageId, QStringLiteral("lab.results.detail"));
    EXPECT_EQ(current->args->value(QStringLiteral("resultSet")).value<LabResultSetDTO>().id, QStringLiteral("t1"));
    EXPECT_EQ(current->args->value(QStringLiteral("testUuid")).toString(), QStringLiteral("t1"));
    // Takes the page back before the frame goes out of scope. A QWidget deletes its children, and
    // the fixture's unique_ptr would then delete the page a second time.
    page->setParent(nullptr);
}

// Only a 404 means that there is no result set yet. After a 500 one may well exist, so opening an
// empty draft would misstate the test, and no screen appears.
TEST_F(LabExecutionWorkbenchPageTest, AnotherFailureReadingTheResultSetOpensNothing) {
    open();
    backend.on("GET", QStringLiteral("/api/v1/laboratory/results/rs-1/")).reply(500, Json{{"success", false}});
    const LaboratoryTestDTO test = LaboratoryTestDTO::fromJson(testJson("t1", "COMPLETED", {{"result_set_uuid", "rs-1"}}));
    testing::runTask(page->openResultsEditor(test));
    EXPECT_EQ(page->window()->findChild<LabResultDetailScreen*>(), nullptr);
}

}  // namespace
}  // namespace nuvra::lab
