#pragma once

#include "modules/work_groups/data/work_group_status.h"
#include "platform/common/json.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace nuvra {

// A wire value of the wrong kind where the record needs a number or an
// object; it fails the whole call.
class WorkGroupTypeError : public std::runtime_error {
public:
    explicit WorkGroupTypeError(const std::string& what) : std::runtime_error(what) {}
};

// Text members read any value in its text form; absent (missing or null)
// takes the default, an empty text stays empty.
struct WorkGroupDTO {
    QString uuid;
    QString tenantId;
    std::optional<QString> facilityId;
    QString name;
    QString code;
    QString description;
    QString groupType = QStringLiteral("TEAM");
    QString scopeType = QStringLiteral("FACILITY");
    std::optional<QString> scopeId;
    WorkGroupStatus status = WorkGroupStatus::draft;
    qint64 activeMembersCount = 0;
    std::optional<QString> parentGroupUuid;
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    // Throws WorkGroupTypeError for a non-object or a count that is not a number.
    static WorkGroupDTO fromJson(const Json& json);
    // All sixteen keys, absent members as null.
    Json toJson() const;
    bool operator==(const WorkGroupDTO&) const = default;
};

struct WorkGroupPositionAssignmentDTO {
    QString uuid;
    QString positionCode = QStringLiteral("MEMBER");
    QString positionName = QStringLiteral("Member");
    std::optional<QString> assignedAt;
    bool isActive = false;

    static WorkGroupPositionAssignmentDTO fromJson(const Json& json);
    Json toJson() const;
    // Active and coded LEADER or CHAIR in any letter case.
    bool isActiveLeadership() const;
    bool operator==(const WorkGroupPositionAssignmentDTO&) const = default;
};

struct WorkGroupMembershipDTO {
    QString uuid;
    std::optional<QString> workGroupUuid;
    QString personId;
    std::optional<QString> personDisplayName;
    std::optional<QString> personCode;
    std::optional<QString> userId;
    std::optional<QString> username;
    std::optional<QString> userDisplayName;
    WorkGroupMembershipStatus membershipStatus = WorkGroupMembershipStatus::active;
    std::optional<QString> joinedAt;
    std::optional<QString> leftAt;
    bool isPrimary = false;
    std::optional<QString> notes;
    std::vector<WorkGroupPositionAssignmentDTO> positionAssignments;

    // Throws WorkGroupTypeError for a non-object.
    static WorkGroupMembershipDTO fromJson(const Json& json);
    Json toJson() const;
    bool isLeader() const;
    // The first active LEADER or CHAIR assignment, when there is one.
    const WorkGroupPositionAssignmentDTO* leadership() const;
    bool operator==(const WorkGroupMembershipDTO&) const = default;
};

// Body of the create request.
struct WorkGroupCreateDTO {
    QString uuid;
    QString tenantId;
    QString facilityId;
    QString name;
    QString code;
    QString description;
    QString groupType = QStringLiteral("TEAM");
    QString scopeType = QStringLiteral("FACILITY");
    std::optional<QString> scopeId;

    // The code sent: trimmed and upper-cased, or "WG-" and the uuid's first
    // eight characters upper-cased when blank.
    QString codeToSend() const;
    Json toJson() const;
};

// Body of the add-member request.
struct WorkGroupMemberAddDTO {
    QString personId;
    std::optional<QString> userId;
    bool isPrimary = false;
    QString notes;

    // "user_id" only when present and not empty.
    Json toJson() const;
};

}  // namespace nuvra
