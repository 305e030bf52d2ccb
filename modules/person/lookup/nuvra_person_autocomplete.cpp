/*
 * Sets up the generic autocomplete field for people by combining the shared registry lookup
 * settings with the person provider and presentation adapter.
 */
#include "modules/person/lookup/nuvra_person_autocomplete.h"

#include "modules/person/lookup/person_lookup_presentation_adapter.h"
#include "modules/person/lookup/person_lookup_provider.h"
#include "platform/design_system/components/inputs/nuvra_registry_lookup.h"

namespace nuvra {

design::NuvraEntityAutocompleteSettings<PersonLookupItem> NuvraPersonAutocomplete::fieldSettings(
    NuvraPersonAutocompleteSettings settings) {
    // This call needs the settings whole, so it comes before the callbacks are moved out below.
    // With a minimum of two characters, "R" does not search but "Ra" does.
    auto field = design::registryLookupFieldSettings<PersonLookupItem, PersonLookupProvider>(
        settings, PersonLookupPresentationAdapter::shared(), {.openOnFocus = false, .minQueryLength = 2});
    field.selectionPolicy = settings.selectionPolicy;
    field.onChanged = std::move(settings.onChanged);
    field.validator = std::move(settings.validator);
    field.idOf = [](const PersonLookupItem& item) { return item.uuid; };
    return field;
}

// The base receives a copy, which leaves the settings intact for the constructor body.
NuvraPersonAutocomplete::NuvraPersonAutocomplete(NuvraPersonAutocompleteSettings settings, QWidget* parent)
    : design::NuvraEntityAutocomplete<PersonLookupItem>(fieldSettings(settings), parent) {
    setEnabled(settings.enabled);
    setObjectName(QStringLiteral("person_autocomplete"));
}

}  // namespace nuvra
