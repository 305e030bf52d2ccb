/*
 * Serves counts, lists, audit trails and status changes for the facility memberships of the
 * caller's organization. Rows are loaded through ofFacility or membershipIn, which both pass the
 * caller's organization to the store, so a request cannot name another one. A status change passes
 * a chain of checks and then writes the new status and its audit event together. Registration
 * seeds the demo data before it adds the routes.
 */
#include "sandbox/memberships/membership_endpoints.h"

#include "sandbox/accounts/account_lookup_demo_data.h"
#include "sandbox/api_error.h"
#include "sandbox/memberships/membership_demo_data.h"
#include "sandbox/memberships/membership_records.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_handlers.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

namespace nuvra::sandbox {

namespace {

const QString kBase = QStringLiteral("/api/v1/organizations/memberships/");

// A missing parameter and a blank one both give an empty string, which the filters below take as
// no filter.
QString queryText(const SandboxRequest& request, const char* name) {
    return request.queryValue(QLatin1String(name)).value_or(QString()).trimmed();
}

// An empty facility keeps all memberships of the organization; an unknown one gives an empty
// result, not an error.
std::vector<Membership> ofFacility(SandboxServer& server, const Caller& caller, const QString& facility) {
    std::vector<Membership> memberships = server.users().facilityMemberships(caller.organization);
    if (!facility.isEmpty()) std::erase_if(memberships, [&](const Membership& m) { return m.facilityId != facility; });
    return memberships;
}

// A membership of another organization gives the same 404 as an id that does not exist, so the
// reply does not tell them apart.
Membership membershipIn(SandboxServer& server, const Caller& caller, const QString& id) {
    std::optional<Membership> found = server.users().facilityMembership(caller.organization, id);
    if (!found) throw ApiError::notFound(QStringLiteral("No such membership."));
    return *found;
}

HttpReply summary(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    Json counts{{"total", 0}, {"active", 0}, {"suspended", 0}, {"inactive", 0}, {"revoked", 0}};
    for (const Membership& m : ofFacility(server, caller, queryText(request, "facility"))) {
        counts["total"] = counts["total"].get<qint64>() + 1;
        // The lower-cased status is the counter's key, so ACTIVE adds to "active". A status
        // without a counter still adds to the total, so the parts need not sum to it.
        const std::string key = m.status.toLower().toStdString();
        if (counts.contains(key)) counts[key] = counts[key].get<qint64>() + 1;
    }
    return HttpReply::json(Json{{"data", std::move(counts)}});
}

// Looks at the main role code first, then at the attached roles. The item must have a "roles"
// member, because operator[] on a const Json does not add a missing key.
bool holdsRole(const Json& item, const QString& role) {
    if (readText(item, "role_code") == role) return true;
    for (const Json& attached : item["roles"]) {
        if (attached.is_object() && readText(attached, "role_code") == role) return true;
    }
    return false;
}

// All given filters must hold. Status and role are compared exactly, case included, while search
// accepts a part of the name or the email in either case.
bool matches(const SandboxRequest& request, const Json& item) {
    if (const QString status = queryText(request, "status"); !status.isEmpty() && status != readText(item, "status")) {
        return false;
    }
    if (const QString role = queryText(request, "role"); !role.isEmpty() && !holdsRole(item, role)) return false;
    const QString search = queryText(request, "search");
    if (search.isEmpty()) return true;
    for (const char* key : {"person_name", "person_email"}) {
        if (readText(item, key).contains(search, Qt::CaseInsensitive)) return true;
    }
    return false;
}

HttpReply list(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const security::PageAsked asked = security::pageAsked(request);
    Json kept = Json::array();
    for (const Membership& m : ofFacility(server, caller, queryText(request, "facility"))) {
        // Filtering works on the built item, since it needs the person's name and email and the
        // roles. It comes before paging, so the count covers all matches and not just the page.
        Json item = membershipJson(server, m);
        if (matches(request, item)) kept.push_back(std::move(item));
    }
    return security::pageReply(asked, kept.size(), [&](size_t i) { return kept[i]; });
}

HttpReply audit(SandboxServer& server, const Caller& caller, const QString& id) {
    // The trail is asked for by membership id alone, so this lookup is what ties it to the
    // caller's organization.
    const Membership membership = membershipIn(server, caller, id);
    return security::auditTrailReply(server, membershipEventsCollection, membership.id);
}

// REVOKED gives an empty list and is therefore final. SUSPENDED and INACTIVE lead to each other
// only through ACTIVE, and no status may be set again while it holds.
QStringList allowedTargets(const QString& status) {
    if (status == QLatin1String("ACTIVE"))
        return {QStringLiteral("SUSPENDED"), QStringLiteral("REVOKED"), QStringLiteral("INACTIVE")};
    if (status == QLatin1String("SUSPENDED") || status == QLatin1String("INACTIVE")) {
        return {QStringLiteral("ACTIVE"), QStringLiteral("REVOKED")};
    }
    return {};
}

HttpReply changeStatus(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    Membership membership = membershipIn(server, caller, id);
    // Within this handler the own membership is refused before any right is looked at, so holding
    // the rights makes no difference.
    if (membership.userId == caller.user.id) {
        throw ApiError(409, QStringLiteral("OWN_MEMBERSHIP"), QStringLiteral("You cannot change your own membership."));
    }
    security::requireScreen(server, caller, QStringLiteral("facility_memberships"),
                            QStringLiteral("Your role may not manage facility memberships."));
    // The membership's own facility decides, not the one the request names.
    if (!security::holdsAtFacility(server, caller.user.id, caller.organization, membership.facilityId,
                                   QStringLiteral("organization.manage"))) {
        throw ApiError::forbidden(QStringLiteral("You may not manage memberships of this facility."));
    }
    // Upper-cased to match the stored form, so "suspended" is accepted as SUSPENDED.
    const QString target = security::bodyText(request.jsonObjectBody(), "status", true).toUpper();
    if (!allowedTargets(membership.status).contains(target)) {
        throw ApiError(409, QStringLiteral("MEMBERSHIP_STATE"),
                       QStringLiteral("A %1 membership cannot become %2.").arg(membership.status, target));
    }
    // Kept before the status is overwritten below, as the audit event needs both values.
    const QString from = membership.status;
    // The status and its event are written in one transaction, so neither is stored without the
    // other. The local copy is updated as well, because the event and the reply are both built
    // from it.
    server.database().transaction([&] {
        server.users().setMembershipStatus(membership.id, target);
        membership.status = target;
        recordMembershipEvent(server, membership, QStringLiteral("MEMBERSHIP_STATUS_CHANGED"),
                              Json{{"from", toStdString(from)}, {"to", toStdString(target)}});
    });
    return HttpReply::json(Json{{"data", membershipJson(server, membership)}});
}

}  // namespace

void registerMembershipEndpoints(SandboxServer& server) {
    security::installRightCheck(server);
    // The members' persons and accounts come from the account lookup demo.
    seedAccountLookupDemoData(server);
    security::ensureSeeded(server);
    // Comes last of the seeds: it copies role names from the catalogue and runs once per database,
    // so names missing at this point would stay as bare codes.
    seedMembershipDemoData(server);
    using security::addSecurityRoute;
    addSecurityRoute(server, QStringLiteral("GET"), kBase + QStringLiteral("summary/"), serverCall(server, summary));
    addSecurityRoute(server, QStringLiteral("GET"), kBase, serverCall(server, list));
    // The last argument names the path placeholder whose value reaches the handler as its id
    // parameter.
    addSecurityRoute(server, QStringLiteral("GET"), kBase + QStringLiteral("{id}/audit/"), serverCall(server, audit, "id"));
    addSecurityRoute(server, QStringLiteral("POST"), kBase + QStringLiteral("{id}/change-status/"),
                     serverCall(server, changeStatus, "id"));
}

}  // namespace nuvra::sandbox
