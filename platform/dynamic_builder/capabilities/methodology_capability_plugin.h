#pragma once

#include "platform/dynamic_builder/capabilities/registry_panel_capability_plugin.h"

namespace nuvra::dynamic_builder {

// The register of test methods under "methodology".
class MethodologyCapabilityPlugin : public RegistryPanelCapabilityPlugin {
public:
    MethodologyCapabilityPlugin();
    // Per method, in order: blank code, repeated code, unit override without
    // a justification.
    QList<DefinitionValidationIssue> validate(const DynamicDefinitionDTO& definition) const override;
};

}  // namespace nuvra::dynamic_builder
