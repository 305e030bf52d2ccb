#include "modules/organization/lookup/organization_lookup_provider.h"

namespace nuvra {

OrganizationLookupFilterError::OrganizationLookupFilterError(const QString& name)
    : std::invalid_argument("The organization lookup filter \"" + name.toStdString() + "\" must be a text") {}

OrganizationFilterDTO OrganizationLookupProvider::filterFor(const design::NuvraLookupQuery& query) {
    OrganizationFilterDTO filter;
    const QString text = query.text.trimmed();
    if (!text.isEmpty()) filter.search = text;
    auto textFilter = [&](const char* name) -> std::optional<QString> {
        const QVariant value = query.filters.value(QString::fromLatin1(name));
        if (!value.isValid() || value.isNull()) return std::nullopt;
        if (value.typeId() != QMetaType::QString) throw OrganizationLookupFilterError(QString::fromLatin1(name));
        return value.toString();
    };
    filter.organizationType = textFilter("organization_type");
    filter.status = textFilter("status");
    filter.city = textFilter("city");
    filter.ordering = QStringLiteral("-created_at");
    filter.page = 1;
    filter.pageSize = 20;
    return filter;
}

QCoro::Task<design::NuvraLookupPage<OrganizationLookupItem>> OrganizationLookupProvider::search(design::NuvraLookupQuery query) {
    const OrganizationFilterDTO filter = filterFor(query);
    OrganizationApiClient client = client_;
    auto listing = client.listOrganizations(filter);
    const PaginationResponse<OrganizationResultDTO> page = co_await std::move(listing);
    design::NuvraLookupPage<OrganizationLookupItem> found;
    for (const OrganizationResultDTO& result : page.items) found.items.push_back(OrganizationLookupItem::fromResult(result));
    found.total = int(page.totalCount);
    found.hasMore = page.page < page.totalPages;
    co_return found;
}

QCoro::Task<std::optional<OrganizationLookupItem>> OrganizationLookupProvider::resolveById(QString id) {
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty()) co_return std::nullopt;
    OrganizationApiClient client = client_;
    std::optional<OrganizationLookupItem> item;
    try {
        auto reading = client.getOrganization(trimmed);
        item = OrganizationLookupItem::fromResult(co_await std::move(reading));
    } catch (...) {
        // A record that cannot be read resolves to none.
    }
    co_return item;
}

}  // namespace nuvra
