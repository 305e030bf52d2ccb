/*
 * Checks the tab, grid, text and stage rules by direct calls, without widgets or a backend. Most
 * tests walk a table of inputs and expected results, with values chosen on both sides of a limit
 * or for each way a rule can turn out. A small helper builds the stage rows.
 */
#include "modules/laboratory/presentation/command_center/lab_command_center_rules.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// "queues" and "other" stand for unknown names, which behave like an empty request: operations if
// allowed, else KPIs.
TEST(LabCommandCenterRulesTest, InitialTab) {
    struct Case {
        const char* requested;
        bool operations;
        bool kpis;
        int tab;
    };
    // An administrator and the shell's absence arrive here as both rights or none.
    const Case cases[] = {
        {"", true, true, kLabOperationsTab},      {"kpis", true, true, kLabKpiTab},
        {"kpi", true, true, kLabKpiTab},          {"queues", true, true, kLabOperationsTab},
        {"kpis", true, false, kLabOperationsTab}, {"", false, true, kLabKpiTab},
        {"other", false, true, kLabKpiTab},       {"kpis", false, false, kLabOperationsTab},
        {"", false, false, kLabOperationsTab},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labInitialCommandCenterTab(c.requested, {c.operations, c.kpis}), c.tab)
            << c.requested << c.operations << c.kpis;
    }
}

TEST(LabCommandCenterRulesTest, LaterTabArgument) {
    const LabCommandCenterAccess both{true, true};
    struct Case {
        std::optional<QString> tab;
        LabCommandCenterAccess access;
        int current;
        std::optional<int> next;
    };
    // No value means that the page leaves its tab alone, either because the target is already
    // shown or because the right is missing. An empty string is still an argument and selects
    // operations, unlike an absent one.
    const Case cases[] = {
        {"kpis", both, kLabOperationsTab, kLabKpiTab},
        {"kpis", both, kLabKpiTab, std::nullopt},
        {"kpis", {true, false}, kLabOperationsTab, std::nullopt},
        {"kpi", both, kLabKpiTab, kLabOperationsTab},
        {"", both, kLabKpiTab, kLabOperationsTab},
        {"kpi", {false, true}, kLabKpiTab, std::nullopt},
        {std::nullopt, both, kLabKpiTab, std::nullopt},
        {std::nullopt, both, kLabOperationsTab, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(labLaterCommandCenterTab(c.tab, c.access, c.current), c.next) << c.tab.value_or("-").toStdString();
}

// Each limit is tested at its own value and one pixel beyond: 1100 still gives 3 columns and 1101
// gives 6.
TEST(LabCommandCenterRulesTest, TileGridByWidth) {
    const std::pair<int, LabTileGrid> cases[] = {{399, {2, 1.55}}, {400, {2, 1.65}}, {650, {2, 1.65}},
                                                 {651, {3, 1.6}},  {1100, {3, 1.6}}, {1101, {6, 1.5}}};
    for (const auto& [width, grid] : cases) EXPECT_EQ(labCommandCenterTileGrid(width), grid) << width;
}

TEST(LabCommandCenterRulesTest, LeadTimes) {
    // 0.1 is the smallest value shown in hours.
    const std::pair<double, const char*> cases[] = {{-1, "0.0h"}, {0, "0.0h"},     {0.1, "0.1h"}, {2.5, "2.5h"},
                                                    {0.05, "3m"}, {0.005, "< 1m"}, {0.0125, "1m"}};
    for (const auto& [hours, text] : cases) EXPECT_EQ(labFormatLeadTime(hours), text) << hours;
}

TEST(LabCommandCenterRulesTest, TrendText) {
    LabKpiTrendDTO up;
    up.changePercent = 12.5;
    up.currentPeriodValue = 340;
    LabKpiTrendDTO down;
    down.changePercent = -3;
    down.currentPeriodValue = 12;
    EXPECT_EQ(labTrendText(up), "+12.5% (340)");
    EXPECT_EQ(labTrendText(down), "-3.0% (12)");
    EXPECT_EQ(labTrendText(LabKpiTrendDTO{}), "+0.0% (0)");
}

// The other counts keep their defaults, so `pending` alone decides whether the row is active.
LabStagePerformanceDTO stage(const char* code, qint64 pending, const char* en = "Stage", const char* ar = "مرحلة") {
    LabStagePerformanceDTO row;
    row.stageCode = code;
    row.stageNameEn = en;
    row.stageNameAr = QString::fromUtf8(ar);
    row.pendingCount = pending;
    return row;
}

TEST(LabCommandCenterRulesTest, StageChoiceAndNames) {
    std::vector<LabStagePerformanceDTO> rows{stage("ZERO", 0)};
    for (const char* code : {"S1", "S2", "S3", "S4", "S5", "S6", "S7"}) rows.push_back(stage(code, 1));
    // ZERO takes index 0, so this is S3. Its only count is now a verified one, which must be
    // enough to keep it in the list.
    rows[3].pendingCount = 0;
    rows[3].verifiedCount = 2;
    QStringList codes;
    for (const auto& row : labActiveStages(rows)) codes.append(row.stageCode);
    // ZERO is skipped without using up a place, and S6 and S7 are active but come after the fifth.
    EXPECT_EQ(codes, (QStringList{"S1", "S2", "S3", "S4", "S5"}));

    EXPECT_EQ(labStageName(stage("INITIAL", 1), "en", "Default execution"), "Default execution");
    EXPECT_EQ(labStageName(stage("S1", 1, "Testing", "فحص"), "ar", "-"), QString::fromUtf8("فحص"));
    EXPECT_EQ(labStageName(stage("S1", 1, "Testing", "فحص"), "en", "-"), "Testing");
    // An empty name gives the code, not the name in the other language.
    EXPECT_EQ(labStageName(stage("S1", 1, "", "فحص"), "en", "-"), "S1");
    EXPECT_EQ(labStageName(stage("S1", 1, "Testing", ""), "ar", "-"), "S1");
}

}  // namespace
}  // namespace nuvra::lab
