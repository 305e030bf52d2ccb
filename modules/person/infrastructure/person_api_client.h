#pragma once

#include "modules/person/infrastructure/user_account_dtos.h"
#include "platform/network/pagination.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

namespace nuvra {

// The person registry's calls to the back end (user accounts so far).
class PersonApiClient {
public:
    static constexpr char kUserRegistryPath[] = "/api/v1/identity/users/registry/";

    explicit PersonApiClient(PlatformApiClient client = PlatformApiClient());

    QCoro::Task<PaginationResponse<UserAccountDTO>> getUserAccountsRegistry(UserAccountFilterDTO filter);
    QCoro::Task<UserAccountDTO> getAccountDetails(QString accountId);

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
