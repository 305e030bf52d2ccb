#pragma once

#include "modules/work_groups/data/work_group_records.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra {

// The named options of a group listing.
struct WorkGroupListOptions {
    std::optional<QString> facilityId;
    bool facilityOnly = false;
    std::optional<QString> status;
    std::optional<QString> search;  // sent as given; the caller trims
};

// The one client of the work-group API. Every failure of the client arrives
// as NuvraApiException; a record of the wrong shape as WorkGroupTypeError.
class WorkGroupFacadeService {
public:
    explicit WorkGroupFacadeService(PlatformApiClient client = PlatformApiClient()) : client_(std::move(client)) {}

    // A paged answer is followed page by page until its count is reached.
    QCoro::Task<std::vector<WorkGroupDTO>> getWorkGroups(QString tenantId, WorkGroupListOptions options = {});
    QCoro::Task<WorkGroupDTO> createWorkGroup(WorkGroupCreateDTO group);
    QCoro::Task<WorkGroupDTO> activateWorkGroup(QString groupId, QString facilityId, QString tenantId);
    QCoro::Task<WorkGroupDTO> suspendWorkGroup(QString groupId, QString facilityId, QString tenantId);
    QCoro::Task<WorkGroupDTO> archiveWorkGroup(QString groupId, QString facilityId, QString tenantId);
    QCoro::Task<> deleteWorkGroup(QString groupId, QString facilityId, QString tenantId);

    // Every membership, ended ones included.
    QCoro::Task<std::vector<WorkGroupMembershipDTO>> getMembers(QString groupId, QString tenantId);
    QCoro::Task<WorkGroupMembershipDTO> addMember(QString groupId, WorkGroupMemberAddDTO member, QString tenantId);
    QCoro::Task<WorkGroupMembershipDTO> endMembership(QString membershipId, QString tenantId);
    QCoro::Task<WorkGroupMembershipDTO> suspendMembership(QString membershipId, QString tenantId);
    QCoro::Task<WorkGroupMembershipDTO> reactivateMembership(QString membershipId, QString tenantId);
    // Always the position "LEADER".
    QCoro::Task<WorkGroupPositionAssignmentDTO> assignPosition(QString membershipId, QString tenantId);
    QCoro::Task<> revokePosition(QString membershipId, QString assignmentId, QString tenantId);

    // The listing's query, keys in their sending order.
    static QueryParameters listQuery(const QString& tenantId, const WorkGroupListOptions& options);
    // "X-Tenant-Id" always, "X-Facility-Id" only for a non-empty facility.
    static HttpHeaders listHeaders(const QString& tenantId, const std::optional<QString>& facilityId);

private:
    // The answer's data as it came.
    QCoro::Task<Json> send(EndpointDescriptor endpoint, RequestArgs args);
    // The answer's data, which must be an object.
    QCoro::Task<Json> sendForObject(EndpointDescriptor endpoint, RequestArgs args);
    QCoro::Task<WorkGroupDTO> groupWrite(EndpointDescriptor endpoint, QString facilityId, QString tenantId);
    QCoro::Task<WorkGroupMembershipDTO> membershipWrite(EndpointDescriptor endpoint, QString tenantId);

    PlatformApiClient client_;
};

}  // namespace nuvra
