#pragma once

#include "platform/dynamic_builder/contracts/definition_capability_plugin.h"

namespace nuvra::dynamic_builder {

// The register of test methods under "methodology". Only its checks so far;
// the methodology panel comes with the capability's own record types.
class MethodologyCapabilityPlugin : public DefinitionCapabilityPlugin {
public:
    QString capabilityKey() const override;
    QString tabTitleKey() const override;
    MaterialSymbol icon() const override;
    // No panel yet.
    QWidget* buildTabContent(const DynamicDefinitionDTO& definition, bool readOnly, ChangeAction onChanged) const override;
    // Per method, in order: blank code, repeated code, unit override without
    // a justification.
    QList<DefinitionValidationIssue> validate(const DynamicDefinitionDTO& definition) const override;
};

}  // namespace nuvra::dynamic_builder
