/*
 * Declares a form field for choosing a user account on top of the generic entity autocomplete.
 * Callers fill a small settings struct, and the static fieldSettings maps it to the settings type
 * of the base without needing a widget.
 */
#pragma once

#include "modules/identity/lookups/user_account_lookup_item.h"
#include "platform/design_system/components/lookup/nuvra_entity_autocomplete.h"

namespace nuvra {

struct NuvraUserAccountAutocompleteSettings {
    std::shared_ptr<design::NuvraLookupProvider<UserAccountLookupItem>> provider;  // the registry when none
    std::optional<design::NuvraLookupScope> scope;
    QVariantMap filters;
    std::function<void(const std::optional<design::NuvraAutocompleteValue<UserAccountLookupItem>>&)> onChanged;
    std::optional<QString> label;
    std::optional<QString> hint;
    bool required = false;
    Clock* clock = nullptr;
};

// The user-account lookup: suggestions only, offered on focus, recent
// choices kept under "identity.user_account" by uuid.
class NuvraUserAccountAutocomplete final : public design::NuvraEntityAutocomplete<UserAccountLookupItem> {
public:
    // Recent choices are filed under this key, so changing it would leave those already saved
    // unread. The tests resolve the field in the lookup registry by the same text.
    static constexpr char kLookupKey[] = "identity.user_account";

    explicit NuvraUserAccountAutocomplete(NuvraUserAccountAutocompleteSettings settings, QWidget* parent = nullptr);

    static design::NuvraEntityAutocompleteSettings<UserAccountLookupItem> fieldSettings(
        NuvraUserAccountAutocompleteSettings settings);
};

}  // namespace nuvra
