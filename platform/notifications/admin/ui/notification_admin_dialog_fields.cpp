/*
 * Fills a dialog frame with the provider or version fields and wires its confirm button to produce
 * a draft. Choices and switches keep their state in shared values, while text fields are read when
 * confirm is pressed. Confirming stores the draft in the shared result before accepting the
 * dialog, so whoever awaits the dialog finds it filled. Each edit of the required field, code for
 * providers and body for versions, calls refresh() to decide again whether confirm has an action.
 */
#include "platform/notifications/admin/ui/notification_admin_dialog_fields.h"

#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/notifications/admin/notification_admin_errors.h"
#include "platform/notifications/admin/notification_administration_service.h"

namespace nuvra {

void addProviderFields(NotificationAdminDialog* dialog, const ProviderFieldValues& start, bool withAdapter,
                       const QString& secretKey, bool trimSecret, const QString& confirmKey,
                       std::shared_ptr<std::optional<NotificationProviderDraft>> result) {
    // These values live on the heap because this function returns while the dialog is still in
    // use; the callbacks share ownership of them.
    auto channel = std::make_shared<QString>(start.channel);
    auto provider = std::make_shared<QString>(start.provider);
    auto isDefault = std::make_shared<bool>(start.isDefault);
    design::NuvraTextField* code = dialog->addTextField(QStringLiteral("field_code"), QStringLiteral("code"), start.code, 1, 1,
                                                        [dialog] { dialog->refresh(); });
    dialog->addChoice(QStringLiteral("field_channel"), QStringLiteral("channel"), NotificationAdminLabels::channels(), channel,
                      &NotificationAdminLabels::channel);
    // Without the adapter choice nothing changes *provider, so the draft carries start.provider
    // through unchanged.
    if (withAdapter) {
        dialog->addChoice(QStringLiteral("field_provider"), QStringLiteral("provider"), NotificationAdminLabels::providers(),
                          provider, &NotificationAdminLabels::provider);
    }
    design::NuvraTextField* precedence =
        dialog->addTextField(QStringLiteral("field_precedence"), QStringLiteral("precedence"), start.precedence);
    design::NuvraTextField* secret = dialog->addTextField(QStringLiteral("field_secret"), secretKey, start.secret);
    design::NuvraTextField* configuration =
        dialog->addTextField(QStringLiteral("field_config"), QStringLiteral("configJson"), start.configuration, 3, 8);
    // Checked here so that a rejected text stays in the dialog to be corrected.
    design::NuvraTextFieldParams configParams = configuration->params();
    // Translated once up front, so the validator holds a plain string and needs no access to the
    // dialog.
    const QString invalid = dialog->t()(QStringLiteral("invalidJson"));
    configParams.initialValue = start.configuration;
    configParams.validator = [invalid](const QString& text) -> std::optional<QString> {
        try {
            // Parsed only to see whether it throws; the parsed value is dropped, and the draft
            // later takes the text as typed.
            NotificationAdministrationService::parseProviderConfiguration(text);
            return std::nullopt;
        } catch (const NotificationConfigurationError&) {
            return invalid;
        }
    };
    configuration->setParams(std::move(configParams));
    if (withAdapter) dialog->addSpacing(4);
    dialog->addSwitch(QStringLiteral("field_default_route"), QStringLiteral("defaultRoute"), isDefault);
    dialog->addConfirm(
        confirmKey,
        [=] {
            // On a failed check the dialog stays open and *result is left untouched.
            if (!configuration->validate()) return;
            NotificationProviderDraft draft;
            draft.routeCode = code->text().trimmed();
            draft.channel = *channel;
            draft.providerAdapter = *provider;
            draft.precedence = notificationAdminPrecedence(precedence->text());
            draft.isDefault = *isDefault;
            // With trimSecret, " key " is stored as "key"; without it, the surrounding spaces are
            // kept.
            draft.secretReference = trimSecret ? secret->text().trimmed() : secret->text();
            draft.configuration = configuration->text();
            *result = draft;
            dialog->accept();
        },
        [code] { return notificationAdminFilled(code->text()); });
}

// Works like the provider variant but has no validator: a body holding more than white space is
// enough, and the subject may stay empty.
void addVersionFields(NotificationAdminDialog* dialog, const NotificationVersionDraft& start, const QString& confirmKey,
                      std::shared_ptr<std::optional<NotificationVersionDraft>> result) {
    auto channel = std::make_shared<QString>(start.channel);
    auto language = std::make_shared<QString>(start.languageCode);
    dialog->addChoice(QStringLiteral("field_channel"), QStringLiteral("channel"), NotificationAdminLabels::channels(), channel,
                      &NotificationAdminLabels::channel);
    dialog->addChoice(QStringLiteral("field_language"), QStringLiteral("language"), NotificationAdminLabels::languages(),
                      language, &NotificationAdminLabels::language);
    design::NuvraTextField* subject =
        dialog->addTextField(QStringLiteral("field_subject"), QStringLiteral("subject"), start.subject);
    design::NuvraTextField* body = dialog->addTextField(QStringLiteral("field_body"), QStringLiteral("body"), start.body, 4, 8,
                                                        [dialog] { dialog->refresh(); });
    dialog->addConfirm(
        confirmKey,
        [=] {
            *result = NotificationVersionDraft{*channel, *language, subject->text(), body->text()};
            dialog->accept();
        },
        [body] { return notificationAdminFilled(body->text()); });
}

}  // namespace nuvra
