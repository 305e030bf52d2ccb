#pragma once

#include "modules/laboratory/lookup/requester_party_item.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

namespace nuvra::lab {

// Name, kind and code of a requester; the owning organization of a facility.
class RequesterPartyPresentationAdapter final : public design::NuvraLookupPresentationAdapter<RequesterPartyItem> {
public:
    QString title(const RequesterPartyItem& item) const override { return item.name; }
    std::optional<QString> subtitle(const RequesterPartyItem& item) const override;
    std::optional<QString> icon(const RequesterPartyItem& item) const override;
};

}  // namespace nuvra::lab
