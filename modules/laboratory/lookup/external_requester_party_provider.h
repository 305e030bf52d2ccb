#pragma once

#include "modules/laboratory/lookup/requester_party_item.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <functional>
#include <vector>

namespace nuvra::lab {

// Parties known only to the laboratory, found through a search callback
// (the request form passes the repository's external-party search).
class ExternalRequesterPartyProvider final : public design::NuvraLookupProvider<RequesterPartyItem> {
public:
    using Search = std::function<QCoro::Task<std::vector<LabExternalPartyDTO>>(QString text)>;

    explicit ExternalRequesterPartyProvider(Search search) : search_(std::move(search)) {}

    // The callback's failure reaches the field.
    QCoro::Task<design::NuvraLookupPage<RequesterPartyItem>> search(design::NuvraLookupQuery query) override;
    // An external party is never looked up by id.
    QCoro::Task<std::optional<RequesterPartyItem>> resolveById(QString) override { co_return std::nullopt; }

private:
    Search search_;
};

}  // namespace nuvra::lab
