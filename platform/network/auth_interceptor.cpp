/*
 * Rewrites a request's headers in a fixed order: identity headers are stripped, then credential
 * and context headers are removed unless the target is the API origin, and only then are the
 * session's values added. The two name lists drive the removals. The session is consulted only for
 * API requests that have not switched authentication off.
 */
#include "platform/network/auth_interceptor.h"

namespace nuvra {

AuthInterceptor::AuthInterceptor(Origin apiOrigin, std::shared_ptr<SessionSource> session)
    : apiOrigin_(std::move(apiOrigin)), session_(std::move(session)) {}

const QStringList& AuthInterceptor::strippedHeaders() {
    static const QStringList names = {QStringLiteral("x-user-id"), QStringLiteral("x-session-id"),
                                      QStringLiteral("x-user-capabilities"), QStringLiteral("requires-auth")};
    return names;
}

const QStringList& AuthInterceptor::apiOnlyHeaders() {
    static const QStringList names = {QStringLiteral("authorization"), QStringLiteral("x-organization-id"),
                                      QStringLiteral("x-tenant-id"), QStringLiteral("x-facility-id")};
    return names;
}

bool AuthInterceptor::requestInPlace(RequestOptions& options) {
    for (const auto& name : strippedHeaders()) options.headers.remove(name);
    // Credentials and context go only to the configured API origin, also
    // when the caller set them itself.
    const bool toApi = targetsOrigin(options, apiOrigin_);
    if (!toApi) {
        for (const auto& name : apiOnlyHeaders()) options.headers.remove(name);
    }
    // With requiresAuth false nothing is added, but an Authorization header the caller set for the
    // API stays, since the removal above covers other origins only.
    if (!options.extraIsFalse("requiresAuth") && toApi) {
        const auto session = resolveSession(session_);
        const QString token = session->accessToken();
        // An empty token leaves the header as it was instead of sending a bare "Bearer ".
        if (!token.isEmpty()) options.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
        const QString organizationId = session->organizationId();
        if (!organizationId.isEmpty()) options.headers.set(QStringLiteral("X-Organization-Id"), organizationId);
        const QString tenantId = session->tenantId();
        // Organization "o-1" with tenant "o-1" sends X-Organization-Id alone; tenant "t-2" adds
        // X-Tenant-Id.
        if (!tenantId.isEmpty() && tenantId != organizationId) {
            options.headers.set(QStringLiteral("X-Tenant-Id"), tenantId);
        }
    }
    return true;
}

}  // namespace nuvra
