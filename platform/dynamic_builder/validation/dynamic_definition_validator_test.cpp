/*
 * Pins the exact findings, their texts and their order, for the validator and for the revalidator
 * that reuses field findings. Each finding is flattened by describe into one line of text, so a
 * whole result is compared as a string list and a mismatch reads easily. The first test covers the
 * code, name and field rules, the second the plugins' place after them. The third feeds one
 * revalidator a chain of edits and holds it to the result of a full validation at each step.
 */
#include "platform/dynamic_builder/validation/dynamic_definition_validator.h"

#include "platform/dynamic_builder/validation/definition_revalidator.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

// "severity code-or-message @path #tab", one text per finding.
QStringList describe(const QList<DefinitionValidationIssue>& issues) {
    QStringList lines;
    for (const auto& issue : issues) {
        QString line = issue.severity == ValidationIssueSeverity::error ? QStringLiteral("E ") : QStringLiteral("W ");
        // Findings without a code, such as the plugins' turnaround one, show their message in its
        // place; with a code, the message follows it. An unset path or tab leaves out its part,
        // while an empty path still prints a bare "@".
        line += issue.code.value_or(issue.message);
        if (issue.code) line += QLatin1Char(' ') + issue.message;
        if (issue.fieldPath) line += QStringLiteral(" @") + *issue.fieldPath;
        if (issue.tab) line += QStringLiteral(" #") + *issue.tab;
        lines.push_back(line);
    }
    return lines;
}

QStringList lines(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* line : list) result.push_back(QString::fromUtf8(line));
    return result;
}

// The defaults give a field that passes every check when its code is not blank, so a case states
// just what it breaks. The Arabic name stays unset, which is enough because one of the two labels
// suffices.
DynamicFieldDefinitionDTO field(const char* code, const char* type = "TEXT", const char* nameEn = "Label") {
    DynamicFieldDefinitionDTO f;
    f.fieldCode = QString::fromUtf8(code);
    f.dataType = QString::fromUtf8(type);
    f.nameEn = QString::fromUtf8(nameEn);
    return f;
}

// Fills in the code and both names, so the findings of a case come from its fields alone.
DynamicDefinitionDTO named(QList<DynamicFieldDefinitionDTO> fields) {
    DynamicDefinitionDTO d;
    d.definitionCode = QStringLiteral("CONC-01");
    d.nameAr = QStringLiteral("خرسانة");
    d.nameEn = QStringLiteral("Concrete");
    d.fields = std::move(fields);
    return d;
}

TEST(DynamicDefinitionValidator, ChecksIdentityNamesAndFieldsInOrder) {
    struct Case {
        const char* name;
        DynamicDefinitionDTO definition;
        QStringList expected;
    };

    // The blank code and the missing fields add an error each, which shows the name warnings
    // standing between them.
    DynamicDefinitionDTO kurdishOnly;
    kurdishOnly.nameKu = QStringLiteral("بەتۆن");
    kurdishOnly.definitionCode = QStringLiteral("  ");

    // Here both names are set but hold only blanks, so they must give the single "no name" error
    // and not the two warnings.
    DynamicDefinitionDTO blankNames = named({field("a")});
    blankNames.nameAr = QStringLiteral("  ");
    blankNames.nameEn = QStringLiteral("\t");

    // One field has labels in Kurdish and Turkish but neither required language; the other has an
    // Arabic label beside a blank English one. Only the first may be reported.
    DynamicFieldDefinitionDTO kuTrOnly = field("k", "TEXT", "");
    kuTrOnly.nameKu = QStringLiteral("ناو");
    kuTrOnly.nameTr = QStringLiteral("Ad");
    DynamicFieldDefinitionDTO arOnly = field("ar", "TEXT", " ");
    arOnly.nameAr = QStringLiteral("وزن");

    // A list fed by a lookup has no static options and must pass. The plain "LIST" fields in the
    // same case are reported, which relies on staticList being the source type a new field starts
    // with.
    DynamicFieldDefinitionDTO lookupList = field("l1", "LIST");
    lookupList.dataSource.sourceType = DynamicDataSourceType::entityLookup;
    DynamicFieldDefinitionDTO staticWithOptions = field("l4", "LIST");
    staticWithOptions.dataSource.staticOptions = {QStringLiteral("A")};

    // A formula of blanks counts as missing, just like the unset one of "c2"; "c3" shows that a
    // real formula passes.
    DynamicFieldDefinitionDTO blankFormula = field("c1", "CALCULATED");
    blankFormula.calculationFormula = QStringLiteral("   ");
    DynamicFieldDefinitionDTO withFormula = field("c3", "CALCULATED");
    withFormula.calculationFormula = QStringLiteral("a * 2");

    // Each of these breaks three rules at once, to fix the order within a field and to show that
    // one finding does not end the checks of that field.
    DynamicFieldDefinitionDTO everythingWrongList = field(" ", "LIST", "");
    DynamicFieldDefinitionDTO everythingWrongCalc = field("", "CALCULATED", "");

    // Expected lines keep the raw code after "@", blanks included, so "@ a  #fields" is the path "
    // a " followed by the separating blank. An extra or missing blank in these texts fails the
    // case.
    const Case cases[] = {
        {"new empty definition", DynamicDefinitionDTO(),
         lines({"E META_CODE_EMPTY validationDefCodeRequired #general",
                "E META_NAME_ALL_EMPTY validationNameAtLeastOneRequired #general",
                "E FIELDS_EMPTY validationNoFieldsDefined #fields"})},
        {"only a Kurdish name", kurdishOnly,
         lines(
             {"E META_CODE_EMPTY validationDefCodeRequired #general", "W META_NAME_AR_EMPTY validationDefNameArRequired #general",
              "W META_NAME_EN_EMPTY validationDefNameEnRequired #general", "E FIELDS_EMPTY validationNoFieldsDefined #fields"})},
        {"names of blanks count as none", blankNames, lines({"E META_NAME_ALL_EMPTY validationNameAtLeastOneRequired #general"})},
        {"duplicates ignore case and blanks", named({field("a"), field("A"), field(" a "), field("b")}),
         lines({"E FIELD_DUPLICATE_CODE validationDuplicateFieldCode @A #fields",
                "E FIELD_DUPLICATE_CODE validationDuplicateFieldCode @ a  #fields"})},
        {"blank codes are no duplicates", named({field(""), field("  ")}),
         lines({"E FIELD_CODE_EMPTY validationFieldCodeRequired @ #fields",
                "E FIELD_CODE_EMPTY validationFieldCodeRequired @   #fields"})},
        {"labels in Kurdish and Turkish only", named({kuTrOnly, arOnly}),
         lines({"E FIELD_LABEL_EMPTY validationFieldLabelRequired @k #fields"})},
        {"options of static lists only",
         named({lookupList, field("l2", "LIST"), field("l3", "MULTI_SELECT"), staticWithOptions, field("l5", "list")}),
         lines({"W SELECT_OPTIONS_EMPTY validationSelectNeedsOptions @l2 #fields",
                "W SELECT_OPTIONS_EMPTY validationSelectNeedsOptions @l3 #fields"})},
        {"calculated fields need a formula",
         named({blankFormula, field("c2", "CALCULATED"), withFormula, field("c4", "calculated")}),
         lines({"E FORMULA_EMPTY validationCalculatedNeedsFormula @c1 #fields",
                "E FORMULA_EMPTY validationCalculatedNeedsFormula @c2 #fields"})},
        {"per field: code, label, options, formula", named({everythingWrongList, everythingWrongCalc}),
         lines({"E FIELD_CODE_EMPTY validationFieldCodeRequired @  #fields",
                "E FIELD_LABEL_EMPTY validationFieldLabelRequired @  #fields",
                "W SELECT_OPTIONS_EMPTY validationSelectNeedsOptions @  #fields",
                "E FIELD_CODE_EMPTY validationFieldCodeRequired @ #fields",
                "E FIELD_LABEL_EMPTY validationFieldLabelRequired @ #fields",
                "E FORMULA_EMPTY validationCalculatedNeedsFormula @ #fields"})},
        {"a sound definition", named({field("a"), withFormula}), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe(DynamicDefinitionValidator::validate(c.definition)), c.expected) << c.name;
    }
}

// The field findings must come before those of the plugins. The second "x" is both a duplicate and
// a calculated field without a formula, so it gives two lines before the first plugin speaks.
TEST(DynamicDefinitionValidator, AppendsPluginFindingsInPluginOrder) {
    DynamicDefinitionDTO definition = named({field("x"), field("x", "CALCULATED")});
    // The keys stand in another order than the expected findings: turnaround comes first here and
    // last there, so the order is shown to follow the plugins and not the JSON. The malformed
    // "reference_ranges" adds no finding and does not disturb the others.
    definition.capabilitiesData = Json::parse(R"({
        "turnaround": {"value": 0, "unit": "HOURS"},
        "formulas": [{"target_field_code": "T", "expression_ast": {"type": "FIELD_REF", "value": "ghost"}}],
        "methodology": {"methods": [{"code": ""}, {"code": "M", "unit_override": "kN"}]},
        "test_results": {"reference_ranges": "not a list"}
    })");
    EXPECT_EQ(describe(DynamicDefinitionValidator::validate(definition)),
              lines({"E FIELD_DUPLICATE_CODE validationDuplicateFieldCode @x #fields",
                     "E FORMULA_EMPTY validationCalculatedNeedsFormula @x #fields",
                     "E Method code must be specified for all registered methods @method.code",
                     "W Unit override justification is required for method \"M\" @method.unitOverrideJustification",
                     "E FORMULA_DEPENDENCY_ERROR خطأ في اعتماديات المعادلات المحسوبة: Formula for \"T\" references "
                     "unknown field(s): ghost #formulas",
                     "E Turnaround must be a positive whole number with a valid unit @turnaround.value"}));
}

// One revalidator must live through all steps, since what is tested is the state it carries from
// one to the next. The order of the steps matters: each either keeps the fields of the step
// before, so stored findings are reused, or changes them, so they must be replaced.
TEST(DefinitionRevalidator, FindsWhatAFullValidationFindsThroughAnEditingSession) {
    struct Step {
        const char* name;
        DynamicDefinitionDTO definition;
        QStringList expected;
    };
    const DynamicDefinitionDTO sound = named({field("a"), field("b")});
    // A copy, because later steps need the sound definition unchanged.
    DynamicDefinitionDTO duplicate = sound;
    duplicate.fields[1].fieldCode = QStringLiteral("A");  // edited in place: the copy's list detaches
    // A null QString here is a new, blank name and not "leave as it is"; the expected warning
    // depends on that.
    const DynamicDefinitionDTO duplicateRenamed = duplicate.copyWith({.nameEn = QString()});
    const QString duplicateLine = QStringLiteral("E FIELD_DUPLICATE_CODE validationDuplicateFieldCode @A #fields");
    const QString nameLine = QStringLiteral("W META_NAME_EN_EMPTY validationDefNameEnRequired #general");
    DynamicDefinitionDTO withPlugins = duplicateRenamed;
    withPlugins.capabilitiesData = Json::parse(R"({"turnaround": {"value": 0, "unit": "HOURS"}})");

    // The rebuilt fields equal the sound ones of the first step but differ from the last ones
    // checked, so the duplicate finding has to go. Removing every field must then give
    // FIELDS_EMPTY, and the last step must clear it again.
    const Step steps[] = {
        {"a sound definition", sound, {}},
        {"the English name typed away", sound.copyWith({.nameEn = QString()}), {nameLine}},
        {"a field code edited into a duplicate", duplicate, {duplicateLine}},
        {"the name typed away again", duplicateRenamed, {nameLine, duplicateLine}},
        {"capabilities changed, fields kept",
         withPlugins,
         {nameLine, duplicateLine,
          QStringLiteral("E Turnaround must be a positive whole number with a valid unit @turnaround.value")}},
        {"the fields rebuilt equal to the sound ones", named({field("a"), field("b")}), {}},
        {"every field removed",
         sound.copyWith({.fields = QList<DynamicFieldDefinitionDTO>()}),
         {QStringLiteral("E FIELDS_EMPTY validationNoFieldsDefined #fields")}},
        {"the sound definition again", sound, {}},
    };
    DefinitionRevalidator revalidator;
    for (const auto& step : steps) {
        const QStringList found = describe(revalidator.validate(step.definition));
        EXPECT_EQ(found, step.expected) << step.name;
        // The stateless validator sees the same definition, so a stale or lost field finding shows
        // up even if the expected text of a step were wrong.
        EXPECT_EQ(found, describe(DynamicDefinitionValidator::validate(step.definition))) << step.name;
    }
}

}  // namespace
}  // namespace nuvra::dynamic_builder
