/*
 * Builds the work-group requests, sends them through the platform client and turns the JSON
 * answers into records. Public calls pick endpoint, headers and body, then pass through send,
 * which takes any answer, or sendForObject, which insists on an object; groupWrite and
 * membershipWrite hold the steps shared by writes without a body. Group writes carry tenant and
 * facility headers, member calls the tenant alone. The service keeps no state besides its client,
 * so calls do not depend on each other.
 */
#include "modules/work_groups/data/work_group_facade_service.h"

#include "platform/network/endpoints/work_group_endpoints.h"

namespace nuvra {

namespace {

// Far more than any facility holds; stops a server that never ends its pages.
constexpr int kMaxPages = 200;

const QString kTenantHeader = QStringLiteral("X-Tenant-Id");
const QString kFacilityHeader = QStringLiteral("X-Facility-Id");

// An empty string counts as not given, just like a missing value.
bool filled(const std::optional<QString>& value) { return value && !value->isEmpty(); }

HttpHeaders tenantOnly(const QString& tenantId) { return HttpHeaders{{kTenantHeader, tenantId}}; }

HttpHeaders tenantAndFacility(const QString& tenantId, const QString& facilityId) {
    return HttpHeaders{{kTenantHeader, tenantId}, {kFacilityHeader, facilityId}};
}

RequestArgs withHeaders(HttpHeaders headers, Json body = nullptr) {
    RequestArgs args;
    args.headers = std::move(headers);
    // A null body leaves data unset, so the request goes out without one.
    if (!body.is_null()) args.data = std::move(body);
    return args;
}

void readGroups(const Json& array, std::vector<WorkGroupDTO>& into) {
    // An element of the wrong shape throws from fromJson, which gives up the whole listing rather
    // than skipping the element.
    for (const Json& element : array) into.push_back(WorkGroupDTO::fromJson(element));
}

}  // namespace

QueryParameters WorkGroupFacadeService::listQuery(const QString& tenantId, const WorkGroupListOptions& options) {
    QueryParameters query;
    query.set(QStringLiteral("tenant_id"), toStdString(tenantId));
    if (filled(options.facilityId)) {
        query.set(QStringLiteral("facility_id"), toStdString(*options.facilityId));
        // The restriction needs a facility: with "f1" it adds scope_id=f1 and scope_type=FACILITY,
        // and without one facilityOnly has no effect.
        if (options.facilityOnly) {
            query.set(QStringLiteral("scope_id"), toStdString(*options.facilityId));
            query.set(QStringLiteral("scope_type"), "FACILITY");
        }
    }
    if (filled(options.status)) query.set(QStringLiteral("status"), toStdString(*options.status));
    if (filled(options.search)) query.set(QStringLiteral("search"), toStdString(*options.search));
    return query;
}

HttpHeaders WorkGroupFacadeService::listHeaders(const QString& tenantId, const std::optional<QString>& facilityId) {
    HttpHeaders headers = tenantOnly(tenantId);
    if (filled(facilityId)) headers.set(kFacilityHeader, *facilityId);
    return headers;
}

QCoro::Task<Json> WorkGroupFacadeService::send(EndpointDescriptor endpoint, RequestArgs args) {
    // Copied into the coroutine frame, so the client in use stays valid while the request is
    // pending even if the service goes away.
    PlatformApiClient client = client_;
    auto requesting = client.request<Json>(std::move(endpoint), std::move(args));
    ApiResponse<Json> response = co_await std::move(requesting);
    co_return std::move(response.data);
}

QCoro::Task<Json> WorkGroupFacadeService::sendForObject(EndpointDescriptor endpoint, RequestArgs args) {
    // The check runs as the client's mapper, inside the request, so a wrong shape reaches the
    // caller as the client's NuvraApiException and not as the WorkGroupTypeError thrown here.
    ResponseMapper<Json> object = [](const Json& data) {
        if (!data.is_object()) throw WorkGroupTypeError("The answer must be an object");
        return data;
    };
    PlatformApiClient client = client_;
    auto requesting = client.request<Json>(std::move(endpoint), std::move(args), std::move(object));
    ApiResponse<Json> response = co_await std::move(requesting);
    co_return std::move(response.data);
}

QCoro::Task<std::vector<WorkGroupDTO>> WorkGroupFacadeService::getWorkGroups(QString tenantId, WorkGroupListOptions options) {
    const QueryParameters query = listQuery(tenantId, options);
    const HttpHeaders headers = listHeaders(tenantId, options.facilityId);
    std::vector<WorkGroupDTO> groups;
    // Each page calls send on this service, so it must stay alive until the walk ends. After 200
    // pages the groups read so far are returned without an error.
    for (int page = 1; page <= kMaxPages; ++page) {
        RequestArgs args = withHeaders(headers);
        args.queryParameters = query;
        // The first request leaves page out; numbering starts with 2.
        if (page > 1) args.queryParameters.set(QStringLiteral("page"), page);
        auto sending = send(WorkGroupEndpoints::list(), std::move(args));
        const Json data = co_await std::move(sending);
        // A bare array is the complete listing, so no further page is asked for.
        if (data.is_array()) {
            readGroups(data, groups);
            co_return groups;
        }
        const Json* results = findMember(data, "results");
        // An answer that is neither an array nor has a results array ends the walk with what was
        // read before, which is an empty list on the first page.
        if (!results || !results->is_array()) co_return groups;
        readGroups(*results, groups);
        const std::optional<qint64> count = readInt(data, "count");
        // With a count of 3 and a first page of 2 groups, 2 < 3 asks for page 2; its one group
        // makes 3 and ends the walk. An empty page ends it too, since the list would not grow, and
        // without a readable count no further page is asked for.
        if (results->empty() || !count || qint64(groups.size()) >= *count) co_return groups;
    }
    co_return groups;
}

QCoro::Task<WorkGroupDTO> WorkGroupFacadeService::createWorkGroup(WorkGroupCreateDTO group) {
    // The headers take their ids from the record being created, so the caller passes no separate
    // tenant or facility.
    RequestArgs args = withHeaders(tenantAndFacility(group.tenantId, group.facilityId), group.toJson());
    auto sending = sendForObject(WorkGroupEndpoints::create(), std::move(args));
    const Json data = co_await std::move(sending);
    co_return WorkGroupDTO::fromJson(data);
}

QCoro::Task<WorkGroupDTO> WorkGroupFacadeService::groupWrite(EndpointDescriptor endpoint, QString facilityId, QString tenantId) {
    // No body is passed: the action and the group are both in the endpoint.
    auto sending = sendForObject(std::move(endpoint), withHeaders(tenantAndFacility(tenantId, facilityId)));
    const Json data = co_await std::move(sending);
    co_return WorkGroupDTO::fromJson(data);
}

QCoro::Task<WorkGroupDTO> WorkGroupFacadeService::activateWorkGroup(QString groupId, QString facilityId, QString tenantId) {
    auto writing = groupWrite(WorkGroupEndpoints::activate(groupId), std::move(facilityId), std::move(tenantId));
    co_return co_await std::move(writing);
}

QCoro::Task<WorkGroupDTO> WorkGroupFacadeService::suspendWorkGroup(QString groupId, QString facilityId, QString tenantId) {
    auto writing = groupWrite(WorkGroupEndpoints::suspend(groupId), std::move(facilityId), std::move(tenantId));
    co_return co_await std::move(writing);
}

QCoro::Task<WorkGroupDTO> WorkGroupFacadeService::archiveWorkGroup(QString groupId, QString facilityId, QString tenantId) {
    auto writing = groupWrite(WorkGroupEndpoints::archive(groupId), std::move(facilityId), std::move(tenantId));
    co_return co_await std::move(writing);
}

QCoro::Task<> WorkGroupFacadeService::deleteWorkGroup(QString groupId, QString facilityId, QString tenantId) {
    const EndpointDescriptor endpoint = WorkGroupEndpoints::remove(groupId);
    // Plain send, because a successful delete may answer without any object.
    auto sending = send(endpoint, withHeaders(tenantAndFacility(tenantId, facilityId)));
    co_await std::move(sending);
}

QCoro::Task<std::vector<WorkGroupMembershipDTO>> WorkGroupFacadeService::getMembers(QString groupId, QString tenantId) {
    const EndpointDescriptor endpoint = WorkGroupEndpoints::members(groupId);
    RequestArgs args = withHeaders(tenantOnly(tenantId));
    args.queryParameters.set(QStringLiteral("only_active"), "false");
    auto sending = send(endpoint, std::move(args));
    const Json data = co_await std::move(sending);
    std::vector<WorkGroupMembershipDTO> members;
    // A paged object is not unwrapped here as it is in getWorkGroups: {"results": [...]} gives an
    // empty list.
    if (!data.is_array()) co_return members;
    for (const Json& element : data) members.push_back(WorkGroupMembershipDTO::fromJson(element));
    co_return members;
}

QCoro::Task<WorkGroupMembershipDTO> WorkGroupFacadeService::membershipWrite(EndpointDescriptor endpoint, QString tenantId) {
    auto sending = sendForObject(std::move(endpoint), withHeaders(tenantOnly(tenantId)));
    const Json data = co_await std::move(sending);
    co_return WorkGroupMembershipDTO::fromJson(data);
}

QCoro::Task<WorkGroupMembershipDTO> WorkGroupFacadeService::addMember(QString groupId, WorkGroupMemberAddDTO member,
                                                                      QString tenantId) {
    const EndpointDescriptor endpoint = WorkGroupEndpoints::addMember(groupId);
    // Has its own path instead of membershipWrite because it sends a body.
    auto sending = sendForObject(endpoint, withHeaders(tenantOnly(tenantId), member.toJson()));
    const Json data = co_await std::move(sending);
    co_return WorkGroupMembershipDTO::fromJson(data);
}

QCoro::Task<WorkGroupMembershipDTO> WorkGroupFacadeService::endMembership(QString membershipId, QString tenantId) {
    auto writing = membershipWrite(WorkGroupEndpoints::endMembership(membershipId), std::move(tenantId));
    co_return co_await std::move(writing);
}

QCoro::Task<WorkGroupMembershipDTO> WorkGroupFacadeService::suspendMembership(QString membershipId, QString tenantId) {
    auto writing = membershipWrite(WorkGroupEndpoints::suspendMembership(membershipId), std::move(tenantId));
    co_return co_await std::move(writing);
}

QCoro::Task<WorkGroupMembershipDTO> WorkGroupFacadeService::reactivateMembership(QString membershipId, QString tenantId) {
    auto writing = membershipWrite(WorkGroupEndpoints::reactivateMembership(membershipId), std::move(tenantId));
    co_return co_await std::move(writing);
}

QCoro::Task<WorkGroupPositionAssignmentDTO> WorkGroupFacadeService::assignPosition(QString membershipId, QString tenantId) {
    const EndpointDescriptor endpoint = WorkGroupEndpoints::assignPosition(membershipId);
    // The answer is an assignment with its own id, which revokePosition later needs along with the
    // membership id.
    auto sending = sendForObject(endpoint, withHeaders(tenantOnly(tenantId), Json{{"position_code", "LEADER"}}));
    const Json data = co_await std::move(sending);
    co_return WorkGroupPositionAssignmentDTO::fromJson(data);
}

QCoro::Task<> WorkGroupFacadeService::revokePosition(QString membershipId, QString assignmentId, QString tenantId) {
    const EndpointDescriptor endpoint = WorkGroupEndpoints::revokePosition(membershipId);
    // The membership is named in the endpoint and the assignment in the body; the answer is
    // ignored, so an empty one is fine.
    auto sending = send(endpoint, withHeaders(tenantOnly(tenantId), Json{{"assignment_uuid", toStdString(assignmentId)}}));
    co_await std::move(sending);
}

}  // namespace nuvra
