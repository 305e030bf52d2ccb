/*
 * Drives LabRequestsHubController against a scripted back end and a clock that moves when a test
 * advances it. Most checks compare the request numbers left after loading, filtering, sorting and
 * paging, or count back-end requests to tell client-side work from a reload. Tests about
 * overlapping loads keep the first task, start a second load, and run the first to its end before
 * checking. Reloads the controller starts by itself return no task, so the tests wait on the
 * request count or on the loading flag.
 */
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_controller.h"

#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_test_support.h"
#include "platform/cache/stale_while_revalidate.h"
#include "platform/services/workbench_preference_service.h"
#include "testing/run_task.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace std::chrono_literals;
using testing::runTask;
using testing::ScriptedResponse;
using namespace test;

// Keeps the order of the rows, so comparing the result checks sorting as well as content.
QStringList numbersOf(const QList<LaboratoryRequestDTO>& rows) {
    QStringList numbers;
    for (const auto& row : rows) numbers << row.requestNumber;
    return numbers;
}

class LabRequestsHubControllerTest : public ::testing::Test, public HubFixture {};

// Covers both ways an id can be missing: an absent facility with a good tenant, and a good
// facility with an empty tenant.
TEST_F(LabRequestsHubControllerTest, WithoutFacilityOrTenantNothingIsCalled) {
    for (auto ids : {std::pair<std::optional<QString>, std::optional<QString>>{std::nullopt, QStringLiteral("ten-1")},
                     {QStringLiteral("fac-1"), QString()}}) {
        auto hub = controller(LabRequestStatusFilter::all, ids.first, ids.second);
        QSignalSpy changed(hub.get(), &LabRequestsHubController::changed);
        runTask(hub->loadRequests());
        EXPECT_TRUE(hub->requests().isEmpty());
        EXPECT_FALSE(hub->isLoading());
        EXPECT_FALSE(hub->error());
        // The one signal comes from the early return that clears the list.
        EXPECT_EQ(changed.count(), 1);
    }
    EXPECT_EQ(backend.requestCount(), 0);
}

// Follows one controller through three loads: no period, a week, then a week with a search.
TEST_F(LabRequestsHubControllerTest, LoadsThePeriodAndSearchFromTheBackEnd) {
    backend.on("GET", kWorkbench).reply(200, envelope(requestList(3)));
    auto hub = controller();
    runTask(hub->loadRequests());
    EXPECT_EQ(numbersOf(hub->requests()), (QStringList{"LAB-001", "LAB-002", "LAB-003"}));
    // With no period and no search, the parameters are left out rather than sent empty.
    EXPECT_FALSE(backend.lastRequest().queryValue("date_from"));
    EXPECT_FALSE(backend.lastRequest().queryValue("search"));
    EXPECT_EQ(backend.lastRequest().queryValue("facility_id"), QStringLiteral("fac-1"));

    hub->onDatePeriodChanged(LabHubDatePeriod::week);
    ASSERT_TRUE(backend.waitForRequests(2));
    // The week spans seven whole days with both ends included, from the start of the 7th to the
    // last microsecond of the 13th.
    EXPECT_EQ(backend.lastRequest().queryValue("date_from"), QStringLiteral("2026-03-07T00:00:00.000"));
    EXPECT_EQ(backend.lastRequest().queryValue("date_to"), QStringLiteral("2026-03-13T23:59:59.999999"));

    // A search narrows the loaded list; the next load sends it.
    ASSERT_TRUE(testing::waitUntil([&] { return !hub->isLoading(); }));
    // The blanks around the text check the trimming, and the lower case checks that LAB-002 is
    // matched regardless of case.
    hub->onSearchChanged(QStringLiteral(" lab-002 "));
    clock.advance(350ms);
    EXPECT_EQ(hub->searchQuery(), QStringLiteral("lab-002"));
    // Still two requests: the search narrowed the three loaded rows without a fetch.
    EXPECT_EQ(backend.requestCount(), 2);
    EXPECT_EQ(numbersOf(hub->filteredRequests()), QStringList{"LAB-002"});
    runTask(hub->loadRequests());
    EXPECT_EQ(backend.lastRequest().queryValue("search"), QStringLiteral("lab-002"));
}

TEST_F(LabRequestsHubControllerTest, SearchIsDebouncedOnTheClock) {
    backend.on("GET", kWorkbench).reply(200, envelope(requestList(23)));
    auto hub = controller();
    runTask(hub->loadRequests());
    // Leaves the first page, so that the return to page 1 after the search can be seen.
    hub->onPageChanged(2);
    hub->onSearchChanged(QStringLiteral("LAB"));
    clock.advance(200ms);
    hub->onSearchChanged(QStringLiteral("LAB-01"));
    // 549 ms after the first text but 349 ms after the second, the query is still empty. This
    // shows that the second text restarted the wait; one more millisecond completes it.
    clock.advance(349ms);
    EXPECT_EQ(hub->searchQuery(), QString());
    clock.advance(1ms);
    EXPECT_EQ(hub->searchQuery(), QStringLiteral("LAB-01"));
    EXPECT_EQ(hub->currentPage(), 1);
    // LAB-010 to LAB-019 are the ten matches among the 23.
    EXPECT_EQ(hub->totalFilteredCount(), 10);

    // A trailing blank changes nothing and keeps the page.
    hub->onPageSizeChanged(5);
    hub->onPageChanged(2);
    QSignalSpy changed(hub.get(), &LabRequestsHubController::changed);
    hub->onSearchChanged(QStringLiteral("LAB-01 "));
    clock.advance(350ms);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(hub->currentPage(), 2);
}

// Three requests differ in the fields a search reads, so each needle shows which field was
// matched.
TEST_F(LabRequestsHubControllerTest, SearchLooksAtNumbersCustomersProjectsReferencesAndTests) {
    Json list = Json::array();
    DemoRequest a{"a", "LAB-A"};
    a.customer = "Tigris Consulting";
    DemoRequest b{"b", "LAB-B"};
    // An empty customer name makes the search fall back to the organization id set below, which
    // the needle UUID-77 then finds.
    b.customer = "";
    b.project = "Airport apron";
    Json bJson = requestJson(b);
    bJson["customer_organization_uuid"] = "org-uuid-77";
    Json cJson = requestJson({"c", "LAB-C"});
    cJson["incoming_reference_number"] = "REF-9";
    cJson["items"][0]["test_name_ar"] = "فحص الهطول";
    list.push_back(requestJson(a));
    list.push_back(bJson);
    list.push_back(cJson);
    backend.on("GET", kWorkbench).reply(200, envelope(list));
    auto hub = controller();
    runTask(hub->loadRequests());
    // Needles in upper and lower case check that case is ignored. The test never sets "slump"
    // itself; all three requests match it through the fixture's own data.
    const std::pair<const char*, QStringList> cases[] = {
        {"tigris", {"LAB-A"}}, {"UUID-77", {"LAB-B"}}, {"apron", {"LAB-B"}},
        {"ref-9", {"LAB-C"}},  {"الهطول", {"LAB-C"}},  {"slump", {"LAB-A", "LAB-B", "LAB-C"}},
        {"lab-c", {"LAB-C"}},  {"nothing", {}},
    };
    for (const auto& [text, expected] : cases) {
        hub->onSearchChanged(QString::fromUtf8(text));
        clock.advance(350ms);
        EXPECT_EQ(numbersOf(hub->filteredRequests()), expected) << text;
        // Even the needle without matches counts as a filter, because isFiltered() looks at the
        // query and not at the result.
        EXPECT_TRUE(hub->isFiltered());
    }
}

// LAB-1 and LAB-2 are both APPROVED but differ in their second status, and LAB-3 has no creation
// date.
TEST_F(LabRequestsHubControllerTest, StatusDeliveryAndPeriodFiltersNarrowTheList) {
    Json list = Json::array();
    DemoRequest approved{"1", "LAB-1", "APPROVED", "NOT_RECEIVED", "courier", "2026-03-10T08:00:00"};
    DemoRequest reported{"2", "LAB-2", "APPROVED", "REPORT_ISSUED", "FIELD_COLLECTION", "2026-03-02T08:00:00"};
    DemoRequest undated{"3", "LAB-3", "DRAFT", "NOT_RECEIVED", "POST", ""};
    for (const auto& request : {approved, reported, undated}) list.push_back(requestJson(request));
    backend.on("GET", kWorkbench).reply(200, envelope(list));
    auto hub = controller();
    runTask(hub->loadRequests());
    // LAB-2 is left out although it is APPROVED: its issued report places it under completed
    // instead.
    hub->onStatusFilterChanged(LabRequestStatusFilter::approved);
    EXPECT_EQ(numbersOf(hub->filteredRequests()), QStringList{"LAB-1"});
    hub->onStatusFilterChanged(LabRequestStatusFilter::completed);
    EXPECT_EQ(numbersOf(hub->filteredRequests()), QStringList{"LAB-2"});
    hub->onStatusFilterChanged(LabRequestStatusFilter::all);
    // The lower-case "courier" is accepted as customer delivery, while FIELD_COLLECTION and POST
    // are not.
    hub->onDeliveryModeFilterChanged(LabDeliveryModeFilter::customerDelivery);
    EXPECT_EQ(numbersOf(hub->filteredRequests()), QStringList{"LAB-1"});
    hub->onDeliveryModeFilterChanged(LabDeliveryModeFilter::all);
    EXPECT_EQ(backend.requestCount(), 1);  // client side only
    // The scripted answer holds the same three rows whatever the period, so the narrowing seen
    // here is done by the client.
    hub->onDatePeriodChanged(LabHubDatePeriod::today);
    ASSERT_TRUE(testing::waitUntil([&] { return backend.requestCount() == 2 && !hub->isLoading(); }));
    EXPECT_EQ(numbersOf(hub->filteredRequests()), QStringList{"LAB-1"});  // the undated one is outside
    EXPECT_FALSE(hub->isFiltered());                                      // a period alone is no filter
}

// With 23 rows and the default size of 10, the pages hold 10, 10 and 3 rows.
TEST_F(LabRequestsHubControllerTest, PagingClampsToThePagesThereAre) {
    backend.on("GET", kWorkbench).reply(200, envelope(requestList(23)));
    auto hub = controller();
    runTask(hub->loadRequests());
    EXPECT_EQ(hub->totalPages(), 3);
    hub->onPageChanged(3);
    EXPECT_EQ(numbersOf(hub->paginatedRequests()), (QStringList{"LAB-021", "LAB-022", "LAB-023"}));
    // A page past the end is clamped to 3 instead of being ignored.
    hub->onPageChanged(5);
    EXPECT_EQ(hub->currentPage(), 3);
    EXPECT_EQ(hub->paginatedRequests().size(), 3);

    QSignalSpy changed(hub.get(), &LabRequestsHubController::changed);
    // Page 0, size 0 and the size already in use must all pass without a signal or a page change.
    hub->onPageChanged(0);
    hub->onPageSizeChanged(0);
    hub->onPageSizeChanged(10);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(hub->currentPage(), 3);
    // A real size change returns to page 1, where all 23 rows now fit.
    hub->onPageSizeChanged(25);
    EXPECT_EQ(hub->currentPage(), 1);
    EXPECT_EQ(hub->totalPages(), 1);
    EXPECT_EQ(hub->paginatedRequests().size(), 23);
}

// Twelve rows fill one page and leave two on the next, enough to tell sorting the whole list from
// sorting a single page.
TEST_F(LabRequestsHubControllerTest, SortOrdersTheWholeFilteredListBeforePaging) {
    backend.on("GET", kWorkbench).reply(200, envelope(requestList(12)));
    auto hub = controller();
    runTask(hub->loadRequests());
    hub->onSortChanged(design::NuvraTableSort{QStringLiteral("request_number"), design::NuvraSortDirection::descending});
    EXPECT_EQ(hub->paginatedRequests().front().requestNumber, QStringLiteral("LAB-012"));
    hub->onPageChanged(2);
    // Sorting after the cut would have given LAB-012 and LAB-011 here.
    EXPECT_EQ(numbersOf(hub->paginatedRequests()), (QStringList{"LAB-002", "LAB-001"}));
    // Dropping the sort brings back the loaded order and stays on page 2.
    hub->onSortChanged(std::nullopt);
    EXPECT_EQ(numbersOf(hub->paginatedRequests()), (QStringList{"LAB-011", "LAB-012"}));
}

TEST_F(LabRequestsHubControllerTest, ResetFiltersClearsPeriodStatusAndDelivery) {
    backend.on("GET", kWorkbench).reply(200, envelope(requestList(2)));
    auto hub = controller();
    runTask(hub->loadRequests());
    hub->onSearchChanged(QStringLiteral("LAB"));
    clock.advance(350ms);
    QSignalSpy changed(hub.get(), &LabRequestsHubController::changed);
    // A search alone gives resetFilters() nothing to do: no signal, and the text stays.
    hub->resetFilters();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(hub->searchQuery(), QStringLiteral("LAB"));

    hub->onStatusFilterChanged(LabRequestStatusFilter::draft);
    hub->resetFilters();
    EXPECT_EQ(hub->statusFilter(), LabRequestStatusFilter::all);
    // Clearing the status works on the loaded rows, so the count stays at the first load.
    EXPECT_EQ(backend.requestCount(), 1);

    // A period is part of the query, so both setting and clearing it cost a request.
    hub->onDatePeriodChanged(LabHubDatePeriod::month);
    ASSERT_TRUE(backend.waitForRequests(2));
    // Lets the month's load finish first, so that the reset starts from a settled state.
    ASSERT_TRUE(testing::waitUntil([&] { return !hub->isLoading(); }));
    hub->resetFilters();
    EXPECT_EQ(hub->datePeriod(), LabHubDatePeriod::all);
    ASSERT_TRUE(backend.waitForRequests(3));
    // The reload after the reset asks without a date range again.
    EXPECT_FALSE(backend.lastRequest().queryValue("date_from"));
}

TEST_F(LabRequestsHubControllerTest, OnlyTheNewestLoadApplies) {
    // The first answer arrives after the second one.
    backend.on("GET", kWorkbench)
        .replySequence({ScriptedResponse::json(200, envelope(requestList(1))).withDelay(300),
                        ScriptedResponse::json(200, envelope(requestList(2)))});
    auto hub = controller();
    // The task starts at once, so this load takes the first, delayed answer and the one for the
    // new period takes the second.
    auto first = hub->loadRequests();
    hub->onDatePeriodChanged(LabHubDatePeriod::week);
    ASSERT_TRUE(testing::waitUntil([&] { return hub->requests().size() == 2; }));
    // Running the outdated load to its end gives its single row the chance to overwrite the list,
    // which the next check rules out.
    runTask(std::move(first));
    EXPECT_EQ(hub->requests().size(), 2);
    EXPECT_FALSE(hub->isLoading());
}

// The same overlap as above, but caused by a change of facility: one row for fac-1 arrives after
// four for fac-2.
TEST_F(LabRequestsHubControllerTest, AnAnswerForAnotherFacilityIsDropped) {
    backend.on("GET", kWorkbench)
        .replySequence({ScriptedResponse::json(200, envelope(requestList(1))).withDelay(300),
                        ScriptedResponse::json(200, envelope(requestList(4)))});
    auto hub = controller();
    auto first = hub->loadRequests();
    hub->updateContext(QStringLiteral("fac-2"), QStringLiteral("ten-1"), QStringLiteral("user-1"));
    ASSERT_TRUE(testing::waitUntil([&] { return hub->requests().size() == 4; }));
    runTask(std::move(first));
    EXPECT_EQ(hub->requests().size(), 4);
    EXPECT_EQ(backend.lastRequest().queryValue("facility_id"), QStringLiteral("fac-2"));

    // A new user alone does not reload.
    hub->updateContext(QStringLiteral("fac-2"), QStringLiteral("ten-1"), QStringLiteral("user-2"));
    // The new user shows up in the cache key, yet the count stays at two.
    EXPECT_EQ(backend.requestCount(), 2);
    EXPECT_TRUE(hub->cacheKey().contains(QStringLiteral("user-2")));
}

// Uses two controllers with the same context, which therefore share a cache key: the first fills
// the cache and the second reads it.
TEST_F(LabRequestsHubControllerTest, CachedListShowsFirstAndSurvivesAFailedReload) {
    auto hub = controller();
    // The key ends in a bar because the search text, its last part, is empty.
    EXPECT_EQ(hub->cacheKey(), QStringLiteral("lab.requests|ten-1|fac-1|user-1|all|"));
    backend.on("GET", kWorkbench).reply(200, envelope(requestList(2)));
    runTask(hub->loadRequests());

    backend.on("GET", kWorkbench).reply(500, Json{{"detail", "down"}});
    auto again = controller();
    QSignalSpy failed(again.get(), &LabRequestsHubController::reloadFailed);
    auto load = again->loadRequests();
    // Checked before the task is run further, so these two rows can only come from the cache.
    EXPECT_EQ(again->requests().size(), 2);  // before the answer
    EXPECT_FALSE(again->isLoading());
    runTask(std::move(load));
    EXPECT_EQ(again->requests().size(), 2);
    // A failure behind cached rows is reported by the signal and leaves error() unset.
    EXPECT_FALSE(again->error());
    EXPECT_EQ(failed.count(), 1);
}

// The counterpart of the cached case: with nothing to show, the failure ends up in error().
TEST_F(LabRequestsHubControllerTest, FailureWithNothingCachedIsAnError) {
    backend.on("GET", kWorkbench).reply(503, Json{{"detail", "down"}});
    auto hub = controller();
    auto load = hub->loadRequests();
    // Nothing is cached, so the load shows as loading until the answer arrives.
    EXPECT_TRUE(hub->isLoading());
    runTask(std::move(load));
    EXPECT_FALSE(hub->isLoading());
    EXPECT_EQ(hub->error(), QStringLiteral("LOAD_REQUESTS_FAILED"));
}

TEST_F(LabRequestsHubControllerTest, ResolvesScannedIdsFromTheListThenTheBackEnd) {
    backend.on("GET", kWorkbench).reply(200, envelope(requestList(3)));
    backend.on("GET", QStringLiteral("/api/v1/laboratory/requests/r9/")).reply(200, envelope(requestJson({"r9", "LAB-009"})));
    auto hub = controller();
    runTask(hub->loadRequests());
    // The search hides LAB-003 from the filtered list, but resolving its id must still find it
    // without another request.
    hub->onSearchChanged(QStringLiteral("LAB-001"));
    clock.advance(350ms);
    const auto hidden = runTask(hub->resolveRequestByUuid(QStringLiteral("r3")));
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->requestNumber, QStringLiteral("LAB-003"));
    EXPECT_EQ(backend.requestCount(), 1);
    // r9 is not in the loaded list, so its detail is fetched; the failed fetch for the last id
    // gives an empty result instead of an exception.
    const auto fetched = runTask(hub->resolveRequestByUuid(QStringLiteral("r9")));
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->requestNumber, QStringLiteral("LAB-009"));
    EXPECT_FALSE(runTask(hub->resolveRequestByUuid(QStringLiteral("missing"))));  // 404
}

// A second controller reads what the first one stored, as both use the same preference store.
TEST_F(LabRequestsHubControllerTest, ViewModeIsStoredUnderTheHubScope) {
    auto hub = controller();
    runTask(hub->setViewMode(NuvraWorkbenchViewMode::cards));
    EXPECT_EQ(preferences->value(QStringLiteral("workbench.view_mode.laboratory.requests")).toString(), QStringLiteral("cards"));
    auto next = controller();
    runTask(next->loadViewModePreference());
    EXPECT_EQ(next->viewMode(), NuvraWorkbenchViewMode::cards);
    runTask(next->setViewMode(NuvraWorkbenchViewMode::automatic));
    // Going back to automatic removes the entry rather than storing the word.
    EXPECT_FALSE(preferences->contains(QStringLiteral("workbench.view_mode.laboratory.requests")));
}

// Disposes the controller while both an answer and a debounced search are outstanding.
TEST_F(LabRequestsHubControllerTest, DisposedControllerIgnoresLateWork) {
    backend.on("GET", kWorkbench).reply(ScriptedResponse::json(200, envelope(requestList(2))).withDelay(100));
    auto hub = controller();
    QSignalSpy changed(hub.get(), &LabRequestsHubController::changed);
    auto load = hub->loadRequests();
    hub->onSearchChanged(QStringLiteral("x"));
    hub->dispose();
    // Taken after dispose(), since the start of the load has already signalled; the checks below
    // concern what comes later.
    const int before = changed.count();
    runTask(std::move(load));
    // Passes the moment at which the cancelled search would have been applied.
    clock.advance(350ms);
    EXPECT_EQ(changed.count(), before);
    EXPECT_TRUE(hub->requests().isEmpty());
    EXPECT_EQ(hub->searchQuery(), QString());
}

}  // namespace
}  // namespace nuvra::lab
