#pragma once

#include "modules/facilities/contracts/ui/lookup/facility_lookup_item.h"
#include "modules/facilities/infrastructure/facility_api_client.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

namespace nuvra {

// The data source of facility search-and-pick fields. Keeps no state.
class FacilityLookupProvider final : public design::NuvraLookupProvider<FacilityLookupItem> {
public:
    explicit FacilityLookupProvider(FacilityApiClient client) : client_(std::move(client)) {}

    // Always the first 20 matches; failures reach the caller.
    QCoro::Task<design::NuvraLookupPage<FacilityLookupItem>> search(design::NuvraLookupQuery query) override;
    // None for a blank id (nothing sent) and on any failure.
    QCoro::Task<std::optional<FacilityLookupItem>> resolveById(QString id) override;

    static FacilityFilterDTO filterFor(const design::NuvraLookupQuery& query);

private:
    FacilityApiClient client_;
};

}  // namespace nuvra
