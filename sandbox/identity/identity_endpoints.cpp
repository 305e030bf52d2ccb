/*
 * Answers the session calls: token refresh, platform context, context switch and logout. Context
 * and switch both resolve the wanted scope against the caller's memberships, store the result and
 * build their answer from it, so a choice made in one call is the starting point of the next.
 * Refresh and logout work on the token store instead and judge the tokens they are given
 * themselves.
 */
#include "sandbox/identity/identity_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/identity/platform_context_builder.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/server_call.h"

namespace nuvra::sandbox {

namespace {

// 65,536 bytes, applied to the three POST routes.
constexpr qint64 kIdentityBodyLimit = 64 * 1024;

// Gives an empty string when the header is missing or has another scheme. The prefix is matched
// with its exact case: "Bearer abc" gives "abc", "bearer abc" gives nothing.
QString bearerToken(const SandboxRequest& request) {
    const QByteArray authorization = request.header("authorization").trimmed();
    return authorization.startsWith("Bearer ") ? QString::fromLatin1(authorization.mid(7).trimmed()) : QString();
}

// Refusals that must keep what they wrote (a revoked token family) are
// answered, not thrown: a thrown error rolls the request's writes back.
HttpReply invalidToken() {
    return HttpReply::error(
        ApiError(401, QStringLiteral("TOKEN_INVALID"), QStringLiteral("The refresh token is invalid or expired.")));
}

HttpReply refresh(SandboxServer& server, const SandboxRequest& request) {
    const Json body = request.jsonObjectBody();
    const QString presented = readString(body, "refresh_token");
    // Nothing has been written yet, so this refusal can be thrown.
    if (presented.isEmpty()) {
        throw ApiError::badRequest(QStringLiteral("REFRESH_TOKEN_REQUIRED"), QStringLiteral("refresh_token is required."));
    }
    // Rotation uses up the presented token and gives a new pair. Presenting a used token again
    // ends its whole family, and that write has to survive the 401 below.
    const auto session = server.tokens().rotate(presented, kAccessTokenLifetimeSeconds, kRefreshTokenLifetimeSeconds);
    if (!session) return invalidToken();
    return HttpReply::json(Json{{"access_token", session->access.toStdString()},
                                {"refresh_token", session->refresh.toStdString()},
                                {"token_type", "Bearer"},
                                {"expires_in", kAccessTokenLifetimeSeconds}});
}

HttpReply context(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    // The interface language the client sends names what the context lists.
    const ContextSelection selection =
        resolveSelection(server, caller.user, request.queryValue(QStringLiteral("organization_id")).value_or(QString()),
                         request.queryValue(QStringLiteral("facility_id")).value_or(QString()), request.interfaceLanguage());
    // Reached only when the scope was accepted: a refused one throws in resolveSelection and
    // leaves the stored choice as it was.
    storeSelection(server, caller.user.id, selection);
    return HttpReply::json(buildPlatformContext(server, caller.user, selection));
}

// One of the four languages of the platform, or empty to keep the current one.
QString requestedLanguage(const Json& body) {
    const Json* language = findMember(body, "language");
    if (language == nullptr) return {};
    // A value that is not a string becomes an empty code, which matches no language and is refused
    // below. So the number 1 gets the same 400 as "fr".
    const QString code = language->is_string() ? QString::fromStdString(language->get<std::string>()) : QString();
    for (const char* supported : {"ar", "en", "ku", "tr"}) {
        if (code == QLatin1String(supported)) return code;
    }
    throw ApiError::badRequest(QStringLiteral("INVALID_LANGUAGE"), QStringLiteral("language must be one of ar, en, ku and tr."));
}

HttpReply switchContext(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    ContextSelection selection;
    try {
        // The language is checked inside the try as well, so a bad one is answered in the same
        // shape as a refused scope.
        selection = resolveSelection(server, caller.user, readText(body, "target_organization_id"),
                                     readText(body, "target_facility_id"), requestedLanguage(body));
    } catch (const ApiError& refused) {
        // The message goes out under both "error" and "message", and the reply keeps the refusal's
        // own HTTP status, such as 403 for a foreign facility.
        Json answer{{"status", "ERROR"},
                    {"error", refused.message().toStdString()},
                    {"code", refused.code().toStdString()},
                    {"message", refused.message().toStdString()}};
        return HttpReply::json(answer, refused.status());
    }
    storeSelection(server, caller.user.id, selection);
    return HttpReply::json(Json{{"status", "SUCCESS"}, {"runtime_context", buildRuntimeContext(server, caller.user, selection)}});
}

// The refresh token in the body ends with its family even when the access
// token has expired; a live access token ends every session of its user.
HttpReply logout(SandboxServer& server, const SandboxRequest& request) {
    const Json body = request.jsonObjectBody();
    const QString refreshToken = readString(body, "refresh_token");
    const bool endedFamily = !refreshToken.isEmpty() && server.tokens().revokeFamilyOf(refreshToken);
    const auto userId = server.tokens().userFor(bearerToken(request), TokenKind::Access);
    if (userId) server.tokens().revokeAllFor(*userId);
    // One of the two tokens is enough. When neither ended anything, nothing was written, so
    // throwing loses nothing.
    if (!endedFamily && !userId) throw ApiError::unauthorized(QStringLiteral("Sign in first."));
    return HttpReply::empty(204);
}

}  // namespace

void registerIdentityEndpoints(SandboxServer& server) {
    auto& routes = server.routes();
    // Open, because a client refreshes when its access token has run out; the refresh token in the
    // body is the proof instead.
    routes.addHandler(
        QStringLiteral("POST"), QStringLiteral("/api/v1/identity/token/refresh/"), ScopeRule::open(),
        [&server](const SandboxRequest& request, const Caller&, const PathParams&) { return refresh(server, request); },
        kIdentityBodyLimit);
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/identity/context/"), ScopeRule::userOnly(),
                      serverCall(server, context));
    routes.addHandler(QStringLiteral("POST"), QStringLiteral("/api/v1/identity/context/switch/"), ScopeRule::userOnly(),
                      serverCall(server, switchContext), kIdentityBodyLimit);
    // Open as well, so that an expired access token does not keep a client from ending its
    // session. The handler refuses by itself when no token fits.
    routes.addHandler(
        QStringLiteral("POST"), QStringLiteral("/api/v1/identity/logout/"), ScopeRule::open(),
        [&server](const SandboxRequest& request, const Caller&, const PathParams&) { return logout(server, request); },
        kIdentityBodyLimit);
}

}  // namespace nuvra::sandbox
