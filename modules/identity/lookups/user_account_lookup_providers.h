#pragma once

#include "modules/identity/lookups/user_account_lookup_item.h"
#include "modules/person/infrastructure/person_api_client.h"
#include "platform/design_system/components/inputs/nuvra_registry_lookup.h"

#include <functional>
#include <memory>

namespace nuvra {

using UserAccountLookupProviderBase = design::NuvraLookupProvider<UserAccountLookupItem>;

// All accounts of the identity registry.
class UserAccountLookupProvider final : public design::NuvraRegistryLookupProvider<UserAccountLookupItem, UserAccountDTO> {
public:
    explicit UserAccountLookupProvider(std::shared_ptr<PersonApiClient> client = std::make_shared<PersonApiClient>());

    // The filter sent for a query (page 1 of 20, newest first).
    static UserAccountFilterDTO filterFor(const design::NuvraLookupQuery& query);
    static UserAccountLookupItem itemOf(const UserAccountDTO& account);
};

// The accounts assignable in one facility, falling back to the registry
// when the assignees call fails.
class AssignableUserAccountLookupProvider final : public UserAccountLookupProviderBase {
public:
    static constexpr char kAssigneesPath[] = "/api/v1/assignments/assignees/users/";
    using Fetcher = std::function<QCoro::Task<Json>(QueryParameters)>;

    AssignableUserAccountLookupProvider(QString facilityId, Fetcher fetcher = {},
                                        std::shared_ptr<UserAccountLookupProviderBase> fallback = {});

    // GET of the assignees with these parameters, through a new client.
    static QCoro::Task<Json> fetchAssignees(QueryParameters params);
    // The items of an answer: its "items" when an object, else the list.
    static std::vector<UserAccountLookupItem> itemsOf(const Json& data);

    QCoro::Task<design::NuvraLookupPage<UserAccountLookupItem>> search(design::NuvraLookupQuery query) override;
    QCoro::Task<std::optional<UserAccountLookupItem>> resolveById(QString id) override;

private:
    QString effectiveFacilityId() const;
    QCoro::Task<std::vector<UserAccountLookupItem>> fetch(QueryParameters params);

    QString facilityId_;
    Fetcher fetcher_;
    std::shared_ptr<UserAccountLookupProviderBase> fallback_;
};

// The facility of the current platform context's execution, or empty.
QString currentExecutionFacilityId();

}  // namespace nuvra
