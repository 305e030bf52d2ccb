#pragma once

#include "modules/person/infrastructure/person_api_client.h"
#include "modules/person/lookup/person_lookup_item.h"
#include "platform/design_system/components/inputs/nuvra_registry_lookup.h"

#include <memory>

namespace nuvra {

// Searches the people registry: always its first page of 20, newest first;
// the query's page, scope and filters are not used. Search failures reach
// the autocomplete, which shows them; an id resolves to none when blank
// (without a request) and on any failure.
class PersonLookupProvider final : public design::NuvraRegistryLookupProvider<PersonLookupItem, PersonDTO> {
public:
    explicit PersonLookupProvider(std::shared_ptr<PersonApiClient> client = std::make_shared<PersonApiClient>());

    static PersonFilterDTO filterFor(const design::NuvraLookupQuery& query);
};

}  // namespace nuvra
