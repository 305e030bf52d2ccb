#include "modules/person/lookup/person_lookup_provider.h"

#include "platform/design_system/components/inputs/nuvra_registry_lookup.h"

namespace nuvra {

using design::NuvraLookupPage;
using design::NuvraLookupQuery;

PersonLookupProvider::PersonLookupProvider(std::shared_ptr<PersonApiClient> client) : client_(std::move(client)) {}

PersonFilterDTO PersonLookupProvider::filterFor(const NuvraLookupQuery& query) {
    PersonFilterDTO filter;
    const QString text = query.text.trimmed();
    if (!text.isEmpty()) filter.search = text;
    return filter;
}

QCoro::Task<NuvraLookupPage<PersonLookupItem>> PersonLookupProvider::search(NuvraLookupQuery query) {
    auto client = client_;
    auto requesting = client->getPersonsRegistry(filterFor(query));
    const PaginationResponse<PersonDTO> answer = co_await std::move(requesting);
    co_return design::registryLookupPage<PersonLookupItem>(answer, &PersonLookupItem::fromPerson);
}

QCoro::Task<std::optional<PersonLookupItem>> PersonLookupProvider::resolveById(QString id) {
    auto client = client_;
    auto resolving = design::resolveRegistryLookupItem<PersonLookupItem, PersonDTO>(
        std::move(id), [client](QString personId) { return client->getPersonDetails(std::move(personId)); },
        &PersonLookupItem::fromPerson);
    co_return co_await std::move(resolving);
}

}  // namespace nuvra
