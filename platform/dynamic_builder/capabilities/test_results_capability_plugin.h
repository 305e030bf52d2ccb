#pragma once

#include "platform/dynamic_builder/contracts/definition_capability_plugin.h"

namespace nuvra::dynamic_builder {

// Results, reference ranges and interpretation under "test_results". It has
// no checks of its own.
class TestResultsCapabilityPlugin : public DefinitionCapabilityPlugin {
public:
    QString capabilityKey() const override;
    QString tabTitleKey() const override;
    MaterialSymbol icon() const override;
    // Null: the builder takes the panel from its panel registry.
    QWidget* buildTabContent(const DynamicDefinitionDTO& definition, bool readOnly, ChangeAction onChanged) const override;
};

}  // namespace nuvra::dynamic_builder
