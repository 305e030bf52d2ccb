#pragma once

#include "platform/dynamic_builder/capabilities/registry_panel_capability_plugin.h"

namespace nuvra::dynamic_builder {

// Calculated formulas, kept as a list of formula definitions under
// "formulas" in capabilities_data.
class FormulaCapabilityPlugin : public RegistryPanelCapabilityPlugin {
public:
    FormulaCapabilityPlugin();
    // One error when the stored formulas cannot be put in computing order.
    QList<DefinitionValidationIssue> validate(const DynamicDefinitionDTO& definition) const override;
};

}  // namespace nuvra::dynamic_builder
