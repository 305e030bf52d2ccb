/*
 * Serves an organization's dashboard, its record and changes to that record. Each of the three
 * handlers first goes through organizationOf, which ties a request to the caller's own
 * organization. A PATCH also needs a right, and it writes the new document and an audit entry in
 * one transaction. The dashboard builds its recent activities from the audit collection, so the
 * action names chosen on a save decide what it shows there.
 */
#include "sandbox/enterprise/enterprise_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/enterprise/enterprise_seed.h"
#include "sandbox/enterprise/organization_code.h"
#include "sandbox/enterprise/organization_profile.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_catalog.h"
#include "sandbox/security/security_handlers.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

#include <QSet>
#include <QSqlQuery>

namespace nuvra::sandbox::enterprise {

namespace {

using security::addSecurityRoute;

ApiError otherOrganization() {
    return ApiError(403, QStringLiteral("SCOPE_FORBIDDEN"), QStringLiteral("Only the organization of X-Organization-Id."));
}

// The id is compared before the store is asked, so a foreign id gets the same 403 whether or not
// it exists. A 404 is left for a caller whose own organization has no row.
ResourceRow organizationOf(SandboxServer& server, const Caller& caller, const QString& id) {
    if (id != caller.organization) throw otherOrganization();
    const auto row = server.resources().find(QLatin1String(organizationsCollection), id, ResourceScope{});
    if (!row) throw ApiError::notFound();
    return *row;
}

qint64 memberCount(SandboxServer& server, const QString& organizationId) {
    // DISTINCT matters because a user can hold several memberships in one organization: two rows
    // for one user and one for another count as 2.
    QSqlQuery q = server.database().run(
        QStringLiteral("SELECT COUNT(DISTINCT user_id) FROM memberships WHERE organization_id = ?"), {organizationId});
    return q.next() ? q.value(0).toLongLong() : 0;
}

// Goes by the ending, underscore included: BRANDING_UPDATED gives UPDATE and a name ending in
// _ASSIGNED gives CREATE. A new action with another ending falls through to SECURITY, so the
// endings are part of the contract with the code that records actions.
QString activityType(const QString& action) {
    if (action.endsWith(QLatin1String("_CREATED")) || action.endsWith(QLatin1String("_ASSIGNED")))
        return QStringLiteral("CREATE");
    if (action.endsWith(QLatin1String("_UPDATED")) || action.endsWith(QLatin1String("_REPLACED")) ||
        action.endsWith(QLatin1String("_SAVED"))) {
        return QStringLiteral("UPDATE");
    }
    return QStringLiteral("SECURITY");
}

Json recentActivities(SandboxServer& server, const QString& organizationId) {
    ListQuery query;
    query.collection = QLatin1String(security::auditCollection);
    query.scope.organization = organizationId;
    query.limit = 10;
    Json activities = Json::array();
    for (const ResourceRow& row : server.resources().list(query).rows) {
        const QString action = readString(row.document, "action_type");
        // The user may not be found; the activity is then still listed, with an empty actor name.
        const auto actor = server.users().findById(readString(row.document, "user_uuid"));
        activities.push_back(Json{{"id", row.id.toStdString()},
                                  {"title", action.toStdString()},
                                  {"timestamp", row.document.value("created_at", "")},
                                  {"actor", actor ? actor->displayName.toStdString() : std::string()},
                                  {"type", activityType(action).toStdString()}});
    }
    return activities;
}

HttpReply dashboardStats(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    // Without the parameter the caller's own organization is meant. A given id still passes
    // through organizationOf, so the query cannot reach into another organization.
    const QString wanted = request.queryValue(QStringLiteral("organization_id")).value_or(caller.organization);
    const ResourceRow organization = organizationOf(server, caller, wanted);
    ListQuery facilities;
    facilities.collection = QLatin1String(facilitiesCollection);
    facilities.scope.organization = organization.id;
    // Only the total of this list is used below, so one row is enough.
    facilities.limit = 1;
    // Several screens can share an application code; the set counts each application once.
    QSet<QString> applications;
    for (const auto& screen : security::catalogScreens()) applications.insert(screen.applicationCode);
    return HttpReply::envelope(Json{{"profile", profileOf(organization.id, organization.document)},
                                    {"active_facilities_count", server.resources().list(facilities).total},
                                    {"total_users_count", memberCount(server, organization.id)},
                                    {"active_applications_count", qint64(applications.size())},
                                    {"active_workflows_count", 0},
                                    {"recent_activities", recentActivities(server, organization.id)}});
}

HttpReply detail(SandboxServer& server, const Caller& caller, const QString& id) {
    return HttpReply::envelope(organizationRecord(organizationOf(server, caller, id)));
}

// The activity a save leaves on the dashboard: branding and settings
// saves are told apart from the profile's own.
QString updateAction(const Json& body) {
    // The order decides when a body holds both: branding_config together with settings is recorded
    // as BRANDING_UPDATED.
    if (findMember(body, "branding_config")) return QStringLiteral("BRANDING_UPDATED");
    if (findMember(body, "settings") || findMember(body, "settings_json")) return QStringLiteral("SETTINGS_UPDATED");
    return QStringLiteral("ORGANIZATION_UPDATED");
}

HttpReply update(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    const ResourceRow organization = organizationOf(server, caller, id);
    // Comes after the organization check, so a foreign id answers SCOPE_FORBIDDEN before the right
    // is looked at.
    security::requireRight(server, caller, QStringLiteral("organization.manage"));
    const Json body = request.jsonObjectBody();
    const Json patched = patchedOrganization(organization.document, body);
    ResourceRow saved;
    // The code check, the save and the audit entry share one transaction, so that no save stands
    // without its entry. The body is parsed and patched beforehand, so a body refused there never
    // opens it.
    server.database().transaction([&] {
        // A changed code is checked as a new one is; its own code is no conflict.
        if (findMember(body, "organization_code")) {
            // Read from the patched document, where the body's organization_code is kept as code,
            // so the value checked is the one that gets saved.
            const QString code = readString(patched, "code");
            if (code.isEmpty()) {
                throw ApiError::badRequest(QStringLiteral("FIELD_REQUIRED"), QStringLiteral("organization_code is required."));
            }
            refuseTakenOrganizationCode(server, code, organization.id);
        }
        saved = server.resources().update(organization, patched);
        security::recordAudit(server, caller, updateAction(body), Json{{"resource_key", "organization"}});
    });
    return HttpReply::envelope(organizationRecord(saved));
}

}  // namespace

void registerEnterpriseEndpoints(SandboxServer& server) {
    // The right check and the demo data are set up before the routes are added.
    security::installRightCheck(server);
    seedEnterpriseDemo(server);
    addSecurityRoute(server, QStringLiteral("GET"), QStringLiteral("/api/v1/organizations/dashboard-stats/"),
                     serverCall(server, dashboardStats));
    // The name in braces and the one given to serverCall must match, as it is how the id reaches
    // the handler; dashboardStats takes its id from the query instead.
    addSecurityRoute(server, QStringLiteral("GET"), QStringLiteral("/api/v1/organizations/organizations/{organization_id}/"),
                     serverCall(server, detail, "organization_id"));
    addSecurityRoute(server, QStringLiteral("PATCH"), QStringLiteral("/api/v1/organizations/organizations/{organization_id}/"),
                     serverCall(server, update, "organization_id"));
}

}  // namespace nuvra::sandbox::enterprise
