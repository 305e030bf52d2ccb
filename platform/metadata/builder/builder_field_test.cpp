/*
 * Checks how field types are named in the API and what a field keeps on its way from a definition
 * to a draft entry. Draft and deletion entries are compared as dumped text where the key order and
 * the exact set of keys count, and by single values elsewhere.
 */
#include "platform/metadata/builder/builder_field.h"

#include <gtest/gtest.h>

namespace nuvra::metadata {
namespace {

// Unlisted names read as text, among them "INTEGER" and the empty string. "TEXT" gives the same
// type, although apiName writes it as "STRING".
TEST(DynamicFieldTypes, ApiNamesAndTheirReadingInAnyCase) {
    const struct {
        const char* name;
        DynamicFieldType type;
    } cases[] = {
        {"NUMBER", DynamicFieldType::number},
        {"number", DynamicFieldType::number},
        {"Number", DynamicFieldType::number},
        {"multi_select", DynamicFieldType::multiSelect},
        {"Boolean", DynamicFieldType::boolean},
        {"DATE", DynamicFieldType::date},
        {"datetime", DynamicFieldType::dateTime},
        {"SELECT", DynamicFieldType::select},
        {"json", DynamicFieldType::json},
        {"STRING", DynamicFieldType::text},
        {"TEXT", DynamicFieldType::text},
        {"INTEGER", DynamicFieldType::text},
        {"", DynamicFieldType::text},
        {"anything", DynamicFieldType::text},
    };
    for (const auto& c : cases) EXPECT_EQ(typeFromApi(QString::fromLatin1(c.name)), c.type) << c.name;

    const QStringList names{"STRING", "NUMBER", "BOOLEAN", "DATE", "DATETIME", "SELECT", "MULTI_SELECT", "JSON"};
    // Ties the order of kAllDynamicFieldTypes to the list above and checks that each name reads
    // back as its own type. A new type needs a new name here and a higher bound.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(apiName(kAllDynamicFieldTypes[i]), names[i]);
        EXPECT_EQ(typeFromApi(apiName(kAllDynamicFieldTypes[i])), kAllDynamicFieldTypes[i]);
    }
}

TEST(BuilderFields, FromDefinitionCopiesWhatTheEditorsUse) {
    // Both language-specific names are empty, so the neutral name is expected as the Arabic one,
    // while the English one stays empty.
    auto definition = DynamicAttributeDefinitionDTO::fromJson(Json::parse(R"({"uuid":"d1","attribute_code":"size",
        "display_name":"Neutral","data_type":"multi_select","category":"Physical","is_required":true,"default_value":"M",
        "scope_type":"TENANT","scope_id":"t1","configuration_json":{"options":["S","M"]},"validation_rules_json":{"min":1},
        "layout_rules_json":{"span":6},"display_name_ar":"","display_name_en":""})"));
    BuilderField field = BuilderField::fromDto(definition, true);
    EXPECT_EQ(field.id, "d1");
    EXPECT_EQ(field.attributeCode, "size");
    EXPECT_EQ(field.displayNameAr, "Neutral");
    EXPECT_EQ(field.displayNameEn, "");
    EXPECT_EQ(field.type, DynamicFieldType::multiSelect);
    EXPECT_EQ(field.category, "Physical");
    EXPECT_TRUE(field.required);
    EXPECT_EQ(field.scopeType, "TENANT");
    EXPECT_TRUE(field.inherited);
    EXPECT_FALSE(field.dirty);
    EXPECT_EQ(field.defaultValue, QString("M"));
    EXPECT_EQ(field.validation, (Json{{"min", 1}}));
    EXPECT_EQ(field.layout, (Json{{"span", 6}}));

    // Adding "L" to the field must leave the definition at "S" and "M", which shows that the field
    // owns a copy of the JSON.
    field.configuration["options"].push_back("L");
    EXPECT_EQ(definition.configurationJson, (Json{{"options", {"S", "M"}}}));
    // Once an Arabic name is given, it takes the place of "Neutral".
    definition.displayNameAr = "عربي";
    EXPECT_EQ(BuilderField::fromDto(definition, false).displayNameAr, "عربي");
    EXPECT_FALSE(BuilderField::fromDto(definition, false).inherited);
}

TEST(BuilderFields, DraftEntryAndDeletionEntry) {
    // Members not named here keep their defaults: category "GENERAL", not required, no default
    // value and three empty maps.
    BuilderField field{.id = "local-1",
                       .attributeCode = "ready",
                       .displayNameAr = "",
                       .displayNameEn = "Ready",
                       .type = DynamicFieldType::boolean,
                       .scopeType = "GLOBAL",
                       .dirty = true};
    // Comparing the whole text also proves that the id, scope type and dirty flag set above do not
    // reach the entry.
    EXPECT_EQ(draftFieldEntry(field).dump(),
              R"({"attribute_code":"ready","display_name":"Ready","display_name_ar":"","display_name_en":"Ready",)"
              R"("data_type":"BOOLEAN","category":"GENERAL","is_required":false,"default_value":null,)"
              R"("configuration_json":{},"validation_rules_json":{},"layout_rules_json":{}})");
    // The Arabic name now replaces "Ready" as the display name. The default stays the string
    // "true", even though the field's type is boolean.
    field.displayNameAr = "جاهز";
    field.defaultValue = "true";
    field.configuration = Json{{"options", {"a"}}};
    const Json entry = draftFieldEntry(field);
    EXPECT_EQ(entry["display_name"], "جاهز");
    EXPECT_EQ(entry["default_value"], "true");
    EXPECT_EQ(entry["configuration_json"], (Json{{"options", {"a"}}}));
    EXPECT_EQ(deletionEntry("ready").dump(), R"({"attribute_code":"ready","deleted":true})");
}

}  // namespace
}  // namespace nuvra::metadata
