/*
 * Reads facilities, their types, categories and statistics from the facility API. Each fetch sends
 * one request through facilityAnswerData, which strips the response down to its data, and then
 * maps that data with the DTOs or the mapper. The methods differ in what they accept: null can
 * mean an empty result, while a wrong shape is mostly an error. Request failures are not caught
 * and reach the caller.
 */
#include "modules/facilities/infrastructure/api_facility_read_repository.h"

#include "modules/facilities/models/facility_json.h"
#include "platform/network/endpoints/facility_endpoints.h"

namespace nuvra {

namespace {

// Null counts as an empty list, and any other value that is not an array throws. An exception from
// readItem ends the whole read. T has to be named at the call, since it cannot be deduced from a
// lambda passed as std::function.
template <typename T>
std::vector<T> readList(const Json& data, const std::function<T(const Json&)>& readItem) {
    std::vector<T> out;
    if (data.is_null()) return out;
    if (!data.is_array()) throw FacilityRecordError(QStringLiteral("The answer is not a list."));
    for (const Json& item : data) out.push_back(readItem(item));
    return out;
}

// The data of the answer to one read.
QCoro::Task<Json> facilityAnswerData(PlatformApiClient api, EndpointDescriptor endpoint) {
    auto requesting = api.request<Json>(std::move(endpoint));
    ApiResponse<Json> response = co_await std::move(requesting);
    co_return std::move(response.data);
}

FacilityEndpoints::ListQuery listQuery(const FacilityFilter& filter) {
    FacilityEndpoints::ListQuery query;
    query.ordering = filter.ordering;
    query.organizationId = filter.organizationId;
    query.page = filter.page;
    query.pageSize = filter.pageSize;
    query.search = filter.search;
    query.status = filter.status;
    return query;
}

}  // namespace

ApiFacilityReadRepository::ApiFacilityReadRepository(PlatformApiClient client)
    : BaseReadRepository<FacilityDTO>(std::make_shared<const FacilityMapper>(), std::move(client)) {}

EndpointDescriptor ApiFacilityReadRepository::listEndpoint() const { return FacilityEndpoints::list({}); }

PaginationResponse<FacilityDTO> ApiFacilityReadRepository::readPage(const Json& data, const FacilityFilter& filter) {
    const auto readItem = [](const Json& item) { return FacilityDTO::fromJson(item); };
    // An object is taken as a page with its own counts, and the filter plays no part in reading
    // it.
    if (data.is_object()) return PaginationResponse<FacilityDTO>::fromJson(data, readItem);
    PaginationResponse<FacilityDTO> page;
    if (data.is_array()) {
        // A bare list is not cut to the page size: 35 items with a page size of 20 all come back,
        // with totalCount 35 and totalPages 1. Page and page size are only echoed from the filter.
        for (const Json& item : data) page.items.push_back(readItem(item));
        page.totalCount = qint64(page.items.size());
        page.page = filter.page;
        page.pageSize = filter.pageSize;
    } else {
        // Neither object nor list, null included: the page has no items and a fixed size of 10,
        // whatever the filter asked for.
        page.pageSize = 10;
    }
    page.totalPages = 1;
    return page;
}

QCoro::Task<PaginationResponse<FacilityDTO>> ApiFacilityReadRepository::fetchFacilities(FacilityFilter filter) const {
    // The filter is a by-value parameter, so it lives in the coroutine and can still be used by
    // readPage after the wait.
    auto reading = facilityAnswerData(client(), FacilityEndpoints::list(listQuery(filter)));
    const Json data = co_await std::move(reading);
    co_return readPage(data, filter);
}

QCoro::Task<std::optional<FacilityDTO>> ApiFacilityReadRepository::getFacilityById(QString id) const {
    auto reading = facilityAnswerData(client(), FacilityEndpoints::detail(id));
    const Json data = co_await std::move(reading);
    // Only null data means that there is no such facility. A request that throws is not turned
    // into none.
    if (data.is_null()) co_return std::nullopt;
    if (!data.is_object()) throw FacilityRecordError(QStringLiteral("The facility is not a JSON object."));
    co_return FacilityDTO::fromJson(data);
}

QCoro::Task<std::vector<FacilityTypeDTO>> ApiFacilityReadRepository::fetchFacilityTypes() const {
    auto reading = facilityAnswerData(client(), FacilityEndpoints::facilityTypes());
    const Json data = co_await std::move(reading);
    const FacilityMapper mapper;
    // The lambda refers to the local mapper, which is fine because readList calls it only before
    // it returns.
    co_return readList<FacilityTypeDTO>(data, [&](const Json& item) { return mapper.typeFromJson(item); });
}

QCoro::Task<std::vector<FacilityCategoryDTO>> ApiFacilityReadRepository::fetchCategories() const {
    auto reading = facilityAnswerData(client(), FacilityEndpoints::categories());
    const Json data = co_await std::move(reading);
    const FacilityMapper mapper;
    co_return readList<FacilityCategoryDTO>(data, [&](const Json& item) { return mapper.categoryFromJson(item); });
}

QCoro::Task<FacilityStatsDTO> ApiFacilityReadRepository::fetchFacilityStats() const {
    auto reading = facilityAnswerData(client(), FacilityEndpoints::stats());
    const Json data = co_await std::move(reading);
    // The data goes to the mapper unchecked, so statsFromJson alone decides what null or another
    // shape gives.
    co_return FacilityMapper().statsFromJson(data);
}

}  // namespace nuvra
