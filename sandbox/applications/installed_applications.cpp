/*
 * Seeds the demo installations, reads them back by organization and code, and turns a stored row
 * into the record sent to clients. Installations and facility assignments live in separate
 * collections joined by organization and application code. Assignments are counted afresh for each
 * record, so the capabilities follow the stored state without any cache to refresh. Seeding has to
 * run once the demo organization exists; called earlier, it returns without leaving its marker, so
 * a later call can still do the work.
 */
#include "sandbox/applications/installed_applications.h"

#include "sandbox/demo_seed.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_catalog.h"

namespace nuvra::sandbox {

namespace {

// One row of the seed table. The organization is a pointer to an id defined elsewhere and is read
// only when the row is inserted; the other fields are string literals.
struct SeedApplication {
    const char* id;
    const QString* organization;
    const char* code;
    const char* nameAr;
    const char* nameEn;
    const char* icon;
    const char* source;
    const char* category;
    const char* composition;
    const char* status;
    const char* route;
};

// Gives the fallback when the key is missing or holds something other than a string. A stored
// empty string counts as a value and is returned as it is.
std::string text(const Json& document, const char* key, const char* fallback = "") {
    const auto it = document.find(key);
    return it != document.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

// The screen catalogue decides when it knows the code. With no catalogue screen, the document's
// own screens_count is used, and 0 when that is missing too.
qint64 screenCount(const QString& code, const Json& document) {
    qint64 count = 0;
    for (const security::CatalogScreen& screen : security::catalogScreens()) {
        if (screen.applicationCode == code) ++count;
    }
    return count > 0 ? count : document.value("screens_count", qint64(0));
}

}  // namespace

void seedApplicationDemoData(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    if (db.meta(QStringLiteral("applications_demo_seeded")) == QLatin1String("1")) return;
    if (!server.resources().find(QLatin1String(organizationsCollection), demo::organizationId, {})) return;
    // The ids are fixed so that tests can address an installation directly. "laboratory" appears
    // twice, once for each organization: a code identifies an installation only within its
    // organization.
    const SeedApplication seeds[] = {
        {"6f1c2a10-0000-4000-8000-000000007100", &demo::organizationId, "laboratory", "منظومة المختبر الشاملة",
         "Universal Laboratory Engine", "biotech", "PLATFORM_CATALOG", "LABORATORY", "BUSINESS_APPLICATION", "ACTIVE",
         "/laboratory/shell"},
        {"6f1c2a10-0000-4000-8000-000000007101", &demo::organizationId, "enterprise_admin", "إدارة المؤسسة",
         "Enterprise Administration", "settings", "PLATFORM_CATALOG", "PLATFORM", "PLATFORM_CORE", "ACTIVE", "/admin"},
        {"6f1c2a10-0000-4000-8000-000000007102", &demo::organizationId, "department", "نظام الحضور الجامعي - قسم",
         "University Attendance - Department", "event_note", "PLATFORM_CATALOG", "EDUCATION", "BUSINESS_APPLICATION", "ACTIVE",
         "/department"},
        {"6f1c2a10-0000-4000-8000-000000007103", &demo::organizationId, "teacher", "نظام الحضور الجامعي - أستاذ",
         "University Attendance - Instructor", "assignment", "PLATFORM_CATALOG", "EDUCATION", "BUSINESS_APPLICATION", "ACTIVE",
         "/teacher"},
        {"6f1c2a10-0000-4000-8000-000000007104", &demo::organizationId, "student", "نظام الحضور الجامعي - طالب",
         "University Attendance - Student", "badge", "PLATFORM_CATALOG", "EDUCATION", "BUSINESS_APPLICATION", "ACTIVE",
         "/student"},
        {"6f1c2a10-0000-4000-8000-000000007105", &demo::organizationId, "studio.field_inspection", "نموذج التفتيش الميداني",
         "Field Inspection Form", "build", "APPLICATION_STUDIO", "CUSTOM_WORKFLOW", "BUSINESS_APPLICATION", "INACTIVE", ""},
        {"6f1c2a10-0000-4000-8000-000000007106", &homedemo::healthOrganizationId, "laboratory", "مختبر الشبكة الصحية",
         "Health Network Laboratory", "biotech", "PLATFORM_CATALOG", "LABORATORY", "BUSINESS_APPLICATION", "ACTIVE",
         "/laboratory/shell"},
    };
    db.transaction([&] {
        for (const SeedApplication& seed : seeds) {
            ResourceRow row;
            row.collection = QLatin1String(installedApplicationsCollection);
            row.id = QString::fromLatin1(seed.id);
            row.tenant = demo::tenantId;
            row.organization = *seed.organization;
            row.document = Json{{"code", seed.code},
                                {"name_ar", seed.nameAr},
                                {"name_en", seed.nameEn},
                                {"icon", seed.icon},
                                {"version", "1.0.0"},
                                {"source_type", seed.source},
                                {"category", seed.category},
                                {"composition_type", seed.composition},
                                {"availability_status", "AVAILABLE"},
                                {"catalog_visibility", "BUSINESS"},
                                {"status", seed.status},
                                {"workspace_route", seed.route}};
            server.resources().insert(row);
        }
        // Set in the same transaction as the rows, so the marker and the installations belong
        // together. Set apart from them, a failure in between could leave the marker without rows
        // or lead to a second insert of the same ids.
        db.setMeta(QStringLiteral("applications_demo_seeded"), QStringLiteral("1"));
    });
}

std::vector<ResourceRow> installedApplications(SandboxServer& server, const QString& organization) {
    ListQuery query;
    query.collection = QLatin1String(installedApplicationsCollection);
    query.scope.organization = organization;
    query.order = ListQuery::Order{QStringLiteral("$.code"), false};
    // An upper bound for one organization; installedApplication searches this same list, so a row
    // beyond it would not be found by code either.
    query.limit = 1000;
    return server.resources().list(query).rows;
}

// Scans the organization's list and moves the match out of it, which is fine because the list is a
// temporary of this loop. Gives nullopt when the organization has not installed the code.
std::optional<ResourceRow> installedApplication(SandboxServer& server, const QString& organization, const QString& code) {
    for (ResourceRow& row : installedApplications(server, organization)) {
        if (QString::fromStdString(text(row.document, "code")) == code) return std::move(row);
    }
    return std::nullopt;
}

qint64 facilityAssignmentCount(SandboxServer& server, const QString& organization, const QString& code) {
    ListQuery query;
    query.collection = QLatin1String(applicationAssignmentsCollection);
    query.scope.organization = organization;
    query.conditions.push_back({QStringLiteral("$.application_code"), code});
    // The result is the number of rows fetched, so it cannot exceed this limit.
    query.limit = 1000;
    return qint64(server.resources().list(query).rows.size());
}

Json installedApplicationJson(SandboxServer& server, const ResourceRow& row) {
    const Json& d = row.document;
    const QString code = QString::fromStdString(text(d, "code"));
    // A document without a status is treated as ACTIVE.
    const std::string status = text(d, "status", "ACTIVE");
    const qint64 assignments = facilityAssignmentCount(server, row.organization, code);
    Json out = d;
    // The record starts as a copy of the whole document, so a new stored field reaches clients
    // unless it is erased here like these two.
    out.erase("workspace_route");
    out.erase("status_reason");
    out["id"] = row.id.toStdString();
    // For SUSPENDED this gives activate yes, suspend no, deactivate yes. Unregistering does not
    // look at the status: a single assignment blocks it even for an inactive application.
    out["capabilities"] = Json{{"can_activate", status != "ACTIVE"},
                               {"can_suspend", status == "ACTIVE"},
                               {"can_deactivate", status != "INACTIVE"},
                               {"can_unregister", assignments == 0}};
    out["screens_count"] = screenCount(code, d);
    out["facility_assignments_count"] = assignments;
    return out;
}

}  // namespace nuvra::sandbox
