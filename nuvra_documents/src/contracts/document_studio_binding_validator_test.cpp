/*
 * Pins down the binding contracts through their public calls. The validator runs over rows of a
 * JSON fixture that give a binding, an optional schema and the expected refusal, while the
 * binding, its enums and the output schema are tested with literal JSON inside each test. Error
 * texts and serialized JSON are largely compared as whole strings, so a change of wording or
 * member order shows up as a failure. The tests share no state and can run in any order.
 */
#include "nuvra_documents/src/contracts/document_studio_binding_validator.h"
#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "testing/fixture_json.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::documents;

TEST(DocumentStudioBindingValidatorTest, FixtureCases) {
    const Json rows = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/report-binding.json"));
    ASSERT_TRUE(rows.is_array());
    for (const Json& row : rows) {
        // Adds the row's name to failure messages, as all rows run inside one test.
        SCOPED_TRACE(row.at("name").get<std::string>());
        // Stands outside the try, so a fixture binding that its own constructor refuses aborts the
        // test instead of counting as an expected error.
        const auto binding = DocumentStudioReportBinding::fromJson(row.at("binding"));
        std::optional<CompiledOutputSchema> schema;
        // A row without a schema passes a null pointer below, which limits it to the checks on the
        // binding alone.
        if (row.contains("schema")) schema = CompiledOutputSchema::fromJson(row.at("schema"));
        try {
            DocumentStudioBindingValidator::validateBinding(binding, row.at("allowAllZeroQueryRef").get<bool>(),
                                                            schema ? &*schema : nullptr);
            // Reached only when nothing was thrown, so a row that expects an error fails here.
            EXPECT_FALSE(row.contains("error")) << "accepted";
        } catch (const DocumentStudioValidationException& error) {
            // Needs to be an ASSERT, since the lines below read the "error" member. It also ends
            // the test, so later rows are not tried after an unexpected refusal.
            ASSERT_TRUE(row.contains("error")) << error.text().toStdString();
            EXPECT_EQ(toStdString(error.code()), row.at("error").at("code").get<std::string>());
            EXPECT_EQ(toStdString(error.message()), row.at("error").at("message").get<std::string>());
        }
    }
}

// Covers what fromJson fills in: canvasControlId comes from the id, and the cardinality from the
// kind, where lower-case "table" gives MANY.
TEST(DocumentStudioReportBindingTest, FromJsonDefaults) {
    const auto table = DocumentStudioReportBinding::fromJson(
        Json::parse(R"({"id": "rb-1", "savedQueryRef": "3f2b8c1e-4d5a-4b6c-8d7e-9f0a1b2c3d4e", "kind": "table"})"));
    EXPECT_EQ(table.canvasControlId(), "rb-1");
    EXPECT_EQ(table.kind(), ReportObjectKind::table);
    EXPECT_EQ(table.cardinality(), BindingCardinality::many);
    EXPECT_TRUE(table.fieldMappings().isEmpty());
    EXPECT_EQ(table.displayConfig(), Json::object());
    EXPECT_FALSE(table.bindingSpec().has_value());

    // Wrongly typed parts are tolerated here: the id 7 is read as text, the array and the string
    // give way to an empty displayConfig and no bindingSpec, and the mapping entry 3 is dropped.
    // The name " b " keeps its blanks.
    const auto scalar = DocumentStudioReportBinding::fromJson(Json::parse(R"({"id": 7, "displayConfig": [], "bindingSpec": "x",
        "fieldMappings": [{"sourceField": "a", "targetRole": "value"}, 3, {"sourceField": " b "}]})"));
    EXPECT_EQ(scalar.id(), "7");
    EXPECT_EQ(scalar.kind(), ReportObjectKind::scalar);
    EXPECT_EQ(scalar.cardinality(), BindingCardinality::one);
    EXPECT_EQ(scalar.fieldMappings(),
              (QList<FieldMapping>{{QStringLiteral("a"), QStringLiteral("value")}, {QStringLiteral(" b "), {}}}));
    EXPECT_EQ(scalar.displayConfig(), Json::object());
    EXPECT_FALSE(scalar.bindingSpec().has_value());

    // An object in place of the mapping list is an error, unlike the stray entry inside a list
    // above.
    EXPECT_THROW(DocumentStudioReportBinding::fromJson(Json::parse(R"({"id": "a", "fieldMappings": {}})")), std::exception);
    EXPECT_THROW(DocumentStudioReportBinding::fromJson(Json::parse(R"({"id": "a", "kind": "map"})")), std::invalid_argument);
}

TEST(DocumentStudioReportBindingTest, ConstructorRules) {
    const auto make = [](const QString& controlId, std::optional<Json> bindingSpec) {
        return DocumentStudioReportBinding(QStringLiteral("rb-1"), controlId, QStringLiteral("ref"), ReportObjectKind::scalar,
                                           BindingCardinality::one, {}, Json::object(), std::move(bindingSpec));
    };
    // Turns the outcome into text, so that acceptance and the exact refusal message can be checked
    // in the same way.
    const auto refusal = [&](const QString& controlId, std::optional<Json> bindingSpec) -> std::string {
        try {
            make(controlId, std::move(bindingSpec));
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "accepted";
    };
    EXPECT_EQ(refusal(QStringLiteral("rb-2"), std::nullopt),
              "Binding contract violation: binding.id (rb-1) must equal canvasControlId (rb-2).");
    // An empty bindingSpec passes because a missing specVersion is read as 1.0 and a missing
    // objectId is not compared.
    EXPECT_EQ(refusal(QStringLiteral("rb-1"), Json::object()), "accepted");
    EXPECT_EQ(refusal(QStringLiteral("rb-1"), Json{{"objectId", ""}}), "accepted");
    EXPECT_EQ(refusal(QStringLiteral("rb-1"), Json{{"specVersion", "2.0"}}),
              "Unsupported bindingSpec version '2.0'. Supported: '1.0'");
    // The trailing blank alone makes the two ids differ.
    EXPECT_EQ(refusal(QStringLiteral("rb-1"), Json{{"objectId", "rb-1 "}}),
              "Binding identity violation (RH2-INV-20): binding.id (rb-1) must equal bindingSpec.objectId (rb-1 ).");
}

// The input lists its members in reverse and uses lower-case enum words. The output must come in
// the fixed order with upper-case words, and dump() is compared as text so that order counts.
TEST(DocumentStudioReportBindingTest, ToJsonOrderAndCopyWith) {
    const Json input = Json::parse(R"({"bindingSpec": {"specVersion": "1.0"}, "displayConfig": {"presentation": "CARD"},
        "fieldMappings": [{"targetRole": "value", "sourceField": "total"}], "cardinality": "one", "kind": "scalar",
        "savedQueryRef": "3f2b8c1e-4d5a-4b6c-8d7e-9f0a1b2c3d4e", "canvasControlId": "rb-1", "id": "rb-1"})");
    const auto binding = DocumentStudioReportBinding::fromJson(input);
    EXPECT_EQ(binding.toJson().dump(),
              R"({"id":"rb-1","canvasControlId":"rb-1","savedQueryRef":"3f2b8c1e-4d5a-4b6c-8d7e-9f0a1b2c3d4e","kind":"SCALAR",)"
              R"("cardinality":"ONE","fieldMappings":[{"sourceField":"total","targetRole":"value"}],)"
              R"("displayConfig":{"presentation":"CARD"},"bindingSpec":{"specVersion":"1.0"}})");
    EXPECT_EQ(DocumentStudioReportBinding::fromJson(binding.toJson()), binding);

    // copyWith replaces and does not merge: std::nullopt removes the bindingSpec the original had,
    // and the empty list clears its mappings.
    const auto copy = binding.copyWith(std::nullopt, Json{{"presentation", "INLINE"}}, {});
    EXPECT_FALSE(copy.toJson().contains("bindingSpec"));
    EXPECT_EQ(copy.id(), "rb-1");
    EXPECT_EQ(copy.savedQueryRef(), binding.savedQueryRef());
    EXPECT_EQ(copy.displayConfig(), (Json{{"presentation", "INLINE"}}));
    EXPECT_TRUE(copy.fieldMappings().isEmpty());
    // The copy goes through the constructor, so a bindingSpec for another object is refused here
    // too.
    EXPECT_THROW(binding.copyWith(Json{{"objectId", "rb-2"}}, Json::object(), {}), std::invalid_argument);
}

// Parsing ignores case but not blanks. The two spaces in the expected message are its own and the
// one from the input.
TEST(ReportObjectKindTest, FromStringAndTextForms) {
    EXPECT_EQ(reportObjectKindFromString(QStringLiteral("chart")), ReportObjectKind::chart);
    EXPECT_EQ(bindingCardinalityFromString(QStringLiteral("Many")), BindingCardinality::many);
    try {
        reportObjectKindFromString(QStringLiteral(" table"));
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unsupported ReportObjectKind:  table");
    }
    EXPECT_THROW(bindingCardinalityFromString(QStringLiteral("ONE ")), std::invalid_argument);
    EXPECT_EQ(enumText(ReportObjectKind::scalar), "ReportObjectKind.scalar");
    EXPECT_EQ(enumText(BindingCardinality::many), "BindingCardinality.many");
}

TEST(CompiledOutputSchemaTest, FromJsonVersionAndFields) {
    struct Row {
        const char* version;
        qint64 expected;
    };
    // Each version is pasted in as raw JSON. Only the integer 3 is taken; 3.0, the string "3" and
    // null all give the default 1.
    for (const Row& row : {Row{"3", 3}, Row{"3.0", 1}, Row{"\"3\"", 1}, Row{"null", 1}}) {
        const Json json = Json::parse(std::string(R"({"outputShape": "rowset", "version": )") + row.version + "}");
        EXPECT_EQ(CompiledOutputSchema::fromJson(json).version, row.expected) << row.version;
    }
    const auto schema = CompiledOutputSchema::fromJson(Json::parse(R"({"fields": [
        {"code": "total", "dataType": "DECIMAL", "unit": "  IQD ", "format": {"digits": 2}}, 4, {"code": "Total", "role": 1}]})"));
    // Two fields out of three entries, as the bare 4 is skipped. An ASSERT, because fields[1] is
    // read below.
    ASSERT_EQ(schema.fields.size(), 2);
    EXPECT_EQ(schema.outputShape, "");
    EXPECT_EQ(schema.fields[0].unit, "IQD");
    EXPECT_EQ(schema.fields[1].role, "1");
    // "total" and "Total" are separate fields, so lookup must respect case. The result points into
    // the schema's own list.
    EXPECT_EQ(schema.findField(QStringLiteral("Total")), &schema.fields[1]);
    EXPECT_EQ(schema.findField(QStringLiteral("TOTAL")), nullptr);
    // The second field had no format or unit and these are left out, whereas an empty dataType and
    // empty labels are still written.
    EXPECT_EQ(schema.toJson().dump(),
              R"({"version":1,"outputShape":"","fields":[{"code":"total","dataType":"DECIMAL","role":"",)"
              R"("labels":{},"format":{"digits":2},"unit":"IQD"},{"code":"Total","dataType":"","role":"1","labels":{}}]})");
    EXPECT_EQ(CompiledOutputSchema::fromJson(schema.toJson()), schema);
    EXPECT_THROW(CompiledOutputSchema::fromJson(Json::parse(R"({"fields": {}})")), std::exception);
}

TEST(CompiledOutputFieldTest, LocalizedLabel) {
    struct Row {
        const char* labels;
        const char* language;
        const char* expected;
    };
    // The rows show the fallback order: the requested language comes first, "ar" beats "en" for
    // "tr", "en" is used when it is the only other label, and otherwise the first label listed
    // wins. A requested language present as null gives the fallback text even though "en" exists.
    const Row rows[] = {
        {R"({"en": "Total"})", "ku", "Total"},
        {R"({"fr": "Total"})", "ku", "Total"},
        {R"({})", "ku", "fallback"},
        {R"({"ku": null, "en": "Total"})", "ku", "fallback"},
        {R"({"en": "Total", "ar": "المجموع"})", "tr", "المجموع"},
        {R"({"en": "Total", "tr": "Toplam"})", "tr", "Toplam"},
        {R"({"de": "Summe", "fr": "Total"})", "tr", "Summe"},
    };
    for (const Row& row : rows) {
        CompiledOutputField field;
        field.labels = Json::parse(row.labels);
        EXPECT_EQ(field.getLocalizedLabel(QString::fromLatin1(row.language), QStringLiteral("fallback")),
                  QString::fromUtf8(row.expected))
            << row.labels;
    }
}
