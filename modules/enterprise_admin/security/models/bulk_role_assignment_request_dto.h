#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra {

// One role for several users at once within one scope.
struct BulkRoleAssignmentRequestDTO {
    QStringList userIds;
    QString roleId;
    QString scopeType;
    std::optional<QString> scopeId;
    std::optional<QString> validFrom;
    std::optional<QString> validUntil;

    Json toJson() const;
};

}  // namespace nuvra
