#pragma once

#include "modules/facilities/contracts/ui/lookup/facility_lookup_provider.h"
#include "modules/laboratory/lookup/requester_party_item.h"
#include "modules/organization/lookup/organization_lookup_provider.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"
#include "platform/network/platform_api_client.h"

namespace nuvra::lab {

// Organizations and facilities of the platform registries, searched side
// by side and merged by name. Fails only when both searches fail.
class RegisteredRequesterPartyProvider final : public design::NuvraLookupProvider<RequesterPartyItem> {
public:
    // Each lookup over its own client.
    RegisteredRequesterPartyProvider();
    RegisteredRequesterPartyProvider(OrganizationLookupProvider organizations, FacilityLookupProvider facilities);

    QCoro::Task<design::NuvraLookupPage<RequesterPartyItem>> search(design::NuvraLookupQuery query) override;
    // An organization with that id, else a facility; none for neither.
    QCoro::Task<std::optional<RequesterPartyItem>> resolveById(QString id) override;

private:
    OrganizationLookupProvider organizations_;
    FacilityLookupProvider facilities_;
};

}  // namespace nuvra::lab
