/*
 * Checks the inspector's conversions, the preview's mapping and the width rule as plain functions,
 * without building a widget. Tables of cases run through one function each, and the failure text
 * names the row. sample() gives a fresh field at each call, so no case sees the edits of another.
 */
#include "platform/metadata/builder/workspace/field_inspector_edits.h"

#include "platform/metadata/builder/workspace/field_builder_layout.h"
#include "platform/metadata/builder/workspace/field_builder_preview.h"

#include <gtest/gtest.h>

namespace nuvra::metadata::builder {
namespace {

// Type, category, default value and the JSON maps are left as BuilderField sets them. The tables
// below count on the category starting as GENERAL and the maps as empty objects.
BuilderField sample() {
    BuilderField field;
    field.id = "u-1";
    field.attributeCode = "SIZE";
    field.displayNameAr = "الحجم";
    field.displayNameEn = "Size";
    field.scopeType = "GLOBAL";
    return field;
}

// Each row lists the three maps, the code, the category and the default as they must be after the
// edit. A row therefore also fails when an input changes one of these that isn't its own.
TEST(FieldInspectorEdits, EachInputStoresWhatItReadsAs) {
    const struct {
        FieldInput input;
        const char* typed;
        Json validation, layout, configuration;
        const char* code;
        const char* category;
        std::optional<QString> defaultValue;
    } cases[] = {
        {FieldInput::layoutWidth, "20", Json::object(), {{"span", 20}}, Json::object(), "SIZE", "GENERAL", std::nullopt},
        {FieldInput::layoutWidth, "2.5", Json::object(), {{"span", 12}}, Json::object(), "SIZE", "GENERAL", std::nullopt},
        {FieldInput::layoutWidth, "", Json::object(), {{"span", 12}}, Json::object(), "SIZE", "GENERAL", std::nullopt},
        {FieldInput::layoutWidth, "abc", Json::object(), {{"span", 12}}, Json::object(), "SIZE", "GENERAL", std::nullopt},
        {FieldInput::minimum, "5", {{"min", 5}}, Json::object(), Json::object(), "SIZE", "GENERAL", std::nullopt},
        {FieldInput::minimum, "2.5", {{"min", 2.5}}, Json::object(), Json::object(), "SIZE", "GENERAL", std::nullopt},
        {FieldInput::minimum, "abc", {{"min", "abc"}}, Json::object(), Json::object(), "SIZE", "GENERAL", std::nullopt},
        {FieldInput::maximum, "20", {{"max", 20}}, Json::object(), Json::object(), "SIZE", "GENERAL", std::nullopt},
        {FieldInput::maximum, "nan", {{"max", "nan"}}, Json::object(), Json::object(), "SIZE", "GENERAL", std::nullopt},
        {FieldInput::options,
         "a\n\nb",
         Json::object(),
         Json::object(),
         {{"options", {"a", "b"}}},
         "SIZE",
         "GENERAL",
         std::nullopt},
        {FieldInput::options,
         "  red \n   \n\tgreen\n",
         Json::object(),
         Json::object(),
         {{"options", {"red", "green"}}},
         "SIZE",
         "GENERAL",
         std::nullopt},
        {FieldInput::options, "", Json::object(), Json::object(), {{"options", Json::array()}}, "SIZE", "GENERAL", std::nullopt},
        {FieldInput::code, " wing_no ", Json::object(), Json::object(), Json::object(), "WING_NO", "GENERAL", std::nullopt},
        {FieldInput::category, " identity", Json::object(), Json::object(), Json::object(), "SIZE", "IDENTITY", std::nullopt},
        {FieldInput::defaultValue, " x ", Json::object(), Json::object(), Json::object(), "SIZE", "GENERAL", QString(" x ")},
        {FieldInput::defaultValue, "", Json::object(), Json::object(), Json::object(), "SIZE", "GENERAL", std::nullopt},
    };
    for (const auto& row : cases) {
        BuilderField field = sample();
        // The old default stays only for the defaultValue rows, where typing "" must clear it. The
        // next line removes it for the other rows, which expect none.
        field.defaultValue = "old";
        if (row.input != FieldInput::defaultValue) field.defaultValue.reset();
        applyInputText(field, row.input, QString::fromUtf8(row.typed));
        const std::string label = std::string(row.typed) + " into input " + std::to_string(int(row.input));
        EXPECT_EQ(field.validation, row.validation) << label;
        EXPECT_EQ(field.layout, row.layout) << label;
        EXPECT_EQ(field.configuration, row.configuration) << label;
        EXPECT_EQ(field.attributeCode, QString::fromLatin1(row.code)) << label;
        EXPECT_EQ(field.category, QString::fromLatin1(row.category)) << label;
        EXPECT_EQ(field.defaultValue, row.defaultValue) << label;
        // Whole numbers stay integers on the wire.
        if (const Json* min = findMember(field.validation, "min"); min && row.typed == std::string("5")) {
            // The comparison with row.validation can't show this, because Json treats 5 and 5.0 as
            // equal.
            EXPECT_TRUE(min->is_number_integer());
        }
    }
}

TEST(FieldInspectorEdits, AnEmptyBoundRemovesItAndNamesAreKeptAsTyped) {
    BuilderField field = sample();
    // Both bounds are set, so that clearing min can be seen to leave max at 9.
    field.validation = {{"min", 1}, {"max", 9}};
    applyInputText(field, FieldInput::minimum, "");
    EXPECT_EQ(field.validation, (Json{{"max", 9}}));
    // Names skip the trimming and upper-casing that code and category get, and an empty name is
    // stored as it is.
    applyInputText(field, FieldInput::arabicName, " اسم ");
    applyInputText(field, FieldInput::englishName, "");
    EXPECT_EQ(field.displayNameAr, " اسم ");
    EXPECT_EQ(field.displayNameEn, "");
    // Other settings under the maps survive an edit of one key.
    field.configuration = {{"placeholder", "p"}, {"options", {"x"}}};
    // The new list replaces the old one: "x" is gone and "y" stands alone.
    applyInputText(field, FieldInput::options, "y");
    EXPECT_EQ(field.configuration, (Json{{"placeholder", "p"}, {"options", {"y"}}}));
}

// Starts with a bare field to see what absent values show, then sets them and reads each one back.
TEST(FieldInspectorEdits, InputsAreFilledFromTheField) {
    BuilderField field = sample();
    // No span is stored yet, so this 12 is the fallback.
    EXPECT_EQ(inputText(field, FieldInput::layoutWidth), "12");
    EXPECT_EQ(inputText(field, FieldInput::minimum), "");
    EXPECT_EQ(inputText(field, FieldInput::defaultValue), "");
    // One decimal and one whole bound, so both number formats of the inspector are used.
    field.validation = {{"min", 2.5}, {"max", 7}};
    field.layout = {{"span", 6}};
    field.defaultValue = "d";
    field.configuration = {{"options", {"a", "b"}}};
    EXPECT_EQ(inputText(field, FieldInput::minimum), "2.5");
    EXPECT_EQ(inputText(field, FieldInput::maximum), "7");
    EXPECT_EQ(inputText(field, FieldInput::layoutWidth), "6");
    EXPECT_EQ(inputText(field, FieldInput::defaultValue), "d");
    EXPECT_EQ(inputText(field, FieldInput::options), "a\nb");
    EXPECT_EQ(inputText(field, FieldInput::code), "SIZE");
    // What an input shows reads back as the same value.
    for (const FieldInput input : kAllFieldInputs) {
        // Each input is applied to its own copy and all three maps are compared, so a change to
        // another input's key shows up too. For example, min 2.5 is shown as "2.5" and read as 2.5
        // again, and the choices a and b become two lines and then the same list.
        BuilderField copy = field;
        applyInputText(copy, input, inputText(field, input));
        EXPECT_EQ(copy.validation, field.validation) << int(input);
        EXPECT_EQ(copy.layout, field.layout) << int(input);
        EXPECT_EQ(copy.configuration, field.configuration) << int(input);
    }
}

// The shapes include plain text, a list that mixes text and a number, a missing key, a null, and a
// configuration that is itself a list. None of them may throw or give part of a list.
TEST(FieldInspectorEdits, OptionsThatAreNotAListOfTextsReadAsNone) {
    for (const Json& configuration : {Json{{"options", {{{"value", "a"}}}}}, Json{{"options", "a,b"}},
                                      Json{{"options", {"a", 1}}}, Json::object(), Json{{"options", nullptr}}, Json::array()}) {
        EXPECT_TRUE(optionTexts(configuration).isEmpty()) << configuration.dump();
    }
    EXPECT_EQ(optionTexts(Json{{"options", {"a", "b"}}}), (QStringList{"a", "b"}));
}

// The table has a row for each builder type that the preview's switch names, so a changed mapping
// fails here under the type's API name.
TEST(FieldBuilderPreview, FieldsMapToTheRenderersKinds) {
    const struct {
        DynamicFieldType type;
        MetadataFieldType shown;
    } cases[] = {
        {DynamicFieldType::text, MetadataFieldType::text},          {DynamicFieldType::number, MetadataFieldType::number},
        {DynamicFieldType::boolean, MetadataFieldType::boolean},    {DynamicFieldType::date, MetadataFieldType::date},
        {DynamicFieldType::dateTime, MetadataFieldType::date},      {DynamicFieldType::select, MetadataFieldType::select},
        {DynamicFieldType::multiSelect, MetadataFieldType::select}, {DynamicFieldType::json, MetadataFieldType::text},
    };
    for (const auto& row : cases) {
        BuilderField field = sample();
        field.type = row.type;
        EXPECT_EQ(previewField(field).type, row.shown) << apiName(row.type).toStdString();
    }
    BuilderField english = sample();
    // Without an Arabic name the label must come from the English one. The multi-select type also
    // has to bring its choices along.
    english.displayNameAr.clear();
    english.configuration = {{"options", {"s", "m"}}};
    english.type = DynamicFieldType::multiSelect;
    const MetadataFieldConfig config = previewField(english);
    EXPECT_EQ(config.key, "SIZE");
    EXPECT_EQ(config.label, "Size");
    EXPECT_EQ(config.options, (QStringList{"s", "m"}));
    EXPECT_EQ(previewField(sample()).label, "الحجم");
    // An unset optional would not equal an empty list, so this also checks that options is set for
    // a text field.
    EXPECT_EQ(previewField(sample()).options, QStringList());

    // Marked as inherited and placed last, it must still come out as the second entry, since the
    // preview leaves no field out.
    BuilderField inherited = sample();
    inherited.inherited = true;
    inherited.attributeCode = "T";
    const MetadataEntitySchema schema = previewSchema({sample(), inherited});
    ASSERT_EQ(schema.sections.size(), 1);
    EXPECT_EQ(schema.sections[0].title, "معاينة النموذج المنشور");
    ASSERT_EQ(schema.sections[0].fields.size(), 2);
    EXPECT_EQ(schema.sections[0].fields[1].key, "T");
    // An empty list of fields still gives the titled section, not an empty schema.
    EXPECT_EQ(previewSchema({}).sections.size(), 1);
}

// 899 and 900 hold the two sides of the limit. 0 and -1 check that a width with no room at all
// still gives the column.
TEST(FieldBuilderLayout, TheWorkspaceStandsInOneRowFrom900Wide) {
    const struct {
        int width;
        WorkspaceArrangement arrangement;
    } cases[] = {
        {0, WorkspaceArrangement::column},    {899, WorkspaceArrangement::column}, {900, WorkspaceArrangement::oneRow},
        {1600, WorkspaceArrangement::oneRow}, {-1, WorkspaceArrangement::column},
    };
    for (const auto& row : cases) EXPECT_EQ(arrangementFor(row.width), row.arrangement) << row.width;
}

}  // namespace
}  // namespace nuvra::metadata::builder
