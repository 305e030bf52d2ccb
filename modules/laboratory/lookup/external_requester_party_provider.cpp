#include "modules/laboratory/lookup/external_requester_party_provider.h"

namespace nuvra::lab {

QCoro::Task<design::NuvraLookupPage<RequesterPartyItem>> ExternalRequesterPartyProvider::search(design::NuvraLookupQuery query) {
    auto searching = search_(query.text.trimmed());
    const std::vector<LabExternalPartyDTO> parties = co_await std::move(searching);
    design::NuvraLookupPage<RequesterPartyItem> page;
    for (const LabExternalPartyDTO& party : parties) page.items.push_back(RequesterPartyItem::fromExternalParty(party));
    page.total = int(page.items.size());
    co_return page;
}

}  // namespace nuvra::lab
