/*
 * Checks the methods registered in a definition for missing codes, repeated codes and unexplained
 * unit overrides. validate lets MethodologyCapabilityDTO read the entry and then walks the methods
 * once, so the issues follow the stored order.
 */
#include "platform/dynamic_builder/capabilities/methodology_capability_plugin.h"

#include "platform/dynamic_builder/models/capabilities/methodology_capability_dto.h"
#include "platform/dynamic_builder/models/json_reading.h"

#include <QSet>

namespace nuvra::dynamic_builder {
namespace {

DefinitionValidationIssue methodIssue(const QString& message, ValidationIssueSeverity severity, const QString& path) {
    DefinitionValidationIssue issue;
    issue.message = message;
    issue.severity = severity;
    issue.fieldPath = path;
    return issue;
}

// The code is shown untrimmed, so the quotes make leading and trailing spaces visible in the
// message.
QString quoted(const QString& code) { return QLatin1Char('"') + code + QLatin1Char('"'); }

}  // namespace

MethodologyCapabilityPlugin::MethodologyCapabilityPlugin()
    : RegistryPanelCapabilityPlugin(QStringLiteral("methodology"), QStringLiteral("tabMethodology"),
                                    {QStringLiteral("science"), false}) {}

QList<DefinitionValidationIssue> MethodologyCapabilityPlugin::validate(const DynamicDefinitionDTO& definition) const {
    if (!json_read::valueAt(definition.capabilitiesData, MethodologyCapabilityDTO::kCapabilityKey).is_object()) return {};
    QList<DefinitionValidationIssue> issues;
    // Holds each code as stored from its first use, so "ASTM C39" and "astm c39" are different
    // codes and every later exact repeat is reported again.
    QSet<QString> seen;
    for (const MethodDefinitionDTO& method : MethodologyCapabilityDTO::fromCapabilities(definition.capabilitiesData).methods) {
        const QString& code = method.code;
        // Trimming serves this test only. A blank code never enters seen, so two blank codes give
        // two missing-code errors and no duplicate.
        if (code.trimmed().isEmpty()) {
            issues.push_back(methodIssue(QStringLiteral("Method code must be specified for all registered methods"),
                                         ValidationIssueSeverity::error, QStringLiteral("method.code")));
        } else if (seen.contains(code)) {
            issues.push_back(methodIssue(QStringLiteral("Method code ") + quoted(code) + QStringLiteral(" is duplicated"),
                                         ValidationIssueSeverity::error, QStringLiteral("method.code")));
        } else {
            seen.insert(code);
        }
        // Runs whatever the code check found, so one method can give two issues. An absent text
        // and an empty one are treated alike.
        if (!method.unitOverride.value_or(QString()).isEmpty() &&
            method.unitOverrideJustification.value_or(QString()).isEmpty()) {
            issues.push_back(methodIssue(QStringLiteral("Unit override justification is required for method ") + quoted(code),
                                         ValidationIssueSeverity::warning, QStringLiteral("method.unitOverrideJustification")));
        }
    }
    return issues;
}

}  // namespace nuvra::dynamic_builder
