/*
 * Searches for one request in up to three repository calls, made one after another and each later
 * one only while nothing is found. An exception does not end the search: "not found" is dropped,
 * anything else sets a flag, and the next step still runs. A result can therefore hold both a
 * request and the flag. The repository is held by reference and must outlive the task.
 */
#include "modules/laboratory/presentation/request_detail/lab_request_search.h"

#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include <algorithm>

namespace nuvra::lab {

namespace {

// Returns a copy, so the match outlives the caller's local list.
std::optional<LaboratoryRequestDTO> firstMatch(const std::vector<LaboratoryRequestDTO>& requests, const QString& key) {
    const auto found = std::find_if(requests.begin(), requests.end(),
                                    [&](const LaboratoryRequestDTO& request) { return labRequestMatchesKey(request, key); });
    if (found == requests.end()) return std::nullopt;
    return *found;
}

}  // namespace

bool labRequestMatchesKey(const LaboratoryRequestDTO& request, const QString& key) {
    // The id has to match in exact case; only the number is also compared in lower case.
    return request.id == key || request.requestNumber == key || request.requestNumber.toLower() == key.toLower();
}

QCoro::Task<LabRequestSearchResult> findLabRequest(ILabRequestRepository& repository, QString key, LabRequestSearchIds ids) {
    key = key.trimmed();
    LabRequestSearchResult result;
    if (LabSampleDTO::isUuid(key)) {
        try {
            auto reading = repository.fetchLaboratoryRequestDetail(ids.facilityId, key, ids.tenantId);
            result.request = co_await std::move(reading);
        } catch (const LabNotFoundException&) {
        } catch (...) {
            result.anyCallFailed = true;
        }
    }
    if (!result.request) {
        try {
            auto listing = repository.fetchLaboratoryRequests(ids.facilityId, key, ids.tenantId);
            const std::vector<LaboratoryRequestDTO> answer = co_await std::move(listing);
            // The answer is filtered again here, so a listed record that merely resembles the key
            // is not taken.
            result.request = firstMatch(answer, key);
        } catch (const LabNotFoundException&) {
        } catch (...) {
            result.anyCallFailed = true;
        }
    }
    // The user id only decides whether this step runs; the call itself gets just the tenant.
    if (!result.request && !ids.userId.isEmpty()) {
        try {
            auto listing = repository.fetchMyRequests(ids.tenantId);
            const std::vector<LaboratoryRequestDTO> answer = co_await std::move(listing);
            result.request = firstMatch(answer, key);
        } catch (const LabNotFoundException&) {
        } catch (...) {
            result.anyCallFailed = true;
        }
    }
    co_return result;
}

}  // namespace nuvra::lab
