#include "sandbox/security/demo_security_seed.h"

#include "sandbox/demo_seed.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

namespace nuvra::sandbox::security {

namespace {

const QString teacherId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001005");
const QString studentId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001006");
const QString departmentHeadId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001004");
const QString hematologyUnitId = QStringLiteral("6f1c2a10-0000-4000-8000-000000000110");

void add(SandboxServer& server, const char* collection, const Json& document, const QString& facility = {},
         const QString& id = {}) {
    ResourceRow row;
    row.collection = QString::fromLatin1(collection);
    row.id = id;
    row.tenant = demo::tenantId;
    row.organization = demo::organizationId;
    row.facility = facility;
    row.document = document;
    server.resources().insert(row);
}

void assignment(SandboxServer& server, const QString& userId, const char* roleCode, Json scope) {
    const auto role = roleByCode(server, demo::organizationId, QString::fromLatin1(roleCode));
    if (!role || !server.users().findById(userId)) return;
    Json document{{"user_id", userId.toStdString()}, {"role_id", role->id.toStdString()}};
    document.update(scope);
    add(server, assignmentsCollection, document);
}

}  // namespace

void seedDemoSecurityBranches(SandboxServer& server) {
    const QString key = QStringLiteral("security.demo_branches");
    if (server.database().meta(key) == QLatin1String("1")) return;
    if (!server.resources().find(QLatin1String(organizationsCollection), demo::organizationId, ResourceScope{})) return;
    server.database().transaction([&] {
        add(server, unitsCollection, Json{{"name", "Hematology unit"}, {"code", "LAB-01-HEM"}}, demo::laboratoryFacilityId,
            hematologyUnitId);
        assignment(server, teacherId, "SECURITY_AUDITOR",
                   Json{{"scope_type", "ORGANIZATION"},
                        {"scope_id", demo::organizationId.toStdString()},
                        {"valid_from", "2024-01-01T00:00:00Z"},
                        {"valid_until", "2024-06-30T00:00:00Z"},
                        {"is_active", true},
                        {"is_valid", true}});
        assignment(server, studentId, "LAB_TECHNICIAN",
                   Json{{"scope_type", "FACILITY"},
                        {"scope_id", demo::laboratoryFacilityId.toStdString()},
                        {"valid_from", nullptr},
                        {"valid_until", nullptr},
                        {"is_active", true},
                        {"is_valid", false}});
        assignment(server, departmentHeadId, "TEACHER",
                   Json{{"scope_type", "facility"},
                        {"scope_code", "EDU-01"},
                        {"valid_from", nullptr},
                        {"valid_until", nullptr},
                        {"is_active", true},
                        {"is_valid", true}});
        // A unit holding that starts in the future: listed, yet grants nothing today.
        assignment(server, departmentHeadId, "LAB_VIEWER",
                   Json{{"scope_type", "UNIT"},
                        {"scope_id", hematologyUnitId.toStdString()},
                        {"scope_display_name", "Hematology unit"},
                        {"scope_code", "LAB-01-HEM"},
                        {"valid_from", "2099-01-01T00:00:00Z"},
                        {"valid_until", nullptr},
                        {"is_active", true},
                        {"is_valid", true}});
        if (const auto teacher = roleByCode(server, demo::organizationId, QStringLiteral("TEACHER"))) {
            add(server, rulesCollection,
                Json{{"security_role_id", teacher->id.toStdString()},
                     {"screen", "/education/teacher"},
                     {"screen_code", ""},
                     {"rule_type", "ALLOW"}});
        }
        add(server, auditCollection,
            Json{{"created_at", "2026-01-10T08:15:30.123456Z"},
                 {"user_uuid", teacherId.toStdString()},
                 {"action_type", "AUTHORIZATION_DENIED"},
                 {"ip_address", "127.0.0.1"},
                 {"details_json", "{\"permission_code\":\"security.manage\"}"}});
        add(server, auditCollection,
            Json{{"created_at", "2026-01-11T09:00:00Z"},
                 {"action_type", "ROLE_PERMISSIONS_UPDATED"},
                 {"details_json", "{not json"}});
        server.database().setMeta(key, QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox::security
