#pragma once

#include "modules/organization/data/organization_api_client.h"
#include "modules/organization/lookup/organization_lookup_item.h"
#include "platform/design_system/components/inputs/nuvra_registry_lookup.h"

#include <stdexcept>

namespace nuvra {

// A lookup filter of the wrong kind (filters are texts).
class OrganizationLookupFilterError : public std::invalid_argument {
public:
    explicit OrganizationLookupFilterError(const QString& name);
};

// Searches the first 20 matching organizations, newest first; resolves one
// by id (none on any failure, no request for a blank id).
class OrganizationLookupProvider final
    : public design::NuvraRegistryLookupProvider<OrganizationLookupItem, OrganizationResultDTO> {
public:
    explicit OrganizationLookupProvider(OrganizationApiClient client = OrganizationApiClient());

    // The listing filter of a query; throws OrganizationLookupFilterError.
    static OrganizationFilterDTO filterFor(const design::NuvraLookupQuery& query);
};

}  // namespace nuvra
