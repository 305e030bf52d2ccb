#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QDateTime>
#include <QString>

namespace nuvra::sandbox::notifications {

// One notification to deliver to a person's inbox.
struct NotificationDraft {
    QString userId;
    QString tenant;
    QString category = QStringLiteral("GLOBAL");
    QString priority = QStringLiteral("NORMAL");
    QString titleEn, titleAr, bodyEn, bodyAr;
    QString actionUrl;
    QString routeKey;
    QString resourceUuid;
    bool read = false;
    QDateTime createdAt;  // invalid: the database's now
};

void createNotificationTables(SandboxDatabase& db);
// Gives the new notification's uuid.
QString addNotification(SandboxDatabase& db, const NotificationDraft& draft);

}  // namespace nuvra::sandbox::notifications
