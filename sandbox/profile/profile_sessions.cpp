/*
 * Lets signed-in users see their own sessions, end one of the others and change their password. A
 * session is a token family: callingFamily turns the request's token into its family, and the
 * handlers use that to tell the calling session from the rest. Listing reads profile_sessions
 * against the tokens table, while ending a session or changing the password revokes families
 * there. The failure window is made once at registration and shared by later password requests, so
 * wrong guesses add up across them.
 */
#include "sandbox/profile/profile_sessions.h"

#include "platform/common/new_password_rule.h"
#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/auth/failure_window.h"
#include "sandbox/auth/password_rule.h"
#include "sandbox/auth/sign_in_sessions.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/server_call.h"

#include <memory>

namespace nuvra::sandbox {

namespace {

// Drops the first seven characters, the length of "Bearer ", so "Bearer abc" gives "abc". A token
// without a known family gives an empty string, not an error.
QString callingFamily(SandboxServer& server, const SandboxRequest& request) {
    const QString token = QString::fromLatin1(request.header("authorization").trimmed().mid(7).trimmed());
    return server.tokens().familyOf(token).value_or(QString());
}

HttpReply listDevices(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const QString family = callingFamily(server, request);
    // Comes before the query, so that what it writes for the calling session can already be
    // listed.
    recordSignInSession(server, caller.user.id, family, request.headerText("user-agent"));
    // A family drops out once one of its tokens is revoked, even if its row remains. The
    // comparison in ORDER BY yields 1 for the calling session and 0 for the others, so DESC puts
    // it first. The values bind by position: user, then family.
    QSqlQuery q = server.database().run(
        QStringLiteral(
            "SELECT s.id, s.device_name, s.device_type, s.platform_os, s.last_seen, s.family_id FROM profile_sessions s "
            "WHERE s.user_id = ? AND NOT EXISTS (SELECT 1 FROM tokens t WHERE t.family_id = s.family_id "
            "AND t.revoked = 1) ORDER BY s.family_id = ? DESC, s.last_seen DESC"),
        {caller.user.id, family});
    Json devices = Json::array();
    while (q.next()) {
        // is_trusted means "this is the calling session"; the family id serves that comparison and
        // is not sent.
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
    // Matching on the user as well makes another user's session id answer 404, just like an
    // unknown one.
    QSqlQuery q = server.database().run(QStringLiteral("SELECT family_id FROM profile_sessions WHERE id = ? AND user_id = ?"),
                                        {id, caller.user.id});
    if (!q.next()) throw ApiError::notFound(QStringLiteral("No such session."));
    const QString family = q.value(0).toString();
    if (family == callingFamily(server, request)) {
        throw ApiError(409, QStringLiteral("CURRENT_SESSION"), QStringLiteral("Sign out to end this session."));
    }
    // Deleting the row alone would only hide the device while its tokens kept working, so both
    // steps succeed or fail together.
    server.database().transaction([&] {
        server.tokens().revokeFamily(family);
        server.database().run(QStringLiteral("DELETE FROM profile_sessions WHERE id = ?"), {id});
    });
    return HttpReply::json(Json{{"status", "SUCCESS"}});
}

HttpReply changePassword(SandboxServer& server, FailureWindow& failures, const SandboxRequest& request, const Caller& caller) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Tested before the password, so once the limit is reached even the right password gets 429.
    if (failures.reached(caller.user.id, now)) {
        return HttpReply::json(Json{{"status", "ERROR"}, {"message", "Too many attempts; try again later."}}, 429);
    }
    const Json body = request.jsonObjectBody();
    const QString oldPassword = readString(body, "old_password");
    const QString newPassword = readString(body, "new_password");
    if (!server.users().checkPassword(caller.user.email, oldPassword)) {
        // Only a wrong current password counts as a failure; a weak new one is refused further
        // down without being recorded.
        failures.record(caller.user.id, now);
        return HttpReply::json(Json{{"status", "ERROR"}, {"message", "The current password is wrong."}}, 400);
    }
    // Sign-up's rule, and its reason in the interface language.
    if (!meetsNewPasswordRule(newPassword)) {
        return HttpReply::json(Json{{"status", "ERROR"},
                                    {"code", "PASSWORD_TOO_WEAK"},
                                    {"message", passwordRuleReason(request.interfaceLanguage()).toStdString()}},
                               400);
    }
    // Reached only when both passwords pass: a right old password with a weak new one leaves
    // earlier failures standing.
    failures.clear(caller.user.id);
    // Whoever else holds a session of the account loses it; this one stays.
    server.database().transaction([&] {
        server.users().setPassword(caller.user.id, newPassword);
        server.tokens().revokeOthersOf(caller.user.id, callingFamily(server, request));
    });
    return HttpReply::json(Json{{"status", "SUCCESS"}});
}

}  // namespace

void registerProfileSessionEndpoints(SandboxServer& server) {
    // The table has to exist before the device handlers query it.
    createSignInSessionsTable(server.database());
    auto& routes = server.routes();
    const QString devices = QStringLiteral("/api/v1/organizations/identity/devices/");
    routes.addHandler(QStringLiteral("GET"), devices, ScopeRule::userOnly(), serverCall(server, listDevices));
    routes.addHandler(QStringLiteral("POST"), devices + QStringLiteral("{id}/revoke/"), ScopeRule::userOnly(),
                      serverCall(server, revokeDevice, "id"));
    // The handler's copy of the pointer keeps the window alive between requests; one made per
    // request would start without any failures.
    auto failures = std::make_shared<FailureWindow>(5, std::chrono::minutes(15), 10000);
    routes.addHandler(QStringLiteral("POST"), QStringLiteral("/api/v1/organizations/identity/change_password/"),
                      ScopeRule::userOnly(),
                      [&server, failures](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          return changePassword(server, *failures, request, caller);
                      });
}

}  // namespace nuvra::sandbox
