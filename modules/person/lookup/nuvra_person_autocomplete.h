#pragma once

#include "modules/person/lookup/person_lookup_item.h"
#include "platform/design_system/components/lookup/nuvra_entity_autocomplete.h"

namespace nuvra {

struct NuvraPersonAutocompleteSettings {
    std::optional<QString> label;
    std::optional<QString> hint;
    bool required = false;
    bool enabled = true;
    design::NuvraAutocompleteSelectionPolicy selectionPolicy = design::NuvraAutocompleteSelectionPolicy::suggestionOnly;
    QVariantMap filters;
    std::function<void(const std::optional<design::NuvraAutocompleteValue<PersonLookupItem>>&)> onChanged;
    std::function<std::optional<QString>(const std::optional<design::NuvraAutocompleteValue<PersonLookupItem>>&)> validator;
    std::shared_ptr<design::NuvraLookupProvider<PersonLookupItem>> provider;  // the people registry when none
    Clock* clock = nullptr;
};

// The person lookup field: searches the people registry 300 ms after the
// last keystroke, from two characters on.
class NuvraPersonAutocomplete final : public design::NuvraEntityAutocomplete<PersonLookupItem> {
public:
    explicit NuvraPersonAutocomplete(NuvraPersonAutocompleteSettings settings, QWidget* parent = nullptr);

    static design::NuvraEntityAutocompleteSettings<PersonLookupItem> fieldSettings(NuvraPersonAutocompleteSettings settings);
};

}  // namespace nuvra
