// The page's pure rules: the panel's width classes and folding, the header's
// collapse marks, the automatic view, the source value, the active filter
// count, and which provider banners show in which order.

#include "platform/tasks/my_work_page/my_work_layout_rules.h"
#include "platform/tasks/my_work_page/my_work_provider_health_banners.h"
#include "platform/tasks/my_work_page/my_work_result_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace nuvra {
namespace {

using Width = MyWorkLayoutRules::ControlRowWidth;
using Mode = NuvraWorkbenchViewMode;

// Checks both sides of each limit, with 600 as the narrow breakpoint: 960 is already wide and 959
// is middle, 600 is still middle and 599 is narrow.
TEST(MyWorkLayoutRules, WidthClassesAndFolding) {
    struct Case {
        double width;
        Width widthClass;
        bool foldsWhenScrolled;
    };
    const std::vector<Case> cases{
        {1400, Width::wide, false}, {960, Width::wide, false},  {959, Width::middle, true},
        {700, Width::middle, true}, {600, Width::middle, true}, {599, Width::narrow, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MyWorkLayoutRules::controlRowWidth(c.width, 600), c.widthClass) << c.width;
        EXPECT_EQ(MyWorkLayoutRules::panelCollapsed(c.width, true), c.foldsWhenScrolled) << c.width;
        // While the header is not collapsed, the row stays open at every width in the table.
        EXPECT_FALSE(MyWorkLayoutRules::panelCollapsed(c.width, false)) << c.width;
    }
}

// Between the two marks the flag keeps its value: at 20 a collapsed header stays collapsed, and 33
// is enough to collapse an open one while exactly 32 is not.
TEST(MyWorkLayoutRules, HeaderCollapsesAbove32AndOpensAt8) {
    struct Case {
        bool collapsed;
        double offset;
        std::optional<bool> next;
    };
    // An empty next means no change. That covers the band between the marks and also offsets that
    // ask for the state already held, such as 40 while collapsed or 0 while open.
    const std::vector<Case> cases{
        {false, 40, true},       {true, 20, std::nullopt}, {true, 8, false},         {false, 32, std::nullopt}, {false, 33, true},
        {true, 9, std::nullopt}, {true, 0, false},         {false, 0, std::nullopt}, {true, 40, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyWorkLayoutRules::collapseAfterScroll(c.collapsed, c.offset), c.next) << c.collapsed << " " << c.offset;
}

// The width matters to the automatic mode alone; 1049 and 1050 pin its limit from both sides.
TEST(MyWorkLayoutRules, AutomaticShowsTheTableFrom1050) {
    EXPECT_EQ(MyWorkResultView::effectiveMode(Mode::automatic, 1049), Mode::cards);
    EXPECT_EQ(MyWorkResultView::effectiveMode(Mode::automatic, 1050), Mode::table);
    // A mode that was chosen outright must survive widths far below and far above that limit.
    for (Mode chosen : {Mode::table, Mode::cards, Mode::kanban, Mode::calendar}) {
        EXPECT_EQ(MyWorkResultView::effectiveMode(chosen, 400), chosen);
        EXPECT_EQ(MyWorkResultView::effectiveMode(chosen, 1600), chosen);
    }
}

TEST(MyWorkLayoutRules, SourceValueAndActiveFilters) {
    // A provider outside the known names, such as BILLING, reads as ALL, just like no provider.
    const std::vector<std::pair<std::optional<QString>, QString>> sources{
        {std::nullopt, "ALL"},
        {QStringLiteral("APP"), "APP"},
        {QStringLiteral("LABORATORY"), "APP"},
        {QStringLiteral("NATIVE_TASKS"), "APP"},
        {QStringLiteral("APPROVALS"), "APPROVALS"},
        {QStringLiteral("WORKFLOW"), "WORKFLOW"},
        {QStringLiteral("BILLING"), "ALL"},
    };
    for (const auto& [provider, shown] : sources)
        EXPECT_EQ(MyWorkLayoutRules::currentProviderValue(provider), shown) << provider.value_or("none").toStdString();

    struct Case {
        bool completed;
        std::optional<QString> provider;
        bool voided;
        const char* sort;
        int count;
    };
    // LABORATORY counts because it reads as APP, while BILLING reads as ALL and adds nothing. In
    // the last row completed, source, voided and sort give 1 + 1 + 1 + 1 = 4.
    const std::vector<Case> cases{
        {false, std::nullopt, false, "default", 0},
        {true, std::nullopt, false, "default", 1},
        {false, QStringLiteral("LABORATORY"), false, "default", 1},
        {false, QStringLiteral("BILLING"), false, "default", 0},
        {false, std::nullopt, true, "due", 2},
        {true, QStringLiteral("WORKFLOW"), true, "priority", 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyWorkLayoutRules::activeFiltersCount(c.completed, c.provider, c.voided, QString::fromLatin1(c.sort)), c.count);
}

TEST(MyWorkProviderBanners, ErrorAboveTruncatedAndNothingElseCounts) {
    // Builds one provider state for each status, in the given order and with duplicates kept.
    const auto states = [](std::initializer_list<const char*> statuses) {
        std::vector<WorkProviderStateModel> out;
        for (const char* status : statuses) out.push_back({QString::fromLatin1(status)});
        return out;
    };
    const QString error = QStringLiteral("banner_my_work_provider_error");
    const QString truncated = QStringLiteral("banner_my_work_provider_truncated");
    // The input has the two the other way round, so the order must come from the rule and not from
    // the states.
    EXPECT_EQ(MyWorkProviderHealthBanners::keysFor(states({"TRUNCATED", "ERROR"})), (QStringList{error, truncated}));
    // Two truncated providers still give a single banner.
    EXPECT_EQ(MyWorkProviderHealthBanners::keysFor(states({"OK", "TRUNCATED", "TRUNCATED"})), QStringList{truncated});
    EXPECT_EQ(MyWorkProviderHealthBanners::keysFor(states({"ERROR", "OK"})), QStringList{error});
    // Statuses match by exact case, so the lower-case forms show no banner.
    EXPECT_TRUE(MyWorkProviderHealthBanners::keysFor(states({"error", "truncated", "OK"})).isEmpty());
    EXPECT_TRUE(MyWorkProviderHealthBanners::keysFor({}).isEmpty());
}

}  // namespace
}  // namespace nuvra
