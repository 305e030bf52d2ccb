#include "sandbox/profile/profile_sessions.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/auth/failure_window.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/server_call.h"

#include <QUuid>

#include <memory>

namespace nuvra::sandbox {

namespace {

constexpr int kMinPasswordLength = 8;

QString callingFamily(SandboxServer& server, const SandboxRequest& request) {
    const QString token = QString::fromLatin1(request.header("authorization").trimmed().mid(7).trimmed());
    return server.tokens().familyOf(token).value_or(QString());
}

struct DeviceGuess {
    QString name;
    QString type;
    QString platform;
};

DeviceGuess guessDevice(const QString& userAgent) {
    const auto has = [&](const char* word) { return userAgent.contains(QLatin1String(word), Qt::CaseInsensitive); };
    if (has("android")) return {QStringLiteral("Android"), QStringLiteral("MOBILE"), QStringLiteral("Android")};
    if (has("iphone")) return {QStringLiteral("iPhone"), QStringLiteral("MOBILE"), QStringLiteral("iOS")};
    QString platform = QStringLiteral("Web");
    if (has("windows")) platform = QStringLiteral("Windows");
    if (has("mac os")) platform = QStringLiteral("macOS");
    if (has("linux")) platform = QStringLiteral("Linux");
    const QString name = userAgent.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('/'), 0, 0);
    return {name.isEmpty() ? QStringLiteral("Desktop client") : name, QStringLiteral("DESKTOP"), platform};
}

// Records the calling session (its device from the User-Agent) and when it was last seen.
void touchCallingSession(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& family) {
    const QString now = server.resources().timestampNow();
    QSqlQuery found = server.database().run(QStringLiteral("SELECT id FROM profile_sessions WHERE family_id = ?"), {family});
    if (found.next()) {
        server.database().run(QStringLiteral("UPDATE profile_sessions SET last_seen = ? WHERE family_id = ?"), {now, family});
        return;
    }
    const DeviceGuess device = guessDevice(request.headerText("user-agent"));
    server.database().run(QStringLiteral("INSERT INTO profile_sessions (id, user_id, family_id, device_name, device_type, "
                                         "platform_os, last_seen) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                          {QUuid::createUuid().toString(QUuid::WithoutBraces), caller.user.id, family, device.name, device.type,
                           device.platform, now});
}

HttpReply listDevices(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const QString family = callingFamily(server, request);
    if (!family.isEmpty()) touchCallingSession(server, request, caller, family);
    QSqlQuery q = server.database().run(
        QStringLiteral(
            "SELECT s.id, s.device_name, s.device_type, s.platform_os, s.last_seen, s.family_id FROM profile_sessions s "
            "WHERE s.user_id = ? AND NOT EXISTS (SELECT 1 FROM tokens t WHERE t.family_id = s.family_id "
            "AND t.revoked = 1) ORDER BY s.family_id = ? DESC, s.last_seen DESC"),
        {caller.user.id, family});
    Json devices = Json::array();
    while (q.next()) {
        devices.push_back(Json{{"id", q.value(0).toString().toStdString()},
                               {"device_name", q.value(1).toString().toStdString()},
                               {"device_type", q.value(2).toString().toStdString()},
                               {"platform_os", q.value(3).toString().toStdString()},
                               {"is_trusted", q.value(5).toString() == family},
                               {"last_seen", q.value(4).toString().toStdString()}});
    }
    return HttpReply::json(Json{{"devices", devices}});
}

HttpReply revokeDevice(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    QSqlQuery q = server.database().run(QStringLiteral("SELECT family_id FROM profile_sessions WHERE id = ? AND user_id = ?"),
                                        {id, caller.user.id});
    if (!q.next()) throw ApiError::notFound(QStringLiteral("No such session."));
    const QString family = q.value(0).toString();
    if (family == callingFamily(server, request)) {
        throw ApiError(409, QStringLiteral("CURRENT_SESSION"), QStringLiteral("Sign out to end this session."));
    }
    server.database().transaction([&] {
        server.tokens().revokeFamily(family);
        server.database().run(QStringLiteral("DELETE FROM profile_sessions WHERE id = ?"), {id});
    });
    return HttpReply::json(Json{{"status", "SUCCESS"}});
}

HttpReply changePassword(SandboxServer& server, FailureWindow& failures, const SandboxRequest& request, const Caller& caller) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (failures.reached(caller.user.id, now)) {
        return HttpReply::json(Json{{"status", "ERROR"}, {"message", "Too many attempts; try again later."}}, 429);
    }
    const Json body = request.jsonObjectBody();
    const QString oldPassword = readString(body, "old_password");
    const QString newPassword = readString(body, "new_password");
    if (!server.users().checkPassword(caller.user.email, oldPassword)) {
        failures.record(caller.user.id, now);
        return HttpReply::json(Json{{"status", "ERROR"}, {"message", "The current password is wrong."}}, 400);
    }
    if (newPassword.size() < kMinPasswordLength) {
        return HttpReply::json(Json{{"status", "ERROR"}, {"message", "The new password needs at least 8 characters."}}, 400);
    }
    failures.clear(caller.user.id);
    server.users().setPassword(caller.user.id, newPassword);
    return HttpReply::json(Json{{"status", "SUCCESS"}});
}

}  // namespace

void registerProfileSessionEndpoints(SandboxServer& server) {
    server.database().run(
        QStringLiteral("CREATE TABLE IF NOT EXISTS profile_sessions (id TEXT PRIMARY KEY, user_id TEXT NOT NULL, family_id TEXT "
                       "NOT NULL UNIQUE, device_name TEXT NOT NULL, device_type TEXT NOT NULL, platform_os TEXT NOT NULL, "
                       "last_seen TEXT NOT NULL)"));
    auto& routes = server.routes();
    const QString devices = QStringLiteral("/api/v1/organizations/identity/devices/");
    routes.addHandler(QStringLiteral("GET"), devices, ScopeRule::userOnly(), serverCall(server, listDevices));
    routes.addHandler(QStringLiteral("POST"), devices + QStringLiteral("{id}/revoke/"), ScopeRule::userOnly(),
                      serverCall(server, revokeDevice, "id"));
    auto failures = std::make_shared<FailureWindow>(5, std::chrono::minutes(15), 10000);
    routes.addHandler(QStringLiteral("POST"), QStringLiteral("/api/v1/organizations/identity/change_password/"),
                      ScopeRule::userOnly(),
                      [&server, failures](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          return changePassword(server, *failures, request, caller);
                      });
}

}  // namespace nuvra::sandbox
