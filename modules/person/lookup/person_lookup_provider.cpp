/*
 * Connects the generic registry lookup to the people API by supplying its list call, its detail
 * call and the conversion to a lookup item.
 */
#include "modules/person/lookup/person_lookup_provider.h"

namespace nuvra {

using design::NuvraLookupQuery;

// Both callbacks hold the shared client, which therefore lives as long as they do.
PersonLookupProvider::PersonLookupProvider(std::shared_ptr<PersonApiClient> client)
    : NuvraRegistryLookupProvider(
          [client](const NuvraLookupQuery& query) { return client->getPersonsRegistry(filterFor(query)); },
          [client](QString personId) { return client->getPersonDetails(std::move(personId)); }, &PersonLookupItem::fromPerson) {}

PersonFilterDTO PersonLookupProvider::filterFor(const NuvraLookupQuery& query) {
    PersonFilterDTO filter;
    const QString text = query.text.trimmed();
    if (!text.isEmpty()) filter.search = text;
    return filter;
}

}  // namespace nuvra
