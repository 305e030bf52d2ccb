/*
 * Supplies the texts a lookup field shows for one facility, each worked out from the item alone,
 * with nothing returned where there is nothing to show.
 */
#include "modules/facilities/contracts/ui/lookup/facility_lookup_presentation_adapter.h"

#include <QStringList>

namespace nuvra {

std::shared_ptr<const FacilityLookupPresentationAdapter> FacilityLookupPresentationAdapter::shared() {
    // Made once, on the first call; being const, it can be handed to every caller.
    static const auto adapter = std::make_shared<const FacilityLookupPresentationAdapter>();
    return adapter;
}

QString FacilityLookupPresentationAdapter::title(const FacilityLookupItem& item) const { return item.name; }

std::optional<QString> FacilityLookupPresentationAdapter::subtitle(const FacilityLookupItem& item) const {
    // Code "F1" with organization " Acme " gives "F1 • Acme"; if one is empty, the other stands
    // without a separator.
    QStringList parts;
    if (!item.facilityCode.isEmpty()) parts << item.facilityCode;
    const QString organization = item.organizationName.value_or(QString()).trimmed();
    if (!organization.isEmpty()) parts << organization;
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(QStringLiteral(" • "));
}

std::optional<QString> FacilityLookupPresentationAdapter::icon(const FacilityLookupItem&) const {
    return QStringLiteral("business");
}

std::optional<QString> FacilityLookupPresentationAdapter::badge(const FacilityLookupItem& item) const {
    // Blank categories get no badge; others are shown untrimmed.
    if (item.category.trimmed().isEmpty()) return std::nullopt;
    return item.category;
}

}  // namespace nuvra
