/*
 * Turns an account item into the texts and icon of its row; it holds no state, so one shared
 * instance can serve many fields.
 */
#include "modules/identity/lookups/user_account_lookup_presentation_adapter.h"

namespace nuvra {

std::shared_ptr<const UserAccountLookupPresentationAdapter> UserAccountLookupPresentationAdapter::shared() {
    static const auto adapter = std::make_shared<const UserAccountLookupPresentationAdapter>();
    return adapter;
}

QString UserAccountLookupPresentationAdapter::title(const UserAccountLookupItem& item) const {
    // A name of spaces only counts as missing, so "   " with username "sam" is titled "sam".
    const QString name = item.personName.value_or(QString()).trimmed();
    return name.isEmpty() ? item.username : name;
}

std::optional<QString> UserAccountLookupPresentationAdapter::subtitle(const UserAccountLookupItem& item) const {
    if (item.roleNames.isEmpty()) return std::nullopt;
    return item.roleNames.join(QStringLiteral(" • "));
}

std::optional<QString> UserAccountLookupPresentationAdapter::icon(const UserAccountLookupItem&) const {
    return QStringLiteral("account_circle");
}

std::optional<QString> UserAccountLookupPresentationAdapter::badge(const UserAccountLookupItem& item) const {
    // The lock outranks the status: a locked ACTIVE account shows LOCKED, and an unlocked "active"
    // one shows ACTIVE.
    return item.isLocked ? QStringLiteral("LOCKED") : item.status.toUpper();
}

}  // namespace nuvra
