// The stand-in's collection visits: the look-back window, the scheduling
// rules and their refusals, the stage moves of a visit's task, and the
// rights behind each call.
#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/people/people_endpoints.h"
#include "sandbox/security/security_test_support.h"
#include "sandbox/work_groups/work_group_demo_data.h"
#include "sandbox/work_groups/work_group_endpoints.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

// Ends with a slash, so a visit's id or a query string can be appended directly.
const QString kVisitsPath = QStringLiteral("/api/v1/laboratory/collection-visits/");
// This visit must begin with no appointments: the test of bad bookings checks that its list is
// still empty afterwards.
const QString kUnscheduled = QStringLiteral("6f1c2a10-0000-4000-8000-000000007202");
const QString kNoTask = QStringLiteral("6f1c2a10-0000-4000-8000-000000007201");
const QString kCompleted = QStringLiteral("6f1c2a10-0000-4000-8000-000000007210");
const QString kCancelled = QStringLiteral("6f1c2a10-0000-4000-8000-000000007211");
const QString kArchivedTeam = QStringLiteral("6f1c2a10-0000-4000-8000-000000007200");
// The tests rely on this visit starting as SCHEDULED with its task at ACCEPTED; other demo data
// here would shift each expected stage.
const QString kAccepted = QStringLiteral("6f1c2a10-0000-4000-8000-000000007204");
const QString kAcceptedTask = QStringLiteral("6f1c2a10-0000-4000-8000-000000007224");

// GoogleTest builds a new fixture object for each test, so the endpoints are registered again
// every time and no test may count on the moves of another.
class CollectionVisitStandIn : public labtest::LaboratoryCallerStandIn {
protected:
    CollectionVisitStandIn() {
        registerAccountLookupEndpoints(server);
        registerPeopleEndpoints(server);
        registerWorkGroupEndpoints(server);
        registerLaboratoryEndpoints(server);
    }

    // A booking that passes each check, so a test changes only the field it is about. It crosses
    // midnight on purpose: 23:00 to 00:30 is the 90 minutes it states, and the times carry no
    // zone. The foreign user id is there to show that the body does not decide who is recorded.
    static Json booking(Json extra = Json::object()) {
        Json body{{"scheduled_start", "2030-05-04T23:00:00.000"},
                  {"scheduled_end", "2030-05-05T00:30:00.000"},
                  {"duration_minutes", 90},
                  {"assigned_team_id", toStdString(workgroupdemo::collectionTeamId)},
                  {"assigned_workgroup_id", toStdString(workgroupdemo::collectionTeamId)},
                  {"notes", "Gate code 42"},
                  {"expected_samples_count", 5},
                  {"assign_task", true},
                  {"members", Json::array()},
                  {"user_id", "someone-else"}};
        // A null in `extra` removes the key instead of sending null, which lets a test leave out
        // the team. Any other value replaces the default or adds a new key.
        for (auto& [key, value] : extra.items()) {
            if (value.is_null())
                body.erase(key);
            else
                body[key] = value;
        }
        return body;
    }

    // Returns the raw answer without checking it, because several tests expect a refusal. The
    // caller is chosen beforehand with at().
    HttpResult schedule(const QString& visit, const Json& body) {
        return client.send("POST", kVisitsPath + visit + "/schedule-appointment/", QByteArray::fromStdString(body.dump()));
    }

    // Takes the visit and the task separately, so a test can pair a task with a visit it does not
    // belong to.
    HttpResult transition(const QString& visit, const QString& task, const char* status) {
        const Json body{{"task_uuid", toStdString(task)}, {"new_status", status}, {"user_id", "someone-else"}};
        return client.send("POST", kVisitsPath + visit + "/transition-task/", QByteArray::fromStdString(body.dump()));
    }

    // `query` has to be empty or start with "&", since the facility already opens the query
    // string. A failed read is reported here, but the test goes on.
    Json visitsOf(const char* query) {
        const HttpResult answer = client.get(kVisitsPath + "?facility_id=" + demo::laboratoryFacilityId + query);
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"];
    }

    static bool holds(const Json& visits, const QString& uuid) {
        for (const Json& visit : visits) {
            if (visit.value("uuid", "") == toStdString(uuid)) return true;
        }
        return false;
    }
};

TEST_F(CollectionVisitStandIn, DemoBoardAndTheLookBackWindow) {
    at(users::labAdmin);
    const Json all = visitsOf("");
    // Without a window in the query, the completed visit must be listed; this is what the zero-day
    // read is compared with.
    EXPECT_TRUE(holds(all, kCompleted));
    // The completed and cancelled visits changed days ago: a zero-day window leaves them out.
    const Json recent = visitsOf("&closed_within_days=0");
    EXPECT_FALSE(holds(recent, kCompleted));
    EXPECT_FALSE(holds(recent, kCancelled));
    // An open visit stays listed even with a window of zero days, because age matters only once a
    // visit is closed.
    EXPECT_TRUE(holds(recent, kUnscheduled));
    EXPECT_TRUE(holds(visitsOf("&closed_within_days=90"), kCompleted));
    int unscheduled = 0;
    for (const Json& visit : all) {
        const std::string status = visit.value("status", "");
        if (status == "REQUESTED" || status == "PENDING_SCHEDULING") ++unscheduled;
    }
    // A lower bound rather than an exact count, so further unscheduled demo visits do not break
    // the test.
    EXPECT_GE(unscheduled, 3);
}

// Books the same visit twice, first with a team that takes the task, then without either. The
// second answer shows what a new booking replaces and what it leaves alone.
TEST_F(CollectionVisitStandIn, SchedulingBooksTheAppointmentAndAssignsTheTask) {
    at(users::labAdmin);
    const HttpResult first = schedule(kNoTask, booking());
    ASSERT_EQ(first.status, 200) << first.body.toStdString();
    // The nulls drop both team keys from the body, so this booking names no team at all.
    const HttpResult again = schedule(kNoTask, booking({{"scheduled_start", "2030-05-06T09:00:00.000"},
                                                        {"scheduled_end", "2030-05-06T09:30:00.000"},
                                                        {"duration_minutes", 30},
                                                        {"assigned_team_id", nullptr},
                                                        {"assigned_workgroup_id", nullptr},
                                                        {"assign_task", false}}));
    ASSERT_EQ(again.status, 200) << again.body.toStdString();
    const Json visit = again.json()["data"];
    EXPECT_EQ(visit["status"], "SCHEDULED");
    // The newest appointment comes first and the earlier one follows as CANCELLED, so index 0 is
    // the one in force.
    ASSERT_EQ(visit["appointments"].size(), 2u);
    EXPECT_EQ(visit["appointments"][0]["status"], "CONFIRMED");
    EXPECT_EQ(visit["appointments"][0]["scheduled_start"], "2030-05-06T09:00:00.000");
    EXPECT_TRUE(visit["appointments"][0]["assigned_team_id"].is_null());
    EXPECT_EQ(visit["appointments"][1]["status"], "CANCELLED");
    // Cancelling changes only the status; the earlier entry still names the user who confirmed it.
    EXPECT_EQ(visit["appointments"][1]["confirmed_by"], toStdString(users::labAdmin));
    // The first booking left one task behind, and the second must reuse it instead of adding
    // another.
    ASSERT_EQ(visit["collection_tasks"].size(), 1u);
    const Json task = visit["collection_tasks"][0];
    EXPECT_EQ(task["status"], "ASSIGNED");
    // The team stays from the first booking, which handed the task over.
    EXPECT_EQ(task["assigned_team_id"], toStdString(workgroupdemo::collectionTeamId));
    // The task's date follows the new start even though the task was not assigned again.
    EXPECT_EQ(task["scheduled_date"], "2030-05-06");
}

TEST_F(CollectionVisitStandIn, ANewAppointmentForAVisitUnderWayKeepsItsStage) {
    at(users::labAdmin);
    // Two calls are needed because a task moves forward one stage at a time. Reaching ON_SITE is
    // what puts the visit IN_PROGRESS.
    ASSERT_EQ(transition(kAccepted, kAcceptedTask, "EN_ROUTE").status, 200);
    ASSERT_EQ(transition(kAccepted, kAcceptedTask, "ON_SITE").status, 200);
    const HttpResult rebooked = schedule(kAccepted, booking());
    ASSERT_EQ(rebooked.status, 200) << rebooked.body.toStdString();
    const Json visit = rebooked.json()["data"];
    EXPECT_EQ(visit["status"], "IN_PROGRESS");
    EXPECT_EQ(visit["appointments"][0]["scheduled_start"], "2030-05-04T23:00:00.000");
    EXPECT_EQ(visit["collection_tasks"][0]["status"], "ON_SITE");

    // The field request's visit: its task under way on the request stays so.
    const QString request = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a008");
    // This visit and its task have ids built from the request's id with a prefix, so they can be
    // addressed without a lookup.
    const QString fieldVisit = "visit-" + request;
    const std::string task = "task-" + toStdString(request);
    // The list starts at ACCEPTED, so the task has to begin at the stage before it, ASSIGNED. A
    // failed step ends the test, since later steps would be refused as skips.
    for (const char* stage : {"ACCEPTED", "EN_ROUTE", "ON_SITE", "COLLECTING"}) {
        ASSERT_EQ(transition(fieldVisit, QString::fromStdString(task), stage).status, 200) << stage;
    }
    ASSERT_EQ(schedule(fieldVisit, booking()).status, 200);
    // Reads the request itself instead of the booking's answer, which proves that the request's
    // copy of the task kept its stage too.
    const Json detail = client.get(QStringLiteral("/api/v1/laboratory/requests/") + request + "/").json()["data"];
    // Without this flag the loop would pass silently if the task were missing from the request.
    bool seen = false;
    for (const Json& listed : detail["collection_tasks"]) {
        if (listed.value("uuid", "") != task) continue;
        seen = true;
        EXPECT_EQ(listed["status"], "COLLECTING");
    }
    EXPECT_TRUE(seen);
    for (const Json& listed : detail["collection_visits"]) {
        if (listed.value("uuid", "") == toStdString(fieldVisit)) {
            EXPECT_EQ(listed["status"], "IN_PROGRESS");
        }
    }
}

// Invalid input answers 400, while a sound booking for a visit in the wrong state answers 409 and
// an unknown visit 404.
TEST_F(CollectionVisitStandIn, BadBookingsAnswer400AndClosedVisits409) {
    at(users::labAdmin);
    struct Row {
        const char* name;
        QString visit;
        Json change;
        int status;
    };
    // Each row changes one thing in an otherwise valid booking, so the refusal can only come from
    // that change. The start stays at 23:00: an end at 22:00 lies before it, and an end at 23:00
    // shows that equal times are refused as well. The team rows replace both team keys so that the
    // default team is not sent alongside. The last three rows keep the body valid and vary only
    // the visit.
    const std::vector<Row> rows{
        {"end before start", kUnscheduled, {{"scheduled_end", "2030-05-04T22:00:00.000"}}, 400},
        {"end equal to start", kUnscheduled, {{"scheduled_end", "2030-05-04T23:00:00.000"}}, 400},
        {"duration of 45", kUnscheduled, {{"duration_minutes", 45}}, 400},
        {"zoned start", kUnscheduled, {{"scheduled_start", "2030-05-04T23:00:00.000Z"}}, 400},
        {"archived team",
         kUnscheduled,
         {{"assigned_team_id", toStdString(kArchivedTeam)}, {"assigned_workgroup_id", toStdString(kArchivedTeam)}},
         400},
        {"team of another facility",
         kUnscheduled,
         {{"assigned_team_id", toStdString(workgroupdemo::teachingCommitteeId)},
          {"assigned_workgroup_id", toStdString(workgroupdemo::teachingCommitteeId)}},
         400},
        {"completed visit", kCompleted, Json::object(), 409},
        {"cancelled visit", kCancelled, Json::object(), 409},
        {"unknown visit", QStringLiteral("6f1c2a10-0000-4000-8000-000000007299"), Json::object(), 404},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HttpResult answer = schedule(row.visit, booking(row.change));
        EXPECT_EQ(answer.status, row.status) << answer.body.toStdString();
    }
    // Nothing of the refused bookings was kept.
    for (const Json& visit : visitsOf("")) {
        // Every 400 row aims at this visit, so one stored appointment would mean that a refused
        // booking had been written.
        if (visit.value("uuid", "") == toStdString(kUnscheduled)) {
            EXPECT_TRUE(visit["appointments"].empty());
        }
    }
}

// Checks reading and scheduling apart: a viewer may read but not book, and an administrator's
// rights do not reach another facility.
TEST_F(CollectionVisitStandIn, RightsAndFacilitiesAreChecked) {
    struct Row {
        const char* name;
        QString user;
        QString facility;
        bool scheduling;
        int status;
    };
    // Scheduling rows use a valid booking, so a 403 comes from the caller's rights and not from
    // the body. The one row that books stands last, which leaves the visit untouched for the rows
    // before it.
    const std::vector<Row> rows{
        {"viewer reads", users::labViewer, demo::laboratoryFacilityId, false, 200},
        {"viewer cannot schedule", users::labViewer, demo::laboratoryFacilityId, true, 403},
        {"technician cannot schedule", users::technician, demo::laboratoryFacilityId, true, 403},
        {"student cannot read", users::student, demo::laboratoryFacilityId, false, 403},
        {"another facility", users::labAdmin, demo::educationFacilityId, false, 403},
        {"administrator schedules", users::labAdmin, demo::laboratoryFacilityId, true, 200},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        at(row.user, row.facility);
        // The query names the same facility the caller acts for, so the row for another facility
        // is refused for missing rights there, not because the two differ.
        const HttpResult answer =
            row.scheduling ? schedule(kUnscheduled, booking()) : client.get(kVisitsPath + "?facility_id=" + row.facility);
        EXPECT_EQ(answer.status, row.status) << answer.body.toStdString();
    }
}

// The stages run ASSIGNED, ACCEPTED, EN_ROUTE, ON_SITE, COLLECTING, HANDED_OVER, COMPLETED. From
// ACCEPTED, ON_SITE is two steps ahead and refused, EN_ROUTE is one step and allowed, and from
// ON_SITE the task may drop straight back to ASSIGNED.
TEST_F(CollectionVisitStandIn, TheTaskMovesOneStageForwardOrBackToAnyEarlierStage) {
    at(users::labAdmin);
    struct Row {
        const char* name;
        const char* status;
        int answer;
        const char* taskAfter;
        const char* visitAfter;
    };
    // From ACCEPTED on a scheduled visit; each row starts where the last left off.
    const std::vector<Row> rows{
        {"skip of two stages", "ON_SITE", 409, "ACCEPTED", "SCHEDULED"},
        {"same stage", "ACCEPTED", 409, "ACCEPTED", "SCHEDULED"},
        {"lower-case code", "en_route", 400, "ACCEPTED", "SCHEDULED"},
        {"unknown code", "PARKED", 400, "ACCEPTED", "SCHEDULED"},
        {"next stage", "EN_ROUTE", 200, "EN_ROUTE", "SCHEDULED"},
        {"on site starts the visit", "ON_SITE", 200, "ON_SITE", "IN_PROGRESS"},
        {"back to the first stage", "ASSIGNED", 200, "ASSIGNED", "IN_PROGRESS"},
        {"forward again", "ACCEPTED", 200, "ACCEPTED", "IN_PROGRESS"},
    };
    // The order of the rows matters, because a refused move must leave the stage for the next row
    // as it was. The visit does not follow its task backwards: once IN_PROGRESS it stays so, even
    // with the task at ASSIGNED again.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HttpResult answer = transition(kAccepted, kAcceptedTask, row.status);
        EXPECT_EQ(answer.status, row.answer) << answer.body.toStdString();
        // A known stage that cannot be reached from here is a conflict with its own code; an
        // unknown or lower-case code is plain bad input and answers 400.
        if (row.answer == 409) {
            EXPECT_EQ(answer.json()["code"], "INVALID_TRANSITION") << answer.body.toStdString();
        }
        // Reads the board again after each move, so refused moves are checked for leftovers too,
        // which their answers could not show.
        for (const Json& visit : visitsOf("")) {
            if (visit.value("uuid", "") != toStdString(kAccepted)) continue;
            EXPECT_EQ(visit["status"], row.visitAfter);
            EXPECT_EQ(visit["collection_tasks"][0]["status"], row.taskAfter);
        }
    }
    // The answer is the whole visit; the token's user is recorded, not the body's.
    const HttpResult moved = transition(kAccepted, kAcceptedTask, "EN_ROUTE");
    ASSERT_EQ(moved.status, 200) << moved.body.toStdString();
    const Json visit = moved.json()["data"];
    EXPECT_EQ(visit["uuid"], toStdString(kAccepted));
    EXPECT_FALSE(visit["target_tests"].empty());
    EXPECT_EQ(visit["collection_tasks"][0]["updated_by"], toStdString(users::labAdmin));
}

TEST_F(CollectionVisitStandIn, CompletingTheTaskCompletesTheVisitAndStrangersAreRefused) {
    at(users::labAdmin);
    // Starts after ACCEPTED, where the demo task stands, and takes each remaining stage in turn;
    // leaving one out would answer 409.
    for (const char* stage : {"EN_ROUTE", "ON_SITE", "COLLECTING", "HANDED_OVER", "COMPLETED"}) {
        const HttpResult answer = transition(kAccepted, kAcceptedTask, stage);
        ASSERT_EQ(answer.status, 200) << stage << answer.body.toStdString();
    }
    // The task may step back from its last stage, yet the visit stays COMPLETED.
    const HttpResult done = transition(kAccepted, kAcceptedTask, "HANDED_OVER");
    ASSERT_EQ(done.status, 200) << done.body.toStdString();
    EXPECT_EQ(done.json()["data"]["status"], "COMPLETED");

    // A task is found only through its own visit. The first call passes an id that is no task of
    // this visit, the second a real task under the wrong visit, the third an unknown visit.
    EXPECT_EQ(transition(kAccepted, kNoTask, "ACCEPTED").status, 404);
    EXPECT_EQ(transition(kNoTask, kAcceptedTask, "ACCEPTED").status, 404);
    EXPECT_EQ(transition(QStringLiteral("6f1c2a10-0000-4000-8000-000000007299"), kAcceptedTask, "ACCEPTED").status, 404);
    // The task stands at HANDED_OVER, so COMPLETED would be a legal next stage and only the
    // caller's rights can explain the two refusals.
    at(users::labViewer);
    EXPECT_EQ(transition(kAccepted, kAcceptedTask, "COMPLETED").status, 403);
    at(users::labAdmin, demo::educationFacilityId);
    EXPECT_EQ(transition(kAccepted, kAcceptedTask, "COMPLETED").status, 403);
}

// The technician and the administrator try the same group, so the different answers come from
// their rights. The administrator is still refused for the archived group, which shows that its
// state is checked as well.
TEST_F(CollectionVisitStandIn, ActivationNeedsAdministrationAndRefusesArchivedGroups) {
    const QString activate = QStringLiteral("/api/v1/work-groups/%1/activate/");
    at(users::technician);
    EXPECT_EQ(client.send("POST", activate.arg(workgroupdemo::nightShiftId), "{}").status, 403);
    at(users::labAdmin);
    EXPECT_EQ(client.send("POST", activate.arg(kArchivedTeam), "{}").status, 409);
    const HttpResult activated = client.send("POST", activate.arg(workgroupdemo::nightShiftId), "{}");
    EXPECT_EQ(activated.status, 200) << activated.body.toStdString();
    EXPECT_EQ(activated.json()["data"]["status"], "ACTIVE");
}

}  // namespace
}  // namespace nuvra::sandbox
