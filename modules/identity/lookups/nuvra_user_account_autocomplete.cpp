#include "modules/identity/lookups/nuvra_user_account_autocomplete.h"

#include "modules/identity/lookups/user_account_lookup_presentation_adapter.h"
#include "modules/identity/lookups/user_account_lookup_providers.h"

namespace nuvra {

design::NuvraEntityAutocompleteSettings<UserAccountLookupItem> NuvraUserAccountAutocomplete::fieldSettings(
    NuvraUserAccountAutocompleteSettings settings) {
    design::NuvraEntityAutocompleteSettings<UserAccountLookupItem> field;
    field.provider = settings.provider ? std::move(settings.provider) : std::make_shared<UserAccountLookupProvider>();
    field.adapter = UserAccountLookupPresentationAdapter::shared();
    field.selectionPolicy = design::NuvraAutocompleteSelectionPolicy::suggestionOnly;
    field.scope = settings.scope;
    field.filters = std::move(settings.filters);
    field.onChanged = std::move(settings.onChanged);
    field.label = std::move(settings.label);
    field.hint = std::move(settings.hint);
    field.required = settings.required;
    field.openOnFocus = true;
    field.debounce = std::chrono::milliseconds(300);
    field.minQueryLength = 0;
    field.entityType = QLatin1String(kLookupKey);
    field.idOf = [](const UserAccountLookupItem& item) { return item.uuid; };
    field.clock = settings.clock;
    return field;
}

NuvraUserAccountAutocomplete::NuvraUserAccountAutocomplete(NuvraUserAccountAutocompleteSettings settings, QWidget* parent)
    : design::NuvraEntityAutocomplete<UserAccountLookupItem>(fieldSettings(std::move(settings)), parent) {}

}  // namespace nuvra
