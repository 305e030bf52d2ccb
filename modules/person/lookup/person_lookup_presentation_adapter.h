#pragma once

#include "modules/person/lookup/person_lookup_item.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <memory>

namespace nuvra {

// How a person is listed: its display name, its code and masked phone, and
// its status.
class PersonLookupPresentationAdapter final : public design::NuvraLookupPresentationAdapter<PersonLookupItem> {
public:
    static std::shared_ptr<const PersonLookupPresentationAdapter> shared();

    QString title(const PersonLookupItem& item) const override;
    // The code and the phone (its last four characters masked when longer),
    // joined by " • ".
    std::optional<QString> subtitle(const PersonLookupItem& item) const override;
    std::optional<QString> icon(const PersonLookupItem& item) const override;
    std::optional<QString> badge(const PersonLookupItem& item) const override;
};

}  // namespace nuvra
