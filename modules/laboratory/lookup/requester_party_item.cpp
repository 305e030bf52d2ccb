#include "modules/laboratory/lookup/requester_party_item.h"

namespace nuvra::lab {

RequesterPartyItem RequesterPartyItem::fromOrganization(const OrganizationLookupItem& organization) {
    RequesterPartyItem item;
    item.kind = RequesterPartyKind::organization;
    item.uuid = organization.uuid;
    item.name = organization.name;
    item.code = organization.organizationCode;
    return item;
}

RequesterPartyItem RequesterPartyItem::fromFacility(const FacilityLookupItem& facility) {
    RequesterPartyItem item;
    item.kind = RequesterPartyKind::facility;
    item.uuid = facility.uuid;
    item.name = facility.name;
    item.code = facility.facilityCode;
    item.organizationId = facility.organizationId;
    item.organizationName = facility.organizationName;
    return item;
}

RequesterPartyItem RequesterPartyItem::fromExternalParty(const LabExternalPartyDTO& party) {
    RequesterPartyItem item;
    item.kind = RequesterPartyKind::external;
    item.uuid = party.uuid;
    item.name = party.name;
    return item;
}

}  // namespace nuvra::lab
