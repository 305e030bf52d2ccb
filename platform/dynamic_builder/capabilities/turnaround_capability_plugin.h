#pragma once

#include "platform/dynamic_builder/capabilities/registry_panel_capability_plugin.h"

namespace nuvra::dynamic_builder {

// The turnaround time under "turnaround": a positive whole value and a unit.
class TurnaroundCapabilityPlugin : public RegistryPanelCapabilityPlugin {
public:
    TurnaroundCapabilityPlugin();
    // One error when the entry is an object whose value or unit is not valid.
    QList<DefinitionValidationIssue> validate(const DynamicDefinitionDTO& definition) const override;
};

}  // namespace nuvra::dynamic_builder
