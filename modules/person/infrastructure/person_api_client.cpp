#include "modules/person/infrastructure/person_api_client.h"

#include "modules/person/infrastructure/json_fields.h"
#include "modules/person/infrastructure/people_endpoints.h"

namespace nuvra {

using person::requireObject;

namespace {
template <typename T>
ItemReader<T> recordReader() {
    return [](const Json& data) { return T::fromJson(requireObject(data)); };
}

template <typename T>
ItemReader<PaginationResponse<T>> pageReader() {
    return [](const Json& data) { return PaginationResponse<T>::fromJson(requireObject(data), recordReader<T>()); };
}

RequestArgs queryArgs(QueryParameters params) {
    RequestArgs args;
    args.queryParameters = std::move(params);
    return args;
}

RequestArgs bodyArgs(Json body) {
    RequestArgs args;
    args.data = std::move(body);
    return args;
}
}  // namespace

PersonApiClient::PersonApiClient(PlatformApiClient client) : client_(std::move(client)) {}

template <typename T>
QCoro::Task<T> PersonApiClient::send(EndpointDescriptor endpoint, RequestArgs args, ItemReader<T> read) {
    auto requesting = client_.request<T>(std::move(endpoint), std::move(args), std::move(read));
    auto response = co_await std::move(requesting);
    co_return std::move(response.data);
}

QCoro::Task<PaginationResponse<PersonDTO>> PersonApiClient::getPersonsRegistry(PersonFilterDTO filter) {
    auto sending = send(PeopleEndpoints::list(), queryArgs(filter.toQueryParams()), pageReader<PersonDTO>());
    co_return co_await std::move(sending);
}

QCoro::Task<PersonDTO> PersonApiClient::getPersonDetails(QString personId) {
    auto sending = send(PeopleEndpoints::details(personId), {}, recordReader<PersonDTO>());
    co_return co_await std::move(sending);
}

QCoro::Task<PersonDTO> PersonApiClient::createPerson(PersonCreateDTO person) {
    auto sending = send(PeopleEndpoints::create(), bodyArgs(person.toJson()), recordReader<PersonDTO>());
    co_return co_await std::move(sending);
}

QCoro::Task<PersonDTO> PersonApiClient::updatePerson(QString personId, PersonUpdateDTO person) {
    auto sending = send(PeopleEndpoints::update(personId), bodyArgs(person.toJson()), recordReader<PersonDTO>());
    co_return co_await std::move(sending);
}

QCoro::Task<PaginationResponse<UserAccountDTO>> PersonApiClient::getUserAccountsRegistry(UserAccountFilterDTO filter) {
    auto sending = send(IdentityUserEndpoints::list(), queryArgs(filter.toQueryParams()), pageReader<UserAccountDTO>());
    co_return co_await std::move(sending);
}

QCoro::Task<UserAccountDTO> PersonApiClient::getAccountDetails(QString accountId) {
    auto sending = send(IdentityUserEndpoints::details(accountId), {}, recordReader<UserAccountDTO>());
    co_return co_await std::move(sending);
}

}  // namespace nuvra
