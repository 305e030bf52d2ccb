#pragma once

#include "platform/dynamic_builder/contracts/definition_capability_plugin.h"

namespace nuvra::dynamic_builder {

// Calculated formulas, kept as a list of formula definitions under
// "formulas" in capabilities_data.
class FormulaCapabilityPlugin : public DefinitionCapabilityPlugin {
public:
    QString capabilityKey() const override;
    QString tabTitleKey() const override;
    MaterialSymbol icon() const override;
    // No widget here: the builder takes the formulas tab from its panel registry.
    QWidget* buildTabContent(const DynamicDefinitionDTO& definition, bool readOnly, ChangeAction onChanged) const override;
    // One error when the stored formulas cannot be put in computing order.
    QList<DefinitionValidationIssue> validate(const DynamicDefinitionDTO& definition) const override;
};

}  // namespace nuvra::dynamic_builder
