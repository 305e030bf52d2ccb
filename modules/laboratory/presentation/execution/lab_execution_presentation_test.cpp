/*
 * Checks the duration wording, the task permission rule and the status styles as plain values.
 * Durations and styles run through tables of cases, so a new unit or status needs one more row.
 * The results are compared as keys and arguments, which keeps the tests independent of any
 * translation.
 */
#include "modules/laboratory/presentation/execution/lab_execution_presentation.h"

#include "platform/design_system/support/control_theme.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace std::chrono_literals;

TEST(LabDurationText, WholeUnitsInTheirOrder) {
    struct Case {
        std::chrono::seconds duration;
        LabText expected;
    };
    // The cases sit on both sides of each change of unit. 59 s is still under a minute while 60 s
    // is 1 minute, and 23 h 59 min keeps its minutes while 24 h turns into 1 day. 47 h 59 min
    // stays at 1 day, which shows that days are cut and not rounded.
    const Case cases[] = {
        {59s, {"lbl_duration_lt_minute"}},
        {-5s, {"lbl_duration_lt_minute"}},
        {-2h, {"lbl_duration_lt_minute"}},
        {60s, {"lbl_duration_minutes", {{"n", "1"}}}},
        {59min + 59s, {"lbl_duration_minutes", {{"n", "59"}}}},
        {2h, {"lbl_duration_hours", {{"n", "2"}}}},
        {2h + 5min, {"lbl_duration_hours_minutes", {{"h", "2"}, {"m", "5"}}}},
        {23h + 59min, {"lbl_duration_hours_minutes", {{"h", "23"}, {"m", "59"}}}},
        {24h, {"lbl_duration_days", {{"n", "1"}}}},
        {47h + 59min, {"lbl_duration_days", {{"n", "1"}}}},
        {72h + 3min, {"lbl_duration_days", {{"n", "3"}}}},
    };
    for (const Case& c : cases) {
        // Names the failing duration in the output, since all cases share the same expectation
        // line.
        SCOPED_TRACE(c.duration.count());
        EXPECT_EQ(labDurationText(c.duration), c.expected);
    }
}

TEST(LabCanAssignTask, NeedsBothTaskCodesAndNothingElseCounts) {
    EXPECT_FALSE(labCanAssignTask(QSet<QString>{}));
    EXPECT_FALSE(labCanAssignTask(QSet<QString>{QStringLiteral("assignments.task.create")}));
    // The wildcard does not stand in for the missing create code, so one code plus "*" is still
    // refused.
    EXPECT_FALSE(labCanAssignTask(QSet<QString>{QStringLiteral("assignments.task.assign"), QStringLiteral("*")}));
    EXPECT_TRUE(
        labCanAssignTask(QSet<QString>{QStringLiteral("assignments.task.create"), QStringLiteral("assignments.task.assign")}));
}

TEST(LabTestStatusStyle, EachStatusHasItsRoleIconAndKey) {
    // Expected colours are read from the same theme that is passed to the function, so the test
    // checks the role of each colour and not its actual value.
    const design::ControlTheme theme = design::controlThemeFor(nullptr);
    struct Case {
        LabTestStatus::Value status;
        QColor color;
        const char* icon;
        const char* key;
    };
    const Case cases[] = {
        {LabTestStatus::waitingSample, theme.textSecondary, "hourglass_empty", "status_waiting_sample"},
        {LabTestStatus::readyForExecution, theme.success, "check_circle_outline", "status_ready"},
        {LabTestStatus::inProgress, theme.info, "autorenew", "status_in_progress"},
        {LabTestStatus::completed, theme.primary, "task_alt", "status_completed"},
        {LabTestStatus::cancelled, theme.error, "cancel", "status_cancelled"},
        {LabTestStatus::unknown, theme.textSecondary, "help_outline", "lbl_test_status_unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const LabTestStatusStyle style = labTestStatusStyle(theme, c.status);
        EXPECT_EQ(style.color, c.color);
        EXPECT_EQ(style.icon, QLatin1String(c.icon));
        EXPECT_EQ(style.labelKey, QLatin1String(c.key));
    }
}

}  // namespace
}  // namespace nuvra::lab
