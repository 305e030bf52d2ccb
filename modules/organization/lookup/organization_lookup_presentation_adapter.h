#pragma once

#include "modules/organization/lookup/organization_lookup_item.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <memory>

namespace nuvra {

// Code and legal name under the name; the type (else the status) as badge.
class OrganizationLookupPresentationAdapter final : public design::NuvraLookupPresentationAdapter<OrganizationLookupItem> {
public:
    static std::shared_ptr<const OrganizationLookupPresentationAdapter> shared();

    QString title(const OrganizationLookupItem& item) const override { return item.name; }
    std::optional<QString> subtitle(const OrganizationLookupItem& item) const override;
    std::optional<QString> icon(const OrganizationLookupItem&) const override { return QStringLiteral("domain"); }
    std::optional<QString> badge(const OrganizationLookupItem& item) const override;

    // The badge texts; translations come from the "organization" namespace.
    static QString localizedType(const QString& type);
    static QString localizedStatus(const QString& status);
};

}  // namespace nuvra
