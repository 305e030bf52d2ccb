/*
 * Declares the coroutines that show the edit and preview dialogs. The edit and preview data
 * dialogs give an empty optional when closed without confirming, which callers must check before
 * use. These functions only gather or show data and send no request themselves.
 */
#pragma once

#include "platform/common/json.h"
#include "platform/notifications/admin/notification_admin_records.h"
#include "platform/notifications/admin/notification_admin_strings.h"
#include "platform/notifications/admin/ui/notification_admin_drafts.h"

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace nuvra {

// A blank secretReference in the draft means that the current secret is kept.
QCoro::Task<std::optional<NotificationProviderDraft>> showNotificationProviderEditDialog(QWidget* context,
                                                                                         NotificationAdminText t,
                                                                                         NotificationProviderRouteItem route);
// Code, name and description come back trimmed, and code and name are not empty.
QCoro::Task<std::optional<NotificationTemplateEditDraft>> showNotificationTemplateEditDialog(QWidget* context,
                                                                                             NotificationAdminText t,
                                                                                             NotificationTemplateItem item);
QCoro::Task<std::optional<NotificationVersionDraft>> showNotificationVersionEditDialog(QWidget* context, NotificationAdminText t,
                                                                                       NotificationTemplateVersionItem version);
// The sample variables as a JSON object.
QCoro::Task<std::optional<Json>> showNotificationPreviewDataDialog(QWidget* context, NotificationAdminText t);
// Completes when the user closes the dialog, so awaiting it holds the caller until then.
QCoro::Task<> showNotificationPreviewResultDialog(QWidget* context, NotificationAdminText t,
                                                  NotificationTemplatePreviewResult result);

}  // namespace nuvra
