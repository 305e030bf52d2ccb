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
    // The formula builder panel is not part of this library yet: no panel.
    QWidget* buildTabContent(const DynamicDefinitionDTO& definition, bool readOnly, ChangeAction onChanged) const override;
    // One error when the stored formulas cannot be put in computing order.
    QList<DefinitionValidationIssue> validate(const DynamicDefinitionDTO& definition) const override;
};

}  // namespace nuvra::dynamic_builder
