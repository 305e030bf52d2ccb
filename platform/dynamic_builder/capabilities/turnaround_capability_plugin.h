#pragma once

#include "platform/dynamic_builder/contracts/definition_capability_plugin.h"

namespace nuvra::dynamic_builder {

// The turnaround time under "turnaround": a positive whole value and a unit.
class TurnaroundCapabilityPlugin : public DefinitionCapabilityPlugin {
public:
    QString capabilityKey() const override;
    QString tabTitleKey() const override;
    MaterialSymbol icon() const override;
    // Null: the builder takes the panel from its panel registry.
    QWidget* buildTabContent(const DynamicDefinitionDTO& definition, bool readOnly, ChangeAction onChanged) const override;
    // One error when the entry is an object whose value or unit is not valid.
    QList<DefinitionValidationIssue> validate(const DynamicDefinitionDTO& definition) const override;
};

}  // namespace nuvra::dynamic_builder
