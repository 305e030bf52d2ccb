#include "modules/identity/lookups/nuvra_user_account_autocomplete.h"

#include "modules/identity/lookups/user_account_lookup_presentation_adapter.h"
#include "modules/identity/lookups/user_account_lookup_providers.h"
#include "platform/design_system/components/inputs/nuvra_registry_lookup.h"

namespace nuvra {

design::NuvraEntityAutocompleteSettings<UserAccountLookupItem> NuvraUserAccountAutocomplete::fieldSettings(
    NuvraUserAccountAutocompleteSettings settings) {
    auto field = design::registryLookupFieldSettings<UserAccountLookupItem, UserAccountLookupProvider>(
        settings, UserAccountLookupPresentationAdapter::shared(), {.openOnFocus = true, .minQueryLength = 0});
    field.selectionPolicy = design::NuvraAutocompleteSelectionPolicy::suggestionOnly;
    field.scope = settings.scope;
    field.onChanged = std::move(settings.onChanged);
    field.entityType = QLatin1String(kLookupKey);
    field.idOf = [](const UserAccountLookupItem& item) { return item.uuid; };
    return field;
}

NuvraUserAccountAutocomplete::NuvraUserAccountAutocomplete(NuvraUserAccountAutocompleteSettings settings, QWidget* parent)
    : design::NuvraEntityAutocomplete<UserAccountLookupItem>(fieldSettings(std::move(settings)), parent) {}

}  // namespace nuvra
