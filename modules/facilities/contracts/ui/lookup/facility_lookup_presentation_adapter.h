#pragma once

#include "modules/facilities/contracts/ui/lookup/facility_lookup_item.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <memory>

namespace nuvra {

// How a facility is listed: its name, its code and organization, its category.
// Stateless; one shared instance serves every field.
class FacilityLookupPresentationAdapter final : public design::NuvraLookupPresentationAdapter<FacilityLookupItem> {
public:
    static std::shared_ptr<const FacilityLookupPresentationAdapter> shared();

    QString title(const FacilityLookupItem& item) const override;
    std::optional<QString> subtitle(const FacilityLookupItem& item) const override;
    std::optional<QString> icon(const FacilityLookupItem& item) const override;
    std::optional<QString> badge(const FacilityLookupItem& item) const override;
};

}  // namespace nuvra
