#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra {

// One event of a registry row's audit trail (an invitation's, a
// membership's, a role's): the three registries answer it alike.
struct RegistryAuditEventDTO {
    QString id;
    QString eventType = QStringLiteral("EVENT");
    QString createdAt;
    Json payload = Json::object();

    static RegistryAuditEventDTO fromJson(const Json& json);
};

}  // namespace nuvra
