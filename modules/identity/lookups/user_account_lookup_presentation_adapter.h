#pragma once

#include "modules/identity/lookups/user_account_lookup_item.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <memory>

namespace nuvra {

// How a user account is listed: its person's name (else the username), its
// roles, and its lock state or status.
class UserAccountLookupPresentationAdapter final : public design::NuvraLookupPresentationAdapter<UserAccountLookupItem> {
public:
    static std::shared_ptr<const UserAccountLookupPresentationAdapter> shared();

    QString title(const UserAccountLookupItem& item) const override;
    std::optional<QString> subtitle(const UserAccountLookupItem& item) const override;
    std::optional<QString> icon(const UserAccountLookupItem& item) const override;
    std::optional<QString> badge(const UserAccountLookupItem& item) const override;
};

}  // namespace nuvra
