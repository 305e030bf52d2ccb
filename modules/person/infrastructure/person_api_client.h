#pragma once

#include "modules/person/infrastructure/person_dto.h"
#include "modules/person/infrastructure/person_filter_dto.h"
#include "modules/person/infrastructure/person_write_dto.h"
#include "modules/person/infrastructure/user_account_dtos.h"
#include "platform/network/pagination.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

namespace nuvra {

// The REST client of the people registry and the user-account registry.
// It catches nothing: failures reach the caller as NuvraApiException, and
// data that is not an object as MalformedResponse.
class PersonApiClient {
public:
    explicit PersonApiClient(PlatformApiClient client = PlatformApiClient());

    QCoro::Task<PaginationResponse<PersonDTO>> getPersonsRegistry(PersonFilterDTO filter);
    QCoro::Task<PersonDTO> getPersonDetails(QString personId);
    QCoro::Task<PersonDTO> createPerson(PersonCreateDTO person);
    QCoro::Task<PersonDTO> updatePerson(QString personId, PersonUpdateDTO person);

    QCoro::Task<PaginationResponse<UserAccountDTO>> getUserAccountsRegistry(UserAccountFilterDTO filter);
    QCoro::Task<UserAccountDTO> getAccountDetails(QString accountId);

private:
    template <typename T>
    QCoro::Task<T> send(EndpointDescriptor endpoint, RequestArgs args, ItemReader<T> read);

    PlatformApiClient client_;
};

}  // namespace nuvra
