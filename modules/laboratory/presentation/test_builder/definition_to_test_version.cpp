// The builder's definition written as a catalog version.
#include "modules/laboratory/presentation/test_builder/dynamic_test_builder_page.h"

#include "modules/laboratory/presentation/test_builder/formula_table.h"
#include "modules/laboratory/presentation/test_builder/test_builder_rules.h"
#include "platform/dynamic_builder/formula/formula_dependency_graph.h"
#include "platform/dynamic_builder/models/capabilities/dynamic_reference_range_dto.h"

namespace nuvra::lab {

using namespace dynamic_builder;

namespace {

// The order inside the braces is the order of preference. Only empty strings are passed over, so a
// text of blanks counts as present; when each one is empty the result is empty too.
QString firstNonEmpty(std::initializer_list<QString> texts) {
    for (const QString& text : texts) {
        if (!text.isEmpty()) return text;
    }
    return {};
}

// Reads `test_results.reference_ranges` without insisting that it exists. A missing or wrongly
// shaped level gives an empty list, and an element that is not an object is skipped, so a
// definition without ranges still converts.
QList<DynamicReferenceRangeDTO> rangesOf(const Json& capabilities) {
    QList<DynamicReferenceRangeDTO> ranges;
    const Json* results = findMember(capabilities, "test_results");
    if (!results || !results->is_object()) return ranges;
    const Json* list = findMember(*results, "reference_ranges");
    if (!list || !list->is_array()) return ranges;
    for (const Json& element : *list) {
        if (element.is_object()) ranges.append(DynamicReferenceRangeDTO::fromJson(element));
    }
    return ranges;
}

// Merges the two places a formula can live. The capability list is read first and a field's own
// `calculationFormula` only fills gaps, so when both name the same field code the capability entry
// wins.
FormulaTable formulasOf(const DynamicDefinitionDTO& definition) {
    FormulaTable table;
    if (const Json* list = findMember(definition.capabilitiesData, "formulas"); list && list->is_array()) {
        for (const Json& element : *list) {
            if (!element.is_object()) continue;
            FormulaDefinitionDTO formula = FormulaDefinitionDTO::fromJson(element);
            // The table is looked up by target field code, so an entry without one could not be
            // tied to a parameter and is left out.
            if (!formula.targetFieldCode.isEmpty()) table.put(std::move(formula));
        }
    }
    for (const DynamicFieldDefinitionDTO& field : definition.fields) {
        const QString text = field.calculationFormula.value_or(QString()).trimmed();
        // The text is already trimmed, so a formula of blanks counts as none and does not turn the
        // field into a calculated one.
        if (text.isEmpty() || table.contains(field.fieldCode)) continue;
        FormulaDefinitionDTO formula;
        formula.targetFieldCode = field.fieldCode;
        formula.expressionAst = test_builder_rules::parseFormulaText(text);
        // Dependencies come from the tree just parsed, not from the field, so they agree with the
        // expression stored beside them.
        formula.dependencies = FormulaDependencyGraph::extractDependencies(formula.expressionAst);
        formula.unit = field.unit;
        formula.description = field.description;
        table.put(std::move(formula));
    }
    return table;
}

// A range without an id still needs a code: a target of `wbc_count` gives `REF-wbc_count`. Both
// rule writers below call this, so the JSON rule and the parameter's rule for one range carry the
// same code.
QString ruleCodeOf(const DynamicReferenceRangeDTO& range) {
    return range.id.isEmpty() ? QStringLiteral("REF-") + range.targetFieldCode : range.id;
}

Json textList(const QStringList& texts) {
    Json list = Json::array();
    for (const QString& text : texts) list.push_back(toStdString(text));
    return list;
}

// Writes one range as a flat JSON rule. Optional parts appear only when they are set: a range with
// just an upper limit of 5 gets `max_value` and no `min_value` key, so a reader must test for a
// key before using it.
Json referenceRuleOf(const DynamicReferenceRangeDTO& range) {
    const bool qualitative = range.rangeType == DynamicRangeType::qualitative;
    Json rule{{"rule_code", toStdString(ruleCodeOf(range))},
              {"target_field_code", toStdString(range.targetFieldCode)},
              {"evaluation_type", qualitative ? "CATEGORICAL" : "RANGE"}};
    if (range.normalLow) rule["min_value"] = *range.normalLow;
    if (range.normalHigh) rule["max_value"] = *range.normalHigh;
    if (!range.expectedValue.isEmpty()) rule["expected_text"] = toStdString(range.expectedValue);
    if (!range.acceptableValues.isEmpty()) rule["pass_values"] = textList(range.acceptableValues);
    if (range.unitOverride && !range.unitOverride->isEmpty()) rule["unit"] = toStdString(*range.unitOverride);
    const Json& conditions = range.applicability.customConditions;
    // An empty or non-object condition leaves the key out, while `evaluationRuleOf` hands the same
    // value over as it is.
    if (conditions.is_object() && !conditions.empty()) rule["context_criteria"] = conditions;
    return rule;
}

// The typed counterpart of `referenceRuleOf`, attached to a parameter. The vocabularies differ: a
// qualitative range is `ENUM_MATCH` here and `CATEGORICAL` in the JSON rule. Accepted values and
// the unit override are written only to the JSON.
LabResultEvaluationRuleDTO evaluationRuleOf(const DynamicReferenceRangeDTO& range) {
    LabResultEvaluationRuleDTO rule;
    rule.id = range.id;
    rule.ruleCode = ruleCodeOf(range);
    rule.evaluationType =
        range.rangeType == DynamicRangeType::qualitative ? QStringLiteral("ENUM_MATCH") : QStringLiteral("RANGE");
    rule.minValue = range.normalLow;
    rule.maxValue = range.normalHigh;
    if (!range.expectedValue.isEmpty()) rule.expectedText = range.expectedValue;
    rule.contextCriteria = range.applicability.customConditions;
    return rule;
}

// Builds one flat parameter from a field. The formulas and ranges must be gathered in full
// beforehand, because the value type depends on whether the field has a formula and the rules are
// picked out of the whole range list.
LabTestParameterDefinitionDTO parameterOf(const DynamicFieldDefinitionDTO& field, const FormulaTable& formulas,
                                          const QList<DynamicReferenceRangeDTO>& ranges) {
    const QString order = QString::number(field.displayOrder);
    LabTestParameterDefinitionDTO parameter;
    // A field without a code is named by its display order: order 3 gives the id `param-3` and the
    // code `PARAM_3`.
    parameter.id = field.fieldCode.isEmpty() ? QStringLiteral("param-") + order : field.fieldCode;
    parameter.code = field.fieldCode.isEmpty() ? QStringLiteral("PARAM_") + order : field.fieldCode;
    parameter.nameAr = firstNonEmpty({field.nameAr, field.nameEn, field.fieldCode});
    parameter.nameEn = firstNonEmpty({field.nameEn, field.nameAr, field.fieldCode});
    parameter.valueType = test_builder_rules::parameterValueType(field.dataType, formulas.contains(field.fieldCode));
    if (!field.unit.isEmpty()) parameter.unitCode = field.unit;
    parameter.isRequired = field.isRequired;
    parameter.displayOrder = field.displayOrder;
    for (const DynamicReferenceRangeDTO& range : ranges) {
        // Case is ignored here, so a range aimed at `WBC` reaches the field `wbc`. A field can
        // collect several rules, in the order of the list.
        if (range.targetFieldCode.compare(field.fieldCode, Qt::CaseInsensitive) == 0)
            parameter.evaluationRules.push_back(evaluationRuleOf(range));
    }
    return parameter;
}

// Gives readers the expression as text instead of a tree. The precision is the same constant for
// each formula, not taken from the definition.
Json summaryOf(const FormulaDefinitionDTO& formula) {
    // A stored dependency list is trusted as given; the tree is searched only when that list is
    // empty.
    const QStringList dependencies = formula.dependencies.isEmpty()
                                         ? FormulaDependencyGraph::extractDependencies(formula.expressionAst)
                                         : formula.dependencies;
    return Json{{"target_field_code", toStdString(formula.targetFieldCode)},
                {"expression", toStdString(formula.expressionAst.toExpressionString())},
                {"dependencies", textList(dependencies)},
                {"unit", toStdString(formula.unit)},
                {"precision", 2}};
}

// Copies the capabilities and replaces just the formulas and the reference ranges with the
// gathered ones. Other keys, including the rest of `test_results`, survive. A formula that was
// typed only on a field therefore appears in the capabilities as well.
Json capabilitiesOf(const Json& capabilities, const FormulaTable& formulas, const QList<DynamicReferenceRangeDTO>& ranges) {
    Json copy = capabilities.is_object() ? capabilities : Json::object();
    copy["formulas"] = formulas.toJson();
    const Json* results = findMember(capabilities, "test_results");
    Json testResults = results && results->is_object() ? *results : Json::object();
    Json rangeList = Json::array();
    for (const DynamicReferenceRangeDTO& range : ranges) rangeList.push_back(range.toJson());
    testResults["reference_ranges"] = std::move(rangeList);
    copy["test_results"] = std::move(testResults);
    return copy;
}

}  // namespace

// Ranges and formulas are gathered once and then feed the rules, summaries, capabilities and
// parameters, so these views agree with each other. `now` matters only when the definition has no
// code.
LabTestVersionDTO DynamicTestBuilderPage::toLabTestVersionDTO(const DynamicDefinitionDTO& definition, const QDateTime& now) {
    const QList<DynamicReferenceRangeDTO> ranges = rangesOf(definition.capabilitiesData);
    const FormulaTable formulas = formulasOf(definition);

    Json referenceRules = Json::array();
    for (const DynamicReferenceRangeDTO& range : ranges) referenceRules.push_back(referenceRuleOf(range));
    Json summaries = Json::array();
    Json formulasMap = Json::object();
    for (const FormulaDefinitionDTO& formula : formulas.formulas()) {
        Json summary = summaryOf(formula);
        // The expression has to be copied into the map before the next line moves the summary
        // away.
        formulasMap[toStdString(formula.targetFieldCode)] = summary["expression"];
        summaries.push_back(std::move(summary));
    }
    Json fields = Json::array();
    for (const DynamicFieldDefinitionDTO& field : definition.fields) fields.push_back(field.toJson());

    // Metadata first, so the builder's own keys win over a metadata entry of the same name.
    Json configuration = definition.metadata.is_object() ? definition.metadata : Json::object();
    configuration["category"] = toStdString(definition.category);
    configuration["description"] = toStdString(definition.description);
    const Json* requirements = findMember(definition.metadata, "requirements");
    // Requirements held in the metadata keep their JSON shape; without them the description stands
    // in as plain text.
    configuration["requirements"] = requirements ? *requirements : Json(toStdString(definition.description));
    configuration["scope"] = toStdString(definition.scope);
    configuration["reference_rules"] = std::move(referenceRules);
    configuration["formulas"] = std::move(summaries);
    configuration["formulas_map"] = std::move(formulasMap);
    configuration["capabilities_data"] = capabilitiesOf(definition.capabilitiesData, formulas, ranges);
    // The metadata is also kept whole under its own key, so an entry overwritten at the top level,
    // such as `category`, can still be read there.
    configuration["metadata"] = definition.metadata.is_object() ? definition.metadata : Json::object();
    configuration["dynamic_fields"] = std::move(fields);

    LabTestVersionDTO version;
    version.id = definition.id;
    // Without a code the id comes from the clock in milliseconds: 1700000000000 gives
    // `TEST_1700000000000`.
    version.testDefinitionId = definition.definitionCode.isEmpty()
                                   ? QStringLiteral("TEST_") + QString::number(now.toMSecsSinceEpoch())
                                   : definition.definitionCode;
    // Definition version 3 becomes the text `3.0`.
    version.versionNumber = QString::number(definition.definitionVersion) + QStringLiteral(".0");
    version.nameAr = firstNonEmpty({definition.nameAr, definition.nameEn, definition.definitionCode});
    version.nameEn = firstNonEmpty({definition.nameEn, definition.nameAr, definition.definitionCode});
    for (const DynamicFieldDefinitionDTO& field : definition.fields)
        version.parameters.push_back(parameterOf(field, formulas, ranges));
    version.configuration = std::move(configuration);
    // Both published and active count as in use; a definition in another status is stored as
    // inactive.
    version.isActive =
        definition.status == DefinitionLifecycleStatus::published || definition.status == DefinitionLifecycleStatus::active;
    return version;
}

}  // namespace nuvra::lab
