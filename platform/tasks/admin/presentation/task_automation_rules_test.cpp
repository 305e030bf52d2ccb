/*
 * Checks the rules behind the automation dialog in two layers. The first takes raw text: number
 * and date tables pair each input with the message key or value it must give. The second builds a
 * form with `start`, from nothing or from a stored entity, changes some of its fields and compares
 * the JSON that `payload` writes for a kind. The form keeps its input as text, so bad text
 * survives until a check or the payload reads it. Each test builds its own data, and the date
 * table also fixes the time zone.
 */
#include "platform/tasks/admin/presentation/task_automation_rules.h"

#include "testing/time_zone_guard.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Covers parsing and bounds together. Surrounding spaces are ignored, so an optional "  " counts
// as empty and passes, while a required empty text gives its own key. With no bounds given, -1
// still fails because the lower limit defaults to 0.
TEST(TaskAutomationNumbers, IntegersWithinTheirBounds) {
    struct Row {
        const char* text;
        bool required;
        std::optional<qint64> min, max;
        const char* problem;
    };
    // The text must itself be written as an integer: "1e3" is refused although its value is 1000.
    // The twenty-digit row fails because qint64 ends at 9223372036854775807, which has nineteen
    // digits. Both bounds are inclusive: with 1 to 100, the texts "1" and "100" pass while "0" and
    // "101" fail.
    const std::vector<Row> rows{
        {"", true, {}, {}, "taskAdminRequired"},
        {"  ", false, {}, {}, ""},
        {"30", true, {}, {}, ""},
        {" 7 ", true, {}, {}, ""},
        {"+5", true, {}, {}, ""},
        {"-1", true, {}, {}, "taskAdminInvalidNumber"},
        {"1.5", true, {}, {}, "taskAdminInvalidNumber"},
        {"1e3", true, {}, {}, "taskAdminInvalidNumber"},
        {"99999999999999999999", true, {}, {}, "taskAdminInvalidNumber"},
        {"1", true, 1, 100, ""},
        {"100", true, 1, 100, ""},
        {"0", true, 1, 100, "taskAdminInvalidNumber"},
        {"101", true, 1, 100, "taskAdminInvalidNumber"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(taskNumberProblem(row.text, row.required, row.min, row.max), QLatin1String(row.problem));
    }
    // The payload helper trims like the check does and gives a JSON number, not a string. Refused
    // and empty texts both become null, so null alone does not tell a bad input from a blank one;
    // `taskNumberProblem` does.
    EXPECT_EQ(nullableInteger(" 12 "), Json(12));
    EXPECT_EQ(nullableInteger("1.5"), Json());
    EXPECT_EQ(nullableInteger(""), Json());
}

TEST(TaskAutomationDates, ExtendedAndBasicFormsWithOptionalZones) {
    // The expected values are local times, so the zone must be fixed before any row is read.
    // Baghdad is three hours ahead of UTC, and on a machine in another zone the rows with "Z" or
    // an offset would give other hours.
    testing::TimeZoneGuard zone("Asia/Baghdad");
    struct Row {
        const char* text;
        bool reads;
        const char* local;  // the moment in local time, when it reads
    };
    // Text without a zone is taken as local and keeps its hour. With a zone it is converted:
    // 08:00+01:00 is 07:00 UTC and so 10:00 here, and 0800-0100 is 09:00 UTC and so 12:00.
    // Impossible dates such as 30 February are refused, not rolled over into March, and
    // "2027-0131" fails because it mixes the extended and basic forms.
    const std::vector<Row> rows{
        {"2027-01-31", true, "2027-01-31T00:00:00.000"},
        {"20270131", true, "2027-01-31T00:00:00.000"},
        {"2027-01-31T08", true, "2027-01-31T08:00:00.000"},
        {"2027-01-31 08:05", true, "2027-01-31T08:05:00.000"},
        {"2027-01-31T08:05:09.5", true, "2027-01-31T08:05:09.500"},
        {"20270131T080509,25", true, "2027-01-31T08:05:09.250"},
        {"2027-01-31T08:00:00Z", true, "2027-01-31T11:00:00.000"},
        {"2027-01-31T08:00:00+01:00", true, "2027-01-31T10:00:00.000"},
        {"20270131T0800-0100", true, "2027-01-31T12:00:00.000"},
        {"2027-02-30", false, ""},
        {"2027-01-31T25:00", false, ""},
        {"31/01/2027", false, ""},
        {"2027-0131", false, ""},
        {"tomorrow", false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const std::optional<IsoMoment> moment = readIsoMoment(row.text);
        // A mismatch here ends the whole test, not just the row, so later rows are not tried.
        ASSERT_EQ(moment.has_value(), row.reads);
        if (moment) {
            // The local text has three fraction digits, so ".5" comes back as ".500" and ",25" as
            // ".250".
            EXPECT_EQ(localIsoText(moment->local), QLatin1String(row.local));
        }
        // The check must agree with the reader on every row; otherwise the dialog could accept a
        // date that cannot be read, or refuse one that can.
        EXPECT_EQ(taskDateProblem(row.text, false).isEmpty(), row.reads);
    }
    // Being required matters just for blank text. A blank optional date is no problem, although
    // `readIsoMoment` has no moment to give for it.
    EXPECT_EQ(taskDateProblem("", true), QStringLiteral("taskAdminRequired"));
    EXPECT_EQ(taskDateProblem(" ", false), QString());
}

TEST(TaskAutomationForms, StartValuesOfANewEntity) {
    // The clock is passed in, so the next run can be compared exactly, down to the milliseconds: 1
    // March 09:30:15.250 becomes 2 March at the same time.
    const QDateTime now(QDate(2027, 3, 1), QTime(9, 30, 15, 250));
    const TaskAutomationForm form = TaskAutomationForm::start(std::nullopt, now);
    EXPECT_TRUE(form.code.isEmpty());
    EXPECT_EQ(form.warningMinutes, QStringLiteral("30"));
    EXPECT_EQ(form.interval, QStringLiteral("1"));
    EXPECT_EQ(form.offsetMinutes, QStringLiteral("0"));
    EXPECT_EQ(form.precedence, QStringLiteral("100"));
    EXPECT_EQ(form.thresholdPercent, QStringLiteral("75"));
    EXPECT_EQ(form.nextRun, QStringLiteral("2027-03-02T09:30:15.250"));
    EXPECT_EQ(form.taskKind, QStringLiteral("MANUAL"));
    EXPECT_EQ(form.frequency, QStringLiteral("DAILY"));
    EXPECT_EQ(form.trigger, QStringLiteral("DUE_SOON"));
    EXPECT_EQ(form.action, QStringLiteral("NOTIFY"));
    EXPECT_EQ(form.targetPriority, QStringLiteral("HIGH"));
    EXPECT_TRUE(form.slaPolicy.isEmpty());
}

TEST(TaskAutomationForms, StoredValuesAndReferences) {
    // A stored fraction is kept as the text "12.5" and not rounded, so the number check refuses it
    // and the user sees it. Rounding at the start would change the stored value unnoticed.
    const TaskAdminEntityModel sla = TaskAdminEntityModel::fromJson(
        TaskAdminEntityKind::sla, Json{{"uuid", "s1"}, {"policy_code", "P"}, {"warning_threshold_minutes", 12.5}});
    TaskAutomationForm form = TaskAutomationForm::start(sla, QDateTime::currentDateTime());
    EXPECT_EQ(form.code, QStringLiteral("P"));
    EXPECT_EQ(form.warningMinutes, QStringLiteral("12.5"));
    EXPECT_EQ(taskNumberProblem(form.warningMinutes, true), QStringLiteral("taskAdminInvalidNumber"));

    // The rule refers to two entities: a policy that the snapshot lists as inactive, and a queue
    // that it does not list at all.
    const TaskAdminEntityModel rule = TaskAdminEntityModel::fromJson(
        TaskAdminEntityKind::escalation,
        Json{{"uuid", "e1"}, {"rule_code", "R"}, {"sla_policy", "inactive"}, {"target_queue_uuid", "gone"}});
    TaskAdministrationSnapshot snapshot;
    snapshot.slaPolicies.push_back(
        TaskAdminEntityModel::fromJson(TaskAdminEntityKind::sla, Json{{"uuid", "inactive"}, {"is_active", false}}));
    form = TaskAutomationForm::start(rule, QDateTime::currentDateTime());
    // Being listed decides, not being active. "inactive" stays chosen because its uuid is in the
    // snapshot, whereas "gone" is cleared because no queue was added.
    form.dropUnknownReferences(snapshot);
    EXPECT_EQ(form.code, QStringLiteral("R"));
    EXPECT_EQ(form.slaPolicy, QStringLiteral("inactive"));
    EXPECT_TRUE(form.targetQueue.isEmpty());

    // A contract stored as a string is replaced by an empty object, so the contract editor and the
    // payload have an object to work with. For a template, the description is read from
    // `description_template`.
    const TaskAdminEntityModel broken = TaskAdminEntityModel::fromJson(
        TaskAdminEntityKind::template_, Json{{"uuid", "t"}, {"completion_contract", "x"}, {"description_template", "D"}});
    form = TaskAutomationForm::start(broken, QDateTime::currentDateTime());
    EXPECT_EQ(form.contract, Json::object());
    EXPECT_EQ(form.description, QStringLiteral("D"));
}

// Walks one form through all four kinds. Values belonging to a choice that is not selected stay in
// the form but are left out of the payload.
TEST(TaskAutomationForms, PayloadsWithTheirConditionalNulls) {
    TaskAutomationForm form = TaskAutomationForm::start(std::nullopt, QDateTime(QDate(2027, 1, 1), QTime(8, 0)));
    form.code = " C ";
    form.name = " N ";
    // Comparing the dumps covers the whole object, so an extra or missing member fails as well as
    // a wrong value. Codes and names are trimmed, blank numbers and references become null, and
    // blank texts stay empty strings.
    EXPECT_EQ(form.payload(TaskAdminEntityKind::template_).dump(), Json({{"template_code", "C"},
                                                                         {"name", "N"},
                                                                         {"task_kind", "MANUAL"},
                                                                         {"title_template", ""},
                                                                         {"description_template", ""},
                                                                         {"priority", "NORMAL"},
                                                                         {"due_offset_minutes", nullptr},
                                                                         {"sla_policy", nullptr},
                                                                         {"default_routing_policy", nullptr},
                                                                         {"completion_contract", Json::object()}})
                                                                       .dump());
    EXPECT_EQ(form.payload(TaskAdminEntityKind::sla).dump(), Json({{"policy_code", "C"},
                                                                   {"name", "N"},
                                                                   {"description", ""},
                                                                   {"response_duration_minutes", nullptr},
                                                                   {"completion_duration_minutes", nullptr},
                                                                   {"warning_threshold_minutes", 30}})
                                                                 .dump());
    form.templateId = "t1";
    // The custom interval is filled in while the frequency is still DAILY, so it must be written
    // as null. Switching to CUSTOM below brings out the same 15 without typing it again.
    form.customInterval = "15";
    Json recurrence = form.payload(TaskAdminEntityKind::recurrence);
    EXPECT_EQ(recurrence["custom_interval_minutes"], Json());
    EXPECT_EQ(recurrence["next_run_at"], "2027-01-02T08:00:00.000");
    EXPECT_EQ(recurrence["end_at"], Json());
    EXPECT_EQ(recurrence["interval"], 1);
    form.frequency = "CUSTOM";
    // The end date is trimmed but otherwise written as typed: its offset stays and it is not
    // converted to local time, unlike the start value of the next run.
    form.endAt = " 2027-02-01T08:00+03:00 ";
    recurrence = form.payload(TaskAdminEntityKind::recurrence);
    EXPECT_EQ(recurrence["custom_interval_minutes"], 15);
    EXPECT_EQ(recurrence["end_at"], "2027-02-01T08:00+03:00");

    form.slaPolicy = "s1";
    form.targetQueue = "q1";
    // With DUE_SOON and NOTIFY neither the threshold nor the queue applies, so both are null
    // although the form holds 75 and "q1". An unused target priority is an empty string instead of
    // null.
    Json escalation = form.payload(TaskAdminEntityKind::escalation);
    EXPECT_EQ(escalation["offset_minutes"], 0);
    EXPECT_EQ(escalation["threshold_percent"], Json());
    EXPECT_EQ(escalation["target_queue_uuid"], Json());
    EXPECT_EQ(escalation["target_priority"], "");
    EXPECT_EQ(escalation["precedence"], 100);
    form.trigger = "PERCENT_ELAPSED";
    form.offsetMinutes = "45";
    form.action = "ROUTE_QUEUE";
    escalation = form.payload(TaskAdminEntityKind::escalation);
    // A percentage trigger forces the offset to 0 even though 45 was entered. The 45 is still in
    // the form and is written again once the trigger becomes OVERDUE.
    EXPECT_EQ(escalation["offset_minutes"], 0);
    EXPECT_EQ(escalation["threshold_percent"], 75);
    EXPECT_EQ(escalation["target_queue_uuid"], "q1");
    form.trigger = "OVERDUE";
    form.action = "RAISE_PRIORITY";
    escalation = form.payload(TaskAdminEntityKind::escalation);
    EXPECT_EQ(escalation["offset_minutes"], 45);
    EXPECT_EQ(escalation["threshold_percent"], Json());
    EXPECT_EQ(escalation["target_priority"], "HIGH");
}

}  // namespace
}  // namespace nuvra
