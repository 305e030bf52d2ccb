/*
 * Pins the order, keys and access data of the navigation catalog, and then the way a query is
 * resolved to an entry. The first case compares positions in the flat list, so adding or moving a
 * page means updating its index-based checks. The second runs a table of queries through the
 * exact, prefix and alias steps of the lookup, misses included.
 */
#include "modules/laboratory/presentation/shell/navigation/lab_navigation_provider.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

TEST(LabNavigationProviderTest, GroupsAndItemsInCatalogOrder) {
    const auto& groups = LabNavigationProvider::groups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].id, "operations");
    EXPECT_EQ(groups[1].labelKey, "nav_group_analytics");
    EXPECT_EQ(groups[2].id, "governance");

    const auto all = LabNavigationProvider::getAllItems();
    QStringList ids;
    for (const auto& entry : all) ids << entry.id;
    EXPECT_EQ(ids, (QStringList{"platform.my_work", "lab.command_center", "lab.requests", "lab.samples", "lab.collection_visits",
                                "lab.execution", "lab.results", "lab.statistical_reports", "lab.catalog", "lab.dynamic_builder",
                                "lab.document_studio", "platform.reporting.library", "lab.dynamic_report_builder",
                                "enterprise.facilities.portal_studio"}));
    // `groupId` is written by hand on each item, so this catches one that disagrees with its
    // enclosing group.
    for (const auto& group : groups) {
        for (const auto& entry : group.items) EXPECT_EQ(entry.groupId, group.id) << entry.id.toStdString();
    }
    EXPECT_EQ(all[1].requiredCapabilities, (QStringList{"laboratory.dashboard.view", "laboratory.report.view"}));
    EXPECT_EQ(all[1].uiAccessKey, "LAB_COMMAND_CENTER");
    EXPECT_FALSE(all[0].uiAccessKey);
    EXPECT_TRUE(all[0].requiredCapabilities.isEmpty());
    EXPECT_FALSE(all[10].uiAccessKey) << "the document studio has no screen key";
    EXPECT_EQ(all[11].route, "/laboratory/report-library");
    EXPECT_EQ(all[11].labelKey, "nav_report_library");
    EXPECT_EQ(all[11].requiredCapabilities, QStringList{"laboratory.report.template"});
    // The facility's own administrator reaches its portal's studio here.
    EXPECT_EQ(all[13].route, "/laboratory/portal-studio");
    EXPECT_EQ(all[13].requiredCapabilities, QStringList{"facility.manage"});
    EXPECT_FALSE(all[13].uiAccessKey);

    // A fresh copy each time.
    auto changed = LabNavigationProvider::getAllItems();
    // The list is returned by value, so emptying this copy must leave the catalog at its 6 + 2 + 6
    // = 14 items.
    changed.clear();
    EXPECT_EQ(LabNavigationProvider::getAllItems().size(), 14u);
}

TEST(LabNavigationProviderTest, FindItemByIdRoutePrefixAndAlias) {
    struct Row {
        const char* query;
        std::optional<QString> found;
    };
    // nullopt means the query must find nothing. "lab.requests.detail" does so because only routes
    // are matched by prefix, not ids, and "LAB.REQUESTS" because the comparison is case-sensitive.
    const std::vector<Row> rows{
        {"lab.requests", "lab.requests"},
        {"/laboratory/requests", "lab.requests"},
        {"/laboratory/requests/R-1/items", "lab.requests"},
        {"/laboratory/requestsX", std::nullopt},
        {"lab.requests.detail", std::nullopt},
        {"/laboratory", "platform.my_work"},
        {"/laboratory/home", "platform.my_work"},
        {"lab", "platform.my_work"},
        {"/my-work", "platform.my_work"},
        {"/laboratory/my-work/task-1", std::nullopt},
        {"/laboratory/unknown", std::nullopt},
        {"lab.reports", "lab.command_center"},
        {"/laboratory/reports", "lab.command_center"},
        {"/notifications", "platform.notifications"},
        {"/laboratory/notifications", "platform.notifications"},
        {"platform.contact_support", "platform.support.create"},
        {"/laboratory/contact-support", "platform.support.create"},
        {"/laboratory/builder", "lab.dynamic_builder"},
        {"LAB.REQUESTS", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        const auto found = LabNavigationProvider::findItem(QString::fromUtf8(row.query));
        // Only ids are compared, with a miss mapped to nullopt to match the expected column; the
        // streamed query names the failing row.
        EXPECT_EQ(found ? std::optional<QString>(found->id) : std::nullopt, row.found) << row.query;
    }
    // Looks into an entry from outside the catalog, whose icon and group id the table above does
    // not check.
    const auto support = LabNavigationProvider::findItem("platform.support.create");
    ASSERT_TRUE(support);
    EXPECT_EQ(support->icon, "support_agent");
    EXPECT_EQ(support->groupId, "operations");
    // Pages found by alias only must not turn up in the list, even though findItem() knows them.
    for (const auto& entry : LabNavigationProvider::getAllItems()) {
        EXPECT_NE(entry.id, "platform.notifications");
        EXPECT_NE(entry.id, "platform.support.create");
    }
}

}  // namespace
}  // namespace nuvra::lab
