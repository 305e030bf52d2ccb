/*
 * Keeps one process-wide map from panel key to builder function.
 */
#include "platform/dynamic_builder/presentation/dynamic_builder_panel_registry.h"

namespace nuvra::dynamic_builder {

DynamicBuilderPanelRegistry& DynamicBuilderPanelRegistry::instance() {
    // Created on the first call, so widget libraries can register at any time.
    static DynamicBuilderPanelRegistry registry;
    return registry;
}

void DynamicBuilderPanelRegistry::registerPanel(const QString& key, Builder builder) {
    builders_.insert(key, std::move(builder));
}

void DynamicBuilderPanelRegistry::unregisterPanel(const QString& key) { builders_.remove(key); }

// Each hit runs the builder anew; on a miss the caller supplies its own fallback.
DynamicBuilderPanel* DynamicBuilderPanelRegistry::build(const QString& key, DynamicBuilderPanel::ChangeAction onChanged) const {
    const auto it = builders_.constFind(key);
    return it == builders_.constEnd() ? nullptr : (*it)(std::move(onChanged));
}

}  // namespace nuvra::dynamic_builder
