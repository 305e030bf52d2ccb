#pragma once

#include "platform/common/json.h"
#include "platform/network/query_parameters.h"

#include <QString>

#include <optional>

namespace nuvra {

// The filters of the identity registry's user-account list.
struct UserAccountFilterDTO {
    std::optional<QString> search;
    std::optional<QString> status;
    std::optional<QString> scopeType;
    std::optional<QString> scopeId;
    int page = 1;
    int pageSize = 20;
    QString sortBy = QStringLiteral("created_at");
    QString sortDirection = QStringLiteral("desc");

    // page, page_size, sort_by, sort_direction, then search, status,
    // scope_type and scope_uuid when given.
    QueryParameters toQueryParams() const;
};

// One account of the identity registry.
struct UserAccountDTO {
    QString id;
    QString userCode;
    QString username;
    std::optional<QString> email;
    std::optional<QString> personUuid;
    std::optional<QString> personName;
    QString status = QStringLiteral("ACTIVE");
    bool isLocked = false;

    static UserAccountDTO fromJson(const Json& json);
};

}  // namespace nuvra
