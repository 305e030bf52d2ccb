#pragma once

#include "platform/notifications/admin/ui/notification_admin_dialog.h"
#include "platform/notifications/admin/ui/notification_admin_drafts.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace nuvra {

// The fields shared by the create and edit dialogs of one kind.
struct ProviderFieldValues {
    QString code, channel, provider, precedence, secret, configuration;
    bool isDefault = false;
};

// Adds the provider fields; `withAdapter` shows the adapter choice (create only),
// `secretKey` labels the secret field. The draft comes from `draftOf` on confirm;
// the configuration must be blank or a JSON object before the dialog closes.
void addProviderFields(NotificationAdminDialog* dialog, const ProviderFieldValues& start, bool withAdapter,
                       const QString& secretKey, bool trimSecret, const QString& confirmKey,
                       std::shared_ptr<std::optional<NotificationProviderDraft>> result);

void addVersionFields(NotificationAdminDialog* dialog, const NotificationVersionDraft& start, const QString& confirmKey,
                      std::shared_ptr<std::optional<NotificationVersionDraft>> result);

// Opens the dialog and completes with what its confirm stored.
template <typename T>
QCoro::Task<std::optional<T>> runNotificationAdminDialog(NotificationAdminDialog* dialog,
                                                         std::shared_ptr<std::optional<T>> result);

}  // namespace nuvra

#include "platform/design_system/components/dialogs/dialog_task.h"

namespace nuvra {

template <typename T>
QCoro::Task<std::optional<T>> runNotificationAdminDialog(NotificationAdminDialog* dialog,
                                                         std::shared_ptr<std::optional<T>> result) {
    auto opening = design::openDialog(dialog);
    const int code = co_await std::move(opening);
    if (code != QDialog::Accepted) co_return std::nullopt;
    co_return *result;
}

}  // namespace nuvra
