/*
 * Checks the starting selection and the effect of a loaded list on plain values, without a window
 * or a back end.
 */
#include "modules/facilities/org_nodes/org_node_facility_context.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

FacilityDTO facility(const char* id, const char* name) {
    FacilityDTO dto;
    dto.id = QString::fromUtf8(id);
    dto.name = QString::fromUtf8(name);
    return dto;
}

TEST(OrgNodeFacilityContext, StartingSelectionTable) {
    struct Case {
        QString ownId, ownName;
        std::optional<QString> context;
        FacilitySelection expected;
    };
    // Own id wins over the context, even without a name. An own name without an id is dropped, and
    // "fac-main-01" counts as a placeholder, so it selects nothing.
    const Case cases[] = {
        {"f1", "Lab", "ctx", {"f1", "Lab"}},
        {"f1", "", std::nullopt, {"f1", ""}},
        {"", "ignored", "ctx", {"ctx", ""}},
        {"", "", "fac-main-01", {}},
        {"", "", "", {}},
        {"", "", std::nullopt, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(initialFacilitySelection(c.ownId, c.ownName, c.context), c.expected) << c.ownId.toStdString();
}

TEST(OrgNodeFacilityContext, TheLoadedListTable) {
    const std::vector<FacilityDTO> list = {facility("a", "Alpha"), facility("b", "Beta")};
    // Nothing selected: the first facility.
    auto outcome = afterFacilitiesLoaded({}, list);
    ASSERT_TRUE(outcome.select);
    EXPECT_EQ(*outcome.select, (FacilitySelection{"a", "Alpha"}));
    // An empty list offers nothing to select.
    EXPECT_FALSE(afterFacilitiesLoaded({}, {}).select);
    // Selected without a name: the listed name, when the list holds the id.
    outcome = afterFacilitiesLoaded({"b", ""}, list);
    EXPECT_FALSE(outcome.select);
    EXPECT_EQ(outcome.name, "Beta");
    // "z" is not listed, so no name is found; in the next check the name "Mine" is kept over the
    // listed "Beta".
    EXPECT_FALSE(afterFacilitiesLoaded({"z", ""}, list).name);
    EXPECT_FALSE(afterFacilitiesLoaded({"b", "Mine"}, list).name);
}

}  // namespace
}  // namespace nuvra
