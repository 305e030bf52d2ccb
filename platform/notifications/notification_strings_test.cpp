/*
 * Checks the notification texts through the public lookups: how get picks a language, whether the
 * four tables agree key by key, and how fill puts values in. The expected values are real wording
 * and key counts, so changing a text or adding a key can mean changing them here too.
 */
#include "platform/notifications/notification_strings.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(NotificationStrings, GetPicksTheLanguageBeforeTheHyphenThenEnglishThenTheKey) {
    struct Row {
        const char* locale;
        const char* key;
        QString expected;
    };
    // Only a hyphen ends the language part: "en_GB" and "ar_IQ" stay whole, match no table and
    // fall to English, as do "AR" and the empty locale. Keys are matched by case too, so "Title"
    // is unknown and comes back as itself.
    const std::vector<Row> rows = {
        {"ar", "viewAll", QStringLiteral("عرض كل الإشعارات")},
        {"ar-IQ", "viewAll", QStringLiteral("عرض كل الإشعارات")},
        {"tr-TR", "title", QStringLiteral("Bildirimler")},
        {"ku", "markAll", QStringLiteral("هەموویان وەک خوێندراو دیاری بکە")},
        {"en_GB", "title", QStringLiteral("Notifications")},
        {"ar_IQ", "title", QStringLiteral("Notifications")},
        {"", "title", QStringLiteral("Notifications")},
        {"fr", "viewAll", QStringLiteral("View all notifications")},
        {"AR", "title", QStringLiteral("Notifications")},
        {"ar", "Title", QStringLiteral("Title")},
        {"ar", "foo.bar", QStringLiteral("foo.bar")},
        {"tr", "showing", QStringLiteral("{count} kayıttan {start}-{end} gösteriliyor")},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NotificationStrings::get(QString::fromLatin1(row.locale), QString::fromLatin1(row.key)), row.expected)
            << row.locale << " " << row.key;
    }
}

TEST(NotificationStrings, FourTablesHoldTheSameKeysAllWritten) {
    const QStringList english = NotificationStrings::keys(u"en");
    // The count and the first and last keys are fixed here, so a key added to all four languages
    // still needs a new number.
    EXPECT_EQ(english.size(), 71);
    EXPECT_EQ(english.first(), QStringLiteral("appSettings"));
    EXPECT_EQ(english.last(), QStringLiteral("nextPage"));
    // removeDuplicates works in place and returns how many it took out, so it runs on a copy and
    // english stays whole for the comparisons below.
    QStringList unique = english;
    EXPECT_EQ(unique.removeDuplicates(), 0);
    const QRegularExpression arabicScript(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    const QRegularExpression placeholder(QStringLiteral("\\{[a-z]+\\}"));
    for (const QString& language : NotificationStrings::languages()) {
        EXPECT_EQ(NotificationStrings::keys(language), english) << language.toStdString();
        for (const QString& key : english) {
            // text does not fall back to English as get does, so a gap in one table shows up as an
            // empty text.
            const QString text = NotificationStrings::text(language, key);
            EXPECT_FALSE(text.trimmed().isEmpty()) << language.toStdString() << " " << key.toStdString();
            // Placeholders are filled by name, so every table names the same ones.
            QStringList names, englishNames;
            for (auto m = placeholder.globalMatch(text); m.hasNext();) names << m.next().captured();
            for (auto m = placeholder.globalMatch(NotificationStrings::text(u"en", key)); m.hasNext();)
                englishNames << m.next().captured();
            // Word order differs between languages: the Turkish "showing" text starts with
            // {count}, the English one ends with it. After sorting, only the names and how often
            // each occurs are compared.
            names.sort();
            englishNames.sort();
            EXPECT_EQ(names, englishNames) << language.toStdString() << " " << key.toStdString();
        }
    }
    // Arabic and Kurdish are in Arabic script wherever they are not a brand or a code.
    for (const char* key : {"appSettings", "cancel", "save", "timezone", "deliveryDigest"}) {
        EXPECT_TRUE(NotificationStrings::text(u"ar", QString::fromLatin1(key)).contains(arabicScript)) << key;
        EXPECT_TRUE(NotificationStrings::text(u"ku", QString::fromLatin1(key)).contains(arabicScript)) << key;
        // Turkish and English share the Latin script, so a script test cannot tell them apart; the
        // wording has to differ instead.
        EXPECT_NE(NotificationStrings::text(u"tr", QString::fromLatin1(key)),
                  NotificationStrings::text(u"en", QString::fromLatin1(key)))
            << key;
    }
    EXPECT_TRUE(NotificationStrings::keys(u"fr").isEmpty());
}

TEST(NotificationStrings, FillReplacesByNameWhateverTheOrder) {
    const QList<QPair<QString, QString>> values = {{QStringLiteral("start"), QStringLiteral("41")},
                                                   {QStringLiteral("end"), QStringLiteral("45")},
                                                   {QStringLiteral("count"), QStringLiteral("45")}};
    EXPECT_EQ(NotificationStrings::fill(NotificationStrings::get(u"en", u"showing"), values),
              QStringLiteral("Showing 41-45 of 45"));
    // The values are listed as start, end, count, although the Turkish text needs count first.
    EXPECT_EQ(NotificationStrings::fill(NotificationStrings::get(u"tr", u"showing"), values),
              QStringLiteral("45 kayıttan 41-45 gösteriliyor"));
}

}  // namespace
}  // namespace nuvra
