// The two mappings between a catalog version and a builder definition.
#include "modules/laboratory/presentation/test_builder/dynamic_test_builder_page.h"

#include "modules/laboratory/presentation/test_builder/lab_test_builder_test_support.h"
#include "modules/laboratory/presentation/test_builder/reference_range_collector.h"
#include "platform/dynamic_builder/formula/formula_definition.h"
#include "platform/dynamic_builder/formula/formula_parser.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace dynamic_builder;

using test::kNow;
// The mappings take the current time as an argument, so an id or code they generate ends in this
// number and can be compared exactly.
const QString kMs = QString::number(kNow.toMSecsSinceEpoch());

// The names are built from the code: "GLU" gives "GLU en" and "GLU ar". An empty code leaves " en"
// and " ar", so a field meant to have no names must have them cleared afterwards.
DynamicFieldDefinitionDTO field(const char* code, const char* type, qint64 order) {
    DynamicFieldDefinitionDTO f;
    f.fieldCode = QString::fromLatin1(code);
    f.dataType = QString::fromLatin1(type);
    f.nameEn = QString::fromLatin1(code) + QStringLiteral(" en");
    f.nameAr = QString::fromLatin1(code) + QStringLiteral(" ar");
    f.displayOrder = order;
    return f;
}

// Glucose with a fasting range, a text field with a formula written with
// "**", a section without a code, a formula of the capability data and an
// unknown capability that passes through.
DynamicDefinitionDTO glucoseDefinition() {
    DynamicDefinitionDTO d;
    d.id = QStringLiteral("test-def-1");
    d.definitionCode = QStringLiteral("GLU");
    d.definitionVersion = 3;
    d.definitionType = QStringLiteral("LAB_TEST");
    d.nameAr = QStringLiteral("سكر");
    d.nameEn = QStringLiteral("Glucose");
    d.category = QStringLiteral("Chemistry");
    d.description = QStringLiteral("Fasting glucose");
    // A published definition is written with is_active true, but the status itself is not in the
    // version; openingStatus, finding none, would then give a draft.
    d.status = DefinitionLifecycleStatus::published;
    // DECIMAL is not a type fieldDataType can give back, so an unchanged GLU after a round trip
    // proves that it came from the stored field and not from the parameter.
    DynamicFieldDefinitionDTO glu = field("GLU", "DECIMAL", 1);
    glu.unit = QStringLiteral("mg/dL");
    glu.isRequired = true;
    DynamicFieldDefinitionDTO ratio = field("RATIO", "TEXT", 2);
    // Outer spaces, brackets, "**" and "(4.0)" all vanish in the parsed form: the mapping writes
    // "GLU ^ 2 / 4". The TEXT type gives way too, as a formula makes the parameter CALCULATED.
    ratio.calculationFormula = QStringLiteral("  [GLU] ** 2 / (4.0)  ");
    ratio.unit = QStringLiteral("x");
    ratio.description = QStringLiteral("Square ratio");
    // With no code of its own the field is written as parameter "param-3" with the code "PARAM_3",
    // while the stored field keeps its empty code.
    DynamicFieldDefinitionDTO section = field("", "SECTION", 3);
    section.nameAr.clear();
    section.nameEn.clear();
    d.fields = {glu, ratio, section};
    // GLU2 has no field, so this formula adds no parameter. Its dependencies stay unset: the
    // configuration's formula list works out "GLU" from the expression, whereas the capability
    // data keeps an empty list.
    FormulaDefinitionDTO twice;
    twice.targetFieldCode = QStringLiteral("GLU2");
    twice.expressionAst = FormulaParser::parse(QStringLiteral("[GLU] * 2"));
    twice.unit = QStringLiteral("mg/dL");
    // The 5 among the formulas and the text among the ranges aren't objects and are skipped by the
    // mapping. The first range names its target "glu" in lower case and still lands on parameter
    // GLU; the second has no id and gets the rule code "REF-RATIO".
    d.capabilitiesData = Json{
        {"methodology", {{"methods", Json::array()}}},
        {"formulas", Json::array({twice.toJson(), 5})},
        {"test_results",
         {{"clinical_significance", "Diabetes screening"},
          {"reference_ranges", Json::array({Json{{"id", "r-glu"},
                                                 {"target_field_code", "glu"},
                                                 {"range_type", "NUMERIC"},
                                                 {"normal_low", 70},
                                                 {"normal_high", 110},
                                                 {"applicability", {{"custom_conditions", {{"fasting", true}}}}}},
                                            Json{{"id", ""},
                                                 {"target_field_code", "RATIO"},
                                                 {"range_type", "QUALITATIVE"},
                                                 {"expected_value", "NEG"},
                                                 {"unit_override", "x"}},
                                            "not a range"})}}},
    };
    // The definition's own scope, not this one, becomes the configuration's scope, while
    // lab_section is copied up beside it. Both stay in the nested metadata too.
    d.metadata = Json{{"scope", "from metadata"}, {"lab_section", "B"}};
    d.createdAt = kNow;
    d.updatedAt = kNow;
    return d;
}

// The version without the two parts other writers produce in full.
Json withoutFullCopies(Json version) {
    version["configuration"].erase("capabilities_data");
    version["configuration"].erase("dynamic_fields");
    return version;
}

// The keys come in stored order, so a comparison with a list also checks the order in which the
// mapping writes them.
QStringList keysOf(const Json& object) {
    QStringList keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys << QString::fromStdString(it.key());
    return keys;
}

// The golden text shows that one range is written twice, as a rule on its parameter and as an
// entry in reference_rules. The description doubles as the requirements, formulas from the
// capability data precede those of the fields, and both formulas get precision 2. Left-out keys
// count as well: the section has no unit_code and no evaluation_rules.
TEST(TestVersionMapping, ADefinitionIsWrittenAsItsGoldenVersion) {
    const DynamicDefinitionDTO definition = glucoseDefinition();
    const Json version = DynamicTestBuilderPage::toLabTestVersionDTO(definition, kNow).toJson();
    const Json golden = Json::parse(R"json({
 "id": "test-def-1",
 "test_definition_id": "GLU",
 "version_number": "3.0",
 "name_ar": "سكر",
 "name_en": "Glucose",
 "parameters": [
  {
   "id": "GLU",
   "code": "GLU",
   "name_ar": "GLU ar",
   "name_en": "GLU en",
   "value_type": "NUMERIC",
   "unit_code": "mg/dL",
   "is_required": true,
   "display_order": 1,
   "evaluation_rules": [
    {
     "uuid": "r-glu",
     "rule_code": "r-glu",
     "evaluation_type": "RANGE",
     "min_value": 70.0,
     "max_value": 110.0,
     "context_criteria": {
      "fasting": true
     }
    }
   ]
  },
  {
   "id": "RATIO",
   "code": "RATIO",
   "name_ar": "RATIO ar",
   "name_en": "RATIO en",
   "value_type": "CALCULATED",
   "unit_code": "x",
   "is_required": false,
   "display_order": 2,
   "evaluation_rules": [
    {
     "uuid": "",
     "rule_code": "REF-RATIO",
     "evaluation_type": "ENUM_MATCH",
     "expected_text": "NEG",
     "context_criteria": {}
    }
   ]
  },
  {
   "id": "param-3",
   "code": "PARAM_3",
   "name_ar": "",
   "name_en": "",
   "value_type": "NUMERIC",
   "is_required": false,
   "display_order": 3
  }
 ],
 "configuration": {
  "scope": "FACILITY",
  "lab_section": "B",
  "category": "Chemistry",
  "description": "Fasting glucose",
  "requirements": "Fasting glucose",
  "reference_rules": [
   {
    "rule_code": "r-glu",
    "target_field_code": "glu",
    "evaluation_type": "RANGE",
    "min_value": 70.0,
    "max_value": 110.0,
    "context_criteria": {
     "fasting": true
    }
   },
   {
    "rule_code": "REF-RATIO",
    "target_field_code": "RATIO",
    "evaluation_type": "CATEGORICAL",
    "expected_text": "NEG",
    "pass_values": [
     "NEG"
    ],
    "unit": "x"
   }
  ],
  "formulas": [
   {
    "target_field_code": "GLU2",
    "expression": "GLU * 2",
    "dependencies": [
     "GLU"
    ],
    "unit": "mg/dL",
    "precision": 2
   },
   {
    "target_field_code": "RATIO",
    "expression": "GLU ^ 2 / 4",
    "dependencies": [
     "GLU"
    ],
    "unit": "x",
    "precision": 2
   }
  ],
  "formulas_map": {
   "GLU2": "GLU * 2",
   "RATIO": "GLU ^ 2 / 4"
  },
  "metadata": {
   "scope": "from metadata",
   "lab_section": "B"
  }
 },
 "is_active": true
})json");
    // Ordered JSON compares key order too.
    EXPECT_EQ(withoutFullCopies(version), golden) << withoutFullCopies(version).dump(1);

    const Json& configuration = version["configuration"];
    EXPECT_EQ(keysOf(configuration),
              (QStringList{"scope", "lab_section", "category", "description", "requirements", "reference_rules", "formulas",
                           "formulas_map", "capabilities_data", "metadata", "dynamic_fields"}));
    Json fields = Json::array();
    for (const auto& f : definition.fields) fields.push_back(f.toJson());
    EXPECT_EQ(configuration["dynamic_fields"], fields);
    const Json& capabilities = configuration["capabilities_data"];
    EXPECT_EQ(keysOf(capabilities), (QStringList{"methodology", "formulas", "test_results"}));
    EXPECT_EQ(capabilities["methodology"], definition.capabilitiesData["methodology"]);
    ASSERT_EQ(capabilities["formulas"].size(), 2u);
    EXPECT_EQ(capabilities["formulas"][1]["target_field_code"], "RATIO");
    EXPECT_EQ(FormulaNode::fromJson(capabilities["formulas"][1]["expression_ast"]).toExpressionString(), "GLU ^ 2 / 4");
    EXPECT_EQ(capabilities["formulas"][1]["unit"], "x");
    EXPECT_EQ(capabilities["formulas"][1]["description"], "Square ratio");
    const Json& results = capabilities["test_results"];
    EXPECT_EQ(results["clinical_significance"], "Diabetes screening");
    ASSERT_EQ(results["reference_ranges"].size(), 2u);
    EXPECT_EQ(results["reference_ranges"][0],
              DynamicReferenceRangeDTO::fromJson(definition.capabilitiesData["test_results"]["reference_ranges"][0]).toJson());
}

// A version of an older layout: no stored fields, formulas as a map and in
// the runtime configuration, rules as a map, in the runtime configuration and
// on the parameters.
LabTestVersionDTO legacyHemoglobin() {
    // The golden test looks for what becomes of the irregular parts: an empty id, a formula key
    // with spaces, an empty formula key, a display_order given as text, and names missing in one
    // language. Rule u-1 has the same target and limits as r-map, and HGB_Q has an expected text
    // but no limits.
    return LabTestVersionDTO::fromJson(Json::parse(R"json({
      "id": "", "test_definition_id": "HB", "version_number": "V2", "name_ar": "هيموغلوبين", "name_en": "Hemoglobin",
      "parameters": [
        {"id": "p1", "code": "HGB", "name_ar": "", "name_en": "Hemoglobin", "value_type": "DECIMAL", "unit_code": "g/dL",
         "is_required": true, "display_order": 1,
         "evaluation_rules": [
           {"uuid": "u-1", "rule_code": "HGB_N", "evaluation_type": "RANGE", "min_value": 12, "max_value": 17},
           {"rule_code": "HGB_Q", "evaluation_type": "ENUM_MATCH", "expected_text": "NORMAL", "context_criteria": {"sex": "F"}}]},
        {"id": "p2", "code": "MCHC", "name_ar": "م", "name_en": "", "value_type": "NUMERIC", "unit_code": "%",
         "is_required": false, "display_order": 2},
        {"id": "p3", "code": "NOTE", "name_ar": "ملاحظة", "name_en": "Note", "value_type": "SELECT", "is_required": false,
         "display_order": "3"}],
      "configuration": {
        "formulas": {" MCHC ": "HGB ** 2 / 3", "": "1"},
        "reference_rules": {"HGB": {"rule_code": "r-map", "min_value": 12, "max_value": 17}},
        "runtime_configuration": {
          "formulas": [{"target_field_code": "NOTE", "expression_str": "HGB + 1"}],
          "reference_rules": [{"id": "rt", "target_field_code": "MCHC", "min_value": 30}]},
        "description": "Blood", "category": "Hematology", "scope": "ORGANIZATION", "version_status": "PUBLISHED",
        "requirements": "EDTA tube", "metadata": {"owner": "lab"}},
      "is_active": true})json"));
}

// The formulas and ranges as short texts, so the fixture reads as a table.
QStringList formulaLines(const Json& capabilities) {
    // One line reads "target = expression [dependencies] unit type". An empty unit leaves two
    // spaces in a row, which the expected texts must repeat.
    QStringList lines;
    for (const Json& f : capabilities["formulas"]) {
        const FormulaDefinitionDTO formula = FormulaDefinitionDTO::fromJson(f);
        lines << formula.targetFieldCode + " = " + formula.expressionAst.toExpressionString() + " [" +
                     formula.dependencies.join(',') + "] " + formula.unit + " " + formula.outputDataType;
    }
    return lines;
}

// The line holds id, target, type, collector key, accepted values, unit override and conditions.
// The key shows an unset limit as "null", and "-" stands for a missing unit override.
QStringList rangeLines(const Json& capabilities) {
    QStringList lines;
    for (const Json& r : capabilities["test_results"]["reference_ranges"]) {
        const DynamicReferenceRangeDTO range = DynamicReferenceRangeDTO::fromJson(r);
        lines << range.id + " " + range.targetFieldCode + " " + range.rangeType.wireValue() + " " +
                     ReferenceRangeCollector::keyOf(range) + " [" + range.acceptableValues.join(',') + "] " +
                     range.unitOverride.value_or("-") + " " + QString::fromStdString(range.applicability.customConditions.dump());
    }
    return lines;
}

// The expected lists also fix the order of the sources. Formulas come from the map first and then
// the runtime configuration; ranges come from reference_rules, then the runtime configuration,
// then the parameters. That order decides which of two equal ranges survives: r-map is offered
// first, so u-1 goes.
TEST(TestVersionMapping, AnOlderVersionIsReadAsItsGoldenDefinition) {
    const DynamicDefinitionDTO d = DynamicTestBuilderPage::fromLabTestVersionDTO(legacyHemoglobin(), kNow);
    EXPECT_EQ(d.id, "test-def-" + kMs);
    EXPECT_EQ(d.definitionCode, "HB");
    // definitionVersionOf reads the number out of "V2", and the schema version keeps the text as
    // it was.
    EXPECT_EQ(d.definitionVersion, 2);
    EXPECT_EQ(d.schemaVersion, "V2");
    EXPECT_EQ(d.definitionType, "LAB_TEST");
    EXPECT_EQ(d.scope, "ORGANIZATION");
    EXPECT_EQ(d.category, "Hematology");
    EXPECT_EQ(d.description, "Blood");
    EXPECT_EQ(d.status, DefinitionLifecycleStatus::active);
    EXPECT_EQ(d.metadata, Json::parse(R"({"requirements": "EDTA tube", "owner": "lab"})"));
    ASSERT_EQ(d.changeLog.size(), 1);
    EXPECT_EQ(d.changeLog[0].version, "V2");
    EXPECT_EQ(d.changeLog[0].summaryEn, "Test definition loaded for editing");
    EXPECT_EQ(d.changeLog[0].summaryAr, "تم تحميل تعريف الفحص للتعديل");
    EXPECT_EQ(d.changeLog[0].authorName, "Laboratory Admin");
    EXPECT_EQ(d.createdAt, kNow);

    // The map's key is trimmed and takes the parameter's unit; an empty key is passed over.
    EXPECT_EQ(formulaLines(d.capabilitiesData),
              (QStringList{"MCHC = HGB ^ 2 / 3 [HGB] % DECIMAL", "NOTE = HGB + 1 [HGB]  DECIMAL"}));
    // u-1 repeats r-map's limits and is dropped; HGB_Q becomes a qualitative range.
    EXPECT_EQ(rangeLines(d.capabilitiesData), (QStringList{
                                                  "r-map HGB NUMERIC HGB__12__17__ [] - {}",
                                                  "rt MCHC NUMERIC MCHC__30__null__ [] - {}",
                                                  "HGB_Q HGB QUALITATIVE HGB__null__null__NORMAL [NORMAL] g/dL {\"sex\":\"F\"}",
                                              }));
    // No clinical significance is stored, so the description fills in.
    EXPECT_EQ(d.capabilitiesData["test_results"]["clinical_significance"], "Blood");

    // The fields come from the parameters here: DECIMAL becomes NUMBER, and NOTE would be a LIST
    // by its SELECT type but has a formula, which makes it CALCULATED.
    QStringList fields;
    for (const auto& f : d.fields) {
        fields << f.fieldCode + " " + f.dataType + " " + f.nameAr + "/" + f.nameEn + " " + f.unit + " " +
                      QString::number(f.displayOrder) + (f.isRequired ? " required " : " optional ") +
                      f.calculationFormula.value_or("-");
    }
    // HGB's line ends after "required " because its formula is set but empty; an unset one would
    // print "-". A name missing in one language is filled with the code, as in "HGB/Hemoglobin".
    EXPECT_EQ(fields,
              (QStringList{"HGB NUMBER HGB/Hemoglobin g/dL 1 required ", "MCHC CALCULATED م/MCHC % 2 optional HGB ^ 2 / 3",
                           "NOTE CALCULATED ملاحظة/Note  3 optional HGB + 1"}));
}

TEST(TestVersionMapping, TheRoundTripKeepsChangesLosesAndAdds) {
    DynamicDefinitionDTO before = glucoseDefinition();
    // With no code the write mapping makes "TEST_" plus its own time, which becomes the definition
    // code on reading.
    before.definitionCode.clear();
    before.nameKu = QStringLiteral("Kurdish");
    before.nameTr = QStringLiteral("Turkish");
    // A type other than LAB_TEST is needed, since LAB_TEST would look the same whether kept or
    // overwritten.
    before.definitionType = QStringLiteral("OTHER");
    before.rules = {DynamicRuleDefinitionDTO{}};
    LabTestVersionDTO version = DynamicTestBuilderPage::toLabTestVersionDTO(before, kNow);
    // A different time for reading tells which mapping stamped a value: the code carries the time
    // of writing, updatedAt the time of reading.
    const QDateTime later = kNow.addSecs(60);
    const DynamicDefinitionDTO after = DynamicTestBuilderPage::fromLabTestVersionDTO(version, later);

    // Kept.
    EXPECT_EQ(after.id, before.id);
    EXPECT_EQ(after.definitionVersion, 3);
    EXPECT_EQ(after.nameAr, before.nameAr);
    EXPECT_EQ(after.nameEn, before.nameEn);
    EXPECT_EQ(after.scope, before.scope);
    EXPECT_EQ(after.category, before.category);
    EXPECT_EQ(after.description, before.description);
    EXPECT_EQ(after.capabilitiesData["methodology"], before.capabilitiesData["methodology"]);
    // The comparison is with the written ranges, because the fixture's non-range entry was already
    // dropped on writing.
    EXPECT_EQ(after.capabilitiesData["test_results"]["reference_ranges"],
              version.configuration["capabilities_data"]["test_results"]["reference_ranges"]);
    EXPECT_EQ(after.metadata["lab_section"], "B");
    ASSERT_EQ(after.fields.size(), before.fields.size());
    // Whole fields are compared. They survive because the version stores them in dynamic_fields,
    // including types and empty codes that the parameters alone would change.
    EXPECT_EQ(after.fields[0], before.fields[0]);
    EXPECT_EQ(after.fields[2], before.fields[2]);
    // Changed.
    EXPECT_EQ(after.definitionCode, "TEST_" + kMs);
    EXPECT_EQ(after.schemaVersion, "3.0");
    EXPECT_EQ(after.fields[1].dataType, "CALCULATED");
    // The stored field still held TEXT and the formula as typed, so it is the reading that
    // replaces both with the calculated type and the normalised text, while the description stays.
    EXPECT_EQ(after.fields[1].calculationFormula, "GLU ^ 2 / 4");
    EXPECT_EQ(after.fields[1].description, before.fields[1].description);
    // Lost.
    EXPECT_TRUE(after.nameKu.isEmpty());
    EXPECT_TRUE(after.nameTr.isEmpty());
    EXPECT_TRUE(after.rules.isEmpty());
    EXPECT_EQ(after.definitionType, "LAB_TEST");
    ASSERT_EQ(after.changeLog.size(), 1);
    EXPECT_EQ(after.changeLog[0].summaryEn, "Test definition loaded for editing");
    EXPECT_EQ(after.updatedAt, later);
    // Added.
    EXPECT_EQ(formulaLines(after.capabilitiesData),
              (QStringList{"GLU2 = GLU * 2 [] mg/dL DECIMAL", "RATIO = GLU ^ 2 / 4 [GLU] x DECIMAL"}));
    // The fixture has no requirements; the write mapping put the description there and reading
    // brought it into the metadata.
    EXPECT_EQ(after.metadata["requirements"], "Fasting glucose");
}

// The write mapping keeps only an active flag, so the status on reopening depends on
// version_status, which the test sets in the repository's place. A published definition returns as
// active. With no stamp the flag alone decides: an active one returns as a draft, and a draft,
// written as inactive, returns as deprecated.
TEST(TestVersionMapping, TheStatusARoundTripReopensWith) {
    const struct {
        DefinitionLifecycleStatus saved;
        Json stampedStatus;  // what the repository put into the configuration
        DefinitionLifecycleStatus reopened;
    } cases[] = {
        {DefinitionLifecycleStatus::draft, "DRAFT", DefinitionLifecycleStatus::draft},
        {DefinitionLifecycleStatus::validated, "DRAFT", DefinitionLifecycleStatus::draft},
        {DefinitionLifecycleStatus::published, "PUBLISHED", DefinitionLifecycleStatus::active},
        {DefinitionLifecycleStatus::deprecated, "ARCHIVED", DefinitionLifecycleStatus::deprecated},
        {DefinitionLifecycleStatus::active, Json(), DefinitionLifecycleStatus::draft},
        {DefinitionLifecycleStatus::draft, Json(), DefinitionLifecycleStatus::deprecated},
    };
    for (const auto& c : cases) {
        DynamicDefinitionDTO d = glucoseDefinition();
        d.status = c.saved;
        LabTestVersionDTO version = DynamicTestBuilderPage::toLabTestVersionDTO(d, kNow);
        // A null status leaves the key out altogether, which is the case of a version that was
        // never stamped.
        if (!c.stampedStatus.is_null()) version.configuration["version_status"] = c.stampedStatus;
        EXPECT_EQ(DynamicTestBuilderPage::fromLabTestVersionDTO(version, kNow).status, c.reopened)
            << d.status.wireValue().toStdString() << " " << c.stampedStatus.dump();
    }
}

LabTestVersionDTO versionNumbered(const char* number, bool active = true) {
    LabTestVersionDTO v;
    v.id = QStringLiteral("v-1");
    v.versionNumber = QString::fromLatin1(number);
    v.isActive = active;
    return v;
}

// The text itself is kept as the schema version even when no number can be read from it; an empty
// text gives "1.0".
TEST(TestVersionMapping, VersionTextsOpenAsVersionNumbers) {
    const struct {
        const char* text;
        qint64 version;
        const char* schema;
    } cases[] = {{"V2", 2, "V2"}, {"2.0.1", 1, "2.0.1"}, {"abc", 1, "abc"}, {"0", 1, "0"}, {"", 1, "1.0"}};
    for (const auto& c : cases) {
        const DynamicDefinitionDTO d = DynamicTestBuilderPage::fromLabTestVersionDTO(versionNumbered(c.text), kNow);
        EXPECT_EQ(d.definitionVersion, c.version) << c.text;
        EXPECT_EQ(d.schemaVersion, c.schema) << c.text;
    }
}

TEST(TestVersionMapping, AnInactiveVersionOpensDeprecatedWhateverItsDraftStatus) {
    for (const char* status : {"PUBLISHED", "ARCHIVED"}) {
        LabTestVersionDTO v = versionNumbered("1.0", false);
        v.configuration["version_status"] = status;
        EXPECT_EQ(DynamicTestBuilderPage::fromLabTestVersionDTO(v, kNow).status, DefinitionLifecycleStatus::deprecated) << status;
    }
    LabTestVersionDTO draft = versionNumbered("1.0", false);
    draft.configuration["version_status"] = "DRAFT";
    // A saved draft stays editable.
    EXPECT_EQ(DynamicTestBuilderPage::fromLabTestVersionDTO(draft, kNow).status, DefinitionLifecycleStatus::draft);
}

// The sources are asked in turn: capability data, then the configuration's formulas as list or
// map, then the runtime configuration. A code that already has a formula is not replaced by a
// later source, and an entry with blank text doesn't claim its code.
TEST(TestVersionMapping, FormulaSourcesArePickedInTheirPriority) {
    FormulaDefinitionDTO stored;
    stored.targetFieldCode = QStringLiteral("A");
    stored.expressionAst = FormulaParser::parse(QStringLiteral("[X] + 1"));
    FormulaDefinitionDTO replaced = stored;
    replaced.expressionAst = FormulaParser::parse(QStringLiteral("[X] + 2"));
    LabTestVersionDTO list = versionNumbered("1.0");
    // B has the unit kg. The list formula brings its own unit m and keeps it; the map formula
    // further down has none and takes kg.
    LabTestParameterDefinitionDTO b;
    b.code = QStringLiteral("B");
    b.unitCode = QStringLiteral("kg");
    list.parameters = {b};
    // Within the capability data the later formula of a code replaces the earlier.
    list.configuration["capabilities_data"] = Json{{"formulas", Json::array({stored.toJson(), replaced.toJson()})}};
    // A is taken already, so 99 is passed over. B is found under "code" and "formula_expression",
    // and its dependencies X and Y are kept as given although the expression uses only X. The
    // second B comes too late, and C is blank.
    list.configuration["formulas"] = Json::array({
        Json{{"target_field_code", "A"}, {"expression", "99"}},
        Json{{"code", "B"},
             {"formula_expression", "[X] ** 3"},
             {"dependencies", {"X", "Y"}},
             {"unit", "m"},
             {"output_data_type", "INTEGER"}},
        Json{{"target_field_code", "B"}, {"expression", "0"}},
        Json{{"target_field_code", "C"}, {"expression", "  "}},
    });
    // B's 7 loses to the list. C gets its formula here, with unit cm but type DECIMAL in place of
    // the TEXT given. D is named by "code", which is accepted in the list but not here, so no D
    // results.
    list.configuration["runtime_configuration"] =
        Json{{"formulas",
              Json::array({
                  Json{{"target_field_code", "B"}, {"expression_str", "7"}},
                  Json{{"target_field_code", "C"}, {"expression", "[X] * 2"}, {"output_data_type", "TEXT"}, {"unit", "cm"}},
                  Json{{"code", "D"}, {"expression", "1"}},
              })}};
    EXPECT_EQ(formulaLines(DynamicTestBuilderPage::fromLabTestVersionDTO(list, kNow).capabilitiesData),
              (QStringList{"A = X + 2 []  DECIMAL", "B = X ^ 3 [X,Y] m INTEGER", "C = X * 2 [X] cm DECIMAL"}));

    // The map layout comes before the runtime configuration.
    LabTestVersionDTO map = versionNumbered("1.0");
    map.parameters = {b};
    // The value of a map entry may be a number: 5 is read as the expression "5". E has no
    // parameter to lend it a unit, hence the empty one.
    map.configuration["formulas"] = Json{{"B", "[X] / 2"}, {"E", 5}};
    map.configuration["runtime_configuration"] =
        Json{{"formulas", Json::array({Json{{"target_field_code", "B"}, {"expression", "1"}}})}};
    EXPECT_EQ(formulaLines(DynamicTestBuilderPage::fromLabTestVersionDTO(map, kNow).capabilitiesData),
              (QStringList{"B = X / 2 [X] kg DECIMAL", "E = 5 []  DECIMAL"}));
}

DynamicReferenceRangeDTO rangeOn(const char* target, std::optional<double> low, std::optional<double> high,
                                 const char* expected = "") {
    DynamicReferenceRangeDTO r;
    r.targetFieldCode = QString::fromLatin1(target);
    r.normalLow = low;
    r.normalHigh = high;
    r.expectedValue = QString::fromLatin1(expected);
    return r;
}

TEST(TestVersionMapping, ARangeIsAddedOnlyWhenItsKeyIsNew) {
    ReferenceRangeCollector ranges;
    EXPECT_TRUE(ranges.addRangeIfNew(rangeOn("WBC", 4, 11)));
    // The limits print as "4" and "11" again, so the key "WBC__4__11__" is already there.
    EXPECT_FALSE(ranges.addRangeIfNew(rangeOn("WBC", 4.0, 11.0)));
    EXPECT_TRUE(ranges.addRangeIfNew(rangeOn("wbc", 4, 11)));  // the key is case-sensitive
    EXPECT_TRUE(ranges.addRangeIfNew(rangeOn("WBC", 4, std::nullopt)));
    EXPECT_TRUE(ranges.addRangeIfNew(rangeOn("WBC", 4, 0)));  // unset differs from every number
    EXPECT_TRUE(ranges.addRangeIfNew(rangeOn("WBC", 4, 11, "HIGH")));
    EXPECT_FALSE(ranges.addRangeIfNew(rangeOn("", 1, 2)));
    // Seven ranges were offered; the repeated WBC from 4 to 11 and the one without a target are
    // missing.
    EXPECT_EQ(ranges.ranges().size(), 5);
    EXPECT_EQ(ReferenceRangeCollector::keyOf(rangeOn("WBC", std::nullopt, 11)), "WBC__null__11__");
}

// The capability range is offered before the rules of the parameters, so it wins with its critical
// limit and applicability, which the plainer rule lacks.
TEST(TestVersionMapping, ARangeFromTheCapabilityWinsOverTheSameRuleOfAParameter) {
    LabTestVersionDTO v = versionNumbered("1.0");
    Json range{{"id", "cap-1"},     {"target_field_code", "HGB"}, {"normal_low", 12},
               {"normal_high", 17}, {"critical_high", 20.0},      {"applicability", {{"sex", "F"}}}};
    v.configuration["capabilities_data"] = Json{{"test_results", {{"reference_ranges", Json::array({range, 7})}}}};
    LabTestParameterDefinitionDTO hgb;
    hgb.code = QStringLiteral("HGB");
    // Its key "HGB__12__17__" equals that of cap-1, whatever its rule code.
    LabResultEvaluationRuleDTO rule;
    rule.ruleCode = QStringLiteral("other");
    rule.minValue = 12;
    rule.maxValue = 17;
    // Without limits or text the key is "HGB__null__null__", which is new, so the rule is kept as
    // an open range and its rule code serves as the id.
    LabResultEvaluationRuleDTO empty;
    empty.ruleCode = QStringLiteral("open");
    hgb.evaluationRules = {rule, empty};
    LabTestParameterDefinitionDTO nameless;  // no code: its rules have no target
    nameless.evaluationRules = {empty};
    v.parameters = {hgb, nameless};
    const Json ranges =
        DynamicTestBuilderPage::fromLabTestVersionDTO(v, kNow).capabilitiesData["test_results"]["reference_ranges"];
    ASSERT_EQ(ranges.size(), 2u) << ranges.dump();
    EXPECT_EQ(ranges[0], DynamicReferenceRangeDTO::fromJson(range).toJson());
    EXPECT_EQ(ranges[1]["id"], "open");
}

// The keys "WBC__4__11__" and "wbc__4__11__" differ, so they can't reveal the copy the parameter
// carries. The shared id does: the capability range is offered first, and knowsId then recognises
// the parameter's rule.
TEST(TestVersionMapping, ARangeOnAnUpperCaseTargetComesBackOnceAfterASave) {
    DynamicDefinitionDTO d = glucoseDefinition();
    DynamicFieldDefinitionDTO wbc = field("wbc", "NUMBER", 4);
    d.fields.append(wbc);
    Json range{{"id", "range-wbc"},
               {"target_field_code", "WBC"},
               {"normal_low", 4},
               {"normal_high", 11},
               {"applicability", {{"age_min", 18}}}};
    d.capabilitiesData["test_results"]["reference_ranges"] = Json::array({range});
    const LabTestVersionDTO saved = DynamicTestBuilderPage::toLabTestVersionDTO(d, kNow);
    // The parameter repeats the range for the server, ignoring case.
    ASSERT_EQ(saved.parameters[3].evaluationRules.size(), 1u);
    EXPECT_EQ(saved.parameters[3].evaluationRules[0].id, "range-wbc");
    const DynamicDefinitionDTO reopened = DynamicTestBuilderPage::fromLabTestVersionDTO(saved, kNow);
    const Json& ranges = reopened.capabilitiesData["test_results"]["reference_ranges"];
    ASSERT_EQ(ranges.size(), 1u) << ranges.dump();
    EXPECT_EQ(ranges[0]["applicability"]["age_min"], 18.0);

    // Without an id the rule code names the reference rule, which repeats the range.
    d.capabilitiesData["test_results"]["reference_ranges"][0]["id"] = "";
    // This half relies on addRangeIfNew noting an id before it refuses a duplicate: the reference
    // rule is refused as a repeat, yet its rule code is then known when the parameter's rule
    // arrives under the same code.
    const DynamicDefinitionDTO unnamed =
        DynamicTestBuilderPage::fromLabTestVersionDTO(DynamicTestBuilderPage::toLabTestVersionDTO(d, kNow), kNow);
    EXPECT_EQ(unnamed.capabilitiesData["test_results"]["reference_ranges"].size(), 1u)
        << unnamed.capabilitiesData["test_results"]["reference_ranges"].dump();
}

// The same qualitative range goes out as CATEGORICAL to the reference rules and as ENUM_MATCH to
// the parameter, and reading must take either word from either place.
TEST(TestVersionMapping, QualitativeRangesAreWrittenInBothVocabulariesAndReadBack) {
    const LabTestVersionDTO v = DynamicTestBuilderPage::toLabTestVersionDTO(glucoseDefinition(), kNow);
    EXPECT_EQ(v.configuration["reference_rules"][1]["evaluation_type"], "CATEGORICAL");
    EXPECT_EQ(v.parameters[1].evaluationRules[0].evaluationType, "ENUM_MATCH");
    for (const char* type : {"CATEGORICAL", "ENUM_MATCH"}) {
        LabTestVersionDTO legacy = versionNumbered("1.0");
        LabTestParameterDefinitionDTO p;
        p.code = QStringLiteral("P");
        LabResultEvaluationRuleDTO rule;
        rule.evaluationType = QString::fromLatin1(type);
        rule.expectedText = QStringLiteral("POS");
        p.evaluationRules = {rule};
        legacy.parameters = {p};
        // Target Q differs from the parameter P, so neither range is taken for a copy of the other
        // and both positions can be checked.
        legacy.configuration["reference_rules"] = Json::array({Json{{"target_field_code", "Q"}, {"evaluation_type", type}}});
        const Json ranges =
            DynamicTestBuilderPage::fromLabTestVersionDTO(legacy, kNow).capabilitiesData["test_results"]["reference_ranges"];
        ASSERT_EQ(ranges.size(), 2u);
        EXPECT_EQ(ranges[0]["range_type"], "QUALITATIVE") << type;
        EXPECT_EQ(ranges[1]["range_type"], "QUALITATIVE") << type;
        // The rule has neither id nor code, so the range's id is built from the parameter's code.
        EXPECT_EQ(ranges[1]["id"], "rule-P");
    }
}

TEST(TestVersionMapping, FieldTypesWithoutACatalogWordComeBackAsNumbers) {
    DynamicDefinitionDTO d;
    d.fields = {field("S", "SECTION", 1), field("F", "FILE", 2), field("T", "DATETIME", 3)};
    LabTestVersionDTO v = DynamicTestBuilderPage::toLabTestVersionDTO(d, kNow);
    for (const auto& p : v.parameters) EXPECT_EQ(p.valueType, "NUMERIC") << p.code.toStdString();
    // With the stored fields in place the original types would return. Taking them out leaves only
    // the parameters, whose NUMERIC reads as NUMBER.
    v.configuration.erase("dynamic_fields");
    for (const auto& f : DynamicTestBuilderPage::fromLabTestVersionDTO(v, kNow).fields)
        EXPECT_EQ(f.dataType, "NUMBER") << f.fieldCode.toStdString();
}

TEST(TestVersionMapping, ADefinitionWithoutNamesOrCodeIsSentWithEmptyNames) {
    DynamicDefinitionDTO d;
    d.status = DefinitionLifecycleStatus::draft;
    const LabTestVersionDTO v = DynamicTestBuilderPage::toLabTestVersionDTO(d, kNow);
    EXPECT_TRUE(v.nameAr.isEmpty());
    EXPECT_TRUE(v.nameEn.isEmpty());
    EXPECT_EQ(v.testDefinitionId, "TEST_" + kMs);
    EXPECT_FALSE(v.isActive);
    EXPECT_EQ(v.versionNumber, "1.0");
    // An English name fills the empty Arabic one; with both empty, as above, the names go out
    // empty.
    d.nameEn = QStringLiteral("Only English");
    const LabTestVersionDTO named = DynamicTestBuilderPage::toLabTestVersionDTO(d, kNow);
    EXPECT_EQ(named.nameAr, "Only English");
}

}  // namespace
}  // namespace nuvra::lab
