/*
 * Looks texts up in one TextTable, loaded from a JSON resource on first use, and fills named
 * placeholders in them. Choosing the language and falling back are left to TextTable.
 */
#include "platform/notifications/notification_strings.h"

#include "platform/common/text_table.h"

namespace nuvra {
namespace {

// The table travels inside the program; read once.
const TextTable& notificationTexts() {
    static const TextTable table = TextTable::packaged(QStringLiteral(":/platform/notifications/notification_texts.json"));
    return table;
}

}  // namespace

const QStringList& NotificationStrings::languages() { return TextTable::languages(); }

QString NotificationStrings::text(QStringView language, QStringView key) { return notificationTexts().text(language, key); }

QString NotificationStrings::get(QStringView locale, QStringView key) { return notificationTexts().get(locale, key); }

QStringList NotificationStrings::keys(QStringView language) { return notificationTexts().keys(language); }

QString NotificationStrings::fill(QString text, const QList<QPair<QString, QString>>& values) {
    // Pairs are applied in turn to the text so far, so a value that holds a later "{name}" has it
    // replaced as well.
    for (const auto& [name, value] : values) {
        text.replace(QLatin1Char('{') + name + QLatin1Char('}'), value);
    }
    return text;
}

}  // namespace nuvra
