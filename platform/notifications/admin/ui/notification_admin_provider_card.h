#pragma once

#include "platform/notifications/admin/notification_admin_records.h"
#include "platform/notifications/admin/ui/notification_admin_card.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace nuvra {

struct NotificationAdminProviderCardParams {
    NotificationProviderRouteItem route;
    bool busy = false;
    QString languageCode;
    std::function<void()> onEdit;
    std::function<void()> onEnable;
    std::function<void()> onDisable;
};

// One provider route: its code, channel, adapter, scope and health. Only a
// tenant's own route offers edit and enable or disable; any other shows a lock.
class NotificationAdminProviderCard : public NotificationAdminCard {
public:
    explicit NotificationAdminProviderCard(NotificationAdminProviderCardParams params, QWidget* parent = nullptr);

    static QString semanticStatus(const QString& healthStatus);

private:
    NotificationAdminProviderCardParams params_;
};

}  // namespace nuvra
