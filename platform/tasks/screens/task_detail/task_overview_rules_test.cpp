#include "platform/tasks/screens/task_detail/task_overview_rules.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

namespace overview_rules = task_overview_rules;

TEST(TaskOverviewRules, TwoColumnsFrom1000) {
    EXPECT_FALSE(overview_rules::isWide(999));
    EXPECT_TRUE(overview_rules::isWide(1000));
    EXPECT_TRUE(overview_rules::isWide(1600));
}

TEST(TaskOverviewRules, CardsByStatusAndContent) {
    struct Row {
        const char* status;
        bool voided, reminders;
    };
    for (const Row& row : {Row{"OPEN", false, true}, Row{"IN_PROGRESS", false, true}, Row{"VOIDED", true, false},
                           Row{"COMPLETED", false, false}, Row{"CANCELLED", false, false}}) {
        SCOPED_TRACE(row.status);
        PlatformTaskModel task;
        task.status = QString::fromLatin1(row.status);
        EXPECT_EQ(overview_rules::overviewCards(task),
                  (overview_rules::OverviewCards{.voidedNotice = row.voided, .reminders = row.reminders}));
    }
    PlatformTaskModel task;
    task.advancedAssignmentEnabled = true;
    task.activeDelegation = TaskDelegationModel{};
    task.objectLinks.push_back({});
    task.watchers.push_back({});
    EXPECT_EQ(overview_rules::overviewCards(task), (overview_rules::OverviewCards{false, true, true, true, true, true}));
}

TEST(TaskOverviewRules, ProgressFractionRoundedAndHeld) {
    struct Row {
        const char* json;
        double fraction;
    };
    for (const Row& row :
         {Row{R"({"percent":140})", 1.0}, Row{R"({"percent":-5})", 0.0}, Row{R"({"percent":66.7})", 0.67},
          Row{R"({"percent":"50"})", 0.5}, Row{R"({"percent":"x"})", 0.0}, Row{R"({})", 0.0}, Row{R"({"percent":null})", 0.0}}) {
        SCOPED_TRACE(row.json);
        EXPECT_DOUBLE_EQ(overview_rules::progressFraction(Json::parse(row.json)), row.fraction);
    }
}

TEST(TaskOverviewRules, ProgressTextAgainstRequiredOrTotal) {
    struct Row {
        const char* json;
        overview_rules::ProgressArgs args;
    };
    for (const Row& row : {Row{R"({"required":0,"completed":1,"total":3,"required_completed":0})", {"1", "3"}},
                           Row{R"({"required":2,"required_completed":1,"completed":2,"total":4})", {"1", "2"}},
                           Row{R"({"required":2})", {"0", "2"}}, Row{R"({})", {"0", "0"}}}) {
        SCOPED_TRACE(row.json);
        EXPECT_EQ(overview_rules::progressArgs(Json::parse(row.json)), row.args);
    }
}

}  // namespace
}  // namespace nuvra
