#pragma once

#include "platform/dynamic_builder/contracts/definition_capability_plugin.h"

namespace nuvra::dynamic_builder {

// A capability whose tab the builder takes from its panel registry: the plugin
// names its key, title and icon and builds no widget of its own.
class RegistryPanelCapabilityPlugin : public DefinitionCapabilityPlugin {
public:
    RegistryPanelCapabilityPlugin(QString capabilityKey, QString tabTitleKey, MaterialSymbol icon);

    QString capabilityKey() const override;
    QString tabTitleKey() const override;
    MaterialSymbol icon() const override;
    // Null: the builder takes the panel from its panel registry.
    QWidget* buildTabContent(const DynamicDefinitionDTO& definition, bool readOnly, ChangeAction onChanged) const override;

private:
    QString capabilityKey_;
    QString tabTitleKey_;
    MaterialSymbol icon_;
};

}  // namespace nuvra::dynamic_builder
