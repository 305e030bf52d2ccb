#pragma once

#include "modules/work_groups/lookup/work_group_lookup_item.h"
#include "platform/design_system/components/lookup/nuvra_entity_autocomplete.h"

namespace nuvra {

struct NuvraWorkGroupAutocompleteSettings {
    std::optional<QString> label;
    std::optional<QString> hint;
    bool required = false;
    std::optional<QString> initialWorkGroupId;
    std::optional<design::NuvraSelectedEntity<WorkGroupLookupItem>> initialSelection;
    std::function<void(const std::optional<design::NuvraAutocompleteValue<WorkGroupLookupItem>>&)> onChanged;
    std::optional<design::NuvraLookupScope> scope;
    std::optional<QString> recentLookupKey;
    QVariantMap filters;
    // Seams for tests: the provider (a new one over a new client when none) and the debounce clock.
    std::shared_ptr<design::NuvraLookupProvider<WorkGroupLookupItem>> provider;
    Clock* clock = nullptr;
};

// Search-and-pick of one work group: suggestions only, offered on an empty
// text, 300 ms after the last keystroke.
class NuvraWorkGroupAutocomplete final : public design::NuvraEntityAutocomplete<WorkGroupLookupItem> {
public:
    static constexpr char kLookupKey[] = "work_groups.work_group";

    explicit NuvraWorkGroupAutocomplete(NuvraWorkGroupAutocompleteSettings settings, QWidget* parent = nullptr);

    static design::NuvraEntityAutocompleteSettings<WorkGroupLookupItem> fieldSettings(
        NuvraWorkGroupAutocompleteSettings settings);
};

}  // namespace nuvra
