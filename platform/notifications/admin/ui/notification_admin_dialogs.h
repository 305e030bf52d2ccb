#pragma once

#include "platform/notifications/admin/notification_admin_strings.h"
#include "platform/notifications/admin/ui/notification_admin_drafts.h"

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace nuvra {

// The "new" dialogs; each completes with its draft, or none when closed without confirming.
QCoro::Task<std::optional<NotificationProviderDraft>> showNotificationProviderDialog(QWidget* context, NotificationAdminText t);
QCoro::Task<std::optional<NotificationTemplateDraft>> showNotificationTemplateDialog(QWidget* context, NotificationAdminText t);
QCoro::Task<std::optional<NotificationVersionDraft>> showNotificationVersionDialog(QWidget* context, NotificationAdminText t);

}  // namespace nuvra
