/*
 * Checks how units, their filter and their tree are read from JSON and written out again. The unit
 * tests pin down defaults, rejected kinds and key order; the filter tests compare whole query
 * strings, so parameter order and escaping count too. The tree test covers the fallback of the
 * total and the errors passed up from a single unit.
 */
#include "modules/facilities/models/facility_org_node_records.h"

#include "modules/facilities/models/facility_json.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(FacilityOrgNodeDTO, DefaultsAndStrictKinds) {
    // A null parent reads like a missing one, and metadata of the wrong kind becomes an empty
    // object instead of an error.
    const FacilityOrgNodeDTO bare = FacilityOrgNodeDTO::fromJson(Json{{"id", "u1"}, {"parent_id", nullptr}, {"metadata", "x"}});
    EXPECT_EQ(bare.id, "u1");
    EXPECT_EQ(bare.nodeType, "DEPARTMENT");
    EXPECT_TRUE(bare.isActive);
    EXPECT_FALSE(bare.parentId);
    EXPECT_EQ(bare.depth, 0);
    EXPECT_EQ(bare.metadata, Json::object());
    EXPECT_FALSE(bare.createdAt);

    const FacilityOrgNodeDTO full = FacilityOrgNodeDTO::fromJson(Json{{"id", "u2"},
                                                                      {"facility_id", "f"},
                                                                      {"node_type", "SECTION"},
                                                                      {"code", "S-1"},
                                                                      {"name", "قسم"},
                                                                      {"parent_id", ""},
                                                                      {"depth", 2.9},
                                                                      {"children_count", 3},
                                                                      {"is_active", false},
                                                                      {"metadata", {{"floor", 2}}},
                                                                      {"description", "d"},
                                                                      {"created_at", "2026-01-02T03:04:05Z"},
                                                                      {"updated_at", "not a date"}});
    EXPECT_EQ(full.nodeType, "SECTION");
    // An empty parent id stays a set but empty text; only null or a missing key gives none.
    EXPECT_EQ(full.parentId, QString());
    // The fraction is cut off, not rounded: 2.9 becomes 2.
    EXPECT_EQ(full.depth, 2);
    EXPECT_EQ(full.childrenCount, 3);
    EXPECT_FALSE(full.isActive);
    EXPECT_EQ(full.metadata["floor"], 2);
    ASSERT_TRUE(full.createdAt);
    // Converted to UTC first so the hour does not depend on the time zone of the machine.
    EXPECT_EQ(full.createdAt->toUTC().time().hour(), 3);
    // A text that is no date gives none and does not fail the record.
    EXPECT_FALSE(full.updatedAt);

    // Kinds are not converted: the number 7 is no id and the text "true" is no flag. The last
    // entry fails earlier, because the record itself is not an object.
    const Json wrong[] = {
        {{"id", 7}},        {{"name", true}},
        {{"parent_id", 1}}, {{"is_active", "true"}},
        {{"depth", "2"}},   {{"children_count", Json::array()}},
        Json::array(),
    };
    for (const Json& json : wrong) EXPECT_THROW(FacilityOrgNodeDTO::fromJson(json), FacilityRecordError) << json.dump();
}

TEST(FacilityOrgNodeDTO, WritesItsKeysInOrderAndOptionalsOnlyWhenPresent) {
    FacilityOrgNodeDTO dto;
    dto.id = "u1";
    dto.parentId = "p";
    dto.createdAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    const Json json = dto.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    // The expected order is that of the field table, not the alphabet, so this also relies on Json
    // keeping insertion order. The unset facility name, facility code, parent name, description
    // and update time are absent.
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "facility_id", "node_type", "code", "name", "parent_id", "depth",
                                              "children_count", "metadata", "is_active", "created_at"}));
    // Reading back and writing again must give the same JSON, which also shows that the date text
    // survives the round trip.
    EXPECT_EQ(FacilityOrgNodeDTO::fromJson(json).toJson(), json);
}

TEST(FacilityOrgNodeFilterDTO, QueryTable) {
    using F = FacilityOrgNodeFilterDTO;
    struct Case {
        F filter;
        const char* query;
    };
    // The second row shows that empty and blank values vanish. In the third, the search loses its
    // outer blanks and its plus sign is escaped to %2B, since a bare plus in a query is often read
    // as a space.
    const Case cases[] = {
        {F{}, "page=1&page_size=20"},
        {F{.facilityId = "", .nodeType = "", .search = "  "}, "page=1&page_size=20"},
        {F{.facilityId = "f 1", .nodeType = "UNIT", .isActive = false, .search = " a+b ", .page = 3},
         "page=3&page_size=20&facility_id=f%201&node_type=UNIT&is_active=false&search=a%2Bb"},
        {F{.isActive = true}, "page=1&page_size=20&is_active=true"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.filter.toQueryParams().toString(), QString::fromUtf8(c.query));
}

TEST(FacilityOrgNodeFilterDTO, CopyWithKeepsSetsAndClears) {
    using F = FacilityOrgNodeFilterDTO;
    // Every field is set away from its default, so a copy that dropped one would differ from the
    // base.
    const F base = [] {
        FacilityOrgNodeFilterDTO f;
        f.facilityId = "f";
        f.nodeType = "UNIT";
        f.isActive = false;
        f.search = "lab";
        f.page = 4;
        return f;
    }();
    EXPECT_EQ(base.copyWith({}), base);
    const auto moved = base.copyWith({.page = 1});
    EXPECT_EQ(moved.page, 1);
    EXPECT_EQ(moved.nodeType, "UNIT");
    // The empty optionals are spelled out with their type so that the outer optional is set. A
    // plain std::nullopt would leave the outer one empty and keep the old value.
    const auto cleared = base.copyWith({.isActive = std::optional<bool>(), .nodeType = std::optional<QString>()});
    EXPECT_FALSE(cleared.isActive);
    EXPECT_FALSE(cleared.nodeType);
    EXPECT_EQ(cleared.search, "lab");
    // Cleared fields leave the query, while page 4 is carried over.
    EXPECT_EQ(cleared.toQueryParams().toString(), QStringLiteral("page=4&page_size=20&facility_id=f&search=lab"));
}

TEST(FacilityOrgNodeTreeResponseDTO, ReadsNodesAndCounts) {
    const auto tree = FacilityOrgNodeTreeResponseDTO::fromJson(
        Json{{"facility_id", "f"}, {"nodes", {{{"id", "a"}}, {{"id", "b"}, {"parent_id", "a"}}}}});
    EXPECT_EQ(tree.facilityId, "f");
    EXPECT_FALSE(tree.facilityName);
    ASSERT_EQ(tree.nodes.size(), 2u);
    EXPECT_EQ(tree.nodes[1].parentId, "a");
    EXPECT_EQ(tree.totalNodes, 2);
    // The total is truncated to 9 and is not checked against the list, which is missing here.
    EXPECT_EQ(FacilityOrgNodeTreeResponseDTO::fromJson(Json{{"total_nodes", 9.5}}).totalNodes, 9);
    // The three failures come from different places: a unit inside the list, the tree's own text,
    // and a list of the wrong kind.
    EXPECT_THROW(FacilityOrgNodeTreeResponseDTO::fromJson(Json{{"nodes", {{{"id", 1}}}}}), FacilityRecordError);
    EXPECT_THROW(FacilityOrgNodeTreeResponseDTO::fromJson(Json{{"facility_id", 1}}), FacilityRecordError);
    EXPECT_THROW(FacilityOrgNodeTreeResponseDTO::fromJson(Json{{"nodes", "x"}}), FacilityRecordError);
}

}  // namespace
}  // namespace nuvra
