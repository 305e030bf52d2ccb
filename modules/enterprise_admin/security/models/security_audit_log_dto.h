#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra {

// One row of the security audit log, ready for display.
struct SecurityAuditLogDTO {
    QString timestamp = QStringLiteral("الآن");
    QString actor = QStringLiteral("مستخدم النظام");
    QString actionType = QStringLiteral("إجراء أمني");
    QString targetResource = QStringLiteral("SecurityAudit");
    QString ipAddress = QStringLiteral("127.0.0.1");
    QString decision;

    static SecurityAuditLogDTO fromJson(const Json& json);
};

}  // namespace nuvra
