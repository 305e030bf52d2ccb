#pragma once

#include "modules/person/infrastructure/person_api_client.h"
#include "modules/person/lookup/person_lookup_item.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <memory>

namespace nuvra {

// Searches the people registry: always its first page of 20, newest first;
// the query's page, scope and filters are not used.
class PersonLookupProvider final : public design::NuvraLookupProvider<PersonLookupItem> {
public:
    explicit PersonLookupProvider(std::shared_ptr<PersonApiClient> client = std::make_shared<PersonApiClient>());

    static PersonFilterDTO filterFor(const design::NuvraLookupQuery& query);

    // Failures reach the autocomplete, which shows them.
    QCoro::Task<design::NuvraLookupPage<PersonLookupItem>> search(design::NuvraLookupQuery query) override;
    // None for a blank id (without a request) and on any failure.
    QCoro::Task<std::optional<PersonLookupItem>> resolveById(QString id) override;

private:
    std::shared_ptr<PersonApiClient> client_;
};

}  // namespace nuvra
