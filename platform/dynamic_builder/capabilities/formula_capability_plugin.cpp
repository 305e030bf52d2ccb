/*
 * Describes the formulas tab and checks that the stored formulas can be put in a computing order.
 * validate reads the list, gathers the definition's field codes and gives both to
 * FormulaDependencyGraph, whose exception it turns into an issue.
 */
#include "platform/dynamic_builder/capabilities/formula_capability_plugin.h"

#include "platform/dynamic_builder/formula/formula_definition.h"
#include "platform/dynamic_builder/formula/formula_dependency_graph.h"

#include <QSet>

namespace nuvra::dynamic_builder {

FormulaCapabilityPlugin::FormulaCapabilityPlugin()
    : RegistryPanelCapabilityPlugin(QStringLiteral("formulas"), QStringLiteral("tabCalculatedFormulas"),
                                    {QStringLiteral("calculate"), false}) {}

QList<DefinitionValidationIssue> FormulaCapabilityPlugin::validate(const DynamicDefinitionDTO& definition) const {
    if (!definition.capabilitiesData.is_object()) return {};
    const auto entry = definition.capabilitiesData.find("formulas");
    // A missing entry, a value that is not a list and an empty list all mean that there is nothing
    // to order, so none of them is reported.
    if (entry == definition.capabilitiesData.end() || !entry->is_array() || entry->empty()) return {};

    QList<FormulaDefinitionDTO> formulas;
    for (const Json& element : *entry) {
        if (!element.is_object()) continue;
        try {
            formulas.push_back(FormulaDefinitionDTO::fromJson(element));
        } catch (const std::exception&) {
            // A formula object of the wrong shape is skipped like a non-object.
        }
    }
    QSet<QString> fieldCodes;
    for (const DynamicFieldDefinitionDTO& field : definition.fields) fieldCodes.insert(field.fieldCode);

    try {
        // The sorted result is dropped, as only the exception matters here. It ends the check, so
        // two broken formulas still give one issue.
        FormulaDependencyGraph::validateAndSort(formulas, fieldCodes);
        return {};
    } catch (const FormulaDependencyException& failure) {
        DefinitionValidationIssue issue;
        issue.message = QStringLiteral("خطأ في اعتماديات المعادلات المحسوبة: ") + failure.toString();
        issue.severity = ValidationIssueSeverity::error;
        issue.tab = QStringLiteral("formulas");
        issue.code = QStringLiteral("FORMULA_DEPENDENCY_ERROR");
        return {issue};
    }
}

}  // namespace nuvra::dynamic_builder
