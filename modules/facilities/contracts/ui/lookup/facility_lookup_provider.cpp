/*
 * Serves facility pick fields from the facilities client: a query becomes a filter, and the
 * answers become lookup items. A failed search reaches the awaiting caller, while a failed lookup
 * by id reads as not found.
 */
#include "modules/facilities/contracts/ui/lookup/facility_lookup_provider.h"

namespace nuvra {

namespace {

// Missing, null and empty values all give no filter, so an empty text is never sent as a
// condition.
std::optional<QString> filterText(const QVariantMap& filters, const QString& key) {
    const auto found = filters.constFind(key);
    if (found == filters.constEnd() || !found->isValid() || found->isNull()) return std::nullopt;
    const QString text = found->toString();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

}  // namespace

FacilityFilterDTO FacilityLookupProvider::filterFor(const design::NuvraLookupQuery& query) {
    FacilityFilterDTO filter;
    const QVariantMap& filters = query.filters;
    filter.organizationId = filterText(filters, QStringLiteral("organization_id"));
    filter.parentFacilityId = filterText(filters, QStringLiteral("parent_facility_id"));
    // An explicit parent wins; the facility in scope is used only when none was given.
    if (!filter.parentFacilityId && query.scope == design::NuvraLookupScope::facility) {
        filter.parentFacilityId = filterText(filters, QStringLiteral("facility_id"));
    }
    filter.category = filterText(filters, QStringLiteral("category"));
    filter.status = filterText(filters, QStringLiteral("status"));
    const QString text = query.text.trimmed();
    // A search of blanks alone leaves the filter unset.
    if (!text.isEmpty()) filter.search = text;
    return filter;
}

QCoro::Task<design::NuvraLookupPage<FacilityLookupItem>> FacilityLookupProvider::search(design::NuvraLookupQuery query) {
    auto listing = client_.listFacilities(filterFor(query));
    PaginationResponse<FacilityResultDTO> page = co_await std::move(listing);
    design::NuvraLookupPage<FacilityLookupItem> out;
    for (const FacilityResultDTO& facility : page.items) out.items.push_back(FacilityLookupItem::from(facility));
    out.total = int(page.totalCount);
    // Page 1 of 3 has more, page 3 of 3 does not.
    out.hasMore = page.page < page.totalPages;
    co_return out;
}

QCoro::Task<std::optional<FacilityLookupItem>> FacilityLookupProvider::resolveById(QString id) {
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty()) co_return std::nullopt;
    try {
        auto reading = client_.getFacility(trimmed);
        const FacilityResultDTO facility = co_await std::move(reading);
        co_return FacilityLookupItem::from(facility);
    } catch (...) {
        // Any failure ends here, so callers cannot tell an unknown id from a failed call.
        co_return std::nullopt;
    }
}

}  // namespace nuvra
