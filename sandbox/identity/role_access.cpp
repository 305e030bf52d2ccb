/*
 * Builds the demo access policy per role code: effective permissions plus a JSON map from screen
 * code to an ALLOW or DENY decision. roleAccess() picks one builder by exact, case-sensitive code;
 * each builder starts from the common screens and adds its own entries through the allow, deny and
 * action helpers. The application grants sit in a separate table with their own list of codes, so
 * a new role has to be entered in both places. Nothing here reads the database or keeps changing
 * state, so the same code gives the same answer on each call.
 */
#include "sandbox/identity/role_access.h"

#include <QHash>

namespace nuvra::sandbox {

namespace {

// The defaults give an entry with no visibility permission and an empty actions object. Both allow
// and deny write the same four keys, so a reader of the policy finds the same shape whatever the
// decision is.
Json allow(const char* visibilityPermission = "", Json actions = Json::object()) {
    return Json{{"decision", "ALLOW"},
                {"reason", ""},
                {"visibility_permission", visibilityPermission},
                {"actions", std::move(actions)}};
}

Json deny(const char* reason) {
    return Json{{"decision", "DENY"}, {"reason", reason}, {"visibility_permission", ""}, {"actions", Json::object()}};
}

// The answer is fixed by the flag, and the permission is only named beside it; nothing here
// compares it with the role's permission list.
Json action(bool allowed, const char* requiredPermission = "") {
    return Json{{"allowed", allowed}, {"required_permission", requiredPermission}};
}

// Returns a fresh object on each call, so a builder can add screens to its copy without touching
// another role's policy.
Json commonScreens() {
    return Json{{"platform.my_work", allow()},
                {"platform.notifications", allow()},
                {"platform.support.create", allow()}};
}

RoleAccess facilityAdmin() {
    RoleAccess access;
    access.permissions = {QStringLiteral("facility.manage"), QStringLiteral("lab.requests.view"),
                          QStringLiteral("lab.requests.create"), QStringLiteral("lab.requests.approve"),
                          QStringLiteral("lab.samples.view"), QStringLiteral("lab.results.view"),
                          QStringLiteral("lab.results.approve"), QStringLiteral("tasks.assign")};
    access.screens = commonScreens();
    // Approve and reject name the same permission, so a change to who may approve has to be made
    // on both lines to keep them together.
    access.screens["lab.requests"] = allow("lab.requests.view",
                                           Json{{"create", action(true, "lab.requests.create")},
                                                {"approve", action(true, "lab.requests.approve")},
                                                {"reject", action(true, "lab.requests.approve")}});
    access.screens["lab.samples"] = allow("lab.samples.view", Json{{"receive", action(true)}, {"dispose", action(true)}});
    access.screens["lab.results"] = allow("lab.results.view", Json{{"approve", action(true, "lab.results.approve")}});
    access.screens["lab.test_builder"] = allow();
    // A denied screen is listed with its reason instead of being left out, which lets a reader
    // tell a refusal from a screen the policy doesn't mention.
    access.screens["enterprise_admin"] = deny("ORGANIZATION_SCOPE_REQUIRED");
    return access;
}

RoleAccess labTechnician() {
    RoleAccess access;
    access.permissions = {QStringLiteral("lab.requests.view"), QStringLiteral("lab.samples.view"),
                          QStringLiteral("lab.results.view"), QStringLiteral("lab.results.enter")};
    access.screens = commonScreens();
    // Actions that are off carry an empty required permission. They stay in the object so that
    // their keys exist with allowed set to false.
    access.screens["lab.requests"] = allow("lab.requests.view",
                                           Json{{"create", action(false)}, {"approve", action(false)}});
    access.screens["lab.samples"] = allow("lab.samples.view", Json{{"receive", action(true)}, {"dispose", action(false)}});
    access.screens["lab.results"] = allow("lab.results.view",
                                          Json{{"enter", action(true, "lab.results.enter")},
                                               {"approve", action(true, "lab.results.approve")}});
    access.screens["lab.test_builder"] = deny("SECURITY_PERMISSION_MISSING");
    access.screens["enterprise_admin"] = deny("ORGANIZATION_SCOPE_REQUIRED");
    return access;
}

RoleAccess departmentHead() {
    RoleAccess access;
    access.permissions = {QStringLiteral("education.department.manage"), QStringLiteral("education.timetable.manage"),
                          QStringLiteral("education.students.import")};
    access.screens = commonScreens();
    access.screens["education.department"] = allow("education.department.manage",
                                                   Json{{"import_students", action(true, "education.students.import")}});
    // The reason differs from the one used for a missing permission: this screen is hidden by UI
    // policy.
    access.screens["education.teacher"] = deny("UI_POLICY_HIDDEN");
    access.screens["enterprise_admin"] = deny("ORGANIZATION_SCOPE_REQUIRED");
    return access;
}

RoleAccess teacher() {
    RoleAccess access;
    access.permissions = {QStringLiteral("education.sessions.run"), QStringLiteral("education.roster.view")};
    access.screens = commonScreens();
    access.screens["education.teacher"] = allow("education.sessions.run",
                                                Json{{"start_session", action(true, "education.sessions.run")}});
    access.screens["education.department"] = deny("SECURITY_PERMISSION_MISSING");
    return access;
}

RoleAccess student() {
    RoleAccess access;
    access.permissions = {QStringLiteral("education.attendance.check_in")};
    access.screens = commonScreens();
    access.screens["education.student"] = allow("education.attendance.check_in",
                                                Json{{"check_in", action(true, "education.attendance.check_in")}});
    access.screens["education.teacher"] = deny("UI_POLICY_HIDDEN");
    return access;
}

}  // namespace

RoleAccess roleAccess(const QString& roleCode) {
    if (roleCode == QLatin1String("ORG_ADMIN")) {
        RoleAccess access;
        access.permissions = {QStringLiteral("*")};
        // The wildcard stands in place of a list of permissions and goes together with the bypass
        // flag; this is the one role that sets it.
        access.bypass = true;
        access.screens = commonScreens();
        access.screens["enterprise_admin"] = allow();
        return access;
    }
    if (roleCode == QLatin1String("FACILITY_ADMIN")) return facilityAdmin();
    if (roleCode == QLatin1String("LAB_TECHNICIAN")) return labTechnician();
    if (roleCode == QLatin1String("DEPARTMENT_HEAD")) return departmentHead();
    if (roleCode == QLatin1String("TEACHER")) return teacher();
    if (roleCode == QLatin1String("STUDENT")) return student();
    // A default RoleAccess holds no permissions, no bypass and an empty screens object, so not
    // even the common screens are allowed.
    return {};
}

QStringList grantedApplications(const QString& roleCode) {
    // Built once on first use and only read afterwards. MANAGER and STAFF have an entry here but
    // no branch in roleAccess(), so they get the laboratory application with an empty screen
    // policy.
    static const QHash<QString, QStringList> grants = {
        {QStringLiteral("ORG_ADMIN"), {QStringLiteral("*")}},
        {QStringLiteral("FACILITY_ADMIN"), {QStringLiteral("laboratory")}},
        {QStringLiteral("LAB_TECHNICIAN"), {QStringLiteral("laboratory")}},
        {QStringLiteral("MANAGER"), {QStringLiteral("laboratory")}},
        {QStringLiteral("STAFF"), {QStringLiteral("laboratory")}},
        {QStringLiteral("DEPARTMENT_HEAD"), {QStringLiteral("department")}},
        {QStringLiteral("TEACHER"), {QStringLiteral("teacher")}},
        {QStringLiteral("STUDENT"), {QStringLiteral("student")}},
    };
    return grants.value(roleCode);
}

bool grantsApplication(const QString& roleCode, const QString& applicationCode) {
    const QStringList granted = grantedApplications(roleCode);
    // The wildcard is tested as a list member, so ORG_ADMIN matches whatever application code is
    // asked for, while an unknown role has an empty list and matches none.
    return granted.contains(QStringLiteral("*")) || granted.contains(applicationCode);
}

}  // namespace nuvra::sandbox
