/*
 * Checks the validator from two sides: fixture files supply whole documents with their expected
 * outcome, and builders make valid documents of a chosen binding count or byte size for the limit
 * tests. The builders stack up: documentWithBindings joins scalarBinding and controlRun under the
 * same id, and paddedTo then grows the result to an exact size. Round trips, copies and the
 * lenient reading of editor metadata are tested beside it.
 */
#include "nuvra_documents/src/contracts/document_studio_schema_validator.h"
#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "testing/fixture_json.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::documents;

namespace {

// Shared by the built bindings, which is allowed: ids must be unique, references need not be.
const char* const kQueryRef = "3f2b8c1e-4d5a-4b6c-8d7e-9f0a1b2c3d4e";

// Keeps absent and empty apart, since the validator does too: no key gives no catalogue, while an
// empty object gives a catalogue in which each lookup fails.
std::optional<QuerySchemaCatalogue> catalogueOf(const Json& row) {
    if (!row.contains("catalogue")) return std::nullopt;
    QuerySchemaCatalogue catalogue;
    for (const auto& [ref, schema] : row.at("catalogue").items())
        catalogue.insert(toQString(ref), CompiledOutputSchema::fromJson(schema));
    return catalogue;
}

// The id goes into three places, id, canvasControlId and bindingSpec.objectId, because the
// validator refuses the binding unless they agree. SCALAR needs cardinality ONE for the same
// reason.
Json scalarBinding(const std::string& id) {
    return {{"id", id},
            {"canvasControlId", id},
            {"savedQueryRef", kQueryRef},
            {"kind", "SCALAR"},
            {"cardinality", "ONE"},
            {"fieldMappings", Json::array({{{"sourceField", "total"}, {"targetRole", "value"}}})},
            {"displayConfig", Json::object()},
            {"bindingSpec", {{"specVersion", "1.0"}, {"objectId", id}}}};
}

// One control as the canvas stores it: three neighbouring elements with the same controlId. They
// must count as a single occurrence, or documents built from them would be refused for duplicate
// control ids.
Json controlRun(const std::string& id) {
    return Json::array({{{"value", ""}, {"controlId", id}, {"controlComponent", "PREFIX"}, {"reportObjectKind", "SCALAR"}},
                        {{"value", "42"}, {"controlId", id}},
                        {{"value", ""}, {"controlId", id}, {"controlComponent", "POSTFIX"}}});
}

// A valid document with `count` bound scalars, a third each in the header, the body and table cells of the body.
Json documentWithBindings(int count) {
    Json bindings = Json::array();
    Json header = Json::array();
    Json main = Json::array();
    Json cells = Json::array();
    for (int index = 0; index < count; ++index) {
        const std::string id = "rb-" + std::to_string(index);
        bindings.push_back(scalarBinding(id));
        // Index 0 goes to the header, 1 to the body and 2 to the cells, then the pattern repeats.
        // A count of 3 is thus the smallest that reaches all three places.
        Json& target = index % 3 == 0 ? header : index % 3 == 1 ? main : cells;
        for (const Json& element : controlRun(id)) target.push_back(element);
        // A plain text element without a controlId follows each run, so the runs of two controls
        // do not touch.
        target.push_back({{"value", " "}});
    }
    // The cells are copied into the table, so it can be built only after the loop has filled them.
    // It is added even when they are empty.
    main.push_back({{"type", "table"}, {"trList", Json::array({{{"tdList", Json::array({{{"value", cells}}})}}})}});
    return {
        {"schemaId", "nuvra.document-studio"},
        {"schemaVersion", 1},
        {"editor",
         {{"engine", "@velmora/canvas-editor"}, {"engineVersion", "0.9.137"}, {"value", {{"header", header}, {"main", main}}}}},
        {"bindings", bindings}};
}

// `document` with a text element whose padding makes its compact text exactly `bytes` long.
Json paddedTo(Json document, std::size_t bytes) {
    // The empty element goes in before measuring, so its own braces, key and quotes are already
    // part of the size and the padding adds exactly its own bytes.
    document["editor"]["value"]["main"].push_back({{"value", ""}});
    Json& padding = document["editor"]["value"]["main"].back()["value"];
    // The requested size must not be below this one, because the unsigned subtraction that follows
    // would wrap to a huge number.
    const std::size_t size = document.dump().size();
    // Two-byte letters where they fit, so the count is in bytes, not characters.
    const std::size_t missing = bytes - size;
    std::string text;
    // With 5 bytes to fill, the loop adds two letters for 4 bytes and stops, and the odd byte is
    // made up by one "a". Neither character needs escaping in JSON, so the written length grows by
    // the same amount.
    for (std::size_t index = 0; index + 2 <= missing; index += 2) text += "\xD8\xB9";
    if (missing % 2 == 1) text += "a";
    padding = text;
    return document;
}

// Runs without a catalogue and compares code and message exactly. An exception of another type is
// not caught here and fails the calling test.
void expectRefusal(const Json& document, const char* code, const QString& message) {
    try {
        DocumentStudioSchemaValidator::validateJson(document);
        ADD_FAILURE() << "accepted";
    } catch (const DocumentStudioValidationException& error) {
        EXPECT_EQ(error.code(), code);
        EXPECT_EQ(error.message(), message);
    }
}

}  // namespace

// Each row names its outcome by the key it holds: expect for acceptance, error for a contract
// refusal, argumentError for a std::invalid_argument. An outcome without its key fails the test,
// and the ASSERT then skips the remaining rows.
TEST(DocumentStudioSchemaValidatorTest, FixtureCases) {
    const Json fixture = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/canonical-document.json"));
    ASSERT_TRUE(fixture.contains("cases"));
    for (const Json& row : fixture.at("cases")) {
        SCOPED_TRACE(row.at("name").get<std::string>());
        const auto catalogue = catalogueOf(row);
        const bool require = row.value("requireQueryCatalogueIfBindingsPresent", false);
        try {
            const auto document = DocumentStudioSchemaValidator::validateJson(row.at("document"), catalogue, require);
            ASSERT_TRUE(row.contains("expect")) << "accepted";
            QStringList ids;
            for (const auto& binding : document.bindings()) ids.append(binding.id());
            const Json& expect = row.at("expect");
            // The expectations are optional, so a row can check acceptance alone. Ids are compared
            // as lists, which also fixes their order.
            if (expect.contains("bindingIds")) {
                QStringList expected;
                for (const Json& id : expect.at("bindingIds")) expected.append(toQString(id.get<std::string>()));
                EXPECT_EQ(ids, expected);
            }
            if (expect.contains("layout")) {
                EXPECT_EQ(document.layout(), expect.at("layout"));
            }
        } catch (const DocumentStudioValidationException& error) {
            ASSERT_TRUE(row.contains("error")) << error.text().toStdString();
            EXPECT_EQ(toStdString(error.code()), row.at("error").at("code").get<std::string>());
            EXPECT_EQ(toStdString(error.message()), row.at("error").at("message").get<std::string>());
        } catch (const std::invalid_argument& error) {
            // These refusals carry no code, so the what() text is the whole comparison.
            ASSERT_TRUE(row.contains("argumentError")) << error.what();
            EXPECT_EQ(std::string(error.what()), row.at("argumentError").get<std::string>());
        }
    }
}

// The stand-in's demo template opens in the studio: the validator accepts it
// with every report object's binding.
TEST(DocumentStudioSchemaValidatorTest, TheDemoTemplatePasses) {
    const Json fixture = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/demo-report-template.json"));
    const auto document = DocumentStudioSchemaValidator::validateJson(fixture);
    QStringList ids;
    for (const auto& binding : document.bindings()) ids.append(binding.id());
    QStringList expected;
    for (const Json& binding : fixture.at("bindings")) expected.append(toQString(binding.at("id").get<std::string>()));
    EXPECT_EQ(ids, expected);
    // The expected ids come from the same fixture, so without a fixed count a template stripped of
    // its bindings would still pass.
    EXPECT_EQ(ids.size(), 6);
}

// What the canvas really snapshots (written by scripts/build-canvas.sh from the
// canvas's own code, and checked against it by the canvas tests) passes here.
TEST(DocumentStudioSchemaValidatorTest, CanvasSnapshotsPass) {
    const Json fixture = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/canvas-snapshots.json"));
    ASSERT_TRUE(fixture.contains("cases"));
    // Guards against a fixture with few or no cases, for which the loop would prove next to
    // nothing.
    ASSERT_GE(fixture.at("cases").size(), 5u);
    for (const Json& row : fixture.at("cases")) {
        SCOPED_TRACE(row.at("name").get<std::string>());
        try {
            const auto document = DocumentStudioSchemaValidator::validateJson(row.at("document"));
            QStringList ids;
            for (const auto& binding : document.bindings()) ids.append(binding.id().trimmed());
            QStringList expected;
            for (const Json& id : row.at("bindingIds")) expected.append(toQString(id.get<std::string>()));
            EXPECT_EQ(ids, expected);
            // The editor value must come through with its content unchanged, whatever the canvas
            // put into it.
            EXPECT_EQ(document.editor().value, row.at("document").at("editor").at("value"));
        } catch (const DocumentStudioValidationException& error) {
            ADD_FAILURE() << error.text().toStdString();
        }
    }
}

TEST(DocumentStudioSchemaValidatorTest, SizeLimitCountsCompactUtf8Bytes) {
    // Written out as 5 * 1024 * 1024 = 5242880 instead of using kMaxDocumentBytes, so that a
    // change to the constant shows up here.
    const std::size_t limit = 5'242'880;
    const Json atLimit = paddedTo(documentWithBindings(3), limit);
    // Tests the builder first; a wrong padding length would make the acceptance below meaningless.
    ASSERT_EQ(atLimit.dump().size(), limit);
    EXPECT_EQ(DocumentStudioSchemaValidator::validateJson(atLimit).bindings().size(), 3);
    const Json overLimit = paddedTo(documentWithBindings(3), limit + 1);
    ASSERT_EQ(overLimit.dump().size(), limit + 1);
    expectRefusal(overLimit, "PAYLOAD_TOO_LARGE",
                  QStringLiteral("Document payload exceeds maximum allowed size of 5 MB (actual: 5242881 bytes)."));
}

// Both sides of the limit: 200 bindings pass with the last numbered 199, as ids start at 0, and
// one more is refused with the actual count in the message.
TEST(DocumentStudioSchemaValidatorTest, BindingCountLimit) {
    const auto document = DocumentStudioSchemaValidator::validateJson(documentWithBindings(200));
    EXPECT_EQ(document.bindings().size(), 200);
    EXPECT_EQ(document.bindings().back().id(), "rb-199");
    expectRefusal(documentWithBindings(201), "TOO_MANY_BINDINGS",
                  QStringLiteral("Document exceeds maximum bindings limit of 200 (actual: 201)."));
}

TEST(DocumentStudioSchemaValidatorTest, WritesKeysInOrderAndRoundTrips) {
    Json input = documentWithBindings(2);
    // Unknown keys at the top and inside editor are accepted on input and must not appear in the
    // output.
    input["ignored"] = true;
    input["editor"]["extra"] = "dropped";
    Json binding = input["bindings"][0];
    // A number in place of the string "1.0": it passes because its text form is the same, and it
    // must be written back as a number.
    binding["bindingSpec"]["specVersion"] = 1.0;
    input["bindings"][0] = binding;
    const auto document = DocumentStudioSchemaValidator::validateJson(input);
    const Json written = document.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"schemaId", "schemaVersion", "editor", "layout", "bindings"}));
    EXPECT_EQ(
        written.at("editor").dump(),
        Json({{"engine", "@velmora/canvas-editor"}, {"engineVersion", "0.9.137"}, {"value", input["editor"]["value"]}}).dump());
    EXPECT_EQ(written.at("layout"), Json::object());
    // Comparing text is stricter than comparing values: 1 and 1.0 are equal as Json numbers but
    // are written differently.
    EXPECT_EQ(written.at("bindings")[0].dump(), binding.dump());
    EXPECT_EQ(DocumentStudioSchemaValidator::validateJson(written), document);
    EXPECT_EQ(DocumentStudioSchemaValidator::validateJson(written).toJson().dump(), written.dump());
}

TEST(DocumentStudioSchemaValidatorTest, CopyWithReplacesOnlyTheBindings) {
    Json input = documentWithBindings(2);
    input["layout"] = {{"paper", "A4"}};
    const auto document = DocumentStudioSchemaValidator::validateJson(input);
    // The copy drops rb-0 although its control is still in the editor value, so copyWith does not
    // repeat the pairing check. The original must keep both bindings.
    const auto copy = document.copyWith({document.bindings().back()});
    EXPECT_EQ(copy.bindings().size(), 1);
    EXPECT_EQ(copy.bindings().front().id(), "rb-1");
    EXPECT_EQ(copy.editor(), document.editor());
    EXPECT_EQ(copy.layout(), document.layout());
    EXPECT_EQ(copy.schemaId(), "nuvra.document-studio");
    EXPECT_EQ(copy.schemaVersion(), 1);
    EXPECT_EQ(document.bindings().size(), 2);
}

// The code shows up in this text but not in what(), which holds the message alone.
TEST(DocumentStudioValidationExceptionTest, TextForm) {
    const DocumentStudioValidationException error(QStringLiteral("ORPHAN_BINDING"), QStringLiteral("Orphan."));
    EXPECT_EQ(errorText(error), "DocumentStudioValidationException: Orphan. (ORPHAN_BINDING)");
}

// Reading metadata by itself is lenient: absent keys get defaults, numbers become text and a list
// as value becomes an empty object. The strict checks belong to validateJson, which runs them
// before calling this.
TEST(DocumentStudioEditorMetadataTest, FromJsonDefaultsAndTextForms) {
    const auto defaults = DocumentStudioEditorMetadata::fromJson(Json::object());
    EXPECT_EQ(defaults.engine, "@velmora/canvas-editor");
    EXPECT_EQ(defaults.engineVersion, "0.9.137");
    EXPECT_EQ(defaults.value, Json::object());
    const auto numeric =
        DocumentStudioEditorMetadata::fromJson(Json::parse(R"({"engine": 2.0, "engineVersion": 9, "value": []})"));
    EXPECT_EQ(numeric.engine, "2.0");
    EXPECT_EQ(numeric.engineVersion, "9");
    EXPECT_EQ(numeric.value, Json::object());
}
