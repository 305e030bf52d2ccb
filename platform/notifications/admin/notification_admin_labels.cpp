#include "platform/notifications/admin/notification_admin_strings.h"

#include <utility>

namespace nuvra::NotificationAdminLabels {
namespace {

using Table = std::initializer_list<std::pair<const char*, const char*>>;

QString lookup(const QString& value, Table table, const char* fallbackKey, const NotificationAdminText& t) {
    for (const auto& [wire, key] : table) {
        if (value == QLatin1String(wire)) return t(QLatin1String(key));
    }
    return t(QLatin1String(fallbackKey));
}

}  // namespace

QString status(const QString& value, const NotificationAdminText& t) {
    return lookup(value,
                  {{"ACTIVE", "statusActive"},
                   {"INACTIVE", "statusInactive"},
                   {"HEALTHY", "healthHealthy"},
                   {"DEGRADED", "healthDegraded"},
                   {"UNHEALTHY", "healthUnhealthy"},
                   {"DRAFT", "statusDraft"},
                   {"PUBLISHED", "statusPublished"},
                   {"RETIRED", "statusRetired"},
                   {"QUEUED", "queued"},
                   {"PROCESSING", "processing"},
                   {"SENT", "sent"},
                   {"DELIVERED", "delivered"},
                   {"READ", "statusRead"},
                   {"FAILED", "failed"},
                   {"DEAD_LETTER", "deadLetter"},
                   {"CANCELLED", "statusCancelled"}},
                  "healthUnknown", t);
}

QString provider(const QString& value, const NotificationAdminText& t) {
    return lookup(value,
                  {{"FIREBASE", "providerFirebase"},
                   {"SMTP", "providerSmtp"},
                   {"SENDGRID", "providerSendGrid"},
                   {"AWS_SES", "providerAwsSes"},
                   {"TWILIO", "providerTwilio"},
                   {"WHATSAPP_BUSINESS", "providerWhatsappBusiness"},
                   {"WEBHOOK_HTTP", "providerWebhookHttp"}},
                  "providerInternal", t);
}

QString channel(const QString& value, const NotificationAdminText& t) {
    return lookup(value,
                  {{"PUSH", "channelPush"},
                   {"EMAIL", "channelEmail"},
                   {"SMS", "channelSms"},
                   {"WHATSAPP", "channelWhatsapp"},
                   {"WEBHOOK", "channelWebhook"}},
                  "channelInApp", t);
}

QString category(const QString& value, const NotificationAdminText& t) {
    return lookup(value,
                  {{"WORKFLOW", "categoryWorkflow"},
                   {"SECURITY", "categorySecurity"},
                   {"EMERGENCY", "categoryEmergency"},
                   {"MEDICAL", "categoryMedical"},
                   {"FINANCE", "categoryFinance"},
                   {"MARKETING", "categoryMarketing"}},
                  "categoryGlobal", t);
}

QString language(const QString& value, const NotificationAdminText& t) {
    return lookup(value.toLower(), {{"en", "languageEn"}, {"ku", "languageKu"}, {"tr", "languageTr"}}, "languageAr", t);
}

const QStringList& channels() {
    static const QStringList list{"IN_APP", "PUSH", "EMAIL", "SMS", "WHATSAPP", "WEBHOOK"};
    return list;
}

const QStringList& providers() {
    static const QStringList list{"INTERNAL", "FIREBASE",          "SMTP",        "SENDGRID", "AWS_SES",
                                  "TWILIO",   "WHATSAPP_BUSINESS", "WEBHOOK_HTTP"};
    return list;
}

const QStringList& categories() {
    static const QStringList list{"GLOBAL", "WORKFLOW", "SECURITY", "EMERGENCY", "MEDICAL", "FINANCE", "MARKETING"};
    return list;
}

const QStringList& languages() {
    static const QStringList list{"ar", "en", "ku", "tr"};
    return list;
}

}  // namespace nuvra::NotificationAdminLabels
