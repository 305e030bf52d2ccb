/*
 * Keeps one row per token family in profile_sessions. Recording a sign-in creates the table if
 * needed and looks the family up, then either moves last_seen on or inserts a row with the guessed
 * device. The device columns are written at insertion only, so a later call with another
 * User-Agent leaves them as they were.
 */
#include "sandbox/auth/sign_in_sessions.h"

#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"

#include <QSqlQuery>
#include <QUuid>

namespace nuvra::sandbox {

namespace {

struct DeviceGuess {
    QString name;
    QString type;
    QString platform;
};

// Phones are tested before desktops because Android agents usually also contain "Linux" and iPhone
// agents "like Mac OS X".
DeviceGuess guessDevice(const QString& userAgent) {
    const auto has = [&](const char* word) { return userAgent.contains(QLatin1String(word), Qt::CaseInsensitive); };
    if (has("android")) return {QStringLiteral("Android"), QStringLiteral("MOBILE"), QStringLiteral("Android")};
    if (has("iphone")) return {QStringLiteral("iPhone"), QStringLiteral("MOBILE"), QStringLiteral("iOS")};
    QString platform = QStringLiteral("Web");
    // These tests do not exclude each other: a later match replaces an earlier one, and with no
    // match the platform stays Web.
    if (has("windows")) platform = QStringLiteral("Windows");
    if (has("mac os")) platform = QStringLiteral("macOS");
    if (has("linux")) platform = QStringLiteral("Linux");
    // Takes the product name before the first slash of the first word: "Mozilla/5.0 (X11; Linux
    // x86_64)" gives "Mozilla" on Linux.
    const QString name = userAgent.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('/'), 0, 0);
    return {name.isEmpty() ? QStringLiteral("Desktop client") : name, QStringLiteral("DESKTOP"), platform};
}

}  // namespace

void createSignInSessionsTable(SandboxDatabase& db) {
    db.run(
        QStringLiteral("CREATE TABLE IF NOT EXISTS profile_sessions (id TEXT PRIMARY KEY, user_id TEXT NOT NULL, family_id "
                       "TEXT NOT NULL UNIQUE, device_name TEXT NOT NULL, device_type TEXT NOT NULL, platform_os TEXT NOT "
                       "NULL, last_seen TEXT NOT NULL)"));
}

void recordSignInSession(SandboxServer& server, const QString& userId, const QString& family, const QString& userAgent) {
    // The family is the key of the row, so a sign-in without one is not recorded.
    if (family.isEmpty()) return;
    createSignInSessionsTable(server.database());
    const QString now = server.resources().timestampNow();
    QSqlQuery found = server.database().run(QStringLiteral("SELECT id FROM profile_sessions WHERE family_id = ?"), {family});
    if (found.next()) {
        server.database().run(QStringLiteral("UPDATE profile_sessions SET last_seen = ? WHERE family_id = ?"), {now, family});
        return;
    }
    const DeviceGuess device = guessDevice(userAgent);
    server.database().run(
        QStringLiteral("INSERT INTO profile_sessions (id, user_id, family_id, device_name, device_type, "
                       "platform_os, last_seen) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {QUuid::createUuid().toString(QUuid::WithoutBraces), userId, family, device.name, device.type, device.platform, now});
}

}  // namespace nuvra::sandbox
