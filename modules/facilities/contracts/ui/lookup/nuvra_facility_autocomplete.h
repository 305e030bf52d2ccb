#pragma once

#include "modules/facilities/contracts/ui/lookup/facility_lookup_item.h"
#include "platform/design_system/components/lookup/nuvra_entity_autocomplete.h"

#include <functional>
#include <optional>

namespace nuvra {

struct NuvraFacilityAutocompleteSettings {
    std::optional<QString> label;
    std::optional<QString> hint;  // the catalog's facility search hint when none
    bool required = false;
    // The chosen facility, or none when the choice is dropped.
    std::function<void(const std::optional<design::NuvraSelectedEntity<FacilityLookupItem>>&)> onChanged;
    std::shared_ptr<design::NuvraLookupProvider<FacilityLookupItem>> provider;  // the facility registry when none
    Clock* clock = nullptr;
};

// The ready-made facility search field: suggestions only, two typed
// characters before it searches, no recent choices.
class NuvraFacilityAutocomplete final : public design::NuvraEntityAutocomplete<FacilityLookupItem> {
public:
    explicit NuvraFacilityAutocomplete(NuvraFacilityAutocompleteSettings settings, QWidget* parent = nullptr);

    static design::NuvraEntityAutocompleteSettings<FacilityLookupItem> fieldSettings(NuvraFacilityAutocompleteSettings settings);
};

}  // namespace nuvra
