/*
 * Supplies the texts a lookup row shows for a work group, through one stateless adapter shared by
 * its callers.
 */
#include "modules/work_groups/lookup/work_group_lookup_presentation_adapter.h"

#include <QStringList>

namespace nuvra {

std::shared_ptr<const WorkGroupLookupPresentationAdapter> WorkGroupLookupPresentationAdapter::shared() {
    static const auto adapter = std::make_shared<const WorkGroupLookupPresentationAdapter>();
    return adapter;
}

std::optional<QString> WorkGroupLookupPresentationAdapter::subtitle(const WorkGroupLookupItem& item) const {
    QStringList parts;
    // Empty parts are dropped before joining, so a group with just the type "TEAM" reads "TEAM"
    // with no stray bullet.
    if (!item.code.isEmpty()) parts << item.code;
    if (!item.groupType.isEmpty()) parts << item.groupType;
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(QStringLiteral(" • "));
}

std::optional<QString> WorkGroupLookupPresentationAdapter::badge(const WorkGroupLookupItem& item) const {
    if (item.isActive) return std::nullopt;
    return QStringLiteral("Inactive");
}

}  // namespace nuvra
