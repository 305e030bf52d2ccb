#include "modules/laboratory/lookup/registered_requester_party_provider.h"

#include <algorithm>
#include <exception>

namespace nuvra::lab {

namespace {

// A search's page as requester items, or the failure it ended with.
struct PartySearchOutcome {
    design::NuvraLookupPage<RequesterPartyItem> page;
    std::exception_ptr failure;
};

template <typename Item, typename Map>
QCoro::Task<PartySearchOutcome> searchInto(QCoro::Task<design::NuvraLookupPage<Item>> search, Map map) {
    PartySearchOutcome outcome;
    try {
        const design::NuvraLookupPage<Item> found = co_await std::move(search);
        for (const Item& item : found.items) outcome.page.items.push_back(map(item));
        outcome.page.total = found.total;
        outcome.page.hasMore = found.hasMore;
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    co_return outcome;
}

}  // namespace

RegisteredRequesterPartyProvider::RegisteredRequesterPartyProvider()
    : RegisteredRequesterPartyProvider(OrganizationLookupProvider(OrganizationApiClient(PlatformApiClient())),
                                       FacilityLookupProvider(FacilityApiClient(PlatformApiClient()))) {}

RegisteredRequesterPartyProvider::RegisteredRequesterPartyProvider(OrganizationLookupProvider organizations,
                                                                   FacilityLookupProvider facilities)
    : organizations_(std::move(organizations)), facilities_(std::move(facilities)) {}

QCoro::Task<design::NuvraLookupPage<RequesterPartyItem>> RegisteredRequesterPartyProvider::search(
    design::NuvraLookupQuery query) {
    // Tasks start when made: both requests are on their way before either
    // is awaited.
    auto organizationTask = organizations_.search(query);
    auto facilityTask = facilities_.search(query);
    auto organizationSearch =
        searchInto<OrganizationLookupItem>(std::move(organizationTask), &RequesterPartyItem::fromOrganization);
    auto facilitySearch = searchInto<FacilityLookupItem>(std::move(facilityTask), &RequesterPartyItem::fromFacility);
    PartySearchOutcome organizations = co_await std::move(organizationSearch);
    PartySearchOutcome facilities = co_await std::move(facilitySearch);
    if (organizations.failure && facilities.failure) std::rethrow_exception(organizations.failure);

    design::NuvraLookupPage<RequesterPartyItem> merged;
    merged.items = std::move(organizations.page.items);
    std::move(facilities.page.items.begin(), facilities.page.items.end(), std::back_inserter(merged.items));
    std::stable_sort(merged.items.begin(), merged.items.end(), [](const RequesterPartyItem& a, const RequesterPartyItem& b) {
        return a.name.toLower() < b.name.toLower();
    });
    merged.total = organizations.page.total.value_or(0) + facilities.page.total.value_or(0);
    merged.hasMore = organizations.page.hasMore || facilities.page.hasMore;
    co_return merged;
}

QCoro::Task<std::optional<RequesterPartyItem>> RegisteredRequesterPartyProvider::resolveById(QString id) {
    auto organizationLookup = organizations_.resolveById(id);
    const std::optional<OrganizationLookupItem> organization = co_await std::move(organizationLookup);
    if (organization) co_return RequesterPartyItem::fromOrganization(*organization);
    auto facilityLookup = facilities_.resolveById(id);
    const std::optional<FacilityLookupItem> facility = co_await std::move(facilityLookup);
    if (facility) co_return RequesterPartyItem::fromFacility(*facility);
    co_return std::nullopt;
}

}  // namespace nuvra::lab
