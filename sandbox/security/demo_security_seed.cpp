/*
 * Fills the demo database with security rows chosen for their edge cases: holdings that are out of
 * date, flagged invalid or oddly scoped, audit rows with gaps, and a registry of custom roles with
 * overrides. Both seeders follow the same order: look for a marker in the database's meta values,
 * check that the demo organization exists, then write the rows and the marker in one transaction.
 * The organization, the demo users and the built-in roles must be in place first, because an
 * assignment whose role or user is absent is skipped.
 */
#include "sandbox/security/demo_security_seed.h"

#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

namespace nuvra::sandbox::security {

namespace {

const QString teacherId = demo::users::teacher;
const QString studentId = demo::users::student;
const QString departmentHeadId = demo::users::departmentHead;

// Takes the facility before the id, while insertDemoRow takes the id before the document and the
// facility last. Both are QString, so swapped arguments would still compile.
void add(SandboxServer& server, const char* collection, const Json& document, const QString& facility = {},
         const QString& id = {}) {
    insertDemoRow(server.resources(), collection, id, document, facility);
}

// Builds a holding from a role code and the caller's scope fields. The role id is looked up at run
// time, and the scope is merged over the two base keys, so a user_id or role_id in it would
// replace them.
void assignment(SandboxServer& server, const QString& userId, const char* roleCode, Json scope) {
    const auto role = roleByCode(server, demo::organizationId, QString::fromLatin1(roleCode));
    // Skips the row quietly when the organization has no such role or the user does not exist, so
    // no holding is written that points at nothing.
    if (!role || !server.users().findById(userId)) return;
    Json document{{"user_id", userId.toStdString()}, {"role_id", role->id.toStdString()}};
    document.update(scope);
    add(server, assignmentsCollection, document);
}

}  // namespace

void seedDemoSecurityBranches(SandboxServer& server) {
    const QString key = QStringLiteral("security.demo_branches");
    // With the marker set, the call ends here. Rows added to this function later do not reach a
    // database that already carries the marker.
    if (server.database().meta(key) == QLatin1String("1")) return;
    // Returns without setting the marker, so a later call can still seed once the organization
    // exists.
    if (!server.resources().find(QLatin1String(organizationsCollection), demo::organizationId, ResourceScope{})) return;
    // Rows and marker belong to one transaction: a marker without its rows would block seeding for
    // good, and rows without the marker would be added a second time.
    server.database().transaction([&] {
        // The fixed id lets the UNIT holding further down name this unit in its scope_id.
        add(server, unitsCollection, Json{{"name", "Hematology unit"}, {"code", "LAB-01-HEM"}}, demo::laboratoryFacilityId,
            kDemoHematologyUnitId);
        // Both flags stay true and only the dates have run out, from 2024-01-01 to 2024-06-30. A
        // reader that looks at the flags alone would wrongly treat it as current.
        assignment(server, teacherId, "SECURITY_AUDITOR",
                   Json{{"scope_type", "ORGANIZATION"},
                        {"scope_id", demo::organizationId.toStdString()},
                        {"valid_from", "2024-01-01T00:00:00Z"},
                        {"valid_until", "2024-06-30T00:00:00Z"},
                        {"is_active", true},
                        {"is_valid", true}});
        // The opposite case: no date limits and is_active true, so is_valid alone marks the
        // holding as unusable.
        assignment(server, studentId, "LAB_TECHNICIAN",
                   Json{{"scope_type", "FACILITY"},
                        {"scope_id", demo::laboratoryFacilityId.toStdString()},
                        {"valid_from", nullptr},
                        {"valid_until", nullptr},
                        {"is_active", true},
                        {"is_valid", false}});
        // Has no scope_id at all. A reader has to accept "facility" as well as "FACILITY" and find
        // the place through the code EDU-01.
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
                        {"scope_id", kDemoHematologyUnitId.toStdString()},
                        {"scope_display_name", "Hematology unit"},
                        {"scope_code", "LAB-01-HEM"},
                        {"valid_from", "2099-01-01T00:00:00Z"},
                        {"valid_until", nullptr},
                        {"is_active", true},
                        {"is_valid", true}});
        // The rule needs the role's id, so it is left out when the organization has no TEACHER
        // role. Its screen holds a route path and its screen_code is empty, so a lookup by code
        // alone does not find it.
        if (const auto teacher = roleByCode(server, demo::organizationId, QStringLiteral("TEACHER"))) {
            add(server, rulesCollection,
                Json{{"security_role_id", teacher->id.toStdString()},
                     {"screen", "/education/teacher"},
                     {"screen_code", ""},
                     {"rule_type", "ALLOW"}});
        }
        // The details are a string that contains JSON, not a nested object, so a reader has to
        // parse them separately. The time has six decimal places, unlike that of the next row.
        add(server, auditCollection,
            Json{{"created_at", "2026-01-10T08:15:30.123456Z"},
                 {"user_uuid", teacherId.toStdString()},
                 {"action_type", "AUTHORIZATION_DENIED"},
                 {"ip_address", "127.0.0.1"},
                 {"details_json", "{\"permission_code\":\"security.manage\"}"}});
        // Names no user, and its details do not parse as JSON. Readers must still be able to show
        // the row.
        add(server, auditCollection,
            Json{{"created_at", "2026-01-11T09:00:00Z"},
                 {"action_type", "ROLE_PERMISSIONS_UPDATED"},
                 {"details_json", "{not json"}});
        server.database().setMeta(key, QStringLiteral("1"));
    });
}

namespace {

// One line of the table below. The rows are filled by position, so a new field belongs at the end
// unless each row is changed too.
struct DemoRole {
    const char* code;
    const char* name;
    const char* description;  // "" : none
    bool active;
    const char* createdAt;  // null : the role has no creation time
};

// Custom roles enough for three registry pages, some inactive, one without
// a description and one without a creation time.
const DemoRole demoRoles[] = {
    {"LAB_ANALYST_OPERATIONS", "Laboratory analyst operator", "Runs analysers and enters raw results.", true,
     "2025-03-02T09:00:00Z"},
    {"LAB_QUALITY_OFFICER", "Quality officer", "Reviews controls and calibrations.", true, "2025-03-05T10:30:00Z"},
    {"LAB_SAMPLE_COURIER", "Sample courier", "Moves samples between collection points.", false, "2025-03-09T07:45:00Z"},
    {"LAB_BILLING_CLERK", "Billing clerk", "", true, "2025-04-01T12:00:00Z"},
    {"LAB_NIGHT_SUPERVISOR", "Night shift supervisor", "Signs off the night shift's results.", true, nullptr},
    {"EDU_EXAM_COMMITTEE", "Examination committee", "Prepares and moderates examinations.", true, "2025-04-11T08:00:00Z"},
    {"EDU_REGISTRAR", "Registrar", "Keeps enrolment records.", true, "2025-04-15T09:15:00Z"},
    {"EDU_LIBRARIAN", "Librarian", "Looks after the library catalogue.", false, "2025-05-02T11:00:00Z"},
    {"ORG_FINANCE_REVIEWER", "Finance reviewer", "Reads the organization's financial reports.", true, "2025-05-20T13:20:00Z"},
    {"ORG_HR_OFFICER", "Human resources officer", "Keeps staff records.", true, "2025-06-01T08:30:00Z"},
    {"ORG_PROCUREMENT", "Procurement officer", "Orders reagents and supplies.", false, "2025-06-12T10:00:00Z"},
    {"ORG_FACILITY_PLANNER", "Facility planner", "Plans new branches and units.", true, "2025-07-03T09:40:00Z"},
    {"ORG_COMPLIANCE_AUDITOR", "Compliance auditor", "Reads audit trails for inspections.", true, "2025-07-19T14:00:00Z"},
    {"ORG_TEMPORARY_STAFF", "Temporary staff", "Short-term access for seasonal staff.", false, "2025-08-08T07:00:00Z"},
};

}  // namespace

// Writes each role with a matching creation event, then three per-person overrides. It has its own
// marker, so it runs independently of the branch seeder.
void seedDemoRoleRegistry(SandboxServer& server) {
    const QString key = QStringLiteral("security.demo_role_registry");
    if (server.database().meta(key) == QLatin1String("1")) return;
    if (!server.resources().find(QLatin1String(organizationsCollection), demo::organizationId, ResourceScope{})) return;
    server.database().transaction([&] {
        int index = 0;
        for (const DemoRole& role : demoRoles) {
            // The position is padded to two decimal digits, so the first role's id ends in 6300
            // and the fourteenth's in 6313. The index advances before the check below, which ties
            // an id to its place in the table even when an earlier role is skipped. Insert new
            // roles at the end to keep the ids of the others, and stay within 100 entries so that
            // the last group keeps its twelve digits.
            const QString id = QStringLiteral("6f1c2a10-0000-4000-8000-0000000063%1").arg(index++, 2, 10, QLatin1Char('0'));
            // A role that already has this code is left as it is, and gets no creation event
            // either.
            if (roleByCode(server, demo::organizationId, QString::fromLatin1(role.code))) continue;
            // A missing time is stored as an empty string on purpose: roleJson reports that as
            // null, whereas a missing key would make it fall back on the row's own creation time.
            Json document{
                {"code", role.code},       {"name", role.name},        {"permissions", Json::array({"enterprise_admin.access"})},
                {"is_system_role", false}, {"is_active", role.active}, {"created_at", role.createdAt ? role.createdAt : ""}};
            // The key is left out when there is no description, and roleJson then leaves it out of
            // its answer too.
            if (*role.description) document["description"] = role.description;
            add(server, rolesCollection, document, {}, id);
            // Calls insertDemoRow directly because add has no argument for the parent. The role's
            // id goes there, and roleAudit finds the events of a role by it. The event gets a
            // fixed time when the role has none.
            insertDemoRow(server.resources(), roleEventsCollection, {},
                          Json{{"event_type", "ROLE_CREATED"},
                               {"created_at", role.createdAt ? role.createdAt : "2025-01-01T00:00:00Z"},
                               {"payload", {{"code", role.code}, {"name", role.name}}}},
                          {}, id);
        }
        // Per-person overrides of both kinds, with and without a reason, one
        // stored by its screen only.
        add(server, overridesCollection,
            Json{{"person_id", departmentHeadId.toStdString()},
                 {"facility", nullptr},
                 {"screen", "security_audit"},
                 {"screen_code", "security_audit"},
                 {"override_type", "ALLOW"},
                 {"reason", "Reviews the audit trail for the school board."}});
        // The reason is present but empty, so a reader cannot take the key's presence to mean that
        // there is text to show.
        add(server, overridesCollection,
            Json{{"person_id", studentId.toStdString()},
                 {"facility", nullptr},
                 {"screen", "enterprise_dashboard"},
                 {"screen_code", "enterprise_dashboard"},
                 {"override_type", "DENY"},
                 {"reason", ""}});
        // Here screen_code is empty and only screen names the target, unlike the two overrides
        // above, which carry the same value in both.
        add(server, overridesCollection,
            Json{{"person_id", departmentHeadId.toStdString()},
                 {"facility", nullptr},
                 {"screen", "enterprise_profile"},
                 {"screen_code", ""},
                 {"override_type", "DENY"},
                 {"reason", "Profile changes go through the organization office."}});
        server.database().setMeta(key, QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox::security
