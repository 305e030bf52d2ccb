#include "platform/dynamic_builder/capabilities/methodology_capability_plugin.h"

#include "platform/dynamic_builder/formula/formula_number_text.h"

#include <QSet>

namespace nuvra::dynamic_builder {
namespace {

QString textOf(const Json& method, const char* key) {
    const auto it = method.find(key);
    return it == method.end() ? QString() : jsonTextForm(*it);
}

DefinitionValidationIssue methodIssue(const QString& message, ValidationIssueSeverity severity, const QString& path) {
    DefinitionValidationIssue issue;
    issue.message = message;
    issue.severity = severity;
    issue.fieldPath = path;
    return issue;
}

QString quoted(const QString& code) { return QLatin1Char('"') + code + QLatin1Char('"'); }

}  // namespace

QString MethodologyCapabilityPlugin::capabilityKey() const { return QStringLiteral("methodology"); }

QString MethodologyCapabilityPlugin::tabTitleKey() const { return QStringLiteral("tabMethodology"); }

MaterialSymbol MethodologyCapabilityPlugin::icon() const { return {QStringLiteral("science"), false}; }

QWidget* MethodologyCapabilityPlugin::buildTabContent(const DynamicDefinitionDTO&, bool, ChangeAction) const { return nullptr; }

QList<DefinitionValidationIssue> MethodologyCapabilityPlugin::validate(const DynamicDefinitionDTO& definition) const {
    if (!definition.capabilitiesData.is_object()) return {};
    const auto entry = definition.capabilitiesData.find("methodology");
    if (entry == definition.capabilitiesData.end() || !entry->is_object()) return {};
    const auto methods = entry->find("methods");
    if (methods == entry->end() || !methods->is_array()) return {};

    QList<DefinitionValidationIssue> issues;
    QSet<QString> seen;
    for (const Json& method : *methods) {
        if (!method.is_object()) continue;
        const QString code = textOf(method, "code");
        if (code.trimmed().isEmpty()) {
            issues.push_back(methodIssue(QStringLiteral("Method code must be specified for all registered methods"),
                                         ValidationIssueSeverity::error, QStringLiteral("method.code")));
        } else if (seen.contains(code)) {
            issues.push_back(methodIssue(QStringLiteral("Method code ") + quoted(code) + QStringLiteral(" is duplicated"),
                                         ValidationIssueSeverity::error, QStringLiteral("method.code")));
        } else {
            seen.insert(code);
        }
        if (!textOf(method, "unit_override").isEmpty() && textOf(method, "unit_override_justification").isEmpty()) {
            issues.push_back(methodIssue(QStringLiteral("Unit override justification is required for method ") + quoted(code),
                                         ValidationIssueSeverity::warning, QStringLiteral("method.unitOverrideJustification")));
        }
    }
    return issues;
}

}  // namespace nuvra::dynamic_builder
