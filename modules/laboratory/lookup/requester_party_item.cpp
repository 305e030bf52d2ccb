/*
 * Turns organization, facility and external party records into one item type, each tagged with the
 * kind that tells them apart.
 */
#include "modules/laboratory/lookup/requester_party_item.h"

namespace nuvra::lab {

RequesterPartyItem RequesterPartyItem::fromOrganization(const OrganizationLookupItem& organization) {
    return {RequesterPartyKind::organization, organization.uuid, organization.name, organization.organizationCode};
}

RequesterPartyItem RequesterPartyItem::fromFacility(const FacilityLookupItem& facility) {
    RequesterPartyItem item{RequesterPartyKind::facility, facility.uuid, facility.name, facility.facilityCode};
    // Facilities alone carry an owner; the other two factories leave both fields unset, and an
    // external party has no code either.
    item.organizationId = facility.organizationId;
    item.organizationName = facility.organizationName;
    return item;
}

RequesterPartyItem RequesterPartyItem::fromExternalParty(const LabExternalPartyDTO& party) {
    return {RequesterPartyKind::external, party.uuid, party.name};
}

}  // namespace nuvra::lab
