#include "modules/organization/lookup/organization_lookup_provider.h"

#include "platform/design_system/components/inputs/nuvra_registry_lookup.h"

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
    co_return design::registryLookupPage<OrganizationLookupItem>(page, &OrganizationLookupItem::fromResult);
}

QCoro::Task<std::optional<OrganizationLookupItem>> OrganizationLookupProvider::resolveById(QString id) {
    auto resolving = design::resolveRegistryLookupItem<OrganizationLookupItem, OrganizationResultDTO>(
        std::move(id),
        [client = client_](QString organizationId) mutable { return client.getOrganization(std::move(organizationId)); },
        &OrganizationLookupItem::fromResult);
    co_return co_await std::move(resolving);
}

}  // namespace nuvra
