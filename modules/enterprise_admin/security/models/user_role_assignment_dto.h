#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra {

// A role held by a user within a scope ("FACILITY", "ORGANIZATION", "UNIT").
struct UserRoleAssignmentDTO {
    QString id;
    QString userId;
    QString userName;
    QString userDisplayName;
    QString roleId;
    QString roleCode;
    QString roleName;
    std::optional<QString> scopeType;
    std::optional<QString> scopeId;
    std::optional<QString> scopeDisplayName;
    std::optional<QString> scopeCode;
    std::optional<QString> validFrom;
    std::optional<QString> validUntil;
    bool isActive = true;
    bool isValid = true;

    static UserRoleAssignmentDTO fromJson(const Json& json);
    // The body of an assignment request.
    Json toJson() const;
};

}  // namespace nuvra
