/*
 * Supplies the texts an organization suggestion shows besides its name: a subtitle from code and
 * legal name, and a badge from type or status. Known types and statuses are translated through the
 * localization engine; unknown ones are shown as reshaped raw text, so a new server value still
 * appears.
 */
#include "modules/organization/lookup/organization_lookup_presentation_adapter.h"

#include "platform/localization/platform_localization_engine.h"

namespace nuvra {

namespace {

QString organizationText(const char* key) {
    return PlatformLocalizationEngine::translate(QString::fromLatin1(key), u"organization");
}

}  // namespace

std::shared_ptr<const OrganizationLookupPresentationAdapter> OrganizationLookupPresentationAdapter::shared() {
    // Created on first use and then shared by all callers; the adapter has no state of its own and
    // is handed out as const.
    static const auto adapter = std::make_shared<const OrganizationLookupPresentationAdapter>();
    return adapter;
}

std::optional<QString> OrganizationLookupPresentationAdapter::subtitle(const OrganizationLookupItem& item) const {
    // The legal name is added only if it says something new: a blank one, or one identical to the
    // name, leaves just the code. The trimming serves this check only; the text is shown as
    // received.
    if (item.legalName && !item.legalName->trimmed().isEmpty() && *item.legalName != item.name) {
        return item.organizationCode + QStringLiteral(" • ") + *item.legalName;
    }
    if (item.organizationCode.isEmpty()) return std::nullopt;
    return item.organizationCode;
}

std::optional<QString> OrganizationLookupPresentationAdapter::badge(const OrganizationLookupItem& item) const {
    if (!item.organizationType.isEmpty()) return localizedType(item.organizationType);
    // With an empty type and an empty status this yields an empty text, not an empty optional.
    return localizedStatus(item.status);
}

QString OrganizationLookupPresentationAdapter::localizedType(const QString& type) {
    // Lets one comparison cover several spellings: "healthcare-network" and "HEALTHCARE_NETWORK"
    // give the same badge.
    const QString normalised = type.toUpper().replace(u'-', u'_');
    if (normalised == QLatin1String("CORPORATION")) return organizationText("org_type_corporation");
    if (normalised == QLatin1String("HOLDING")) return organizationText("org_type_holding");
    if (normalised == QLatin1String("GOVERNMENT") || normalised == QLatin1String("MINISTRY")) {
        return organizationText("org_type_government");
    }
    if (normalised == QLatin1String("HEALTHCARE_NETWORK")) return organizationText("org_type_healthcare");
    if (normalised == QLatin1String("NON_PROFIT") || normalised == QLatin1String("NGO")) {
        return organizationText("org_type_non_profit");
    }
    // Works on the normalised text, so "closed-joint-stock" becomes "Closed_joint_stock" and "LLC"
    // becomes "Llc".
    return normalised.left(1) + normalised.mid(1).toLower();
}

QString OrganizationLookupPresentationAdapter::localizedStatus(const QString& status) {
    const QString upper = status.toUpper();
    if (upper == QLatin1String("ACTIVE")) return organizationText("status_active");
    if (upper == QLatin1String("INACTIVE")) return organizationText("status_inactive");
    if (upper == QLatin1String("SUSPENDED")) return organizationText("status_suspended");
    // An unknown status stays in capitals, unlike an unknown type: "pending" is shown as
    // "PENDING".
    return upper;
}

}  // namespace nuvra
