/*
 * Checks the schema builder for section order, data type mapping and the reading of options. The
 * local helpers for types and options are reached only through that public static method, so no
 * repository is set up.
 */
#include "platform/metadata/services/dynamic_attributes_platform_service.h"

#include <gtest/gtest.h>

namespace nuvra::metadata {
namespace {

DynamicAttributeDefinitionDTO attribute(const char* code, const char* category, const char* type = "STRING",
                                        Json configuration = Json::object()) {
    // The values go in by position, so their order here must follow the definition type.
    return {QString::fromLatin1(code), QStringLiteral("Label ") + QLatin1String(code), QString::fromLatin1(category),
            QString::fromLatin1(type), std::move(configuration)};
}

QStringList titles(const MetadataEntitySchema& schema) {
    QStringList result;
    for (const auto& section : schema.sections) result << section.title;
    return result;
}

TEST(MetadataSchema, SectionsFollowFirstAppearanceOfTheirCategory) {
    const auto schema = DynamicAttributesPlatformService::buildSchemaFromDefinitions(
        {attribute("a", "Identity"), attribute("b", "Contact"), attribute("c", "Identity"), attribute("d", "")});
    // Four attributes give three sections: "c" joins "Identity" instead of opening a second one,
    // and the empty category of "d" takes the general title.
    EXPECT_EQ(titles(schema), (QStringList{"Identity", "Contact", "General Attributes"}));
    // An assertion that ends the test, because the next lines index into these fields.
    ASSERT_EQ(schema.sections[0].fields.size(), 2);
    EXPECT_EQ(schema.sections[0].fields[0].key, "a");
    EXPECT_EQ(schema.sections[0].fields[1].key, "c");
    EXPECT_EQ(schema.sections[0].fields[1].label, "Label c");
    EXPECT_EQ(schema.sections[2].fields[0].key, "d");

    const auto empty = DynamicAttributesPlatformService::buildSchemaFromDefinitions({});
    EXPECT_EQ(titles(empty), QStringList{"General Attributes"});
    EXPECT_TRUE(empty.sections[0].fields.isEmpty());
}

// The last three rows are the fallback: "MULTI_SELECT", "JSON" and the lower-case "number" all
// become text.
TEST(MetadataSchema, DataTypesMapExactly) {
    const struct {
        const char* dataType;
        MetadataFieldType type;
    } cases[] = {
        {"NUMBER", MetadataFieldType::number}, {"BOOLEAN", MetadataFieldType::boolean}, {"DATE", MetadataFieldType::date},
        {"DATETIME", MetadataFieldType::date}, {"SELECT", MetadataFieldType::select},   {"MULTI_SELECT", MetadataFieldType::text},
        {"JSON", MetadataFieldType::text},     {"number", MetadataFieldType::text},
    };
    for (const auto& c : cases) {
        const auto schema = DynamicAttributesPlatformService::buildSchemaFromDefinitions({attribute("x", "G", c.dataType)});
        EXPECT_EQ(schema.sections[0].fields[0].type, c.type) << c.dataType;
    }
}

TEST(MetadataSchema, OptionsComeFromTheConfiguration) {
    // The inner braces hold plain strings and so become a JSON array, while the outer key and
    // value pair becomes an object. The second attribute keeps the default empty object, which has
    // no "options" at all.
    const auto schema = DynamicAttributesPlatformService::buildSchemaFromDefinitions(
        {attribute("s", "G", "SELECT", Json{{"options", {"Red", "Blue"}}}), attribute("t", "G", "SELECT")});
    EXPECT_EQ(schema.sections[0].fields[0].options, (QStringList{"Red", "Blue"}));
    EXPECT_EQ(schema.sections[0].fields[1].options, QStringList{});
}

}  // namespace
}  // namespace nuvra::metadata
