/*
 * Checks the form helpers as plain functions, then drives real dialogs against a scripted HTTP
 * backend. The fixture builds the visit repository and the work-group service on the same backend,
 * so one request log shows the order of calls across both. runTask() runs the dialog's coroutines
 * from the synchronous tests. The fixture's clock stands at 2026-03-05 10:00, which keeps default
 * dates stable.
 */
#include "modules/laboratory/presentation/collection_visits/schedule_visit_dialog.h"

#include "modules/laboratory/infrastructure/repositories/api_collection_visit_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_test_support.h"
#include "modules/work_groups/data/work_group_facade_service.h"
#include "platform/localization/localization_extension.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using test::envelope;
using test::visitOf;

// The segment after collection-visits is the visit's uuid, so the visits submitted in these tests
// must use v1 to reach this route.
const QString kSchedule = QStringLiteral("/api/v1/laboratory/collection-visits/v1/schedule-appointment/");

// Name and code are built from the uuid, so uuid a gives "Team a" and "WG-a", the texts that the
// label checks expect.
WorkGroupDTO teamGroup(const char* uuid, WorkGroupStatus status) {
    WorkGroupDTO g;
    g.uuid = QString::fromLatin1(uuid);
    g.name = QStringLiteral("Team ") + g.uuid;
    g.code = QStringLiteral("WG-") + g.uuid;
    g.status = status;
    return g;
}

// Covers three sources for the start: a preferred time without a zone, taken as written; none,
// giving the next day at 09:00; and a zoned one, converted to local time. The access notes become
// the instructions.
TEST(ScheduleVisitFormTest, InitialStateFromThePreferredDateOrTomorrow) {
    const QDateTime now(QDate(2026, 3, 5), QTime(15, 20));
    const auto written = initialScheduleVisitForm(
        visitOf({{"uuid", "v1"}, {"preferred_datetime", "2026-03-09T07:45:00"}, {"access_notes", "Gate 2"}}), std::nullopt, now);
    EXPECT_EQ(written.visitDate, QDate(2026, 3, 9));
    EXPECT_EQ(written.startTime, QTime(7, 45));
    EXPECT_EQ(written.durationMinutes, 60);
    EXPECT_TRUE(written.assignTask);
    EXPECT_EQ(written.instructions, QStringLiteral("Gate 2"));
    EXPECT_FALSE(written.selectedTeamId.has_value());

    const auto none = initialScheduleVisitForm(visitOf({{"uuid", "v1"}}), std::nullopt, now);
    EXPECT_EQ(none.visitDate, QDate(2026, 3, 6));
    EXPECT_EQ(none.startTime, QTime(9, 0));

    // A zoned preferred time opens on the local clock.
    const auto zoned =
        initialScheduleVisitForm(visitOf({{"uuid", "v1"}, {"preferred_datetime", "2026-03-09T07:45:00Z"}}), std::nullopt, now);
    // The expected value is computed with the machine's own zone, so the test holds wherever it
    // runs.
    const QDateTime local = QDateTime(QDate(2026, 3, 9), QTime(7, 45), Qt::UTC).toLocalTime();
    EXPECT_EQ(zoned.visitDate, local.date());
    EXPECT_EQ(zoned.startTime, QTime(local.time().hour(), local.time().minute()));
}

// The order is the id passed in, then the visit's team, the appointment's team and the collection
// task's team. Each step removes the source that won before.
TEST(ScheduleVisitFormTest, TeamPrecedenceSkipsEmptyIds) {
    const QDateTime now(QDate(2026, 3, 5), QTime(15, 20));
    const Json full{{"uuid", "v1"},
                    {"assigned_workgroup_uuid", "visit-team"},
                    {"appointments", {{{"assigned_team_id", "appointment-team"}}}},
                    {"collection_tasks", {{{"assigned_team_id", "task-team"}}}}};
    EXPECT_EQ(initialScheduleVisitForm(visitOf(full), QStringLiteral("filter-team"), now).selectedTeamId, "filter-team");
    EXPECT_EQ(initialScheduleVisitForm(visitOf(full), std::nullopt, now).selectedTeamId, "visit-team");
    Json withoutVisit = full;
    // An empty string has to count as absent. If it were accepted as an id, the appointment's team
    // would not be reached.
    withoutVisit["assigned_workgroup_uuid"] = "";
    EXPECT_EQ(initialScheduleVisitForm(visitOf(withoutVisit), std::nullopt, now).selectedTeamId, "appointment-team");
    Json taskOnly{{"uuid", "v1"}, {"collection_tasks", {{{"assigned_team_id", "task-team"}}}}};
    EXPECT_EQ(initialScheduleVisitForm(visitOf(taskOnly), std::nullopt, now).selectedTeamId, "task-team");
}

TEST(ScheduleVisitFormTest, PickerStartIsClampedAndLabelsNameInactiveGroups) {
    const QDate today(2026, 3, 5);
    // The three dates lie before, beyond and inside the allowed year; only the last comes back
    // unchanged.
    EXPECT_EQ(schedulePickerStart(QDate(2026, 1, 1), today), today);
    EXPECT_EQ(schedulePickerStart(QDate(2028, 1, 1), today), today.addDays(365));
    EXPECT_EQ(schedulePickerStart(QDate(2026, 4, 1), today), QDate(2026, 4, 1));
    EXPECT_EQ(workGroupOptionLabel(teamGroup("a", WorkGroupStatus::active)), QStringLiteral("Team a \u2022 WG-a"));
    EXPECT_EQ(workGroupOptionLabel(teamGroup("b", WorkGroupStatus::suspended)),
              QStringLiteral("Team b \u2022 WG-b \u2022 (SUSPENDED)"));
    // A group is returned only when it is listed and not active: an active one, and any id without
    // a list, give nothing.
    EXPECT_FALSE(groupToActivate(QStringLiteral("a"), std::vector{teamGroup("a", WorkGroupStatus::active)}).has_value());
    EXPECT_TRUE(groupToActivate(QStringLiteral("b"), std::vector{teamGroup("b", WorkGroupStatus::draft)}).has_value());
    EXPECT_FALSE(groupToActivate(QStringLiteral("b"), std::nullopt).has_value());
}

// Each test gets a fresh backend, and both services talk to it through their own clients.
class ScheduleVisitDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        repository = std::make_shared<ApiCollectionVisitRepository>(test::clientFor(backend));
        groups = std::make_shared<WorkGroupFacadeService>(test::clientFor(backend));
    }

    // Passing no teams gives a dialog with the search field; passing some gives the combo box.
    std::unique_ptr<ScheduleVisitDialog> open(const Json& visit, std::optional<std::vector<WorkGroupDTO>> available = {}) {
        ScheduleVisitDialogInputs inputs;
        inputs.visit = visitOf(visit);
        inputs.repository = repository;
        inputs.workGroupService = groups;
        inputs.availableWorkGroups = std::move(available);
        inputs.tenantId = QStringLiteral("t1");
        inputs.facilityId = QStringLiteral("f1");
        inputs.userId = QStringLiteral("u1");
        inputs.clock = &clock;
        auto dialog = std::make_unique<ScheduleVisitDialog>(std::move(inputs));
        // submit() drops the outcome of a dialog that is not visible, so without show() neither a
        // result nor an error would be recorded.
        dialog->show();
        return dialog;
    }

    // One "METHOD path" entry for each request, in the order the backend holds them.
    QStringList requestLog() const {
        QStringList log;
        for (const auto& request : backend.requests()) log.append(request.method + QLatin1Char(' ') + request.path);
        return log;
    }

    // The dialog keeps a raw pointer to this clock. As a fixture member it outlives the dialogs
    // that the tests create locally.
    ManualClock clock{QDateTime(QDate(2026, 3, 5), QTime(10, 0))};
    testing::TestBackend backend;
    std::shared_ptr<ApiCollectionVisitRepository> repository;
    std::shared_ptr<WorkGroupFacadeService> groups;
};

// Pins the key order as well as the values. No team is chosen here, so the team keys are absent,
// while members and assign_task are still sent.
TEST_F(ScheduleVisitDialogTest, BodyCarriesTheFormInItsKeyOrder) {
    backend.on("POST", kSchedule).reply(200, envelope(Json{{"uuid", "v1"}, {"status", "SCHEDULED"}}));
    auto dialog = open({{"uuid", "v1"},
                        {"preferred_datetime", "2026-03-09T23:00:00"},
                        {"access_notes", "  Ring at gate  "},
                        {"target_tests", {{{"expected_samples_count", 2}}, {{"expected_samples_count", 3}}}}});
    // Ninety minutes from 23:00 crosses midnight, so the expected end is 00:30 on the following
    // day.
    dialog->setDuration(90);
    runTask(dialog->submit());
    ASSERT_EQ(backend.requestCount(), 1);
    const Json body = backend.lastRequest().json();
    QStringList keys;
    for (const auto& item : body.items()) keys.append(QString::fromStdString(item.key()));
    EXPECT_EQ(keys.join(QLatin1Char(',')),
              QStringLiteral(
                  "scheduled_start,scheduled_end,duration_minutes,notes,expected_samples_count,assign_task,members,user_id"));
    EXPECT_EQ(body["scheduled_start"], "2026-03-09T23:00:00.000");
    EXPECT_EQ(body["scheduled_end"], "2026-03-10T00:30:00.000");
    EXPECT_EQ(body["duration_minutes"], 90);
    EXPECT_EQ(body["notes"], "Ring at gate");
    // The sum of the two target tests, 2 + 3.
    EXPECT_EQ(body["expected_samples_count"], 5);
    EXPECT_EQ(body["assign_task"], true);
    EXPECT_EQ(body["user_id"], "u1");
    EXPECT_EQ(backend.lastRequest().header("x-tenant-id"), "t1");
    EXPECT_EQ(backend.lastRequest().header("x-facility-id"), "f1");
    ASSERT_TRUE(dialog->result().has_value());
    EXPECT_EQ(dialog->result()->status, QStringLiteral("SCHEDULED"));
}

// Runs the same booking with an active and a suspended team; only the suspended one needs a
// request before the booking.
TEST_F(ScheduleVisitDialogTest, InactiveListedTeamIsActivatedFirstAndBlankNotesAreEmpty) {
    backend.on("POST", kSchedule).reply(200, envelope(Json{{"uuid", "v1"}}));
    // Activation is made to fail, which shows that the booking is still sent afterwards.
    backend.on("POST", QStringLiteral("/api/v1/work-groups/g2/activate/")).reply(500, Json{{"detail", "down"}});
    const std::vector<WorkGroupDTO> teams{teamGroup("g1", WorkGroupStatus::active), teamGroup("g2", WorkGroupStatus::suspended)};
    // A team to select and the exact requests expected for it, in order.
    struct Row {
        const char* team;
        QStringList log;
    };
    for (const Row& row :
         {Row{"g1", {"POST " + kSchedule}}, Row{"g2", {"POST /api/v1/work-groups/g2/activate/", "POST " + kSchedule}}}) {
        SCOPED_TRACE(row.team);
        // Both rows share one backend, so the first row's request would otherwise appear in the
        // second row's log.
        backend.clearRequests();
        auto dialog = open({{"uuid", "v1"}, {"access_notes", "   "}}, teams);
        ASSERT_NE(dialog->teamField(), nullptr);
        // Two teams plus the not-assigned entry.
        EXPECT_EQ(dialog->teamField()->count(), 3);
        dialog->setSelectedTeam(QString::fromLatin1(row.team));
        // Selecting from code must move the combo box too, which happens through refresh().
        EXPECT_EQ(dialog->teamField()->currentData().toString(), QString::fromLatin1(row.team));
        EXPECT_TRUE(dialog->assignBox()->isVisibleTo(dialog.get()));
        runTask(dialog->submit());
        EXPECT_EQ(requestLog(), row.log);
        // Picks the booking by its path, because in the second row the activation comes before it.
        const Json body = backend.requestsTo("POST", kSchedule).front().json();
        EXPECT_EQ(body["assigned_team_id"], row.team);
        EXPECT_EQ(body["assigned_workgroup_id"], row.team);
        // Notes of blanks only are trimmed to an empty string, and the key is still sent.
        EXPECT_EQ(body["notes"], "");
        EXPECT_EQ(body["expected_samples_count"], 0);
    }
}

// The first refusal carries a detail text for the banner, the second an empty one. Both start time
// and switch are changed beforehand, so a reset of the form would be noticed.
TEST_F(ScheduleVisitDialogTest, RefusalShowsTheBannerAndKeepsTheForm) {
    backend.on("POST", kSchedule)
        .replySequence(
            {testing::ScriptedResponse::json(400, Json{{"code", "VALIDATION_ERROR"}, {"detail", "Team is busy then."}}),
             testing::ScriptedResponse::json(500, Json{{"code", "HTTP_ERROR"}, {"detail", ""}})});
    auto dialog = open({{"uuid", "v1"}, {"preferred_datetime", "2026-03-09T08:00:00"}});
    dialog->setStartTime(QTime(13, 30));
    dialog->setAssignTask(false);
    runTask(dialog->submit());
    EXPECT_TRUE(dialog->hasError());
    // The flag must be cleared here, or the second submit() below would return without sending
    // anything.
    EXPECT_FALSE(dialog->isSubmitting());
    EXPECT_TRUE(dialog->errorBanner()->isVisibleTo(dialog.get()));
    EXPECT_TRUE(dialog->errorBanner()->text().contains(QStringLiteral("Team is busy then.")));
    EXPECT_EQ(dialog->form().startTime, QTime(13, 30));
    EXPECT_FALSE(dialog->form().assignTask);
    EXPECT_FALSE(dialog->result().has_value());
    // A second refusal without a message falls back to the dialog's own text.
    runTask(dialog->submit());
    EXPECT_EQ(dialog->errorMessage(), nuvra::tr("msg_schedule_visit_failed", {}, "laboratory"));
    // The retry combines the preferred day, 2026-03-09, with the edited time of 13:30.
    EXPECT_EQ(backend.lastRequest().json()["scheduled_start"], "2026-03-09T13:30:00.000");
}

TEST_F(ScheduleVisitDialogTest, TimePickerReplacesTheStartOnlyWhenChosen) {
    auto dialog = open({{"uuid", "v1"}});
    // Captured by reference in the scripted picker, so changing it between calls changes the next
    // answer.
    std::optional<QTime> answer = QTime(16, 15);
    // The picker is a seam: scripted here, the 24-hour dialog in the program.
    auto scripted = [&answer](QWidget*, QTime initial) -> QCoro::Task<std::optional<QTime>> {
        // The visit has no preferred time, so the dialog offers the default start of 09:00.
        EXPECT_EQ(initial, QTime(9, 0));
        co_return answer;
    };
    ScheduleVisitDialogInputs scriptedInputs;
    scriptedInputs.visit = visitOf({{"uuid", "v1"}});
    scriptedInputs.repository = repository;
    scriptedInputs.workGroupService = groups;
    scriptedInputs.tenantId = QStringLiteral("t1");
    scriptedInputs.facilityId = QStringLiteral("f1");
    scriptedInputs.userId = QStringLiteral("u1");
    scriptedInputs.clock = &clock;
    scriptedInputs.pickTime = scripted;
    // Not shown on purpose of the call under test: chooseTime() needs the dialog to exist, not to
    // be visible.
    ScheduleVisitDialog picking(std::move(scriptedInputs));
    runTask(picking.chooseTime());
    EXPECT_EQ(picking.form().startTime, QTime(16, 15));
    answer.reset();
    // The first call left 16:15 behind; the start goes back to 09:00 because the scripted picker
    // expects that as its initial value.
    picking.setStartTime(QTime(9, 0));
    runTask(picking.chooseTime());
    EXPECT_EQ(picking.form().startTime, QTime(9, 0));
    // Without a listed team the picker is the work-group search, with placeholders dropped.
    EXPECT_EQ(dialog->teamField(), nullptr);
    EXPECT_NE(dialog->teamLookup(), nullptr);
    // isVisibleTo() tests the box's own state relative to the dialog. It is hidden because no team
    // is selected.
    EXPECT_FALSE(dialog->assignBox()->isVisibleTo(dialog.get()));
    // Opening dialogs and picking a time must not contact the server.
    EXPECT_EQ(backend.requestCount(), 0);
}

}  // namespace
}  // namespace nuvra::lab
