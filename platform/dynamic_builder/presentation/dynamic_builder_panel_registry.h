#pragma once

#include "platform/dynamic_builder/presentation/dynamic_builder_panel.h"

#include <QHash>
#include <QString>

#include <functional>

namespace nuvra::dynamic_builder {

// Where widget libraries put the builder's panels that this library does not
// build: one builder per key, asked once when a builder page is created.
// Keys: a plugin's capabilityKey for its tab, kFieldsSlot for the fields tab
// and kPreviewSlot for the live preview beside the tabs (and alone in preview
// mode). A key without a builder shows a placeholder headed by the tab title.
class DynamicBuilderPanelRegistry {
public:
    using Builder = std::function<DynamicBuilderPanel*(DynamicBuilderPanel::ChangeAction onChanged)>;

    static constexpr const char* kFieldsSlot = "fields";
    static constexpr const char* kPreviewSlot = "preview";

    static DynamicBuilderPanelRegistry& instance();

    // Replaces an earlier builder of the same key.
    void registerPanel(const QString& key, Builder builder);
    void unregisterPanel(const QString& key);
    // Null when nothing is registered under `key`.
    DynamicBuilderPanel* build(const QString& key, DynamicBuilderPanel::ChangeAction onChanged) const;

private:
    QHash<QString, Builder> builders_;
};

}  // namespace nuvra::dynamic_builder
