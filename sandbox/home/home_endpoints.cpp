/*
 * Implements the home launcher's endpoints: the projection it displays, launching an application,
 * activating a facility, and accepting or declining an invitation. Launch and activate first prove
 * that the caller may work in the facility and only then change the stored context selection, so a
 * refused request leaves the selection alone. Answering an invitation updates its document,
 * records an event and, on acceptance, creates or renews the membership. Refusals are thrown as
 * ApiError with a code of their own. Registration also seeds the demo data these endpoints work
 * on.
 */
#include "sandbox/home/home_endpoints.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/application_status.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/home/home_projection.h"
#include "sandbox/home/invitation_lifecycle.h"
#include "sandbox/identity/application_grants.h"
#include "sandbox/identity/platform_context_builder.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

namespace nuvra::sandbox {

namespace {

// Used for an unknown facility as well as for one closed to the user, so the reply does not tell
// whether the id exists.
ApiError outsideScope() {
    return ApiError(403, QStringLiteral("SCOPE_FORBIDDEN"), QStringLiteral("You do not belong to the requested scope."));
}

// The facility when the user may work in it.
ResourceRow facilityFor(SandboxServer& server, const Caller& caller, const QString& facilityId) {
    const auto row = server.resources().find(QLatin1String(facilitiesCollection), facilityId, ResourceScope{});
    if (!row) throw outsideScope();
    // The organization comes from the facility's row and not from the client; the facility must be
    // among those the user sees there.
    for (const ResourceRow& visible : visibleFacilities(server, caller.user.id, row->organization)) {
        if (visible.id == row->id) return *row;
    }
    throw outsideScope();
}

// Names follow the interface language the client sends, else the stored one.
HttpReply projection(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    QString language = request.interfaceLanguage();
    if (language.isEmpty()) language = storedSelection(server, caller.user.id).language;
    return HttpReply::json(buildHomeProjection(server, caller.user, language));
}

// The checks run from the facility to the assignment, then to the application and the user's role.
// Each has its own error code, and the selection is stored only after all of them have passed.
HttpReply launch(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    const QString organizationId = readText(body, "organization_id");
    const QString facilityId = readText(body, "facility_id");
    const QString assignmentId = readText(body, "application_assignment_id");
    if (organizationId.isEmpty() || facilityId.isEmpty() || assignmentId.isEmpty()) {
        throw ApiError::badRequest(QStringLiteral("LAUNCH_FIELDS_REQUIRED"),
                                   QStringLiteral("organization_id, facility_id and application_assignment_id are required."));
    }
    const ResourceRow facility = facilityFor(server, caller, facilityId);
    // Organization and facility must belong together: the health network's id sent with the field
    // office is refused, since that office belongs to the first organization.
    if (facility.organization != organizationId) throw outsideScope();
    const auto assignment =
        server.resources().find(QLatin1String(applicationAssignmentsCollection), assignmentId, ResourceScope{});
    // A missing status counts as not active. The facility check keeps an assignment of another
    // facility from being launched here, even if the user belongs to both.
    if (!assignment || assignment->facility != facilityId || assignment->document.value("status", "") != "ACTIVE") {
        throw ApiError::badRequest(QStringLiteral("ASSIGNMENT_NOT_IN_FACILITY"),
                                   QStringLiteral("The application is not assigned to this facility."));
    }
    // The opposite default from the status: an assignment without is_enabled counts as enabled, as
    // the seeded ones do.
    if (assignment->document.value("is_enabled", true) != true) {
        throw ApiError(403, QStringLiteral("APPLICATION_DISABLED"),
                       QStringLiteral("The application is disabled in this facility."));
    }
    const QString code = QString::fromStdString(assignment->document.value("application_code", ""));
    if (const QString reason = applicationUnavailableReason(server.resources(), organizationId, code); !reason.isEmpty()) {
        throw ApiError(403, QStringLiteral("APPLICATION_NOT_ACTIVE"), reason);
    }
    // Access is worked out for the facility in the request, not for the one selected until now.
    const security::Access access = security::accessAt(server, caller.user.id, organizationId, facilityId);
    if (!grantsApplication(access, security::loadScreenRules(server, organizationId), code)) {
        throw ApiError(403, QStringLiteral("APPLICATION_NOT_GRANTED"),
                       QStringLiteral("Your role in this facility does not include this application."));
    }
    // Starts from the stored selection so that its other values, such as the language, survive the
    // change.
    ContextSelection selection = storedSelection(server, caller.user.id);
    selection.organizationId = organizationId;
    selection.facilityId = facilityId;
    storeSelection(server, caller.user.id, selection);
    return HttpReply::json(Json{{"workspace_route", assignment->document.value("workspace_route", "")},
                                {"organization_id", organizationId.toStdString()},
                                {"facility_id", facilityId.toStdString()},
                                {"application_code", assignment->document.value("application_code", "")}});
}

// The client sends only the facility; the organization is taken from its row, so the stored pair
// always matches.
HttpReply activate(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const QString facilityId = readText(request.jsonObjectBody(), "facility_id");
    if (facilityId.isEmpty()) {
        throw ApiError::badRequest(QStringLiteral("FACILITY_REQUIRED"), QStringLiteral("facility_id is required."));
    }
    const ResourceRow facility = facilityFor(server, caller, facilityId);
    ContextSelection selection = storedSelection(server, caller.user.id);
    selection.organizationId = facility.organization;
    selection.facilityId = facility.id;
    storeSelection(server, caller.user.id, selection);
    return HttpReply::json(Json{{"status", "ACTIVATED"}, {"facility_id", facility.id.toStdString()}});
}

// The person's membership where the invitation leads, whatever its status.
std::optional<Membership> membershipThere(SandboxServer& server, const QString& userId, const ResourceRow& invitation) {
    // Both ids must match. The administrator's clinic membership is in the same organization as
    // the hospital invitation, yet it does not count as being there.
    for (const Membership& m : server.users().allMemberships(userId)) {
        if (m.organizationId == invitation.organization && m.facilityId == invitation.facility) return m;
    }
    return std::nullopt;
}

// Any status other than EXPIRED or REVOKED, such as ACCEPTED or DECLINED, is reported as already
// answered.
ApiError notPending(const QString& status) {
    if (status == QLatin1String("EXPIRED"))
        return ApiError(409, QStringLiteral("INVITATION_EXPIRED"), QStringLiteral("The invitation has expired."));
    if (status == QLatin1String("REVOKED"))
        return ApiError(409, QStringLiteral("INVITATION_REVOKED"), QStringLiteral("The invitation was withdrawn."));
    return ApiError(409, QStringLiteral("INVITATION_NOT_PENDING"), QStringLiteral("The invitation was already answered."));
}

// The stand-in sends no mail: an address is the person's when the account is
// verified, or when he holds the token the invitation was issued with.
void requireInviteeProven(const UserAccount& user, const Json& invitation, const SandboxRequest& request) {
    if (user.verified) return;
    const QString token = readText(request.jsonObjectBody(), "token");
    const QString expected = readString(invitation, "token_sha256");
    // The invitation holds only a digest, so the token is hashed before comparing. A missing
    // token, or an invitation without token_sha256, never counts as proof.
    if (!token.isEmpty() && !expected.isEmpty() && invitationTokenDigest(token) == expected) return;
    throw ApiError(403, QStringLiteral("ACCOUNT_NOT_VERIFIED"),
                   QStringLiteral("Your e-mail address is not verified yet; accept with the invitation's token."));
}

HttpReply answerInvitation(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id,
                           bool accept) {
    auto row = server.resources().find(QLatin1String(invitationsCollection), id, ResourceScope{});
    // Another person's invitation is not found, so ids cannot be probed.
    if (!row || !invitesUser(row->document, caller.user)) throw ApiError::notFound(QStringLiteral("Invitation not found."));
    if (const QString status = effectiveInvitationStatus(server, row->document); status != QLatin1String("PENDING")) {
        throw notPending(status);
    }
    // A revoked membership does not stand in the way: accepting makes a new one.
    const std::optional<Membership> earlier = membershipThere(server, caller.user.id, *row);
    const bool rejoining = earlier && earlier->status == QLatin1String("REVOKED");
    // Thrown before anything is written, which is why the invitation can still be answered.
    // Declining is allowed even for someone who is already a member.
    if (accept && earlier && !rejoining) {
        throw ApiError(409, QStringLiteral("ALREADY_MEMBER"),
                       QStringLiteral("You already belong to this facility; the invitation stays open."));
    }
    // Only accepting needs this proof, since only accepting grants a membership.
    if (accept) requireInviteeProven(caller.user, row->document, request);
    Json document = row->document;
    document["status"] = accept ? "ACCEPTED" : "DECLINED";
    document["answered_at"] = server.resources().timestampNow().toStdString();
    // Copied rather than read from the clock again, so both times are identical.
    if (accept) document["accepted_at"] = document["answered_at"];
    // Ties the invitation to the account that answered, whatever the document held before.
    document["invitee_user_id"] = caller.user.id.toStdString();
    server.resources().update(*row, document);
    recordInvitationEvent(server, *row, QLatin1String(accept ? "INVITATION_ACCEPTED" : "INVITATION_DECLINED"),
                          Json{{"user_id", caller.user.id.toStdString()}});
    if (accept) {
        // The role comes from the invitation, or is STAFF when it names none. For the seeded
        // hospital invitation no earlier membership exists there, so the administrator is added as
        // MANAGER.
        Membership joined{caller.user.id, row->tenant, row->organization, row->facility,
                          QString::fromStdString(document.value("role_code", "STAFF"))};
        joined.invitationId = row->id;
        // A revoked membership already has a record for this place, so it goes through rejoin()
        // instead of being added.
        if (rejoining) {
            server.users().rejoin(joined);
        } else {
            server.users().addMembership(joined);
        }
    }
    return HttpReply::json(Json{{"id", id.toStdString()}, {"status", document["status"]}});
}

}  // namespace

void registerHomeEndpoints(SandboxServer& server) {
    // The order matters: the My Work cards belong partly to facilities that the first call
    // creates.
    seedHomeDemoData(server);
    seedMyWorkCards(server);
    setPendingInvitationsProvider(pendingInvitationsFor);
    auto& routes = server.routes();
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/public-portals/home/authenticated-projection/"),
                      ScopeRule::userOnly(), serverCall(server, projection));
    routes.addHandler(QStringLiteral("POST"), QStringLiteral("/api/v1/identity/context/launch/"), ScopeRule::userOnly(),
                      serverCall(server, launch));
    routes.addHandler(QStringLiteral("POST"), QStringLiteral("/api/v1/facilities/activate/"), ScopeRule::userOnly(),
                      serverCall(server, activate));
    // Accepting and declining share one handler; the last argument is the only difference.
    routes.addHandler(QStringLiteral("POST"), QStringLiteral("/api/v1/organizations/invitations/{id}/accept-for-me/"),
                      ScopeRule::userOnly(), [&server](const SandboxRequest& request, const Caller& caller, const PathParams& p) {
                          return answerInvitation(server, request, caller, p.value(QStringLiteral("id")), true);
                      });
    routes.addHandler(QStringLiteral("POST"), QStringLiteral("/api/v1/organizations/invitations/{id}/decline-for-me/"),
                      ScopeRule::userOnly(), [&server](const SandboxRequest& request, const Caller& caller, const PathParams& p) {
                          return answerInvitation(server, request, caller, p.value(QStringLiteral("id")), false);
                      });
}

}  // namespace nuvra::sandbox
