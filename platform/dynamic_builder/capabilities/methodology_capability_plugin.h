#pragma once

#include "platform/dynamic_builder/contracts/definition_capability_plugin.h"

namespace nuvra::dynamic_builder {

// The register of test methods under "methodology".
class MethodologyCapabilityPlugin : public DefinitionCapabilityPlugin {
public:
    QString capabilityKey() const override;
    QString tabTitleKey() const override;
    MaterialSymbol icon() const override;
    // Null: the builder takes the panel from its panel registry.
    QWidget* buildTabContent(const DynamicDefinitionDTO& definition, bool readOnly, ChangeAction onChanged) const override;
    // Per method, in order: blank code, repeated code, unit override without
    // a justification.
    QList<DefinitionValidationIssue> validate(const DynamicDefinitionDTO& definition) const override;
};

}  // namespace nuvra::dynamic_builder
