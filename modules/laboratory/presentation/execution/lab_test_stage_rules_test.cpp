/*
 * Checks the stage rules on hand-built work items, without widgets or a back end. Grouping,
 * progress, due state, label texts and timing each have their own tests, and the due-state tests
 * fix the current time, so their results do not depend on when they run. Label tests compare
 * translation keys and arguments, and pass unit and anchor names through labTr, so they do not
 * depend on the wording of the translations.
 */
#include "modules/laboratory/presentation/execution/lab_test_stage_rules.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// The default status is pending, which counts as open, so a due time set on such an item takes
// part in the due state. Due time, schedule and overdue flag are left for the test to set.
LabTestWorkItemDTO item(const char* code, qint64 offset, const char* unit,
                        LabWorkItemStatus::Value status = LabWorkItemStatus::pending) {
    LabTestWorkItemDTO i;
    i.stageCode = QString::fromLatin1(code);
    i.offsetValue = offset;
    i.offsetUnit = QString::fromLatin1(unit);
    i.status = status;
    return i;
}

// Writes each group as code/count, so one comparison covers the order and the size of the groups.
QStringList codesOf(const std::vector<LabStageGroup>& groups) {
    QStringList codes;
    for (const LabStageGroup& g : groups) codes << g.stageCode + QLatin1Char('/') + QString::number(g.items.size());
    return codes;
}

TEST(LabStageGroups, GroupedByCodeAndOrderedByTheFirstItemsOffsetInMinutes) {
    // In minutes the keys are D2 2880, M90 90, H3 180, both ties 60 and ODD 0. The second D2
    // stands apart from the first to show that grouping does not need neighbours, and the
    // lower-case units must match too.
    const std::vector<LabTestWorkItemDTO> stages{
        item("D2", 2, "DAYS"),        item("M90", 90, "minutes"), item("H3", 3, "HOURS"),  item("D2", 2, "DAYS"),
        item("TIE_A", 60, "MINUTES"), item("TIE_B", 1, "hours"),  item("ODD", 0, "WEEKS"),
    };
    EXPECT_EQ(codesOf(labStageGroups(stages)), (QStringList{"ODD/1", "TIE_A/1", "TIE_B/1", "M90/1", "H3/1", "D2/2"}));
    // An unknown unit counts in days, so 3 WEEKS gives 4320 and not three real weeks.
    EXPECT_EQ(labStageOrderKey(item("X", 3, "WEEKS")), 3 * 1440);
    EXPECT_EQ(labStageOrderKey(item("X", 90, "Minutes")), 90);
}

TEST(LabStageGroups, DoneCountsAndTheLookOfAGroup) {
    using S = LabWorkItemStatus;
    // A is complete with one measured and one verified item, B has a running item behind a pending
    // one, and C mixes rejected with verified.
    const std::vector<LabTestWorkItemDTO> stages{
        item("A", 0, "DAYS", S::measured),   item("A", 0, "DAYS", S::verified), item("B", 1, "DAYS", S::pending),
        item("B", 1, "DAYS", S::inProgress), item("C", 2, "DAYS", S::rejected), item("C", 2, "DAYS", S::verified),
    };
    const std::vector<LabStageGroup> groups = labStageGroups(stages);
    ASSERT_EQ(groups.size(), 3u);
    // Only A counts. C has one of its two items done, and the rejected one keeps it incomplete.
    EXPECT_EQ(labStagesDone(groups), 1);
    EXPECT_EQ(labStageLookStatus(groups[0]), S::verified);
    // The running item wins although the first item of B is still pending.
    EXPECT_EQ(labStageLookStatus(groups[1]), S::inProgress);
    // Neither complete nor running, so C takes the status of its first item.
    EXPECT_EQ(labStageLookStatus(groups[2]), S::rejected);
    EXPECT_EQ(labStageDoneItems(groups[2]), 1);
}

TEST(LabStageDueState, WholeHoursToTheEarliestOpenDueTime) {
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    struct Case {
        const char* name;
        qint64 offset;
        const char* due;
        const char* scheduled;
        bool flagged;
        LabStageDueState expected;
    };
    // The zone cases repeat the first two in another notation: 14:59 at +03:00 is 11:59 UTC and
    // 15:00 is 12:00 UTC, so a reading that dropped the offset would get the first one wrong. The
    // last case has no offset, but its due time differs from its schedule; that makes it timed,
    // and one hour to go is due soon.
    const Case cases[] = {
        {"23 h 59 min to go", 1, "2026-03-11T11:59:00Z", nullptr, false, LabStageDueState::dueSoon},
        {"exactly 24 h", 1, "2026-03-11T12:00:00Z", nullptr, false, LabStageDueState::none},
        {"a minute ago", 1, "2026-03-10T11:59:00Z", nullptr, false, LabStageDueState::overdue},
        {"zone as a column", 1, "2026-03-11T14:59:00+03:00", nullptr, false, LabStageDueState::dueSoon},
        {"zone, 24 h", 1, "2026-03-11T15:00:00+03:00", nullptr, false, LabStageDueState::none},
        {"untimed immediate", 0, "2026-03-10T11:00:00Z", "2026-03-10T11:00:00Z", false, LabStageDueState::none},
        {"immediate flagged", 0, "2026-03-10T11:00:00Z", "2026-03-10T11:00:00Z", true, LabStageDueState::overdue},
        {"flagged in the future", 1, "2026-04-10T11:00:00Z", nullptr, true, LabStageDueState::overdue},
        {"unreadable due", 1, "soon", nullptr, false, LabStageDueState::none},
        {"offset 0 with own due", 0, "2026-03-10T13:00:00Z", "2026-03-10T08:00:00Z", false, LabStageDueState::dueSoon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabTestWorkItemDTO first = item("S", c.offset, "DAYS");
        first.dueAt = QString::fromLatin1(c.due);
        // Without a schedule in the case the optional stays empty, instead of holding a null
        // string.
        if (c.scheduled) first.scheduledAt = QString::fromLatin1(c.scheduled);
        first.isOverdue = c.flagged;
        EXPECT_EQ(labStageDueState({QStringLiteral("S"), {first}}, now), c.expected);
    }
}

TEST(LabStageDueState, DoneItemsDoNotCountAndTheEarliestOpenOneDecides) {
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    LabTestWorkItemDTO done = item("S", 1, "DAYS", LabWorkItemStatus::verified);
    // A day in the past: if done items counted, both groups below would be overdue.
    done.dueAt = QStringLiteral("2026-03-09T12:00:00Z");
    LabTestWorkItemDTO later = item("S", 1, "DAYS");
    later.dueAt = QStringLiteral("2026-03-20T12:00:00Z");
    LabTestWorkItemDTO sooner = item("S", 1, "DAYS", LabWorkItemStatus::scheduled);
    sooner.dueAt = QStringLiteral("2026-03-10T20:00:00Z");
    // Only the later item is open; it is ten days ahead, far beyond the 24 hours.
    EXPECT_EQ(labStageDueState({QStringLiteral("S"), {done, later}}, now), LabStageDueState::none);
    // The soonest item stands last, so the result cannot come from taking the first open one. It
    // is due in 8 hours.
    const LabStageGroup group{QStringLiteral("S"), {done, later, sooner}};
    EXPECT_EQ(labStageDueState(group, now), LabStageDueState::dueSoon);
    EXPECT_EQ(labStageNextDue(group)->toUTC(), QDateTime(QDate(2026, 3, 10), QTime(20, 0), Qt::UTC));
}

TEST(LabStageLabels, RuleUnitAnchorAndReminder) {
    // Builds an item with the given anchor and returns its rule text, so each check below reads as
    // input and expected label.
    const auto rule = [](qint64 n, const char* unit, const char* from) {
        LabTestWorkItemDTO i = item("S", n, unit);
        i.offsetFrom = QString::fromLatin1(from);
        return labStageRule(i);
    };
    // The anchor is set but must not appear, since an offset of 0 has a text of its own.
    EXPECT_EQ(rule(0, "DAYS", "SAMPLE_RECEIPT"), LabText{"lbl_stage_immediate"});
    EXPECT_EQ(
        rule(3, "hours", "execution_started"),
        (LabText{"lbl_stage_rule", {{"n", "3"}, {"unit", labTr("unit_hours")}, {"from", labTr("offset_from_test_started")}}}));
    // Both fallbacks at once: the unknown unit is labelled as days, and the unknown anchor appears
    // as its bare code.
    EXPECT_EQ(rule(7, "WEEKS", "CURING_TANK"),
              (LabText{"lbl_stage_rule", {{"n", "7"}, {"unit", labTr("unit_days")}, {"from", "CURING_TANK"}}}));

    struct Anchor {
        const char* code;
        std::optional<QString> key;
    };
    // Includes a lower-case code, two spellings each for test start and sample collection, and the
    // empty code, which means sample collection. The last entry has no key, which tells the caller
    // to show the code itself.
    const Anchor anchors[] = {
        {"SAMPLE_RECEIPT", QStringLiteral("offset_from_sample_receipt")},
        {"previous_stage", QStringLiteral("offset_from_previous_stage")},
        {"REQUEST_APPROVED", QStringLiteral("offset_from_request_approved")},
        {"TEST_STARTED", QStringLiteral("offset_from_test_started")},
        {"EXECUTION_STARTED", QStringLiteral("offset_from_test_started")},
        {"SAMPLE_COLLECTED", QStringLiteral("offset_from_sample_collection")},
        {"SAMPLE_COLLECTION", QStringLiteral("offset_from_sample_collection")},
        {"", QStringLiteral("offset_from_sample_collection")},
        {"CURING_TANK", std::nullopt},
    };
    for (const Anchor& a : anchors) {
        SCOPED_TRACE(a.code);
        EXPECT_EQ(labOffsetFromKey(QString::fromLatin1(a.code)), a.key);
    }
    EXPECT_STREQ(labUnitLabelKey(QStringLiteral("Minutes")), "unit_minutes");
    EXPECT_STREQ(labUnitLabelKey(QStringLiteral("HOURS")), "unit_hours");
    EXPECT_STREQ(labUnitLabelKey(QStringLiteral("")), "unit_days");

    // The negative offset becomes "before" with a positive number, and the missing unit falls back
    // to days.
    EXPECT_EQ(labReminderLabel(Json{{"offset_value", -2}}),
              (LabText{"lbl_reminder_before", {{"n", "2"}, {"unit", labTr("unit_days")}}}));
    EXPECT_EQ(labReminderLabel(Json{{"offset_value", 4}, {"offset_unit", "HOURS"}}),
              (LabText{"lbl_reminder_after", {{"n", "4"}, {"unit", labTr("unit_hours")}}}));
    // An empty configuration still gives a complete label: 0 days before.
    EXPECT_EQ(labReminderLabel(Json::object()), (LabText{"lbl_reminder_before", {{"n", "0"}, {"unit", labTr("unit_days")}}}));
}

TEST(LabStageTiming, TimedAndDueAsSchedule) {
    LabTestWorkItemDTO i = item("S", 0, "DAYS");
    // Neither an offset nor a due time, so there is nothing to count down to.
    EXPECT_FALSE(labStageTimed(i));
    // Equal times mean the due time adds nothing to the schedule, so the stage stays untimed.
    i.scheduledAt = i.dueAt = QStringLiteral("2026-03-10T08:00:00Z");
    EXPECT_FALSE(labStageTimed(i));
    EXPECT_TRUE(labStageDueIsSchedule(i));
    // One hour after the schedule, the due time becomes a deadline of its own and both answers
    // flip.
    i.dueAt = QStringLiteral("2026-03-10T09:00:00Z");
    EXPECT_TRUE(labStageTimed(i));
    EXPECT_FALSE(labStageDueIsSchedule(i));
    // A positive offset is enough, even with no due time set.
    EXPECT_TRUE(labStageTimed(item("S", 2, "DAYS")));
}

}  // namespace
}  // namespace nuvra::lab
