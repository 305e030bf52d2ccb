/*
 * Runs the controller against a scripted HTTP back end and checks both what it requests and what
 * it announces. The fixture answers the registry, the application list and the configurations of A
 * and B, and records a snapshot at every changed(). Tests override single answers, drive the
 * coroutines with runTask() and compare the log with the exact sequence expected, so an added,
 * dropped or reordered notification fails them. The scripted set is three applications and one
 * enabled laboratory assignment for A.
 */
#include "modules/facilities/presentation/facility_work_launch_controller.h"

#include "modules/facilities/infrastructure/api_facility_work_launch_repository.h"
#include "modules/facilities/infrastructure/facility_test_answers.h"
#include "modules/facilities/services/facility_service.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::facilities {
namespace {

using facility_test::envelope;
using facility_test::kRegistry;

using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;

const QString kAvailable = QStringLiteral("/api/v1/organizations/applications/");

// The path that takes a new assignment by POST; a code and a slash appended to it address one
// assignment, as in laboratory/ for the PATCH below.
QString applicationsOf(const char* facility) {
    return QStringLiteral("/api/v1/organizations/facilities/%1/applications/").arg(QLatin1String(facility));
}
QString configOf(const char* facility) { return applicationsOf(facility) + QStringLiteral("work-launch-config/"); }

Json configWith(const char* facility, Json assignments) {
    return envelope(Json{{"facility_id", facility}, {"assigned_applications", std::move(assignments)}});
}

Json assignment(const char* code, bool enabled) { return Json{{"application_code", code}, {"is_enabled", enabled}}; }

class WorkLaunchController : public ::testing::Test {
protected:
    // The routes are set after the members are built, when the back end already runs but has had
    // no request from the controller.
    WorkLaunchController() {
        backend.on("GET", kRegistry)
            .reply(200, envelope(Json{{"results", Json::array({{{"id", "A"}, {"name", "Alpha"}}, {{"id", "B"}, {"name", ""}}})},
                                      {"count", 2}}));
        backend.on("GET", kAvailable)
            .reply(200,
                   envelope(Json{
                       {"results", Json::array({{{"code", "laboratory"}}, {{"code", "pharmacy"}}, {{"code", "radiology"}}})}}));
        backend.on("GET", configOf("A")).reply(200, configWith("A", Json::array({assignment("laboratory", true)})));
        backend.on("GET", configOf("B")).reply(200, configWith("B", Json::array()));
        QObject::connect(&controller, &FacilityWorkLaunchController::changed, [this] { log << snapshot(); });
    }

    // What a notification shows: loading flags, busy, selection, counts, error.
    QString snapshot() const {
        // Reads as flags, selection, then available/assigned/enabled/unassigned: "-C- A 3/0/0/3"
        // is a configuration read for A with three applications known and no assignment yet.
        return QStringLiteral("%1%2%3 %4 %5/%6/%7/%8%9")
            .arg(controller.isLoadingFacilities() ? "F" : "-", controller.isLoadingConfig() ? "C" : "-",
                 controller.isBusy() ? "B" : "-", controller.selectedFacilityId().value_or("none"))
            .arg(controller.availableApplications().size())
            .arg(controller.assignedCount())
            .arg(controller.enabledCount())
            .arg(controller.unassignedCount())
            .arg(controller.errorMessage() ? QStringLiteral(" error") : QString());
    }
    QStringList pathsRequested() const {
        QStringList paths;
        for (const auto& request : backend.requests()) paths << request.method + u' ' + request.path;
        return paths;
    }

    nuvra::testing::TestBackend backend;
    // Members are initialized in declaration order, so the back end is started here before
    // clientOn() is given its base URL. The comma expression lets a start() call initialize a
    // member.
    const bool started = (backend.start(), true);
    PlatformApiClient client = nuvra::testing::clientOn(backend.baseUrl());
    FacilityService facilities{client};
    FacilityWorkLaunchController controller{FacilityWorkLaunchService(std::make_shared<ApiFacilityWorkLaunchRepository>(client)),
                                            [this](FacilityFilter filter) { return facilities.load(std::move(filter)); }};
    QStringList log;
};

TEST_F(WorkLaunchController, InitializeLoadsFacilitiesThenApplicationsThenTheFacility) {
    runTask(controller.initialize(QStringLiteral("A")));
    EXPECT_EQ(pathsRequested(), (QStringList{"GET " + kRegistry, "GET " + kAvailable, "GET " + configOf("A")}));
    EXPECT_EQ(backend.requests().front().queryValue("page_size"), QStringLiteral("100"));
    // loadFacilities() gives the first two entries and loadApplications() the next two; the latter
    // has no loading flag, so its start looks like the entry before. Then come the selection, the
    // start of the configuration read and its end with 1 of 3 applications assigned.
    EXPECT_EQ(log, (QStringList{"F-- none 0/0/0/0", "--- none 0/0/0/0", "--- none 0/0/0/0", "--- none 3/0/0/3", "--- A 3/0/0/3",
                                "-C- A 3/0/0/3", "--- A 3/1/1/2"}));
    ASSERT_EQ(controller.facilities().size(), 2u);
    EXPECT_EQ(controller.facilities()[1].id, "B");

    // The selected facility again sends nothing.
    log.clear();
    runTask(controller.selectFacility(QStringLiteral("A")));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(backend.requests().size(), 3u);

    // Refresh reads facilities and applications again, not the configuration.
    runTask(controller.initialize(controller.selectedFacilityId()));
    // Still one read, because initialize() passes the id already selected and selectFacility()
    // returns early.
    EXPECT_EQ(backend.requestsTo("GET", configOf("A")).size(), 1u);
    EXPECT_EQ(backend.requestsTo("GET", kAvailable).size(), 2u);
    EXPECT_EQ(controller.assignedCount(), 1);
}

TEST_F(WorkLaunchController, AFacilityIdThatCannotNameOneSelectsNothing) {
    for (const char* id : {"", ".", ".."}) {
        runTask(controller.initialize(QString::fromLatin1(id)));
        EXPECT_FALSE(controller.selectedFacilityId()) << id;
    }
    // The configuration path contains this part, so its absence shows that no configuration was
    // requested.
    for (const auto& request : backend.requests())
        EXPECT_FALSE(request.path.contains(u"/organizations/facilities/")) << request.path.toStdString();
}

TEST_F(WorkLaunchController, ChangesReloadTheConfigurationAndFailuresKeepIt) {
    runTask(controller.initialize(QStringLiteral("A")));
    backend.on("POST", applicationsOf("A")).reply(201, envelope(assignment("pharmacy", false)));
    // Scripted anew so that the read after the POST shows the added assignment; the controller
    // takes its state from that read, not from the POST answer.
    backend.on("GET", configOf("A"))
        .reply(200, configWith("A", Json::array({assignment("laboratory", true), assignment("pharmacy", false)})));
    log.clear();
    runTask(controller.assignApplication(QStringLiteral("pharmacy")));
    EXPECT_EQ(log, (QStringList{"--B A 3/1/1/2", "--- A 3/2/1/1"}));
    EXPECT_EQ(backend.lastRequest().path, configOf("A"));
    EXPECT_FALSE(controller.assignmentMap().value("pharmacy").isEnabled);

    // A refused change keeps the configuration, reads nothing more and tells why.
    backend.on("PATCH", applicationsOf("A") + "laboratory/").reply(403, Json{{"code", "FORBIDDEN"}, {"message", "No right"}});
    // The count is taken before the refused change, as earlier steps have already read this path.
    const auto configReads = backend.requestsTo("GET", configOf("A")).size();
    log.clear();
    runTask(controller.toggleEnabled(QStringLiteral("laboratory"), false));
    EXPECT_EQ(log, (QStringList{"--B A 3/2/1/1", "--- A 3/2/1/1 error"}));
    EXPECT_EQ(backend.lastRequest().json(), (Json{{"is_enabled", false}}));
    EXPECT_EQ(backend.requestsTo("GET", configOf("A")).size(), configReads);
    EXPECT_TRUE(controller.errorMessage()->contains(u"No right")) << controller.errorMessage()->toStdString();

    // The next change starts by clearing the message.
    backend.on("DELETE", applicationsOf("A") + "pharmacy/").reply(200, envelope(Json::object()));
    backend.on("GET", configOf("A")).reply(200, configWith("A", Json::array({assignment("laboratory", true)})));
    log.clear();
    runTask(controller.removeApplication(QStringLiteral("pharmacy")));
    EXPECT_EQ(log, (QStringList{"--B A 3/2/1/1", "--- A 3/1/1/2"}));
}

TEST_F(WorkLaunchController, ALateConfigurationOfAnEarlierFacilityIsDropped) {
    runTask(controller.initialize(std::nullopt));
    backend.on("GET", configOf("A"))
        .reply(ScriptedResponse::json(200, configWith("A", Json::array({assignment("laboratory", true)}))).withDelay(300));
    // A QCoro task starts running when it is called, so A is selected and its request under way
    // before B is chosen.
    auto first = controller.selectFacility(QStringLiteral("A"));
    runTask(controller.selectFacility(QStringLiteral("B")));
    // Waits for the delayed answer too; without this the checks would run before A's answer
    // arrived.
    runTask(std::move(first));
    EXPECT_EQ(controller.selectedFacilityId(), QStringLiteral("B"));
    ASSERT_TRUE(controller.config());
    EXPECT_EQ(controller.config()->facilityId, "B");
    EXPECT_EQ(controller.assignedCount(), 0);
    // Both reads have ended, so the count of reads is back at 0.
    EXPECT_FALSE(controller.isLoadingConfig());
}

TEST_F(WorkLaunchController, TheLaterAssignmentOfACodeWinsAndBothCount) {
    backend.on("GET", configOf("A"))
        .reply(200, configWith("A", Json::array({assignment("laboratory", false), assignment("laboratory", true)})));
    runTask(controller.initialize(QStringLiteral("A")));
    // One code fills one map entry, while the counts go over the list: 2 assigned, 1 of them
    // enabled, and 3 available minus 1 known code leaves 2 unassigned.
    EXPECT_EQ(controller.assignmentMap().size(), 1);
    EXPECT_TRUE(controller.assignmentMap().value("laboratory").isEnabled);
    EXPECT_EQ(controller.assignedCount(), 2);
    EXPECT_EQ(controller.enabledCount(), 1);
    EXPECT_EQ(controller.unassignedCount(), 2);
}

TEST_F(WorkLaunchController, WithoutASelectionChangesSendNothing) {
    runTask(controller.initialize(std::nullopt));
    const auto before = backend.requests().size();
    log.clear();
    runTask(controller.assignApplication(QStringLiteral("laboratory")));
    runTask(controller.updateApplicationPresentation(QStringLiteral("laboratory"), {.resetToDefault = true}));
    EXPECT_EQ(backend.requests().size(), before);
    // runOperation() returns before its first changed() when nothing is selected.
    EXPECT_TRUE(log.isEmpty());
}

}  // namespace
}  // namespace nuvra::facilities
