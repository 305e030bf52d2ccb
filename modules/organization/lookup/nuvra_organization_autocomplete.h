#pragma once

#include "modules/organization/lookup/organization_lookup_item.h"
#include "platform/design_system/components/lookup/nuvra_entity_autocomplete.h"

namespace nuvra {

struct NuvraOrganizationAutocompleteSettings {
    std::optional<QString> label;
    std::optional<QString> hint;
    bool required = false;
    bool enabled = true;
    design::NuvraAutocompleteSelectionPolicy selectionPolicy = design::NuvraAutocompleteSelectionPolicy::suggestionOnly;
    std::function<void(const std::optional<OrganizationLookupItem>&)> onChanged;
    QVariantMap filters;
    // Seams for tests: the provider (a new one over a new client when none) and the debounce clock.
    std::shared_ptr<design::NuvraLookupProvider<OrganizationLookupItem>> provider;
    Clock* clock = nullptr;
};

// Search-and-pick of one organization: 2 typed characters, 300 ms after
// the last keystroke; recent picks kept under "organization" by uuid.
class NuvraOrganizationAutocomplete final : public design::NuvraEntityAutocomplete<OrganizationLookupItem> {
public:
    explicit NuvraOrganizationAutocomplete(NuvraOrganizationAutocompleteSettings settings, QWidget* parent = nullptr);

    static design::NuvraEntityAutocompleteSettings<OrganizationLookupItem> fieldSettings(
        NuvraOrganizationAutocompleteSettings settings);
};

}  // namespace nuvra
