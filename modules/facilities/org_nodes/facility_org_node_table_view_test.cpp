/*
 * Checks the order sortItems() gives for each kind of sort, and which unit types
 * orgNodeTypeLabel() translates. No widget is built, since both are plain functions over values.
 */
#include "modules/facilities/org_nodes/facility_org_node_table_view.h"

#include "modules/facilities/org_nodes/org_node_types.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using design::NuvraSortDirection;
using design::NuvraTableSort;

// The code doubles as the id, so units with different codes are distinct.
FacilityOrgNodeDTO tableUnit(const char* code, const char* name = "n", bool active = true, const char* type = "UNIT") {
    FacilityOrgNodeDTO node;
    node.id = QString::fromLatin1(code);
    node.code = QString::fromLatin1(code);
    node.name = QString::fromLatin1(name);
    node.isActive = active;
    node.nodeType = QString::fromLatin1(type);
    return node;
}

QStringList codes(const std::vector<FacilityOrgNodeDTO>& nodes) {
    QStringList out;
    for (const FacilityOrgNodeDTO& node : nodes) out << node.code;
    return out;
}

TEST(OrgNodeTable, SortsByCharacterCodeAndActiveFirst) {
    // The names run against the given order, z to w, so that sorting by name gives a result unlike
    // the unsorted page.
    const std::vector<FacilityOrgNodeDTO> page = {tableUnit("a9", "z", false), tableUnit("B", "y"), tableUnit("a10", "x", false),
                                                  tableUnit("a", "w")};
    struct Case {
        std::optional<NuvraTableSort> sort;
        QStringList expected;
    };
    // Capitals come before small letters, so "B" leads, and "a10" precedes "a9" because '1' is
    // below '9': digits are compared as characters, not as numbers.
    const std::vector<Case> cases = {
        {std::nullopt, {"a9", "B", "a10", "a"}},
        {NuvraTableSort{"code"}, {"B", "a", "a10", "a9"}},
        {NuvraTableSort{"code", NuvraSortDirection::descending}, {"a9", "a10", "a", "B"}},
        {NuvraTableSort{"name"}, {"a", "a10", "B", "a9"}},
        {NuvraTableSort{"unknown"}, {"B", "a", "a10", "a9"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codes(FacilityOrgNodeTableView::sortItems(page, c.sort)), c.expected)
            << (c.sort ? c.sort->columnId.toStdString() : "none");
    }
    // Two units are active and two are not, so looking at the first two settles the whole split.
    const auto activeFirst = FacilityOrgNodeTableView::sortItems(page, NuvraTableSort{"status"});
    EXPECT_TRUE(activeFirst[0].isActive && activeFirst[1].isActive);
    const auto inactiveFirst =
        FacilityOrgNodeTableView::sortItems(page, NuvraTableSort{"status", NuvraSortDirection::descending});
    EXPECT_FALSE(inactiveFirst[0].isActive || inactiveFirst[1].isActive);
    EXPECT_EQ(codes(page), (QStringList{"a9", "B", "a10", "a"}));  // the given page stays as it was
}

TEST(OrgNodeTable, TypeLabelsTranslateTheFiveTypesOnly) {
    EXPECT_EQ(orgNodeTypeLabel(QStringLiteral("office")), "office");
    EXPECT_EQ(orgNodeTypeLabel(QStringLiteral("FACILITY_ROOT")), "FACILITY_ROOT");
    // The known types match in either case, while an unknown one such as "office" comes back as it
    // was given.
    EXPECT_EQ(orgNodeTypeLabel(QStringLiteral("team")), orgNodeTypeLabel(QStringLiteral("TEAM")));
    EXPECT_NE(orgNodeTypeLabel(QStringLiteral("team")), "team");
    // The form offers fewer types than have labels: a team can be shown but not chosen there.
    EXPECT_EQ(orgNodeFormTypeCodes().size(), 4);
    EXPECT_FALSE(orgNodeFormTypeCodes().contains(QStringLiteral("TEAM")));
}

}  // namespace
}  // namespace nuvra
