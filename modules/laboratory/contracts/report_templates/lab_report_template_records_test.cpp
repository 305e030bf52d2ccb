/*
 * Pins what the report template readers accept, default and reject, using small JSON literals. The
 * tests cover the upload verdict, the field catalog with its nested records, and the integer rule
 * of the stored template. Expected defaults such as "scalar" and "template.docx" come from the
 * member initializers of the records, so changing one there breaks a test here.
 */
#include "modules/laboratory/contracts/report_templates/lab_report_template_records.h"
#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

TEST(LabReportTemplateRecordsTest, VerdictReadsWithAndWithoutEnvelope) {
    for (const char* answer : {R"({"success":true,"data":{"can_publish":true,"detected_placeholders":["a"]}})",
                               R"({"can_publish":true,"detected_placeholders":["a"]})"}) {
        SCOPED_TRACE(answer);
        const auto verdict = LabReportTemplateValidationDTO::fromJson(Json::parse(answer));
        EXPECT_TRUE(verdict.canPublish);
        EXPECT_EQ(verdict.detectedPlaceholders, QStringList{"a"});
        EXPECT_TRUE(verdict.invalidPlaceholders.isEmpty());
    }
    EXPECT_FALSE(LabReportTemplateValidationDTO::fromJson(Json::parse(R"({"can_publish":"true"})")).canPublish);
    // List items are read more loosely than the flag above: the number 1 becomes the text "1"
    // instead of failing the list.
    EXPECT_EQ(LabReportTemplateValidationDTO::fromJson(Json::parse(R"({"detected_placeholders":[1,"x"]})")).detectedPlaceholders,
              (QStringList{"1", "x"}));
    EXPECT_THROW(LabReportTemplateValidationDTO::fromJson(Json::parse(R"({"invalid_placeholders":"x"})")), LabRecordReadError);
}

TEST(LabReportTemplateRecordsTest, FieldCatalogReadsPlaceholdersAndStoredTemplate) {
    // An explicit null counts as no list, whereas the empty object further down is a wrong type
    // and throws.
    const auto empty = LabReportFieldCatalogDTO::fromJson(Json::parse(R"({"placeholders":null})"));
    EXPECT_TRUE(empty.placeholders.empty());
    EXPECT_FALSE(empty.existingTemplate);
    EXPECT_FALSE(LabReportFieldCatalogDTO::fromJson(Json::parse(R"({"existing_template":"x"})")).existingTemplate);
    EXPECT_THROW(LabReportFieldCatalogDTO::fromJson(Json::parse(R"({"placeholders":{}})")), LabRecordReadError);

    // The stray 3 is dropped, so three entries give two placeholders and the one with a path lands
    // at index 0. The version arrives as the text "3" and must read as a number.
    const auto catalog = LabReportFieldCatalogDTO::fromJson(Json::parse(
        R"({"placeholders":[3,{"path":"test.code","token":"{{test.code}}"},{"kind":"loop","closing_token":"{{/rows}}"}],
            "existing_template":{"template_name":"Cube","version_number":"3"}})"));
    // ASSERT ends the test on a mismatch, because indexing a shorter vector below would be
    // undefined.
    ASSERT_EQ(catalog.placeholders.size(), 2u);
    EXPECT_EQ(catalog.placeholders[0].kind, "scalar");
    EXPECT_FALSE(catalog.placeholders[0].closingToken);
    EXPECT_EQ(catalog.placeholders[1].closingToken, QStringLiteral("{{/rows}}"));
    ASSERT_TRUE(catalog.existingTemplate);
    EXPECT_EQ(catalog.existingTemplate->versionNumber, 3);
    // The JSON gives neither file_name nor status, so both keep their defaults.
    EXPECT_EQ(catalog.existingTemplate->fileName, "template.docx");
    EXPECT_EQ(catalog.existingTemplate->status, "PUBLISHED");
}

TEST(LabReportTemplateRecordsTest, StoredTemplateIntegersTakeWholeNumbersOnly) {
    struct Row {
        const char* json;
        qint64 version;
    };
    // 2.0 falls back just as 2.5 does, since the JSON number type counts and not the value. The
    // accepted rows use 4 and 3, so they cannot be mistaken for the default of 1.
    for (const Row& row : std::vector<Row>{{R"({"version_number":4})", 4},
                                           {R"({"version_number":"3"})", 3},
                                           {R"({"version_number":2.0})", 1},
                                           {R"({"version_number":2.5})", 1},
                                           {R"({"version_number":"two"})", 1},
                                           {R"({})", 1}}) {
        SCOPED_TRACE(row.json);
        EXPECT_EQ(LabExistingReportTemplateDTO::fromJson(Json::parse(row.json)).versionNumber, row.version);
    }
    // The size default is 0, so 2048 shows that the text was really read.
    EXPECT_EQ(LabExistingReportTemplateDTO::fromJson(Json::parse(R"({"file_size":"2048"})")).fileSize, 2048);
}

}  // namespace
}  // namespace nuvra::lab
