/*
 * Opens the "new" dialogs for providers, templates and versions as coroutines that complete with a
 * draft. Each one builds a shell frame, fills in starting values and fields, and then awaits the
 * dialog. The confirm callback and the coroutine share one result object: the callback fills it
 * before accepting, and it is read only after an accepted close. Any other close yields no draft.
 */
#include "platform/notifications/admin/ui/notification_admin_dialogs.h"

#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/notifications/admin/ui/notification_admin_dialog_fields.h"

namespace nuvra {
namespace {

// Adds the close button straight away, so it stands before the confirm button that each caller
// adds later.
NotificationAdminDialog* shell(QWidget* context, NotificationAdminText t, const char* titleKey, int width, bool scrollable) {
    auto* dialog = new NotificationAdminDialog(context, std::move(t), QLatin1String(titleKey),
                                               NotificationAdminDialog::Look::shell, width, scrollable);
    dialog->addClose();
    return dialog;
}

}  // namespace

// The code starts empty, so confirm has no action until one is typed. The other starting values
// already form a usable set, with "{}" as an empty JSON object for the configuration.
QCoro::Task<std::optional<NotificationProviderDraft>> showNotificationProviderDialog(QWidget* context, NotificationAdminText t) {
    NotificationAdminDialog* dialog = shell(context, std::move(t), "newProvider", 540, true);
    auto result = std::make_shared<std::optional<NotificationProviderDraft>>();
    ProviderFieldValues start;
    start.channel = QStringLiteral("EMAIL");
    start.provider = QStringLiteral("SMTP");
    start.precedence = QStringLiteral("100");
    start.configuration = QStringLiteral("{}");
    // The flags show the adapter choice and keep the secret exactly as typed, without trimming.
    addProviderFields(dialog, start, true, QStringLiteral("secretReference"), false, QStringLiteral("create"), result);
    auto running = runNotificationAdminDialog(dialog, result);
    co_return co_await std::move(running);
}

QCoro::Task<std::optional<NotificationTemplateDraft>> showNotificationTemplateDialog(QWidget* context, NotificationAdminText t) {
    NotificationAdminDialog* dialog = shell(context, std::move(t), "newTemplate", 460, false);
    auto result = std::make_shared<std::optional<NotificationTemplateDraft>>();
    // Shared with the choice callbacks and the confirm callback, so confirming reads the latest
    // selection, or these defaults if nothing was changed.
    auto category = std::make_shared<QString>(QStringLiteral("GLOBAL"));
    auto language = std::make_shared<QString>(QStringLiteral("ar"));
    // Both required fields use this callback, because an edit to either can change whether confirm
    // is allowed.
    const auto refresh = [dialog] { dialog->refresh(); };
    design::NuvraTextField* code = dialog->addTextField(QStringLiteral("field_code"), QStringLiteral("code"), {}, 1, 1, refresh);
    design::NuvraTextField* name = dialog->addTextField(QStringLiteral("field_name"), QStringLiteral("name"), {}, 1, 1, refresh);
    dialog->addChoice(QStringLiteral("field_category"), QStringLiteral("category"), NotificationAdminLabels::categories(),
                      category, &NotificationAdminLabels::category);
    dialog->addChoice(QStringLiteral("field_language"), QStringLiteral("language"), NotificationAdminLabels::languages(),
                      language, &NotificationAdminLabels::language);
    dialog->addConfirm(
        QStringLiteral("create"),
        [=] {
            *result = NotificationTemplateDraft{code->text().trimmed(), name->text().trimmed(), *category, *language};
            dialog->accept();
        },
        [code, name] { return notificationAdminFilled(code->text()) && notificationAdminFilled(name->text()); });
    auto running = runNotificationAdminDialog(dialog, result);
    co_return co_await std::move(running);
}

QCoro::Task<std::optional<NotificationVersionDraft>> showNotificationVersionDialog(QWidget* context, NotificationAdminText t) {
    NotificationAdminDialog* dialog = shell(context, std::move(t), "newVersion", 520, false);
    auto result = std::make_shared<std::optional<NotificationVersionDraft>>();
    // The braces give channel, language, subject and body in that order; the empty body keeps
    // confirm inactive at first.
    addVersionFields(dialog, {QStringLiteral("IN_APP"), QStringLiteral("ar"), {}, {}}, QStringLiteral("create"), result);
    auto running = runNotificationAdminDialog(dialog, result);
    co_return co_await std::move(running);
}

}  // namespace nuvra
