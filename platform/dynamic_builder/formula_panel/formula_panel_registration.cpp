/*
 * Ties the formulas tab to the formula capability: the registry gets a factory under that
 * capability's key, and each run of the factory builds a new panel around the change callback it
 * is handed.
 */
#include "platform/dynamic_builder/formula_panel/formula_panel_registration.h"

#include "platform/dynamic_builder/capabilities/formula_capability_plugin.h"
#include "platform/dynamic_builder/formula_panel/dynamic_formula_builder_panel.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel_registry.h"

namespace nuvra::dynamic_builder {

void registerFormulaPanel() {
    DynamicBuilderPanelRegistry::instance().registerPanel(
        FormulaCapabilityPlugin().capabilityKey(),
        [](DynamicBuilderPanel::ChangeAction onChanged) { return new DynamicFormulaBuilderPanel(std::move(onChanged)); });
}

}  // namespace nuvra::dynamic_builder
