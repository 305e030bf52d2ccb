#include "platform/notifications/admin/notification_admin_strings.h"

#include <QSet>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(NotificationAdminStrings, NinetyKeysInEveryLanguage) {
    const QStringList english = NotificationAdminStrings::keys(u"en");
    EXPECT_EQ(english.size(), 90);
    EXPECT_EQ(QSet<QString>(english.begin(), english.end()).size(), 90);
    for (const char16_t* language : {u"ar", u"ku", u"tr"}) {
        for (const QString& key : english) {
            EXPECT_FALSE(NotificationAdminStrings::text(language, key).isEmpty()) << key.toStdString();
        }
    }
    for (const char16_t* language : {u"ar", u"en", u"ku", u"tr"}) {
        EXPECT_TRUE(NotificationAdminStrings::text(language, u"pipelineAlert").contains(u"{seconds}"));
    }
}

TEST(NotificationAdminStrings, LookupFallsBackToEnglishThenTheKey) {
    struct Row {
        const char16_t* locale;
        const char16_t* key;
        QString expected;
    };
    const std::vector<Row> rows = {
        {u"ar", u"title", QStringLiteral("إدارة الإشعارات")},
        {u"en", u"actionFailed", QStringLiteral("Notification operation failed.")},
        {u"fr", u"refresh", QStringLiteral("Refresh")},
        {u"tr-TR", u"title", QStringLiteral("Bildirim Yönetimi")},
        {u"ku", u"actionFailed", QStringLiteral("کرداری ئاگادارکردنەوە سەرکەوتوو نەبوو.")},
        {u"", u"close", QStringLiteral("Close")},
        {u"ar", u"noSuchKey", QStringLiteral("noSuchKey")},
        {u"AR", u"title", QStringLiteral("Notification Administration")},
    };
    for (const Row& row : rows) EXPECT_EQ(NotificationAdminStrings::get(row.locale, row.key), row.expected);
}

TEST(NotificationAdminLabels, WireValuesToLabels) {
    const NotificationAdminText t = [](const QString& key) { return NotificationAdminStrings::get(u"en", key); };
    using Lookup = QString (*)(const QString&, const NotificationAdminText&);
    struct Row {
        Lookup lookup;
        const char* value;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {NotificationAdminLabels::status, "DEAD_LETTER", "Dead letter"},
        {NotificationAdminLabels::status, "READ", "Read"},
        {NotificationAdminLabels::status, "HEALTHY", "Healthy"},
        {NotificationAdminLabels::status, "active", "Unknown"},
        {NotificationAdminLabels::status, "", "Unknown"},
        {NotificationAdminLabels::provider, "AWS_SES", "Amazon SES"},
        {NotificationAdminLabels::provider, "smtp", "Internal"},
        {NotificationAdminLabels::provider, "INTERNAL", "Internal"},
        {NotificationAdminLabels::channel, "WHATSAPP", "WhatsApp"},
        {NotificationAdminLabels::channel, "FAX", "In-app"},
        {NotificationAdminLabels::category, "MEDICAL", "Medical & Clinical"},
        {NotificationAdminLabels::category, "OTHER", "Global"},
        {NotificationAdminLabels::language, "EN", "English"},
        {NotificationAdminLabels::language, "tr", "Turkish"},
        {NotificationAdminLabels::language, "", "Arabic"},
        {NotificationAdminLabels::language, "fr", "Arabic"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.lookup(QString::fromLatin1(row.value), t), QString::fromLatin1(row.expected)) << row.value;
    const NotificationAdminText arabic = [](const QString& key) { return NotificationAdminStrings::get(u"ar", key); };
    EXPECT_EQ(NotificationAdminLabels::status(QStringLiteral("FAILED"), arabic), QStringLiteral("فشل"));
}

}  // namespace
}  // namespace nuvra
