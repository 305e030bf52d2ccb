/*
 * Checks how the two attribute records are read from JSON, written back and compared. The
 * definition tests go from absent and null members, through members of the wrong kind, to a full
 * record that must survive a round trip unchanged. The last test does the same on a smaller scale
 * for entity targets and pins the built-in list.
 */
#include "platform/metadata/models/dynamic_attribute_definition_dto.h"
#include "platform/metadata/models/dynamic_attribute_entity_target_dto.h"

#include <gtest/gtest.h>

namespace nuvra::metadata {
namespace {

TEST(DynamicAttributeDefinition, MissingAndNullMembersTakeTheirDefaults) {
    const auto empty = DynamicAttributeDefinitionDTO::fromJson(Json::object());
    EXPECT_EQ(empty.uuid, "");
    EXPECT_EQ(empty.attributeCode, "");
    EXPECT_EQ(empty.displayName, "");
    EXPECT_EQ(empty.dataType, "STRING");
    EXPECT_EQ(empty.category, "GENERAL");
    EXPECT_FALSE(empty.isRequired);
    EXPECT_TRUE(empty.isSearchable);
    EXPECT_TRUE(empty.isFilterable);
    EXPECT_EQ(empty.defaultValue, std::nullopt);
    EXPECT_EQ(empty.scopeType, "GLOBAL");
    EXPECT_EQ(empty.scopeId, std::nullopt);
    EXPECT_EQ(empty.status, "ACTIVE");
    EXPECT_EQ(empty.version, 1);
    EXPECT_EQ(empty.configurationJson, Json::object());

    // Null counts as absent here: the null uuid gives way to "id", so "d-7" is read, and the
    // missing display name is taken from the attribute code "color".
    const auto nulls = DynamicAttributeDefinitionDTO::fromJson(Json{{"uuid", nullptr},
                                                                    {"id", "d-7"},
                                                                    {"attribute_code", "color"},
                                                                    {"configuration_json", nullptr},
                                                                    {"category", ""},
                                                                    {"data_type", "number"},
                                                                    {"version", nullptr},
                                                                    {"is_searchable", nullptr}});
    EXPECT_EQ(nulls.uuid, "d-7");
    EXPECT_EQ(nulls.displayName, "color");
    // Empty text is a present value, so it is kept and not replaced by "GENERAL".
    EXPECT_EQ(nulls.category, "");
    // The data type is put in upper case on reading, so "number" and "NUMBER" give the same
    // record.
    EXPECT_EQ(nulls.dataType, "NUMBER");
    EXPECT_EQ(nulls.version, 1);
    EXPECT_TRUE(nulls.isSearchable);
    EXPECT_EQ(nulls.configurationJson, Json::object());
    // With both keys present, "uuid" wins over "id".
    EXPECT_EQ(DynamicAttributeDefinitionDTO::fromJson(Json{{"uuid", "u"}, {"id", "i"}}).uuid, "u");
}

TEST(DynamicAttributeDefinition, PresentMembersOfTheWrongKindFailTheRead) {
    // Each object has a single bad member, so a failure points to that member's check. No kind is
    // converted: 2.0 is refused as a version because JSON holds it as a floating-point number, and
    // "{}" is text, not an object.
    const std::vector<Json> bad{
        Json{{"uuid", 5}},
        Json{{"attribute_code", Json::array()}},
        Json{{"is_required", "true"}},
        Json{{"version", 2.0}},
        Json{{"version", "2"}},
        Json{{"configuration_json", Json::array()}},
        Json{{"scope_id", 12}},
        Json{{"layout_rules_json", "{}"}},
        Json{{"display_name_en", false}},
        Json{{"default_value", 3}},
    };
    for (const Json& json : bad) EXPECT_ANY_THROW(DynamicAttributeDefinitionDTO::fromJson(json)) << json.dump();
}

TEST(DynamicAttributeDefinition, WritingGivesAllNineteenKeysInOrderAndReadsBackEqual) {
    const Json wire = Json::parse(R"({"uuid":"d1","attribute_code":"size","display_name":"Size","data_type":"SELECT",
        "target_entity_type":"Facility","category":"Physical","is_required":true,"is_searchable":false,"is_filterable":true,
        "default_value":null,"scope_type":"TENANT","scope_id":null,"status":"ACTIVE","version":3,
        "configuration_json":{"options":["S","M"]},"validation_rules_json":{"min":1},"layout_rules_json":{},
        "display_name_ar":"الحجم","display_name_en":"Size"})");
    const auto read = DynamicAttributeDefinitionDTO::fromJson(wire);
    // Comparing the dumped text checks the key order as well as the values, so the literal above
    // must list its keys in wire order.
    EXPECT_EQ(read.toJson().dump(), wire.dump());
    EXPECT_EQ(DynamicAttributeDefinitionDTO::fromJson(read.toJson()), read);
    auto other = read;
    // Changes a nested value in the copy only, which shows that equality and the hash both look
    // inside the configuration.
    other.configurationJson["options"].push_back("L");
    EXPECT_NE(other, read);
    EXPECT_NE(qHash(other), qHash(read));

    QStringList keys;
    // A default record has no default value and no scope id, yet all its keys are still written.
    const Json written = DynamicAttributeDefinitionDTO{}.toJson();
    for (const auto& item : written.items()) keys << toQString(item.key());
    EXPECT_EQ(keys.size(), 19);
    EXPECT_EQ(keys.first(), "uuid");
    EXPECT_EQ(keys.last(), "display_name_en");
}

TEST(DynamicAttributeEntityTarget, ReadsWithDefaultsAndOffersTenBuiltIns) {
    const auto target = DynamicAttributeEntityTargetDTO::fromJson(Json{{"code", "Vehicle"}, {"name_en", "Vehicles"}});
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(target, (DynamicAttributeEntityTargetDTO{"Vehicle", "", "Vehicles", "core", "widgets"}));
    EXPECT_EQ(target.toJson().dump(), R"({"code":"Vehicle","name_ar":"","name_en":"Vehicles","domain":"core","icon":"widgets"})");
    EXPECT_ANY_THROW(DynamicAttributeEntityTargetDTO::fromJson(Json{{"code", 1}}));

    const auto& builtIn = DynamicAttributeEntityTargetDTO::builtInTargets();
    QStringList codes;
    for (const auto& t : builtIn) codes << t.code;
    EXPECT_EQ(codes, (QStringList{"Facility", "Organization", "Person", "Patient", "Employee", "ServiceCatalogItem", "WorkGroup",
                                  "LabSample", "Inspection", "CustomForm"}));
    // Positions count from zero, so 6 is WorkGroup, which shares its domain with Facility, and 5
    // is ServiceCatalogItem.
    EXPECT_EQ(builtIn[6].domain, "facilities");
    EXPECT_EQ(builtIn[5].icon, "inventory_2");
}

}  // namespace
}  // namespace nuvra::metadata
