/*
 * Hands the turnaround tab's fixed values to the base class and checks the turnaround entry of a
 * definition. validate() reads the entry into its DTO and lets the DTO judge it, answering with an
 * empty list or a single error.
 */
#include "platform/dynamic_builder/capabilities/turnaround_capability_plugin.h"

#include "platform/dynamic_builder/models/capabilities/turnaround_capability_dto.h"

namespace nuvra::dynamic_builder {

TurnaroundCapabilityPlugin::TurnaroundCapabilityPlugin()
    : RegistryPanelCapabilityPlugin(QStringLiteral("turnaround"), QStringLiteral("tabTurnaround"),
                                    {QStringLiteral("timer"), false}) {}

QList<DefinitionValidationIssue> TurnaroundCapabilityPlugin::validate(const DynamicDefinitionDTO& definition) const {
    const auto turnaround = TurnaroundCapabilityDTO::fromCapabilities(definition.capabilitiesData);
    // No entry to read means nothing to report, so a definition without a turnaround passes.
    if (!turnaround || turnaround->isValid()) return {};

    DefinitionValidationIssue issue;
    issue.message = QStringLiteral("Turnaround must be a positive whole number with a valid unit");
    issue.severity = ValidationIssueSeverity::error;
    // The path names the value for a bad unit too, since one error covers both.
    issue.fieldPath = QStringLiteral("turnaround.value");
    return {issue};
}

}  // namespace nuvra::dynamic_builder
