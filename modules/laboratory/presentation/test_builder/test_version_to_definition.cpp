// A catalog version read back into a builder definition. Older layouts keep
// formulas and rules in other places; each source is read in a fixed priority.
#include "modules/laboratory/presentation/test_builder/dynamic_test_builder_page.h"

#include "modules/laboratory/presentation/test_builder/formula_table.h"
#include "modules/laboratory/presentation/test_builder/reference_range_collector.h"
#include "modules/laboratory/presentation/test_builder/test_builder_rules.h"
#include "platform/dynamic_builder/formula/formula_dependency_graph.h"
#include "platform/dynamic_builder/models/json_reading.h"

namespace nuvra::lab {

using namespace dynamic_builder;

namespace {

// The member, or null when absent.
const Json& at(const Json& object, std::string_view key) { return json_read::valueAt(object, key); }

// The text of the first key whose value is present and not null.
QString firstText(const Json& object, std::initializer_list<std::string_view> keys) {
    // Only an absent or null value moves the search on. A key holding empty text still wins, so
    // with "code" listed second, {"target_field_code": "", "code": "BMI"} yields empty text and
    // not "BMI".
    for (const std::string_view key : keys) {
        const Json& value = at(object, key);
        if (!value.is_null()) return json_read::textForm(value);
    }
    return {};
}

// The dependencies are read off the parsed tree, so they match the expression by construction.
// Unit and output type are left for the caller to fill, since the plain text carries neither.
FormulaDefinitionDTO parsedFormula(const QString& code, const QString& text) {
    FormulaDefinitionDTO formula;
    formula.targetFieldCode = code;
    formula.expressionAst = test_builder_rules::parseFormulaText(text);
    formula.dependencies = FormulaDependencyGraph::extractDependencies(formula.expressionAst);
    return formula;
}

// A formula element of a list layout; the caller names where code and text live.
void addListedFormula(FormulaTable& table, const Json& element, std::initializer_list<std::string_view> codeKeys,
                      std::initializer_list<std::string_view> textKeys, bool keepsOutputType) {
    if (!element.is_object()) return;
    const QString code = firstText(element, codeKeys).trimmed();
    const QString text = firstText(element, textKeys).trimmed();
    // A code already in the table came from a source of higher priority and stays. Testing this
    // before the parse also spares the work for an entry that would be dropped.
    if (code.isEmpty() || text.isEmpty() || table.contains(code)) return;
    FormulaDefinitionDTO formula = parsedFormula(code, text);
    // A stored list replaces the dependencies derived from the expression, even when it is empty.
    // Without an array under this key the derived ones stand.
    if (const Json& dependencies = at(element, "dependencies"); dependencies.is_array()) {
        formula.dependencies.clear();
        for (const Json& dependency : dependencies) formula.dependencies.append(json_read::textForm(dependency));
    }
    formula.unit = json_read::text(element, "unit");
    // The current value is passed as the fallback, so an element without the key keeps the default
    // of the definition.
    if (keepsOutputType) formula.outputDataType = json_read::text(element, "output_data_type", formula.outputDataType);
    table.addIfNew(std::move(formula));
}

// Codes are compared exactly, and the first parameter with the code decides. An unknown code and a
// parameter without a unit both give empty text.
QString unitOfParameter(const std::vector<LabTestParameterDefinitionDTO>& parameters, const QString& code) {
    for (const LabTestParameterDefinitionDTO& parameter : parameters) {
        if (parameter.code == code) return parameter.unitCode.value_or(QString());
    }
    return {};
}

// Sources are read from highest to lowest priority: capabilities, then the configuration's own
// formulas, then its runtime copy. The two later ones skip codes that the table already holds, so
// swapping the blocks would change which expression a field ends up with.
FormulaTable formulasOf(const Json& capabilities, const Json& configuration,
                        const std::vector<LabTestParameterDefinitionDTO>& parameters) {
    FormulaTable table;
    if (const Json& list = at(capabilities, "formulas"); list.is_array()) {
        for (const Json& element : list) {
            if (!element.is_object()) continue;
            FormulaDefinitionDTO formula = FormulaDefinitionDTO::fromJson(element);
            if (!formula.targetFieldCode.isEmpty()) table.put(std::move(formula));
        }
    }
    // Two shapes occur under this key: an object mapping each code to its expression text, or a
    // list of elements that name both. Any other shape adds nothing.
    const Json& legacy = at(configuration, "formulas");
    if (legacy.is_object()) {
        for (auto it = legacy.begin(); it != legacy.end(); ++it) {
            const QString code = toQString(it.key()).trimmed();
            // A null is turned into empty text here, so the check below drops the entry instead of
            // parsing whatever text form a null has.
            const QString text = it->is_null() ? QString() : json_read::textForm(*it).trimmed();
            if (code.isEmpty() || text.isEmpty() || table.contains(code)) continue;
            FormulaDefinitionDTO formula = parsedFormula(code, text);
            // This layout maps code to text only and has no place for a unit, so the unit comes
            // from the parameter with the same code.
            formula.unit = unitOfParameter(parameters, code);
            table.addIfNew(std::move(formula));
        }
    } else if (legacy.is_array()) {
        for (const Json& element : legacy)
            addListedFormula(table, element, {"target_field_code", "code"}, {"expression", "formula_expression"}, true);
    }
    if (const Json& runtime = at(at(configuration, "runtime_configuration"), "formulas"); runtime.is_array()) {
        for (const Json& element : runtime)
            addListedFormula(table, element, {"target_field_code"}, {"expression_str", "expression"}, false);
    }
    return table;
}

void collectRangeList(ReferenceRangeCollector& ranges, const Json& list) {
    if (!list.is_array()) return;
    for (const Json& element : list) {
        if (element.is_object()) ranges.addRangeIfNew(DynamicReferenceRangeDTO::fromJson(element));
    }
}

// Turns a parameter's evaluation rule into the range form the builder edits. The id falls back
// from the rule's id to its code and then to the parameter: a rule with neither on parameter GLU
// becomes "rule-GLU".
DynamicReferenceRangeDTO rangeOfRule(const LabResultEvaluationRuleDTO& rule, const LabTestParameterDefinitionDTO& parameter) {
    DynamicReferenceRangeDTO range;
    range.id = !rule.id.isEmpty() ? rule.id : !rule.ruleCode.isEmpty() ? rule.ruleCode : QStringLiteral("rule-") + parameter.code;
    range.targetFieldCode = parameter.code;
    // Upper-casing makes the match ignore case, so "enum_match" counts as qualitative. Every type
    // other than the two named, an empty one included, is treated as numeric.
    const QString type = rule.evaluationType.toUpper();
    range.rangeType = type == QLatin1String("ENUM_MATCH") || type == QLatin1String("CATEGORICAL") ? DynamicRangeType::qualitative
                                                                                                  : DynamicRangeType::numeric;
    range.normalLow = rule.minValue;
    range.normalHigh = rule.maxValue;
    range.expectedValue = rule.expectedText.value_or(QString());
    // The list is filled only when there is a text to accept; otherwise it would hold one empty
    // entry.
    if (!range.expectedValue.isEmpty()) range.acceptableValues = {range.expectedValue};
    // The conditions end up as a JSON object whatever the rule stored; null or a list becomes {}.
    range.applicability.customConditions = rule.contextCriteria.is_object() ? rule.contextCriteria : Json::object();
    range.unitOverride = parameter.unitCode;
    return range;
}

// Ranges are gathered from the richest source down, and the parameters' rules come last on
// purpose: the id check in that loop can only recognise a copy once the ranges it repeats have
// been collected.
ReferenceRangeCollector rangesOf(const Json& capabilities, const Json& configuration,
                                 const std::vector<LabTestParameterDefinitionDTO>& parameters) {
    ReferenceRangeCollector ranges;
    if (const Json& results = at(capabilities, "test_results"); results.is_object())
        collectRangeList(ranges, at(results, "reference_ranges"));
    const Json& rules = at(configuration, "reference_rules");
    if (rules.is_array()) {
        collectRangeList(ranges, rules);
    } else if (rules.is_object()) {
        for (auto it = rules.begin(); it != rules.end(); ++it) {
            if (!it->is_object()) continue;
            // The configuration is read-only here, so the rule is copied before a key may be added
            // to it.
            Json rule = *it;
            // In the object layout the key names the field. {"GLU": {...}} gets the target code
            // "GLU", while a rule that carries its own target code keeps it.
            if (at(rule, "target_field_code").is_null()) rule["target_field_code"] = it.key();
            ranges.addRangeIfNew(DynamicReferenceRangeDTO::fromJson(rule));
        }
    }
    collectRangeList(ranges, at(at(configuration, "runtime_configuration"), "reference_rules"));
    for (const LabTestParameterDefinitionDTO& parameter : parameters) {
        for (const LabResultEvaluationRuleDTO& rule : parameter.evaluationRules) {
            // The parameters repeat the ranges above for the server; the copy
            // lacks the range's applicability and would come back twice.
            if (ranges.knowsId(rule.id) || ranges.knowsId(rule.ruleCode)) continue;
            ranges.addRangeIfNew(rangeOfRule(rule, parameter));
        }
    }
    return ranges;
}

// Works on a copy of the stored results, so keys other than the two written at the end survive the
// round trip.
Json testResultsOf(const Json& capabilities, const Json& configuration, const ReferenceRangeCollector& ranges) {
    const Json& former = at(capabilities, "test_results");
    Json results = former.is_object() ? former : Json::object();
    QString significance = json_read::text(former, "clinical_significance");
    // The significance is taken from the stored results, then from the configuration, then from
    // the description. The description is reached only when the configuration's value is absent or
    // null; an empty text there is accepted as it is.
    if (significance.isEmpty()) {
        if (const Json& given = at(configuration, "clinical_significance"); !given.is_null())
            significance = json_read::textForm(given);
        else
            significance = json_read::text(configuration, "description");
    }
    results["clinical_significance"] = toStdString(significance);
    results["reference_ranges"] = ranges.toJson();
    return results;
}

// Builds a field for versions that store parameters but no builder fields. A formula for the same
// code influences the data type and supplies the calculation text; a missing name is replaced by
// the code, so the field has a label in both languages.
DynamicFieldDefinitionDTO fieldOfParameter(const LabTestParameterDefinitionDTO& parameter, const FormulaTable& formulas) {
    const FormulaDefinitionDTO* formula = formulas.find(parameter.code);
    DynamicFieldDefinitionDTO field;
    field.fieldCode = parameter.code;
    field.dataType = test_builder_rules::fieldDataType(parameter.valueType, formula != nullptr);
    field.nameAr = parameter.nameAr.isEmpty() ? parameter.code : parameter.nameAr;
    field.nameEn = parameter.nameEn.isEmpty() ? parameter.code : parameter.nameEn;
    field.isRequired = parameter.isRequired;
    field.displayOrder = parameter.displayOrder;
    field.unit = parameter.unitCode.value_or(QString());
    // The text is written out from the parsed tree, so its spacing or brackets may differ from
    // what was stored.
    field.calculationFormula = formula ? formula->expressionAst.toExpressionString() : QString();
    return field;
}

QList<DynamicFieldDefinitionDTO> fieldsOf(const LabTestVersionDTO& version, const FormulaTable& formulas) {
    QList<DynamicFieldDefinitionDTO> fields;
    const Json& stored = at(version.configuration, "dynamic_fields");
    // A non-empty stored list is taken as the whole set of fields, and the parameters are then not
    // consulted. An absent or empty list leads to the parameters below.
    if (stored.is_array() && !stored.empty()) {
        for (const Json& element : stored) {
            if (!element.is_object()) continue;
            DynamicFieldDefinitionDTO field = DynamicFieldDefinitionDTO::fromJson(element);
            if (const FormulaDefinitionDTO* formula = formulas.find(field.fieldCode)) {
                // The formula table has the last word on calculated fields: whatever type and
                // formula text the stored field had, these two are replaced. Fields without an
                // entry in the table stay as stored.
                field = field.copyWith({.dataType = QStringLiteral("CALCULATED"),
                                        .calculationFormula = formula->expressionAst.toExpressionString()});
            }
            fields.append(std::move(field));
        }
        return fields;
    }
    for (const LabTestParameterDefinitionDTO& parameter : version.parameters)
        fields.append(fieldOfParameter(parameter, formulas));
    return fields;
}

Json metadataOf(const Json& configuration) {
    Json metadata = Json::object();
    // Written first so that the stored metadata can override it: with "fasting" here and
    // "requirements": "none" in the metadata, the result is "none".
    if (const Json& requirements = at(configuration, "requirements"); !requirements.is_null())
        metadata["requirements"] = toStdString(json_read::textForm(requirements));
    if (const Json& stored = at(configuration, "metadata"); stored.is_object()) {
        for (auto it = stored.begin(); it != stored.end(); ++it) metadata[it.key()] = *it;
    }
    return metadata;
}

}  // namespace

// Formulas and ranges are collected first, because the capabilities and the fields are built from
// them. Each collector reads its section of the capabilities before the merged result is written
// over that section, so the order of these steps matters. The version itself is not changed; the
// edits go to a copy of its capabilities.
DynamicDefinitionDTO DynamicTestBuilderPage::fromLabTestVersionDTO(const LabTestVersionDTO& version, const QDateTime& now) {
    const Json& configuration = version.configuration;
    const Json& storedCapabilities = at(configuration, "capabilities_data");
    Json capabilities = storedCapabilities.is_object() ? storedCapabilities : Json::object();

    const FormulaTable formulas = formulasOf(capabilities, configuration, version.parameters);
    capabilities["formulas"] = formulas.toJson();
    const ReferenceRangeCollector ranges = rangesOf(capabilities, configuration, version.parameters);
    capabilities["test_results"] = testResultsOf(capabilities, configuration, ranges);

    DynamicDefinitionDTO definition;
    // A version without an id gets one from the given time in milliseconds, such as
    // "test-def-1700000000000". The same time therefore gives the same id again.
    definition.id = version.id.isEmpty() ? QStringLiteral("test-def-") + QString::number(now.toMSecsSinceEpoch()) : version.id;
    definition.definitionCode = version.testDefinitionId;
    definition.definitionVersion = test_builder_rules::definitionVersionOf(version.versionNumber);
    // The "1.0" fallback applies to the schema version only; the change log entry below carries
    // the version number as it came, even when empty.
    definition.schemaVersion = version.versionNumber.isEmpty() ? QStringLiteral("1.0") : version.versionNumber;
    definition.definitionType = QStringLiteral("LAB_TEST");
    definition.scope = json_read::text(configuration, "scope", QStringLiteral("FACILITY"));
    definition.nameAr = version.nameAr;
    definition.nameEn = version.nameEn;
    definition.category = json_read::text(configuration, "category", QStringLiteral("General"));
    definition.description = json_read::text(configuration, "description");
    definition.status = test_builder_rules::openingStatus(at(configuration, "version_status"), version.isActive);
    definition.fields = fieldsOf(version, formulas);

    ChangeLogEntryDTO loaded;
    loaded.version = version.versionNumber;
    loaded.summaryAr = QStringLiteral("تم تحميل تعريف الفحص للتعديل");
    loaded.summaryEn = QStringLiteral("Test definition loaded for editing");
    loaded.authorName = QStringLiteral("Laboratory Admin");
    loaded.timestamp = now;
    // The log starts afresh with this single entry, and both timestamps below are likewise the
    // moment of loading, not times taken from the version.
    definition.changeLog = {loaded};
    // Moved out, so the local capabilities must not be read after this point.
    definition.capabilitiesData = std::move(capabilities);
    definition.metadata = metadataOf(configuration);
    definition.createdAt = now;
    definition.updatedAt = now;
    return definition;
}

}  // namespace nuvra::lab
