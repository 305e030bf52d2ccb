/*
 * Stores the key, title key and icon that a derived plugin passes to the constructor and returns
 * copies of them.
 */
#include "platform/dynamic_builder/capabilities/registry_panel_capability_plugin.h"

#include <utility>

namespace nuvra::dynamic_builder {

RegistryPanelCapabilityPlugin::RegistryPanelCapabilityPlugin(QString capabilityKey, QString tabTitleKey, MaterialSymbol icon)
    : capabilityKey_(std::move(capabilityKey)), tabTitleKey_(std::move(tabTitleKey)), icon_(std::move(icon)) {}

QString RegistryPanelCapabilityPlugin::capabilityKey() const { return capabilityKey_; }

QString RegistryPanelCapabilityPlugin::tabTitleKey() const { return tabTitleKey_; }

MaterialSymbol RegistryPanelCapabilityPlugin::icon() const { return icon_; }

// The definition, the read-only flag and the change callback are ignored, so the callback is never
// invoked from here.
QWidget* RegistryPanelCapabilityPlugin::buildTabContent(const DynamicDefinitionDTO&, bool, ChangeAction) const { return nullptr; }

}  // namespace nuvra::dynamic_builder
