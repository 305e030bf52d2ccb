#pragma once

#include <QString>

namespace nuvra {

// What the provider dialogs return on confirm.
struct NotificationProviderDraft {
    QString routeCode;
    QString channel;
    QString providerAdapter;
    qint64 precedence = 100;
    bool isDefault = false;
    QString secretReference;
    QString configuration;
};

struct NotificationTemplateDraft {
    QString templateCode;
    QString name;
    QString category;
    QString defaultLocale;
};

struct NotificationTemplateEditDraft {
    QString templateCode;
    QString name;
    QString category;
    QString defaultLocale;
    QString description;
};

// Subject and body exactly as typed.
struct NotificationVersionDraft {
    QString channel;
    QString languageCode;
    QString subject;
    QString body;
};

// The trimmed text as an integer with an optional sign; 100 when it does not parse.
inline qint64 notificationAdminPrecedence(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok ? value : 100;
}

}  // namespace nuvra
