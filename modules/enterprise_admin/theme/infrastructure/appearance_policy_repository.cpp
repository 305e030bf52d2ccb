/*
 * Turns the four public policy calls into API requests and hands back the response data as plain
 * JSON. The public methods choose the endpoint and the scope, then delegate to fetch() or patch(),
 * where the client is called. Nothing is cached or retried, so the caller must keep the revision
 * for its next write.
 */
#include "modules/enterprise_admin/theme/infrastructure/appearance_policy_repository.h"

#include "modules/enterprise_admin/theme/infrastructure/appearance_policy_endpoints.h"

namespace nuvra {

Json AppearancePolicyRepository::writeBody(qint64 expectedRevision, const Json& partialPolicy) {
    Json body = Json::object();
    body["policy"] = partialPolicy;
    body["expected_revision"] = expectedRevision;
    return body;
}

QCoro::Task<Json> AppearancePolicyRepository::fetch(EndpointDescriptor endpoint) {
    auto requesting = client_.request<Json>(endpoint);
    ApiResponse<Json> response = co_await std::move(requesting);
    co_return std::move(response.data);
}

// Arguments are taken by value because the coroutine can outlive the caller's expression;
// references could dangle after the first suspension.
QCoro::Task<Json> AppearancePolicyRepository::patch(EndpointDescriptor endpoint, qint64 expectedRevision, Json partialPolicy,
                                                    AppearancePolicyScope scope) {
    RequestArgs args;
    args.data = writeBody(expectedRevision, partialPolicy);
    // Declared outside the try block so that the response is still reachable after it.
    std::optional<ApiResponse<Json>> response;
    try {
        auto requesting = client_.request<Json>(endpoint, std::move(args));
        response = co_await std::move(requesting);
    } catch (const NuvraApiException& failure) {
        // The bare throw passes the original exception on unchanged, so other statuses keep their
        // full error.
        if (failure.error().statusCode != 409) throw;
        // A 409 without details becomes an empty object, which still yields a conflict, with the
        // default message and revision -1.
        throw AppearancePolicyConflictException::fromBody(failure.error().details.value_or(Json::object()), scope);
    }
    co_return std::move(response->data);
}

// Coroutines throughout, so a refused id fails the task rather than the call.
QCoro::Task<Json> AppearancePolicyRepository::fetchOrgPolicy(QString organizationId) {
    auto fetching = fetch(AppearancePolicyEndpoints::getOrgPolicy(organizationId));
    co_return co_await std::move(fetching);
}

QCoro::Task<Json> AppearancePolicyRepository::fetchFacilityPolicy(QString facilityId) {
    auto fetching = fetch(AppearancePolicyEndpoints::getFacilityPolicy(facilityId));
    co_return co_await std::move(fetching);
}

QCoro::Task<Json> AppearancePolicyRepository::patchOrgPolicy(qint64 expectedRevision, QString organizationId,
                                                             Json partialPolicy) {
    // The scope does not affect the request; it selects the default conflict message.
    auto patching = patch(AppearancePolicyEndpoints::patchOrgPolicy(organizationId), expectedRevision, std::move(partialPolicy),
                          AppearancePolicyScope::organization);
    co_return co_await std::move(patching);
}

QCoro::Task<Json> AppearancePolicyRepository::patchFacilityPolicy(qint64 expectedRevision, QString facilityId,
                                                                  Json partialPolicy) {
    auto patching = patch(AppearancePolicyEndpoints::patchFacilityPolicy(facilityId), expectedRevision, std::move(partialPolicy),
                          AppearancePolicyScope::facility);
    co_return co_await std::move(patching);
}

}  // namespace nuvra
