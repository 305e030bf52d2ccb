#pragma once

#include "platform/common/json.h"
#include "platform/network/query_parameters.h"

#include <QString>

#include <optional>

namespace nuvra {

// One page request of the identity registry's user accounts (only the first
// page of 20 is ever asked for).
struct UserAccountFilterDTO {
    std::optional<QString> search;
    std::optional<QString> status;
    std::optional<QString> scopeType;
    std::optional<QString> scopeUuid;
    int page = 1;
    int pageSize = 20;
    QString sortBy = QStringLiteral("created_at");
    QString sortDirection = QStringLiteral("desc");

    // page, page_size, sort_by, sort_direction, then search (trimmed, when
    // not blank), status, scope_type and scope_uuid when not empty.
    QueryParameters toQueryParams() const;
};

// One sign-in account of the identity registry, possibly linked to a person.
struct UserAccountDTO {
    QString id;
    QString userCode;
    QString username;
    QString email;
    std::optional<QString> mobile;
    std::optional<QString> personUuid;
    std::optional<QString> personName;
    std::optional<QString> personCode;
    QString status = QStringLiteral("ACTIVE");
    bool isLocked = false;
    std::optional<QString> lastLoginAt;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static UserAccountDTO fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace nuvra
