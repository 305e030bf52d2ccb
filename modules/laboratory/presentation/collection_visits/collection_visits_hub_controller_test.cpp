/*
 * Drives the hub controller with a scripted repository, a manual clock and a fake work group
 * loader, and checks what it reports. The fixture writes loader calls and `changed` notifications
 * into one log, so a single comparison covers the order of requests and the state seen at each
 * step. Answers are queued on the repository before the load that is to take them. The later tests
 * read the derived lists directly or count signals with a spy.
 */
#include "modules/laboratory/presentation/collection_visits/collection_visits_hub_controller.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_test_support.h"
#include "platform/cache/platform_cache_manager.h"
#include "testing/run_task.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using test::scheduledAt;
using test::ScriptedVisitRepository;
using test::visitOf;

// The name repeats the uuid, so a test tells groups apart by uuid and varies just the status.
WorkGroupDTO group(const char* uuid, WorkGroupStatus status) {
    WorkGroupDTO g;
    g.uuid = QString::fromLatin1(uuid);
    g.name = g.uuid;
    g.status = status;
    return g;
}

// The cache is one instance for the whole process, so it is cleared before and after each test;
// otherwise a stored answer for t/f would turn the next test's cache miss into a hit.
class CollectionVisitsHubControllerTest : public ::testing::Test {
protected:
    CollectionVisitsHubControllerTest() {
        PlatformCacheManager::instance().clear();
        repository = std::make_shared<ScriptedVisitRepository>();
    }
    ~CollectionVisitsHubControllerTest() override { PlatformCacheManager::instance().clear(); }

    // Controllers made by one test share its repository, groups and log, which lets a second one
    // act as a newly opened page that finds the first one's cached answer.
    std::unique_ptr<CollectionVisitsHubController> make() {
        CollectionVisitsHubServices services;
        services.repository = repository;
        services.clock = &clock;
        services.loadWorkGroups = [this](QString tenant, QString facility) -> QCoro::Task<std::vector<WorkGroupDTO>> {
            // Logged before the failure check, so a failing request still leaves its line in the
            // log.
            log.push_back("groups " + tenant.toStdString() + "/" + facility.toStdString());
            // Thrown inside a coroutine, so the exception is kept in the task and reaches the
            // controller when it awaits the task, not at the call.
            if (groupsFail) throw std::runtime_error("groups down");
            co_return groups;
        };
        auto controller = std::make_unique<CollectionVisitsHubController>(std::move(services));
        // The raw pointer in the capture stays valid because the connection ends with its sender,
        // the same controller.
        QObject::connect(controller.get(), &CollectionVisitsHubController::changed, [this, c = controller.get()] {
            log.push_back(std::string("changed loading=") + (c->isLoading() ? "1" : "0") +
                          " error=" + c->errorCode().value_or(QStringLiteral("-")).toStdString() +
                          " visits=" + std::to_string(c->visits().size()));
        });
        return controller;
    }

    // The hub takes its first selected date from this clock, so visits on 4 March 2025 fall on the
    // selected day without any setter call.
    ManualClock clock{QDateTime(QDate(2025, 3, 4), QTime(10, 0))};
    std::shared_ptr<ScriptedVisitRepository> repository;
    std::vector<WorkGroupDTO> groups;
    bool groupsFail = false;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// Covers an absent id, a blank one and the two default placeholders. Each case must give one
// notification with loading already off, and no "groups" line in the log.
TEST_F(CollectionVisitsHubControllerTest, MissingContextAsksForNothing) {
    auto hub = make();
    for (const auto& ids : std::vector<std::pair<std::optional<QString>, std::optional<QString>>>{
             {std::nullopt, QStringLiteral("t")},
             {QStringLiteral("f"), QStringLiteral("  ")},
             {QStringLiteral("fac-default"), QStringLiteral("t")},
             {QStringLiteral("f"), QStringLiteral("tenant-default")}}) {
        log.clear();
        testing::runTask(hub->loadData(ids.first, ids.second));
        EXPECT_EQ(log, (Log{"changed loading=0 error=CONTEXT_UNAVAILABLE visits=0"}));
    }
    EXPECT_EQ(repository->fetches, 0);
}

TEST_F(CollectionVisitsHubControllerTest, CacheMissThenHitShowsTheStoredAnswerFirst) {
    // One group per status: the archived one has to disappear while the suspended one stays, which
    // leaves g1 and g3.
    groups = {group("g1", WorkGroupStatus::active), group("g2", WorkGroupStatus::archived),
              group("g3", WorkGroupStatus::suspended)};
    repository->answers.push_back({{scheduledAt("v1", "2025-03-04T09:00:00")}});
    auto hub = make();
    testing::runTask(hub->loadData(QStringLiteral("f"), QStringLiteral("t")));
    // On a miss the page first hears that loading has begun, and the visits arrive with the second
    // notification.
    EXPECT_EQ(log, (Log{"changed loading=1 error=- visits=0", "groups t/f", "changed loading=0 error=- visits=1"}));
    ASSERT_EQ(hub->teams().size(), 2u);  // the archived group is left out
    EXPECT_EQ(hub->teams()[1].uuid, QStringLiteral("g3"));
    EXPECT_EQ(repository->windows, (std::vector<int>{90}));
    EXPECT_EQ(repository->scopes.front().tenantId, QStringLiteral("t"));
    EXPECT_EQ(repository->scopes.front().facilityId, QStringLiteral("f"));
    EXPECT_EQ(CollectionVisitsHubController::cacheKey(QStringLiteral("t"), QStringLiteral("f")),
              QStringLiteral("lab.collection_visits|t|f"));

    // A second page finds the stored answer before its own arrives.
    log.clear();
    // Two visits this time, so the log separates the stored answer (visits=1) from the fetched one
    // (visits=2).
    repository->answers.push_back({{scheduledAt("v1", "2025-03-04T09:00:00"), scheduledAt("v2", "2025-03-04T10:00:00")}});
    auto second = make();
    testing::runTask(second->loadData(QStringLiteral("f"), QStringLiteral("t")));
    EXPECT_EQ(log, (Log{"changed loading=0 error=- visits=1", "groups t/f", "changed loading=0 error=- visits=2"}));
}

// Three loads on one controller: a failure with nothing cached shows the error, a success clears
// it and fills the cache, and a second failure leaves the cached visit on screen without an error.
TEST_F(CollectionVisitsHubControllerTest, FailureShowsTheErrorOnlyWithoutACachedAnswer) {
    // The second value, true, makes this answer fail.
    repository->answers.push_back({{}, true});
    auto hub = make();
    testing::runTask(hub->loadData(QStringLiteral("f"), QStringLiteral("t")));
    EXPECT_EQ(log.back(), "changed loading=0 error=LOAD_FAILED visits=0");

    repository->answers.push_back({{scheduledAt("v1", "2025-03-04T09:00:00")}});
    testing::runTask(hub->loadData(QStringLiteral("f"), QStringLiteral("t")));
    EXPECT_EQ(log.back(), "changed loading=0 error=- visits=1");
    log.clear();
    repository->answers.push_back({{}, true});
    testing::runTask(hub->loadData(QStringLiteral("f"), QStringLiteral("t")));
    EXPECT_EQ(log, (Log{"changed loading=0 error=- visits=1", "groups t/f", "changed loading=0 error=- visits=1"}));
}

// The filter may be reset when the visits have arrived, not when the whole load failed. The groups
// fail in both later loads, so the visit answer alone makes the difference.
TEST_F(CollectionVisitsHubControllerTest, WorkGroupFailureIsLoggedAndResetsTheFilterOnlyAfterSuccess) {
    groups = {group("g1", WorkGroupStatus::active)};
    repository->answers.push_back({{scheduledAt("v1", "2025-03-04T09:00:00")}});
    auto hub = make();
    testing::runTask(hub->loadData(QStringLiteral("f"), QStringLiteral("t")));
    // The group exists in the loaded list at this point; the later loads take it away.
    hub->setSelectedWorkGroup(QStringLiteral("g1"));

    // A failed visit load leaves the chosen group alone.
    groupsFail = true;
    repository->answers.push_back({{}, true});
    testing::runTask(hub->loadData(QStringLiteral("f"), QStringLiteral("t")));
    EXPECT_EQ(hub->selectedWorkGroup(), QStringLiteral("g1"));

    // A successful load without groups falls back to every group.
    repository->answers.push_back({{scheduledAt("v1", "2025-03-04T09:00:00")}});
    testing::runTask(hub->loadData(QStringLiteral("f"), QStringLiteral("t")));
    EXPECT_TRUE(hub->teams().empty());
    EXPECT_EQ(hub->selectedWorkGroup(), QStringLiteral("ALL"));
    EXPECT_FALSE(hub->errorCode().has_value());
}

// Four entries become two: the second v1 replaces the first in place, v2 keeps its position, and
// the entry with an empty uuid is left out.
TEST_F(CollectionVisitsHubControllerTest, DuplicatesKeepTheFirstPlaceWithTheLaterVisit) {
    auto later = scheduledAt("v1", "2025-03-04T11:00:00");
    later.visitNumber = QStringLiteral("later");
    repository->answers.push_back(
        {{scheduledAt("v1", "2025-03-04T09:00:00"), scheduledAt("v2", "2025-03-04T10:00:00"), later, visitOf({{"uuid", ""}})}});
    auto hub = make();
    testing::runTask(hub->loadData(QStringLiteral("f"), QStringLiteral("t")));
    ASSERT_EQ(hub->visits().size(), 2);
    EXPECT_EQ(hub->visits()[0].visitNumber, QStringLiteral("later"));
    EXPECT_EQ(hub->visits()[1].uuid, QStringLiteral("v2"));
}

// Both loads are for the same tenant and facility, so the scope can't tell them apart and the
// order in which they started has to decide.
TEST_F(CollectionVisitsHubControllerTest, AnOlderAnswerArrivingLastIsDropped) {
    repository->holdAnswers = true;
    repository->answers.push_back({{scheduledAt("old", "2025-03-04T09:00:00")}});
    repository->answers.push_back({{scheduledAt("new1", "2025-03-04T09:00:00"), scheduledAt("new2", "2025-03-04T09:00:00")}});
    auto hub = make();
    // A QCoro task starts running when it is called, so both loads reach the held repository
    // before either one is awaited.
    auto first = hub->loadData(QStringLiteral("f"), QStringLiteral("t"));
    auto second = hub->loadData(QStringLiteral("f"), QStringLiteral("t"));
    repository->releaseNewest();
    testing::runTask(std::move(second));
    repository->releaseOldest();
    // The outdated load is still run to its end, so its coroutine has finished before the
    // controller is destroyed.
    testing::runTask(std::move(first));
    ASSERT_EQ(hub->visits().size(), 2);
    EXPECT_EQ(hub->visits()[0].uuid, QStringLiteral("new1"));
}

// The times sit on the edges of the bins: 07:59 is early, 08:10 and 08:45 share bin 8, 18:59 is
// the end of bin 18 and 19:00 is late. The others cover the next day, an unreadable time, a
// requested visit without an appointment and a cancelled one.
TEST_F(CollectionVisitsHubControllerTest, DerivedListsBinTheSelectedDayAndFilter) {
    auto unscheduled = visitOf({{"uuid", "u"}, {"status", "REQUESTED"}, {"project_name", "Dam"}});
    auto cancelled = visitOf({{"uuid", "c"}, {"status", "CANCELLED"}});
    repository->answers.push_back({{scheduledAt("a", "2025-03-04T07:59:00"), scheduledAt("b", "2025-03-04T08:45:00"),
                                    scheduledAt("c8", "2025-03-04T08:10:00"), scheduledAt("d", "2025-03-04T18:59:00"),
                                    scheduledAt("e", "2025-03-04T19:00:00", "completed"), scheduledAt("f", "2025-03-05T09:00:00"),
                                    scheduledAt("g", "not a time"), unscheduled, cancelled}});
    auto hub = make();
    testing::runTask(hub->loadData(QStringLiteral("f"), QStringLiteral("t")));
    // Joins the uuids in list order, so one comparison checks both membership and order.
    const auto ids = [](const CollectionVisits& visits) {
        QStringList list;
        for (const auto& v : visits) list.append(v.uuid);
        return list.join(QLatin1Char(','));
    };
    EXPECT_EQ(ids(hub->earlyVisits()), QStringLiteral("a"));
    // The bin keeps the order of the answer and isn't sorted by time: 08:45 stands before 08:10.
    EXPECT_EQ(ids(hub->hourlyVisitsMap().at(8)), QStringLiteral("b,c8"));
    EXPECT_EQ(ids(hub->hourlyVisitsMap().at(18)), QStringLiteral("d"));
    EXPECT_EQ(ids(hub->lateVisits()), QStringLiteral("e"));
    EXPECT_EQ(hub->hourlyVisitsMap().size(), 11u);
    EXPECT_EQ(ids(hub->selectedDateVisits()), QStringLiteral("a,b,c8,d,e"));
    EXPECT_EQ(ids(hub->unscheduledVisits()), QStringLiteral("u"));
    // All nine pass the filter, including the cancelled visit and the one with the unreadable
    // time; those two are merely absent from the day and unscheduled lists.
    EXPECT_EQ(hub->filteredVisits().size(), 9);
    hub->nextDay();
    EXPECT_EQ(ids(hub->selectedDateVisits()), QStringLiteral("f"));
    EXPECT_EQ(hub->selectedDate().time(), QTime(10, 0));
    // The search ignores outer spaces and case, so this finds the project name "Dam". It also
    // ignores the selected date, which is 5 March by now.
    hub->setSearch(QStringLiteral("  DAM "));
    EXPECT_EQ(ids(hub->filteredVisits()), QStringLiteral("u"));
}

TEST_F(CollectionVisitsHubControllerTest, SettersNotifyAndPanelsNeverEmpty) {
    auto hub = make();
    QSignalSpy spy(hub.get(), &CollectionVisitsHubController::changed);
    hub->setViewMode(CollectionVisitsViewMode::calendar);
    // The mode already was calendar, so no signal is expected.
    EXPECT_EQ(spy.count(), 0);
    hub->setViewMode(CollectionVisitsViewMode::table);
    EXPECT_EQ(spy.count(), 1);
    hub->setSearch(QString());
    hub->setTimelineViewMode(CollectionVisitsTimelineViewMode::day);
    // The empty search and the day mode change nothing, but both setters still notify: 1 + 2 = 3.
    EXPECT_EQ(spy.count(), 3);

    using P = CollectionVisitsPanel;
    hub->togglePanelVisibility(P::timeline);
    hub->togglePanelVisibility(P::timeline);
    hub->togglePanelVisibility(P::unscheduled);
    // Hiding and showing the timeline moved it behind the locations; removing the unscheduled
    // panel then leaves these two in that order.
    EXPECT_EQ(hub->visiblePanels(), (std::vector<P>{P::locations, P::timeline}));
    hub->togglePanelVisibility(P::timeline);
    hub->togglePanelVisibility(P::locations);  // the last one stays
    EXPECT_EQ(hub->visiblePanels(), (std::vector<P>{P::locations}));
    // Three earlier signals and five toggles make 8, so the refused toggle notified too.
    EXPECT_EQ(spy.count(), 8);
    hub->previousDay();
    EXPECT_EQ(hub->selectedDate().date(), QDate(2025, 3, 3));
    hub->today();
    // The expected day comes from the manual clock, so the result doesn't depend on the day the
    // test runs.
    EXPECT_EQ(hub->selectedDate().date(), clock.now().toLocalTime().date());
}

}  // namespace
}  // namespace nuvra::lab
