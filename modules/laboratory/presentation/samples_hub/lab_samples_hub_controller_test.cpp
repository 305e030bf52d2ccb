/*
 * Drives the samples hub controller against a scripted backend and a clock that the tests advance
 * by hand. Each test sets up routes, calls the controller, then checks the recorded requests, the
 * getters and the emitted signals. Tasks that a test holds are run to their end with runTask;
 * setters start their load without returning a task, so those tests poll with waitUntil. The
 * answer cache is reached through a global instance and shared between controllers, which some
 * tests rely on and one has to clear.
 */
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_controller.h"

#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_test_support.h"
#include "platform/services/workbench_preference_service.h"
#include "testing/run_task.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace std::chrono_literals;
using namespace test;

const QString kFacility = QStringLiteral("fac-1");
const QString kTenant = QStringLiteral("ten-1");

class LabSamplesHubControllerTest : public ::testing::Test, public SamplesHubFixture {
protected:
    // A load asks for the ready tasks along with the page, so that route is answered here for the
    // tests that only care about samples.
    void SetUp() override {
        backend.on("GET", kReadyPath).reply(200, tasksJson());
        hub = controller();
        QObject::connect(hub.get(), &LabSamplesHubController::changed, [this] { ++notified; });
    }

    // Returns once the load has finished, so the getters can be checked straight after it.
    void load() { testing::runTask(hub->loadData(kFacility, kTenant)); }

    std::unique_ptr<LabSamplesHubController> hub;
    int notified = 0;
};

TEST_F(LabSamplesHubControllerTest, LoadSendsTheFiltersAndTheCacheKeyHasItsSevenParts) {
    // The page carries one sample but reports 40 in total over 2 pages, so the checks below can
    // tell the server's counts from the size of the list.
    backend.on("GET", kSamplesPath).reply(200, pageJson(Json::array({sampleJson("s1", "RECEIVED")}), 40, 1, 2));
    load();
    ASSERT_EQ(pageRequests().size(), 1u);
    const testing::RecordedRequest first = pageRequests().front();
    EXPECT_EQ(first.queryValue("page"), QStringLiteral("1"));
    EXPECT_EQ(first.queryValue("page_size"), QStringLiteral("25"));
    // Filters at their initial values are left out of the query altogether instead of being sent
    // empty.
    EXPECT_FALSE(first.queryValue("stage"));
    EXPECT_FALSE(first.queryValue("search"));
    EXPECT_FALSE(first.queryValue("date_from"));
    EXPECT_EQ(first.header("X-Tenant-Id"), QByteArray("ten-1"));
    EXPECT_EQ(backend.requestsTo("GET", kReadyPath).size(), 1u);
    EXPECT_EQ(hub->samples().size(), 1);
    EXPECT_EQ(hub->totalCount(), 40);
    EXPECT_EQ(hub->totalPages(), 2);
    EXPECT_FALSE(hub->isLoading());
    EXPECT_FALSE(hub->loadError());

    hub->setDatePeriod(LabHubDatePeriod::week, kFacility, kTenant);
    hub->setStatusFilter(LabSampleStatusFilter::testsCompleted, kFacility, kTenant);
    // Each of the two setters starts its own load, which with the first one makes three page
    // requests; the last carries both filters.
    ASSERT_TRUE(testing::waitUntil([this] { return pageRequests().size() == 3u; }));
    const testing::RecordedRequest last = pageRequests().back();
    EXPECT_EQ(last.queryValue("stage"), QStringLiteral("TESTS_COMPLETED"));
    // 2026-03-10 is a Tuesday: the week runs from Saturday the 7th to Friday the 13th.
    EXPECT_EQ(last.queryValue("date_from"), QStringLiteral("2026-03-07T00:00:00.000"));
    // The end of the period is inclusive, so it is the last microsecond of Friday and not the
    // start of Saturday.
    EXPECT_EQ(last.queryValue("date_to"), QStringLiteral("2026-03-13T23:59:59.999999"));
    // After the scope come tenant, facility, page, page size, period, search and status. The empty
    // search keeps its place between two bars, so the parts after it do not shift.
    EXPECT_EQ(hub->cacheKey(kFacility, kTenant), QStringLiteral("lab.samples|ten-1|fac-1|1|25|week||testsCompleted"));

    // The same filter again sends nothing.
    hub->setStatusFilter(LabSampleStatusFilter::testsCompleted, kFacility, kTenant);
    // Gives a load that was wrongly started the chance to send its request before the count is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(pageRequests().size(), 3u);
}

TEST_F(LabSamplesHubControllerTest, ThreeKeysWithinTheDebounceSendOneTrimmedSearch) {
    backend.on("GET", kSamplesPath).reply(200, pageJson(Json::array()));
    hub->onSearchChanged(QStringLiteral(" a"), kFacility, kTenant);
    clock.advance(100ms);
    hub->onSearchChanged(QStringLiteral(" a+"), kFacility, kTenant);
    clock.advance(100ms);
    hub->onSearchChanged(QStringLiteral(" a+b "), kFacility, kTenant);
    // Only 549 ms have passed since the first key but 349 since the last, one short of the delay,
    // so nothing may have been sent yet.
    clock.advance(349ms);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pageRequests().empty());
    clock.advance(1ms);
    ASSERT_TRUE(testing::waitUntil([this] { return pageRequests().size() == 1u; }));
    // "+" reaches the server as a plus, not as a blank.
    EXPECT_EQ(pageRequests().front().queryValue("search"), QStringLiteral("a+b"));
    // The stored text is the trimmed one too, so blanks around a term do not make another query.
    EXPECT_EQ(hub->searchText(), QStringLiteral("a+b"));

    // Clearing through the debounce sends a request without a search.
    hub->onSearchChanged(QString(), kFacility, kTenant);
    // An empty text waits out the same delay as a typed one.
    clock.advance(350ms);
    ASSERT_TRUE(testing::waitUntil([this] { return pageRequests().size() == 2u; }));
    EXPECT_FALSE(pageRequests().back().queryValue("search"));
}

TEST_F(LabSamplesHubControllerTest, ASupersededAnswerAndItsErrorAreDropped) {
    // Page 2 answers late with an error, page 3 at once.
    backend.on("GET", kSamplesPath).handle([](const testing::RecordedRequest& r) {
        // The delay makes the answer to the older request arrive after that of the newer one, the
        // order in which a stale result could overwrite a fresh one.
        if (r.queryValue("page") == QStringLiteral("2"))
            return testing::ScriptedResponse::json(500, Json{{"message", "boom"}}).withDelay(300);
        return testing::ScriptedResponse::json(200, pageJson(Json::array({sampleJson("s3", "ACCEPTED")}), 60, 3, 3));
    });
    hub->setPage(2, kFacility, kTenant);
    hub->setPage(3, kFacility, kTenant);
    // Loading is over as soon as page 3 has answered; the superseded request for page 2 does not
    // hold the flag.
    ASSERT_TRUE(testing::waitUntil([this] { return pageRequests().size() == 2u && !hub->isLoading(); }));
    // Let the late failure of page 2 arrive.
    QElapsedTimer spin;
    // This wait uses real time, because the 300 ms delay belongs to the backend's answer and not
    // to the test clock. Twice the delay leaves room for a slow run.
    spin.start();
    while (spin.elapsed() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(hub->page(), 3);
    ASSERT_EQ(hub->samples().size(), 1);
    EXPECT_EQ(hub->samples().front().uuid, QStringLiteral("s3"));
    // The error of page 2 must be dropped as well as its data; otherwise page 3 would show beside
    // a failure that is not its own.
    EXPECT_FALSE(hub->loadError());
}

TEST_F(LabSamplesHubControllerTest, ACachedPageShowsAtOnceAndAFailedRefreshKeepsItWithoutError) {
    backend.on("GET", kSamplesPath)
        .replySequence({testing::ScriptedResponse::json(200, pageJson(Json::array({sampleJson("s1", "RECEIVED")}))),
                        testing::ScriptedResponse::json(500, Json{{"message", "down"}})});
    load();
    // A second controller with the same filters builds the same cache key, so it finds the answer
    // that the first one stored.
    auto again = controller();
    bool sawLoading = false;
    // Watches the flag at each signal, because checking it after the load would miss a loading
    // state shown only in between.
    QObject::connect(again.get(), &LabSamplesHubController::changed, [&] { sawLoading = sawLoading || again->isLoading(); });
    testing::runTask(again->loadData(kFacility, kTenant));
    EXPECT_FALSE(sawLoading);
    // The refresh got the 500 here, so this sample can only come from the cache.
    EXPECT_EQ(again->samples().size(), 1);
    EXPECT_FALSE(again->loadError());

    // Without a cached answer a failure is shown.
    auto fresh = controller(LabSampleStatusFilter::rejected);
    backend.on("GET", kSamplesPath).reply(500, Json{{"message", "down"}});
    testing::runTask(fresh->loadData(kFacility, kTenant));
    EXPECT_EQ(fresh->loadError(), LabSamplesHubError::loadFailed);
}

TEST_F(LabSamplesHubControllerTest, MissingIdsSendNothing) {
    // A facility of blanks counts as missing, not only an empty one.
    testing::runTask(hub->loadData(QStringLiteral(" "), kTenant));
    EXPECT_EQ(hub->loadError(), LabSamplesHubError::missingExecutionContext);
    // Counts requests of any kind, so the ready tasks must not be fetched either.
    EXPECT_EQ(backend.requestCount(), 0);
}

TEST_F(LabSamplesHubControllerTest, SelectionKeepsOnlyReceivedSamplesOfThePage) {
    backend.on("GET", kSamplesPath)
        .reply(200, pageJson(Json::array({sampleJson("s1", "RECEIVED"), sampleJson("s2", "ACCEPTED")})));
    hub->toggleSampleSelection(QStringLiteral("s1"));
    hub->toggleSampleSelection(QStringLiteral("s2"));
    hub->toggleSampleSelection(QStringLiteral("gone"));
    hub->toggleSampleSelection(QString());
    // No page is loaded yet, so the ids cannot be checked against one: three are taken and only
    // the empty one is refused.
    EXPECT_EQ(hub->selectedSampleIds().size(), 3);
    load();
    // s2 goes because it is already accepted, and \"gone\" because the page does not hold it.
    EXPECT_EQ(hub->selectedSampleIds(), QStringList{QStringLiteral("s1")});

    const auto sample = [](const char* id) {
        LabSampleDTO s;
        s.uuid = QString::fromLatin1(id);
        return s;
    };
    // Partly selected: the rest join; all selected: all leave; blanks are ignored.
    hub->toggleGroupSelection({sample("s1"), sample("s4"), sample("")});
    EXPECT_EQ(hub->selectedSampleIds(), (QStringList{QStringLiteral("s1"), QStringLiteral("s4")}));
    hub->toggleGroupSelection({sample("s1"), sample("s4")});
    EXPECT_TRUE(hub->selectedSampleIds().isEmpty());
}

TEST_F(LabSamplesHubControllerTest, ActionGateAndOutcomes) {
    backend.on("GET", kSamplesPath).reply(200, pageJson(Json::array({sampleJson("s1", "RECEIVED")})));
    testing::Route& acceptRoute = backend.on("POST", kSamplesPath + "s1/accept/");
    // Holding the answer keeps the action in flight until release(), so the refusals below are
    // tested while it really runs.
    acceptRoute.reply(200, tasksJson(sampleJson("s1", "ACCEPTED"))).hold();
    EXPECT_EQ(testing::runTask(hub->acceptSample(kFacility, QStringLiteral("s1"), kTenant, QStringLiteral(" "))),
              LabSampleActionOutcome::missingContext);
    // The blank user id is caught before anything is sent.
    EXPECT_EQ(backend.requestCount(), 0);

    auto running = hub->acceptSample(kFacility, QStringLiteral("s1"), kTenant, QStringLiteral("u1"));
    // The accept request has to be out before the flag and the refusals are checked.
    ASSERT_TRUE(backend.waitForRequests(1));
    EXPECT_TRUE(hub->isActionRunning());
    EXPECT_EQ(
        testing::runTask(hub->rejectSample(kFacility, QStringLiteral("s1"), kTenant, QStringLiteral("u1"), QStringLiteral("x"))),
        LabSampleActionOutcome::alreadyRunning);
    // Bulk acceptance is refused too, without an error.
    const LabSampleBulkAcceptOutcome refused =
        testing::runTask(hub->bulkAcceptSamples(kFacility, std::nullopt, QStringLiteral("req-a"), std::nullopt, kTenant));
    EXPECT_FALSE(refused.success);
    EXPECT_FALSE(refused.error);
    acceptRoute.release();
    EXPECT_EQ(testing::runTask(std::move(running)), LabSampleActionOutcome::succeeded);
    EXPECT_FALSE(hub->isActionRunning());
    // This test has made no load of its own, so the one page request comes from the successful
    // action.
    EXPECT_EQ(pageRequests().size(), 1u) << "a success reloads";

    backend.on("POST", kSamplesPath + "s1/reject/")
        .reply(409, Json{{"message", "A sample in status ACCEPTED cannot be rejected."}});
    EXPECT_EQ(testing::runTask(
                  hub->rejectSample(kFacility, QStringLiteral("s1"), kTenant, QStringLiteral("u1"), QStringLiteral(" cracked "))),
              LabSampleActionOutcome::failed);
    ASSERT_TRUE(hub->lastFailure());
    EXPECT_EQ(hub->lastFailure()->messageKey(), QStringLiteral("msg_sample_action_failed"));
    // The request body carries the reason trimmed. That the reject is still the last request also
    // shows that no reload followed it.
    EXPECT_EQ(backend.lastRequest().json()["rejection_reason_code"], "cracked");
    EXPECT_EQ(pageRequests().size(), 1u) << "a failure does not reload";

    hub->dispose();
    // The same arguments succeeded above, so only the disposal explains the different outcome.
    EXPECT_EQ(testing::runTask(hub->acceptSample(kFacility, QStringLiteral("s1"), kTenant, QStringLiteral("u1"))),
              LabSampleActionOutcome::disposed);
}

TEST_F(LabSamplesHubControllerTest, BulkAcceptanceClearsTheSelectionOnlyOnSuccess) {
    backend.on("GET", kSamplesPath).reply(200, pageJson(Json::array({sampleJson("s1", "RECEIVED")})));
    load();
    hub->toggleSampleSelection(QStringLiteral("s1"));
    // The first attempt fails and the second succeeds, so one selection goes through both
    // outcomes.
    backend.on("POST", kSamplesPath + "bulk-accept/")
        .replySequence({testing::ScriptedResponse::json(500, Json{{"message", "down"}}),
                        testing::ScriptedResponse::json(200, tasksJson(Json{{"accepted_count", 1}, {"skipped_count", 0}}))});
    const LabSampleBulkAcceptOutcome failed =
        testing::runTask(hub->bulkAcceptSamples(kFacility, std::nullopt, std::nullopt, hub->selectedSampleIds(), kTenant));
    EXPECT_FALSE(failed.success);
    EXPECT_TRUE(failed.error);
    // The selection survives the failure and is handed to the second attempt as it stands.
    EXPECT_EQ(hub->selectedSampleIds().size(), 1);
    const size_t loadsBefore = pageRequests().size();
    const LabSampleBulkAcceptOutcome done = testing::runTask(
        hub->bulkAcceptSamples(kFacility, QStringLiteral("ok"), std::nullopt, hub->selectedSampleIds(), kTenant));
    ASSERT_TRUE(done.success);
    EXPECT_EQ(done.result->acceptedCount, 1);
    // The page still answers s1 as RECEIVED, so pruning after the reload would have kept it; the
    // selection is empty because success clears it.
    EXPECT_TRUE(hub->selectedSampleIds().isEmpty());
    EXPECT_EQ(backend.requestsTo("POST", kSamplesPath + "bulk-accept/").back().json()["notes"], "ok");
    EXPECT_EQ(pageRequests().size(), loadsBefore + 1) << "the list reloads after a success";
}

// A reload of the page shown hands over only the samples that changed; a
// page of other samples, another order or other totals is a whole change.
TEST_F(LabSamplesHubControllerTest, AReloadHandsOverOnlyTheSamplesThatChanged) {
    // Two received samples and one accepted, in a fixed order; each case below differs from this
    // page in one respect at most.
    const Json first = Json::array({sampleJson("s1", "RECEIVED"), sampleJson("s2", "RECEIVED"), sampleJson("s3", "ACCEPTED")});
    struct Case {
        const char* name;
        Json next;
        int count;
        // Expected number of `changed` signals during the second load alone.
        int wholeChanges;
        std::optional<QStringList> handedOver;  // none: no samplesChanged
    };
    const Case cases[] = {
        {"the same page", first, 3, 0, std::nullopt},
        {"one status changed",
         Json::array({sampleJson("s1", "RECEIVED"), sampleJson("s2", "ACCEPTED"), sampleJson("s3", "ACCEPTED")}), 3, 0,
         QStringList{QStringLiteral("s2")}},
        {"one moved to another request",
         Json::array({sampleJson("s1", "RECEIVED"), sampleJson("s2", "RECEIVED"), sampleJson("s3", "ACCEPTED", "req-b")}), 3, 0,
         QStringList{QStringLiteral("s3")}},
        {"one gone", Json::array({sampleJson("s1", "RECEIVED"), sampleJson("s3", "ACCEPTED")}), 2, 1, std::nullopt},
        {"another order", Json::array({sampleJson("s2", "RECEIVED"), sampleJson("s1", "RECEIVED"), sampleJson("s3", "ACCEPTED")}),
         3, 1, std::nullopt},
        {"another total", first, 40, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one cache key. Without clearing, the first load of a case could start
        // from the page left by the case before it.
        PlatformCacheManager::instance().clear();
        auto shown = controller();
        backend.on("GET", kSamplesPath).reply(200, pageJson(first));
        testing::runTask(shown->loadData(kFacility, kTenant));
        int whole = 0;
        QList<QStringList> handed;
        // Connected after the first load, so the signals of filling an empty page are not counted.
        QObject::connect(shown.get(), &LabSamplesHubController::changed, [&] { ++whole; });
        QObject::connect(shown.get(), &LabSamplesHubController::samplesChanged, [&](const QList<LabSampleDTO>& samples) {
            QStringList uuids;
            for (const LabSampleDTO& sample : samples) uuids << sample.uuid;
            handed << uuids;
        });
        backend.on("GET", kSamplesPath).reply(200, pageJson(c.next, c.count));
        // The filters are unchanged, so this is a reload of the page shown, and the announcement
        // depends only on how the new answer differs.
        testing::runTask(shown->loadData(kFacility, kTenant));
        EXPECT_EQ(whole, c.wholeChanges);
        // An unchanged page must emit no samplesChanged at all, not one with an empty list.
        EXPECT_EQ(handed, c.handedOver ? QList<QStringList>{*c.handedOver} : QList<QStringList>{});
        ASSERT_EQ(shown->samples().size(), qsizetype(c.next.size()));
        // The last sample is the one that moves to req-b in its case, so this shows that the new
        // data is in the list although `changed` was not emitted.
        EXPECT_EQ(shown->samples().back().requestUuid, QString::fromStdString(c.next.back()["request_uuid"].get<std::string>()));
    }
}

TEST_F(LabSamplesHubControllerTest, ASelectionChangeHandsOverTheSamplesItTurnsAndAFilterIsAWholeChange) {
    backend.on("GET", kSamplesPath)
        .reply(200, pageJson(Json::array({sampleJson("s1", "RECEIVED"), sampleJson("s2", "RECEIVED")})));
    load();
    int whole = 0;
    QList<QStringList> handed;
    QObject::connect(hub.get(), &LabSamplesHubController::changed, [&] { ++whole; });
    QObject::connect(hub.get(), &LabSamplesHubController::samplesChanged, [&](const QList<LabSampleDTO>& samples) {
        QStringList uuids;
        for (const LabSampleDTO& sample : samples) uuids << sample.uuid;
        handed << uuids;
    });
    const auto sample = [](const char* id) {
        LabSampleDTO s;
        s.uuid = QString::fromLatin1(id);
        return s;
    };
    hub->toggleSampleSelection(QStringLiteral("s2"));
    // This id is not on the page, so the signal comes with an empty list: the selection changed
    // but no shown sample did.
    hub->toggleSampleSelection(QStringLiteral("elsewhere"));
    // s2 is already selected, so only s1 joins and only s1 is handed over.
    hub->toggleGroupSelection({sample("s1"), sample("s2")});
    hub->clearSelection();
    // One entry per call above. The last lists s1 before s2, the order of the page, although s2
    // was selected first; \"elsewhere\" leaves the selection without being listed.
    const QList<QStringList> expected{
        {QStringLiteral("s2")}, {}, {QStringLiteral("s1")}, {QStringLiteral("s1"), QStringLiteral("s2")}};
    EXPECT_EQ(handed, expected);
    EXPECT_EQ(whole, 0);

    // The same samples under another filter: the filter chips must show it.
    handed.clear();
    hub->setStatusFilter(LabSampleStatusFilter::received, kFacility, kTenant);
    ASSERT_TRUE(testing::waitUntil([this] { return pageRequests().size() == 2u && !hub->isLoading(); }));
    // Only a lower bound, since a load may announce its start as well as its end.
    EXPECT_GE(whole, 1);
    EXPECT_TRUE(handed.isEmpty());
}

TEST_F(LabSamplesHubControllerTest, ViewModeIsReadAndStoredUnderTheSamplesScope) {
    // The scope is spelled out instead of taken from kViewModeScope, so a change to the constant,
    // which would lose stored modes, fails here.
    WorkbenchPreferenceService(*preferences).setViewMode(NuvraWorkbenchViewMode::kanban, QStringLiteral("laboratory.samples"));
    testing::runTask(hub->loadPreference());
    EXPECT_EQ(hub->viewMode(), NuvraWorkbenchViewMode::kanban);
    hub->setViewMode(NuvraWorkbenchViewMode::table);
    // A second service on the same store reads the mode back, so it was written there and not just
    // kept in the controller.
    EXPECT_EQ(WorkbenchPreferenceService(*preferences).getViewMode(QStringLiteral("laboratory.samples")),
              NuvraWorkbenchViewMode::table);
}

}  // namespace
}  // namespace nuvra::lab
