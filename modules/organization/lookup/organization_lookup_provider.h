#pragma once

#include "modules/organization/data/organization_api_client.h"
#include "modules/organization/lookup/organization_lookup_item.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <stdexcept>

namespace nuvra {

// A lookup filter of the wrong kind (filters are texts).
class OrganizationLookupFilterError : public std::invalid_argument {
public:
    explicit OrganizationLookupFilterError(const QString& name);
};

// Searches the first 20 matching organizations, newest first; resolves one
// by id (none on any failure, no request for a blank id).
class OrganizationLookupProvider final : public design::NuvraLookupProvider<OrganizationLookupItem> {
public:
    explicit OrganizationLookupProvider(OrganizationApiClient client = OrganizationApiClient()) : client_(std::move(client)) {}

    QCoro::Task<design::NuvraLookupPage<OrganizationLookupItem>> search(design::NuvraLookupQuery query) override;
    QCoro::Task<std::optional<OrganizationLookupItem>> resolveById(QString id) override;

    // The listing filter of a query; throws OrganizationLookupFilterError.
    static OrganizationFilterDTO filterFor(const design::NuvraLookupQuery& query);

private:
    OrganizationApiClient client_;
};

}  // namespace nuvra
