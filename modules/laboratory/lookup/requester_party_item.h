#pragma once

#include "modules/facilities/contracts/ui/lookup/facility_lookup_item.h"
#include "modules/laboratory/contracts/requests/laboratory_request_records.h"
#include "modules/organization/lookup/organization_lookup_item.h"

#include <QString>

#include <optional>

namespace nuvra::lab {

enum class RequesterPartyKind { organization, facility, external };

// One choice of requester: a registered organization or facility, or a
// party known only to the laboratory.
struct RequesterPartyItem {
    RequesterPartyKind kind = RequesterPartyKind::external;
    QString uuid;
    QString name;
    std::optional<QString> code;
    std::optional<QString> organizationId;
    std::optional<QString> organizationName;

    static RequesterPartyItem fromOrganization(const OrganizationLookupItem& organization);
    static RequesterPartyItem fromFacility(const FacilityLookupItem& facility);
    static RequesterPartyItem fromExternalParty(const LabExternalPartyDTO& party);

    // Code and organization fields take no part.
    friend bool operator==(const RequesterPartyItem& a, const RequesterPartyItem& b) {
        return a.kind == b.kind && a.uuid == b.uuid && a.name == b.name;
    }
};

}  // namespace nuvra::lab
