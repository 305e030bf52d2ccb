/*
 * Makes the fields list available to the builder by registering a factory under the fields slot;
 * each run of the factory creates a new list and hands it the change callback.
 */
#include "platform/dynamic_builder/fields_panel/fields_panel_registration.h"

#include "platform/dynamic_builder/fields_panel/dynamic_fields_list_builder.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel_registry.h"

namespace nuvra::dynamic_builder {

void registerFieldsPanel() {
    DynamicBuilderPanelRegistry::instance().registerPanel(
        QString::fromLatin1(DynamicBuilderPanelRegistry::kFieldsSlot),
        [](DynamicBuilderPanel::ChangeAction onChanged) { return new DynamicFieldsListBuilder(std::move(onChanged)); });
}

}  // namespace nuvra::dynamic_builder
