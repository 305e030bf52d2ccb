/*
 * Builds the plain dialogs for editing a provider, template or version and for previewing a
 * version. Each function is a coroutine that fills a dialog, waits for it to close and returns
 * what was confirmed. The edit and preview data dialogs share an optional with their confirm
 * handler: the handler stores the value and then accepts, so a dialog closed in another way leaves
 * it empty. The result dialog only displays text and returns nothing.
 */
#include "platform/notifications/admin/ui/notification_admin_edit_dialogs.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/label_style.h"
#include "platform/notifications/admin/ui/notification_admin_dialog_fields.h"

#include <QLabel>

namespace nuvra {
namespace {

// The smallest layout breakpoint less a spacing token, as the plain dialogs size their content.
int plainWidth(QWidget* context, double design::ControlTheme::Spacing::*gap) {
    // gap is a pointer to member, so a caller names the spacing step and its size comes from the
    // theme that applies to context. The conversion to int drops any fraction.
    const design::ControlTheme theme = design::controlThemeFor(context);
    return int(theme.breakpoints.sm - theme.spacing.*gap);
}

// titleKey is a key for the text lookup, not the title itself. The close button is added here, so
// callers add only their fields and a confirm button.
NotificationAdminDialog* plain(QWidget* context, NotificationAdminText t, const char* titleKey, int width, bool scrollable) {
    auto* dialog = new NotificationAdminDialog(context, std::move(t), QLatin1String(titleKey),
                                               NotificationAdminDialog::Look::plain, width, scrollable);
    dialog->addClose();
    return dialog;
}

}  // namespace

// The route is taken by value because the coroutine keeps its parameters in its own frame while it
// is suspended.
QCoro::Task<std::optional<NotificationProviderDraft>> showNotificationProviderEditDialog(QWidget* context,
                                                                                         NotificationAdminText t,
                                                                                         NotificationProviderRouteItem route) {
    NotificationAdminDialog* dialog =
        plain(context, std::move(t), "editProvider", plainWidth(context, &design::ControlTheme::Spacing::lg), true);
    // Shared ownership lets both the confirm handler and this coroutine hold the result, whichever
    // of them is released first.
    auto result = std::make_shared<std::optional<NotificationProviderDraft>>();
    // No secret is copied from the route, so that field starts blank; the secretReferenceKeep
    // label tells the user that blank keeps the current one.
    ProviderFieldValues start;
    start.code = route.routeCode;
    start.channel = route.channel;
    start.provider = route.providerAdapter;
    // The fields edit text, so the number and the JSON are turned into strings here; with an
    // indent of 2, a configuration with two keys shows as four lines.
    start.precedence = QString::number(route.precedence);
    start.configuration = toQString(route.configJson.dump(2));
    start.isDefault = route.isDefault;
    addProviderFields(dialog, start, false, QStringLiteral("secretReferenceKeep"), true, QStringLiteral("save"), result);
    // The task is held in a local so that it lives in this coroutine's frame for the whole wait.
    auto running = runNotificationAdminDialog(dialog, result);
    co_return co_await std::move(running);
}

QCoro::Task<std::optional<NotificationTemplateEditDraft>> showNotificationTemplateEditDialog(QWidget* context,
                                                                                             NotificationAdminText t,
                                                                                             NotificationTemplateItem item) {
    NotificationAdminDialog* dialog =
        plain(context, std::move(t), "editTemplate", plainWidth(context, &design::ControlTheme::Spacing::xxl), true);
    auto result = std::make_shared<std::optional<NotificationTemplateEditDraft>>();
    // The choices have no text field to read back, so each selection is kept in a shared string
    // that starts at the item's value and is read when the user confirms.
    auto category = std::make_shared<QString>(item.category);
    auto language = std::make_shared<QString>(item.defaultLocale);
    // Run on edits to code and name so that the confirm button's condition is evaluated again;
    // without it the button would keep its old state.
    const auto refresh = [dialog] { dialog->refresh(); };
    design::NuvraTextField* code =
        dialog->addTextField(QStringLiteral("field_code"), QStringLiteral("code"), item.templateCode, 1, 1, refresh);
    design::NuvraTextField* name =
        dialog->addTextField(QStringLiteral("field_name"), QStringLiteral("name"), item.name, 1, 1, refresh);
    // No refresh is passed, because the description may be empty and plays no part in the confirm
    // condition.
    design::NuvraTextField* description =
        dialog->addTextField(QStringLiteral("field_description"), QStringLiteral("description"), item.description, 2, 4);
    dialog->addChoice(QStringLiteral("field_category"), QStringLiteral("category"), NotificationAdminLabels::categories(),
                      category, &NotificationAdminLabels::category);
    dialog->addChoice(QStringLiteral("field_language"), QStringLiteral("language"), NotificationAdminLabels::languages(),
                      language, &NotificationAdminLabels::language);
    // The handler copies the shared pointers and field pointers, so it reads the values as they
    // stand at the click. The last argument is the condition for enabling confirm: code and name
    // must both be filled.
    dialog->addConfirm(
        QStringLiteral("save"),
        [=] {
            *result = NotificationTemplateEditDraft{code->text().trimmed(), name->text().trimmed(), *category, *language,
                                                    description->text().trimmed()};
            // Accepting ends the wait, so the draft has to be stored first.
            dialog->accept();
        },
        [code, name] { return notificationAdminFilled(code->text()) && notificationAdminFilled(name->text()); });
    auto running = runNotificationAdminDialog(dialog, result);
    co_return co_await std::move(running);
}

QCoro::Task<std::optional<NotificationVersionDraft>> showNotificationVersionEditDialog(QWidget* context, NotificationAdminText t,
                                                                                       NotificationTemplateVersionItem version) {
    NotificationAdminDialog* dialog =
        plain(context, std::move(t), "editVersion", plainWidth(context, &design::ControlTheme::Spacing::lg), true);
    auto result = std::make_shared<std::optional<NotificationVersionDraft>>();
    // Subject and body are handed over untouched, since white space in a template can be part of
    // the message.
    addVersionFields(dialog, {version.channel, version.languageCode, version.subjectTemplate, version.bodyTemplate},
                     QStringLiteral("save"), result);
    auto running = runNotificationAdminDialog(dialog, result);
    co_return co_await std::move(running);
}

QCoro::Task<std::optional<Json>> showNotificationPreviewDataDialog(QWidget* context, NotificationAdminText t) {
    // The text lookup is copied here, not moved, because it is called again below for the error
    // message.
    NotificationAdminDialog* dialog =
        plain(context, t, "preview", plainWidth(context, &design::ControlTheme::Spacing::xxl), false);
    auto result = std::make_shared<std::optional<Json>>();
    design::NuvraTextField* data =
        dialog->addTextField(QStringLiteral("field_preview_data"), QStringLiteral("previewData"), QStringLiteral("{}"), 4, 8);
    // The parameters that addTextField gave the field are read back and adjusted, so its label and
    // other settings survive setParams.
    design::NuvraTextFieldParams params = data->params();
    params.initialValue = QStringLiteral("{}");
    // The message is looked up once and captured by value, which frees the validator from holding
    // the lookup.
    const QString invalid = t(QStringLiteral("invalidJson"));
    params.validator = [invalid](const QString& text) -> std::optional<QString> {
        // Two conditions apply: " {} " passes after trimming, "{" fails to parse, and "[]" parses
        // but is not an object.
        const std::optional<Json> parsed = parseJson(text.trimmed().toUtf8());
        if (!parsed || !parsed->is_object()) return invalid;
        return std::nullopt;
    };
    data->setParams(std::move(params));
    // There is no condition for enabling this button, so the check happens at the click. On
    // failure the handler returns before storing anything, and the dialog stays open with its
    // text.
    dialog->addConfirm(QStringLiteral("preview"), [=] {
        if (!data->validate()) return;
        *result = parseJson(data->text().trimmed().toUtf8());
        dialog->accept();
    });
    auto running = runNotificationAdminDialog(dialog, result);
    co_return co_await std::move(running);
}

QCoro::Task<> showNotificationPreviewResultDialog(QWidget* context, NotificationAdminText t,
                                                  NotificationTemplatePreviewResult result) {
    const int width = plainWidth(context, &design::ControlTheme::Spacing::lg);
    // Built directly and not through plain(), so addClose is not called; the confirm button
    // labelled "close" serves to dismiss it.
    auto* dialog = new NotificationAdminDialog(context, t, QStringLiteral("previewResult"), NotificationAdminDialog::Look::plain,
                                               width, true);
    const design::ControlTheme theme = design::controlThemeFor(context);
    // An empty subject gets no label, so the dialog then shows the body alone.
    if (!result.subject.isEmpty()) {
        QLabel* subject = design::makePlainLabel(result.subject);
        subject->setObjectName(QStringLiteral("preview_subject"));
        subject->setWordWrap(true);
        design::applyLabelStyle(subject, design::themeFont(theme, theme.type.titleMedium), theme.textPrimary);
        dialog->addWidget(subject);
    }
    // The text comes from a rendered template, so a plain label shows any tags in it literally.
    QLabel* body = design::makePlainLabel(result.body);
    body->setObjectName(QStringLiteral("preview_body"));
    body->setWordWrap(true);
    // Lets the user select the preview with mouse or keyboard in order to copy it.
    body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    design::applyLabelStyle(body, design::themeFont(theme, theme.type.bodyMedium), theme.textPrimary);
    dialog->addWidget(body);
    dialog->addConfirm(QStringLiteral("close"), [dialog] { dialog->accept(); });
    // There is no value to collect, so the dialog is opened directly and its outcome is ignored.
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
}

}  // namespace nuvra
