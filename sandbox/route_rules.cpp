#include "sandbox/access_rule.h"

#include <vector>

namespace nuvra::sandbox {

namespace {

// The paths anyone may call: health, sign-in and its providers, the
// catalogs and fonts, the OAuth stand-in and label checks.
const QStringList publicPrefixes = {
    QStringLiteral("/api/v1/health/"),
    QStringLiteral("/api/v1/identity/health/"),
    QStringLiteral("/api/v1/identity/providers/"),
    QStringLiteral("/api/v1/identity/authenticate/"),
    QStringLiteral("/api/v1/identity/token/refresh/"),
    QStringLiteral("/api/v1/identity/logout/"),
    QStringLiteral("/i18n/"),
    QStringLiteral("/fonts/"),
    QStringLiteral("/o/oauth2/"),
    // Printed labels are checked by whoever holds them; limited per address.
    QStringLiteral("/api/v1/identifications/verify/"),
    // Ticket attachments are served only at addresses the stand-in signed.
    QStringLiteral("/api/v1/support/attachments/"),
    QStringLiteral("/token"),
};

enum class Methods { Any, Read, Write };

struct Declaration {
    Methods methods;
    QString prefix;
    AccessRule rule;
};

AccessRule right(const char* name) { return AccessRule::holding(QString::fromLatin1(name)); }

// First match wins: the more specific prefix comes first. Routes that
// check finer rights on the record they touch are signed in here.
const std::vector<Declaration>& declarations() {
    static const std::vector<Declaration> table = [] {
        std::vector<Declaration> rows;
        for (const QString& prefix : publicPrefixes) rows.push_back({Methods::Any, prefix, AccessRule::publicRoute()});
        const AccessRule signedIn = AccessRule::signedIn();
        const Declaration families[] = {
            // The invitee's own answers.
            {Methods::Write, QStringLiteral("/api/v1/organizations/invitations/{id}/accept-for-me/"), signedIn},
            {Methods::Write, QStringLiteral("/api/v1/organizations/invitations/{id}/decline-for-me/"), signedIn},
            {Methods::Read, QStringLiteral("/api/v1/organizations/invitations/"), right("invitations.view")},
            {Methods::Write, QStringLiteral("/api/v1/organizations/invitations/"), right("organization.manage")},
            {Methods::Read, QStringLiteral("/api/v1/organizations/memberships/"), right("memberships.view")},
            {Methods::Write, QStringLiteral("/api/v1/organizations/memberships/"), right("organization.manage")},
            {Methods::Read, QStringLiteral("/api/v1/people/registry/"), right("people.view")},
            {Methods::Write, QStringLiteral("/api/v1/people/registry/"), right("organization.manage")},
            {Methods::Any, QStringLiteral("/api/v1/people/me/"), signedIn},
            {Methods::Read, QStringLiteral("/api/v1/organizations/dashboard-stats/"), right("enterprise_admin.access")},
            // Appearance policies, read and written by theme administrators of the caller's own organization.
            {Methods::Any, QStringLiteral("/api/v1/organizations/organizations/{organization_id}/appearance-policy/"),
             right("organization.manage")},
            {Methods::Any, QStringLiteral("/api/v1/organizations/facilities/{facility_id}/appearance-policy/"),
             right("organization.manage")},
            {Methods::Read, QStringLiteral("/api/v1/identity/users/registry/"), right("security.view")},
            {Methods::Read, QStringLiteral("/api/v1/assignments/assignees/users/"), right("assignments.task.assign")},
            {Methods::Read, QStringLiteral("/api/v1/identity/role-assignments/"), right("security.view")},
            {Methods::Write, QStringLiteral("/api/v1/identity/role-assignments/"), right("security.assignments.manage")},
            {Methods::Read, QStringLiteral("/api/v1/organizations/security-roles/"), right("security.view")},
            {Methods::Write, QStringLiteral("/api/v1/organizations/security-roles/"), right("security.manage")},
            {Methods::Read, QStringLiteral("/api/v1/organizations/ui-access-rules/"), right("security.view")},
            {Methods::Write, QStringLiteral("/api/v1/organizations/ui-access-rules/"), right("security.manage")},
            {Methods::Read, QStringLiteral("/api/v1/organizations/user-access-overrides/"), right("security.view")},
            {Methods::Write, QStringLiteral("/api/v1/organizations/user-access-overrides/"), right("security.manage")},
            {Methods::Read, QStringLiteral("/api/v1/organizations/security-catalog/"), right("security.view")},
            {Methods::Read, QStringLiteral("/api/v1/identity/policies/"), right("security.view")},
            {Methods::Read, QStringLiteral("/api/v1/identity/audit_logs/"), right("security.view")},
            {Methods::Any, QStringLiteral("/api/v1/document-registry/"), right("organization.manage")},
            // Definitions are read by every form that shows them; workspaces
            // are written by the metadata studio's right.
            {Methods::Read, QStringLiteral("/api/v1/dynamic_attributes/"), signedIn},
            {Methods::Write, QStringLiteral("/api/v1/dynamic_attributes/"), right("organization.manage")},
            // Checked again at the portal's facility by the handlers.
            {Methods::Any, QStringLiteral("/api/v1/public-portals/portals/by-facility/"), right("organization.manage")},
            {Methods::Any, QStringLiteral("/api/v1/public-portals/{portal_id}/"), right("organization.manage")},
            // Task administration: the automation collections and their passes.
            {Methods::Any, QStringLiteral("/api/v1/assignments/templates/"), right("organization.manage")},
            {Methods::Any, QStringLiteral("/api/v1/assignments/sla-policies/"), right("organization.manage")},
            {Methods::Any, QStringLiteral("/api/v1/assignments/recurrence-rules/"), right("organization.manage")},
            {Methods::Any, QStringLiteral("/api/v1/assignments/escalation-rules/"), right("organization.manage")},
            // Laboratory reads need their kind's view right at the facility the
            // request names, as their handlers check again. Those that find the
            // facility from the record are signed in.
            {Methods::Read, QStringLiteral("/api/v1/laboratory/requests/my-requests/"), signedIn},
            {Methods::Read, QStringLiteral("/api/v1/laboratory/requests/"), right("laboratory.request.view")},
            {Methods::Read, QStringLiteral("/api/v1/laboratory/collection-visits/"), right("laboratory.collection_visit.view")},
            {Methods::Read, QStringLiteral("/api/v1/laboratory/samples/"), right("laboratory.sample.view")},
            {Methods::Read, QStringLiteral("/api/v1/laboratory/tests/{id}/runtime-schema/"), signedIn},
            {Methods::Read, QStringLiteral("/api/v1/laboratory/tests/"), right("laboratory.test.view")},
            {Methods::Read, QStringLiteral("/api/v1/laboratory/results/"), right("laboratory.result.view")},
            {Methods::Any, QStringLiteral("/api/v1/laboratory/reports/analytics-query/"), right("laboratory.report.view")},
            {Methods::Read, QStringLiteral("/api/v1/laboratory/reports/command-center/"), right("laboratory.dashboard.view")},
            {Methods::Any, QStringLiteral("/api/v1/laboratory/catalog/versions/{id}/report-template/"),
             right("laboratory.report.template")},
            // Queues and routing policies are read by whoever assigns (checked by
            // their handlers) and written by task administration.
            {Methods::Write, QStringLiteral("/api/v1/assignments/queues/"), right("organization.manage")},
            {Methods::Write, QStringLiteral("/api/v1/assignments/routing-policies/"), right("organization.manage")},
            // Reporting at the facility the headers name: saved-query writes
            // need the publish right, every read the report view right.
            // Previews and validation are reads in effect: whoever may view reports runs them.
            {Methods::Any, QStringLiteral("/api/v1/reporting/queries/preview/"), right("laboratory.report.view")},
            {Methods::Any, QStringLiteral("/api/v1/reporting/queries/validate/"), right("laboratory.report.view")},
            {Methods::Any, QStringLiteral("/api/v1/reporting/queries/{id}/preview/"), right("laboratory.report.view")},
            {Methods::Read, QStringLiteral("/api/v1/reporting/queries/{id}/parameters/"), right("laboratory.report.view")},
            {Methods::Write, QStringLiteral("/api/v1/reporting/queries/"), right("platform.semantic_query.publish")},
            // The studio's executions, conversions and official issue are the
            // template authors' (approvers hold the same right); a conversion
            // task is read by whoever started it.
            {Methods::Any, QStringLiteral("/api/v1/reporting/document-studio/{id}/execute/"),
             right("laboratory.report.template")},
            {Methods::Any, QStringLiteral("/api/v1/reporting/document-studio/{id}/issue-approvers/"),
             right("laboratory.report.template")},
            {Methods::Any, QStringLiteral("/api/v1/reporting/document-studio/{id}/issue-latest/"),
             right("laboratory.report.template")},
            {Methods::Any, QStringLiteral("/api/v1/reporting/document-studio/{id}/executions/"),
             right("laboratory.report.template")},
            {Methods::Any, QStringLiteral("/api/v1/reporting/document-studio/convert/"), right("laboratory.report.template")},
            {Methods::Any, QStringLiteral("/api/v1/reporting/document-studio/tasks/"), right("laboratory.report.template")},
            // Template writes need the template right; reads fall to the view right below.
            {Methods::Write, QStringLiteral("/api/v1/reporting/document-studio/"), right("laboratory.report.template")},
            // Previews and generations of runnable reports write only files for the facility's readers.
            {Methods::Write, QStringLiteral("/api/v1/reporting/reports/"), right("laboratory.report.view")},
            {Methods::Read, QStringLiteral("/api/v1/reporting/"), right("laboratory.report.view")},
            // A department's students, for its managers at that facility.
            {Methods::Any, QStringLiteral("/api/v1/education/facilities/{facility_id}/students/"),
             right("education.department.manage")},
            // Its alerts and what it decides, for the same managers.
            {Methods::Any, QStringLiteral("/api/v1/education/facilities/{facility_id}/alerts/"),
             right("education.department.manage")},
            {Methods::Any, QStringLiteral("/api/v1/education/facilities/{facility_id}/claim-requests/"),
             right("education.department.manage")},
            {Methods::Any, QStringLiteral("/api/v1/education/facilities/{facility_id}/claim-policy/"),
             right("education.department.manage")},
            {Methods::Any, QStringLiteral("/api/v1/education/facilities/{facility_id}/excuses/"),
             right("education.department.manage")},
            // Its instructors, rooms and timetable, for the same managers.
            {Methods::Any, QStringLiteral("/api/v1/education/facilities/{facility_id}/instructors/"),
             right("education.department.manage")},
            {Methods::Any, QStringLiteral("/api/v1/education/facilities/{facility_id}/rooms/"),
             right("education.department.manage")},
            {Methods::Any, QStringLiteral("/api/v1/education/facilities/{facility_id}/timetable/"),
             right("education.department.manage")},
            // The rest: signed in, with the scope checks and record rights of
            // their handlers.
            {Methods::Any, QStringLiteral("/api/v1/identity/"), signedIn},
            {Methods::Any, QStringLiteral("/api/v1/organizations/"), signedIn},
            {Methods::Any, QStringLiteral("/api/v1/assignments/"), signedIn},
            // The issued documents: the handler lists those of facilities where the caller reads results.
            {Methods::Read, QStringLiteral("/api/v1/document_management/documents/"), signedIn},
            {Methods::Any, QStringLiteral("/api/v1/document_management/"), signedIn},
            {Methods::Any, QStringLiteral("/api/v1/education/"), signedIn},
            {Methods::Any, QStringLiteral("/api/v1/facilities/"), signedIn},
            {Methods::Any, QStringLiteral("/api/v1/files/"), signedIn},
            {Methods::Any, QStringLiteral("/api/v1/identifications/"), signedIn},
            {Methods::Any, QStringLiteral("/api/v1/laboratory/"), signedIn},
            {Methods::Any, QStringLiteral("/api/v1/my-work/"), signedIn},
            {Methods::Any, QStringLiteral("/api/v1/notifications/"), signedIn},
            {Methods::Any, QStringLiteral("/api/v1/public-portals/home/authenticated-projection/"), signedIn},
            // Every ticket of the platform, with the reporters' addresses.
            {Methods::Any, QStringLiteral("/api/v1/support/admin/"), AccessRule::platformAdministrator()},
            {Methods::Any, QStringLiteral("/api/v1/support/"), signedIn},
            {Methods::Any, QStringLiteral("/api/v1/work-groups/"), signedIn},
            // Profile pictures: their owner and whoever shares an organization with him.
            {Methods::Read, QStringLiteral("/media/avatars/"), signedIn},
        };
        rows.insert(rows.end(), std::begin(families), std::end(families));
        return rows;
    }();
    return table;
}

bool covers(Methods methods, const QString& method) {
    switch (methods) {
    case Methods::Any: return true;
    case Methods::Read: return method == QLatin1String("GET") || method == QLatin1String("HEAD");
    case Methods::Write: return method != QLatin1String("GET") && method != QLatin1String("HEAD");
    }
    return false;
}

}  // namespace

QString AccessRule::describe() const {
    switch (kind) {
    case Kind::Undeclared: return QStringLiteral("undeclared");
    case Kind::Public: return QStringLiteral("public");
    case Kind::SignedIn: return QStringLiteral("signed in");
    case Kind::Right: return QStringLiteral("right ") + right;
    case Kind::PlatformAdministrator: return QStringLiteral("platform administrator");
    }
    return {};
}

bool onPublicAllowList(const QString& path) {
    for (const QString& prefix : publicPrefixes) {
        if (path.startsWith(prefix)) return true;
    }
    return false;
}

AccessRule declaredRule(const QString& method, const QString& path) {
    for (const Declaration& d : declarations()) {
        if (covers(d.methods, method) && path.startsWith(d.prefix)) return d.rule;
    }
    return {};
}

}  // namespace nuvra::sandbox
