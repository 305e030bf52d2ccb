#include "modules/person/lookup/person_lookup_provider.h"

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
    NuvraLookupPage<PersonLookupItem> page;
    for (const auto& person : answer.items) page.items.push_back(PersonLookupItem::fromPerson(person));
    page.total = int(answer.totalCount);
    page.hasMore = answer.page < answer.totalPages;
    co_return page;
}

QCoro::Task<std::optional<PersonLookupItem>> PersonLookupProvider::resolveById(QString id) {
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty()) co_return std::nullopt;
    auto client = client_;
    try {
        auto requesting = client->getPersonDetails(trimmed);
        const PersonDTO person = co_await std::move(requesting);
        co_return PersonLookupItem::fromPerson(person);
    } catch (...) {
        co_return std::nullopt;
    }
}

}  // namespace nuvra
