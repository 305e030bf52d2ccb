/*
 * Connects the generic registry lookup to the organizations API by handing it three functions: one
 * that lists, one that fetches by id and one that maps a record to an item. Each search passes
 * through filterFor first, so a bad filter fails before a request is sent.
 */
#include "modules/organization/lookup/organization_lookup_provider.h"

namespace nuvra {

OrganizationLookupFilterError::OrganizationLookupFilterError(const QString& name)
    : std::invalid_argument("The organization lookup filter \"" + name.toStdString() + "\" must be a text") {}

OrganizationLookupProvider::OrganizationLookupProvider(OrganizationApiClient client)
    : NuvraRegistryLookupProvider(
          [client](const design::NuvraLookupQuery& query) mutable { return client.listOrganizations(filterFor(query)); },
          [client](QString organizationId) mutable { return client.getOrganization(std::move(organizationId)); },
          &OrganizationLookupItem::fromResult) {}

OrganizationFilterDTO OrganizationLookupProvider::filterFor(const design::NuvraLookupQuery& query) {
    OrganizationFilterDTO filter;
    const QString text = query.text.trimmed();
    if (!text.isEmpty()) filter.search = text;
    auto textFilter = [&](const char* name) -> std::optional<QString> {
        // A name absent from the map yields an invalid variant, meaning no filter. Other kinds are
        // refused, not converted: the number 3 throws and does not become "3".
        const QVariant value = query.filters.value(QString::fromLatin1(name));
        if (!value.isValid() || value.isNull()) return std::nullopt;
        if (value.typeId() != QMetaType::QString) throw OrganizationLookupFilterError(QString::fromLatin1(name));
        return value.toString();
    };
    filter.organizationType = textFilter("organization_type");
    filter.status = textFilter("status");
    filter.city = textFilter("city");
    filter.ordering = QStringLiteral("-created_at");
    // The query's own page and size are ignored: asking for page 4 of 50 still fetches page 1 of
    // 20.
    filter.page = 1;
    filter.pageSize = 20;
    return filter;
}

}  // namespace nuvra
