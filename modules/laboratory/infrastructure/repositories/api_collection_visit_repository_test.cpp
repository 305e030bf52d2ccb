/*
 * Runs the collection visit repository against a scripted HTTP backend and checks both sides of a
 * call: the request that left and the record or failure that came back. A test registers a reply,
 * runs the task to its end with runTask or failureOf, then inspects the backend's last request.
 * Bodies are compared as text where key order counts.
 */
#include "modules/laboratory/infrastructure/repositories/api_collection_visit_repository.h"

#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace test;

// Serves as the list path itself and as the prefix of the paths for one visit.
const QString kVisits = QStringLiteral("/api/v1/laboratory/collection-visits/");

using CollectionVisitRepositoryTest = LabRepositoryTest<ApiCollectionVisitRepository>;

TEST_F(CollectionVisitRepositoryTest, ListSendsFacilityTwiceAndReadsArraysOrPages) {
    const Json visits = Json::array({Json{{"uuid", "v1"}}, Json{{"uuid", "v2"}}});
    auto repo = repository();
    struct Row {
        Json data;
        size_t count;
    };
    // A bare array, a page object and an object without "results" give two, two and no visits.
    for (const Row& row : std::vector<Row>{{visits, 2}, {Json{{"results", visits}}, 2}, {Json{{"count", 2}}, 0}}) {
        SCOPED_TRACE(row.data.dump());
        backend.on("GET", kVisits).reply(200, envelope(row.data));
        EXPECT_EQ(runTask(repo.fetchCollectionVisits({std::nullopt, "fac-1"}, 90)).size(), row.count);
    }
    const auto& sent = backend.lastRequest();
    EXPECT_EQ(sent.rawQuery, "facility_id=fac-1&facility_uuid=fac-1&closed_within_days=90");
    EXPECT_FALSE(sent.hasHeader("x-tenant-id"));
    EXPECT_EQ(sent.header("x-facility-id"), "fac-1");

    // "v2" is a string among objects: the readable "v1" is not returned alone, the call fails
    // although the status is 200.
    backend.on("GET", kVisits).reply(200, envelope(Json::array({Json{{"uuid", "v1"}}, "v2"})));
    expectLabFailure<LabDomainRuleException>(failureOf(repo.fetchCollectionVisits({QString("t"), "fac-1"}, 90)), "NETWORK_ERROR",
                                             "");
}

TEST_F(CollectionVisitRepositoryTest, ScheduleBodyKeepsItsKeyOrder) {
    // The slash in the id must arrive escaped, or "v/1" would be two path segments.
    backend.on("POST", kVisits + "v%2F1/schedule-appointment/").reply(200, envelope(Json{{"uuid", "v/1"}}));
    auto repo = repository();
    LabAppointmentInput input;
    input.visitId = "v/1";
    // One time is UTC and the other local, to pin down the "Z" on the first alone; as nothing is
    // converted, the result does not depend on the machine's time zone.
    input.scheduledStart = QDateTime(QDate(2025, 3, 1), QTime(9, 0, 0, 5), Qt::UTC);
    input.scheduledEnd = QDateTime(QDate(2025, 3, 1), QTime(11, 30), Qt::LocalTime);
    input.durationMinutes = 150;
    input.expectedSamplesCount = 3;
    input.userId = "u-1";
    EXPECT_EQ(runTask(repo.scheduleAppointment({QString("ten-1"), "fac-1"}, input)).uuid, "v/1");
    EXPECT_EQ(
        backend.lastRequest().json().dump(),
        R"({"scheduled_start":"2025-03-01T09:00:00.005Z","scheduled_end":"2025-03-01T11:30:00.000",)"
        R"("duration_minutes":150,"notes":"","expected_samples_count":3,"assign_task":false,"members":[],"user_id":"u-1"})");
    EXPECT_EQ(backend.lastRequest().header("x-tenant-id"), "ten-1");

    // The first body had no team keys at all; a set team must show up under both names.
    input.teamId = QStringLiteral("team-9");
    input.notes = QStringLiteral("gate 2");
    input.assignTask = true;
    runTask(repo.scheduleAppointment({QString("ten-1"), "fac-1"}, input));
    const Json body = backend.lastRequest().json();
    EXPECT_EQ(body.at("assigned_team_id"), "team-9");
    EXPECT_EQ(body.at("assigned_workgroup_id"), "team-9");
    EXPECT_EQ(body.at("notes"), "gate 2");
}

TEST_F(CollectionVisitRepositoryTest, TransitionAndItsFailures) {
    auto repo = repository();
    const LabTaskTransitionInput input{"v1", "task-1", "IN_TRANSIT", "u-1"};
    backend.on("POST", kVisits + "v1/transition-task/").reply(200, envelope(Json{{"uuid", "v1"}}));
    runTask(repo.transitionTask({QString("ten-1"), "fac-1"}, input));
    EXPECT_EQ(backend.lastRequest().json().dump(), R"({"task_uuid":"task-1","new_status":"IN_TRANSIT","user_id":"u-1"})");

    backend.on("POST", kVisits + "v1/transition-task/").reply(403, errorBody("FORBIDDEN", "Not your task"));
    expectLabFailure<LabPermissionDeniedException>(failureOf(repo.transitionTask({QString("ten-1"), "fac-1"}, input)),
                                                   "FORBIDDEN", "Not your task");
    // Status 200, but an array where one visit is expected, so the mapper's refusal surfaces as
    // NETWORK_ERROR.
    backend.on("POST", kVisits + "v1/transition-task/").reply(200, envelope(Json::array()));
    expectLabFailure<LabDomainRuleException>(failureOf(repo.transitionTask({QString("ten-1"), "fac-1"}, input)), "NETWORK_ERROR",
                                             "");
    // Emptied first, so that a count of zero proves the ".." id was refused before anything was
    // sent.
    backend.clearRequests();
    expectLabFailure<LabDomainRuleException>(
        failureOf(repo.transitionTask({QString("ten-1"), "fac-1"}, {"..", "task-1", "DONE", "u"})), "DOMAIN_RULE_VIOLATION",
        "Failed to transition collection visit task: ");
    EXPECT_EQ(backend.requestCount(), 0);
}

}  // namespace
}  // namespace nuvra::lab
