/*
 * Turns a request's bearer token and scope headers into a checked `Caller`, throwing an `ApiError`
 * on refusal. `authorize` first identifies the account, then fills in the scope from the narrowest
 * part named, facility before organization before tenant, and finally looks for a membership that
 * covers it. The order matters: the membership loop compares against the tenant and organization
 * taken from the stored rows.
 */
#include "sandbox/access_guard.h"

#include "sandbox/api_error.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/token_store.h"

namespace nuvra::sandbox {

namespace {

using Need = ScopeRule::Need;

// An ignored header yields an empty value even when the request sends it, so it cannot narrow or
// widen the scope. A missing optional header is empty too; only a missing required one throws.
QString scopeValue(const SandboxRequest& request, Need need, const QByteArray& header, const QString& label) {
    if (need == Need::Ignored) return {};
    const QString value = request.headerText(header);
    if (value.isEmpty() && need == Need::Required) {
        throw ApiError::badRequest(QStringLiteral("SCOPE_REQUIRED"), label + QStringLiteral(" is required."),
                                   Json{{"header", header.toStdString()}});
    }
    return value;
}

ApiError outsideScope() {
    return ApiError(403, QStringLiteral("SCOPE_FORBIDDEN"), QStringLiteral("You do not belong to the requested scope."));
}

}  // namespace

UserAccount AccessGuard::authenticate(const SandboxRequest& request) const {
    const QByteArray authorization = request.header("authorization").trimmed();
    if (authorization.isEmpty()) throw ApiError::unauthorized(QStringLiteral("Authentication credentials were not provided."));
    // The header was trimmed, so a bare "Bearer" with nothing after it has lost its trailing space
    // and is refused here as an unsupported scheme. The prefix is seven characters long, hence
    // `mid(7)` below.
    if (!authorization.startsWith("Bearer ")) throw ApiError::unauthorized(QStringLiteral("Unsupported authorization scheme."));
    const QString token = QString::fromLatin1(authorization.mid(7).trimmed());
    const auto userId = tokens.userFor(token, TokenKind::Access);
    if (!userId) throw ApiError(401, QStringLiteral("TOKEN_INVALID"), QStringLiteral("The access token is invalid or expired."));
    const auto user = users.findById(*userId);
    if (!user || !user->active)
        throw ApiError(401, QStringLiteral("TOKEN_INVALID"), QStringLiteral("The account is not active."));
    return *user;
}

Caller AccessGuard::authorize(const SandboxRequest& request, const ScopeRule& rule,
                              const QHash<QString, QString>& pathParams) const {
    Caller caller;
    if (!rule.authenticated) return caller;
    caller.user = authenticate(request);

    QString tenant = scopeValue(request, rule.tenant, "x-tenant-id", QStringLiteral("X-Tenant-Id"));
    QString organization = scopeValue(request, rule.organization, "x-organization-id", QStringLiteral("X-Organization-Id"));
    QString facility;
    if (!rule.facilityPathParam.isEmpty()) {
        // A path parameter takes the place of the header altogether, so `rule.facility` is not
        // consulted.
        facility = pathParams.value(rule.facilityPathParam);
    } else {
        facility = scopeValue(request, rule.facility, "x-facility-id", QStringLiteral("X-Facility-Id"));
    }

    // Resolve the named scope from the directory; an unknown id is refused
    // like a foreign one so ids cannot be probed.
    if (!facility.isEmpty()) {
        const auto row = resources.find(QLatin1String(facilitiesCollection), facility, {});
        if (!row) throw outsideScope();
        // A named organization must agree with the facility's row; an unnamed one is taken from
        // it. The tenant follows the same pattern, so naming just a facility settles all three
        // parts.
        if (!organization.isEmpty() && row->organization != organization) throw outsideScope();
        organization = row->organization;
        if (!tenant.isEmpty() && row->tenant != tenant) throw outsideScope();
        tenant = row->tenant;
    }
    if (!organization.isEmpty()) {
        const auto row = resources.find(QLatin1String(organizationsCollection), organization, {});
        if (!row) throw outsideScope();
        if (!tenant.isEmpty() && row->tenant != tenant) throw outsideScope();
        tenant = row->tenant;
    }
    // With no scope named, the account alone is enough: the caller goes back with an empty scope
    // and no role.
    if (tenant.isEmpty() && organization.isEmpty() && facility.isEmpty()) return caller;

    // The first membership that fits decides `roleCode`, so the order of the list matters when an
    // account has several in the same scope.
    for (const Membership& m : users.memberships(caller.user.id)) {
        if (m.tenantId != tenant) continue;
        if (!organization.isEmpty() && m.organizationId != organization) continue;
        // A membership without a facility covers the whole organization and passes for any
        // facility in it; one with a facility passes only for that facility when the request names
        // one.
        if (!facility.isEmpty() && !m.facilityId.isEmpty() && m.facilityId != facility) continue;
        caller.tenant = tenant;
        caller.organization = organization;
        caller.facility = facility;
        caller.roleCode = m.roleCode;
        return caller;
    }
    throw outsideScope();
}

}  // namespace nuvra::sandbox
