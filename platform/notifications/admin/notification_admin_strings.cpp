#include "platform/notifications/admin/notification_admin_strings.h"

#include "platform/common/text_table.h"

namespace nuvra {
namespace {

// The table travels inside the program; read once.
const TextTable& adminTexts() {
    static const TextTable table =
        TextTable::packaged(QStringLiteral(":/platform/notifications/admin/notification_admin_texts.json"));
    return table;
}

}  // namespace

QString NotificationAdminStrings::text(QStringView language, QStringView key) { return adminTexts().text(language, key); }

QString NotificationAdminStrings::get(QStringView locale, QStringView key) { return adminTexts().get(locale, key); }

QStringList NotificationAdminStrings::keys(QStringView language) { return adminTexts().keys(language); }

}  // namespace nuvra
