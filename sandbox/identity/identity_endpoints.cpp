#include "sandbox/identity/identity_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/identity/platform_context_builder.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

namespace {

QString bearerToken(const SandboxRequest& request) {
    const QByteArray authorization = request.header("authorization").trimmed();
    return authorization.startsWith("Bearer ") ? QString::fromLatin1(authorization.mid(7).trimmed()) : QString();
}

HttpReply refresh(SandboxServer& server, const SandboxRequest& request) {
    const Json body = request.jsonObjectBody();
    const QString presented = readString(body, "refresh_token");
    if (presented.isEmpty()) {
        throw ApiError::badRequest(QStringLiteral("REFRESH_TOKEN_REQUIRED"), QStringLiteral("refresh_token is required."));
    }
    const auto userId = server.tokens().userFor(presented, TokenKind::Refresh);
    if (!userId) {
        throw ApiError(401, QStringLiteral("TOKEN_INVALID"), QStringLiteral("The refresh token is invalid or expired."));
    }
    // Rotation: a refresh token works once.
    server.tokens().revoke(presented);
    const QString access = server.tokens().mint(*userId, TokenKind::Access, kAccessTokenLifetimeSeconds);
    const QString rotated = server.tokens().mint(*userId, TokenKind::Refresh, kRefreshTokenLifetimeSeconds);
    return HttpReply::json(Json{{"access_token", access.toStdString()},
                                {"refresh_token", rotated.toStdString()},
                                {"token_type", "Bearer"},
                                {"expires_in", kAccessTokenLifetimeSeconds}});
}

HttpReply context(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const ContextSelection selection =
        resolveSelection(server, caller.user, request.queryValue(QStringLiteral("organization_id")).value_or(QString()),
                         request.queryValue(QStringLiteral("facility_id")).value_or(QString()));
    storeSelection(server, caller.user.id, selection);
    return HttpReply::json(buildPlatformContext(server, caller.user, selection));
}

HttpReply switchContext(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    ContextSelection selection;
    try {
        selection = resolveSelection(server, caller.user, readText(body, "target_organization_id"),
                                     readText(body, "target_facility_id"), readText(body, "language"));
    } catch (const ApiError& refused) {
        Json answer{{"status", "ERROR"},
                    {"error", refused.message().toStdString()},
                    {"code", refused.code().toStdString()},
                    {"message", refused.message().toStdString()}};
        return HttpReply::json(answer, refused.status());
    }
    storeSelection(server, caller.user.id, selection);
    return HttpReply::json(
        Json{{"status", "SUCCESS"}, {"runtime_context", buildRuntimeContext(server, caller.user, selection)}});
}

HttpReply logout(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    server.tokens().revoke(bearerToken(request));
    server.tokens().revokeAllFor(caller.user.id);
    return HttpReply::empty(204);
}

}  // namespace

void registerIdentityEndpoints(SandboxServer& server) {
    auto& routes = server.routes();
    routes.addHandler(QStringLiteral("POST"), QStringLiteral("/api/v1/identity/token/refresh/"), ScopeRule::open(),
                      [&server](const SandboxRequest& request, const Caller&, const PathParams&) {
                          return refresh(server, request);
                      });
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/identity/context/"), ScopeRule::userOnly(),
                      [&server](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          return context(server, request, caller);
                      });
    routes.addHandler(QStringLiteral("POST"), QStringLiteral("/api/v1/identity/context/switch/"), ScopeRule::userOnly(),
                      [&server](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          return switchContext(server, request, caller);
                      });
    routes.addHandler(QStringLiteral("POST"), QStringLiteral("/api/v1/identity/logout/"), ScopeRule::userOnly(),
                      [&server](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          return logout(server, request, caller);
                      });
}

}  // namespace nuvra::sandbox
