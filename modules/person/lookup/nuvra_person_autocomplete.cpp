#include "modules/person/lookup/nuvra_person_autocomplete.h"

#include "modules/person/lookup/person_lookup_presentation_adapter.h"
#include "modules/person/lookup/person_lookup_provider.h"

namespace nuvra {

design::NuvraEntityAutocompleteSettings<PersonLookupItem> NuvraPersonAutocomplete::fieldSettings(
    NuvraPersonAutocompleteSettings settings) {
    design::NuvraEntityAutocompleteSettings<PersonLookupItem> field;
    field.provider = settings.provider ? std::move(settings.provider) : std::make_shared<PersonLookupProvider>();
    field.adapter = PersonLookupPresentationAdapter::shared();
    field.selectionPolicy = settings.selectionPolicy;
    field.filters = std::move(settings.filters);
    field.onChanged = std::move(settings.onChanged);
    field.validator = std::move(settings.validator);
    field.label = std::move(settings.label);
    field.hint = std::move(settings.hint);
    field.required = settings.required;
    field.openOnFocus = false;
    field.minQueryLength = 2;
    field.debounce = std::chrono::milliseconds(300);
    field.idOf = [](const PersonLookupItem& item) { return item.uuid; };
    field.clock = settings.clock;
    return field;
}

NuvraPersonAutocomplete::NuvraPersonAutocomplete(NuvraPersonAutocompleteSettings settings, QWidget* parent)
    : design::NuvraEntityAutocomplete<PersonLookupItem>(fieldSettings(settings), parent) {
    setEnabled(settings.enabled);
    setObjectName(QStringLiteral("person_autocomplete"));
}

}  // namespace nuvra
