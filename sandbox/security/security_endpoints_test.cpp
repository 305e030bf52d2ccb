/*
 * Drives the security endpoints over HTTP and checks what a write does to later reads. A test
 * signs in through the shared client, sends a request, and then looks at the status, at a person's
 * sign-in context or at the audit rows. The client acts as whoever signed in last, so the tests
 * sign in again before requests that depend on the caller. Several cases build on writes made
 * earlier in the same test, so their order matters. Table-driven tests keep the case name in the
 * failure message.
 */
#include "sandbox/security/security_test_support.h"

namespace nuvra::sandbox::security {
namespace {

using namespace testsupport;

// Ends in a slash so that an id can follow directly: rolesPath + id + u'/' names one role, and a
// further segment such as permissions/ names a part of it.
const QString rolesPath = QStringLiteral("/api/v1/organizations/security-roles/");

// Counts the rows in which both the action and the user match. Where seeded or earlier rows could
// interfere, callers take one count before the request and compare it with one taken after.
int countAudit(const Json& rows, const std::string& action, const QString& user) {
    int count = 0;
    for (const Json& row : rows) {
        // A row without user_uuid is read as "" instead of throwing. action_type has no such
        // fallback: [] on a const Json needs the key to be there.
        if (row["action_type"] == action && row.value("user_uuid", "") == user.toStdString()) ++count;
    }
    return count;
}

// Gives the teacher a role, then shrinks that role's grants. The holding itself is never touched,
// so any change the teacher sees comes from the role being read afresh.
TEST_F(SecurityStandIn, ATakenGrantLeavesTheHoldersNextContextAndItsReads) {
    signInAs(users::admin);
    const QString auditor = roleId(QStringLiteral("SECURITY_AUDITOR"));
    const HttpResult assigned =
        client.post(QStringLiteral("/api/v1/identity/role-assignments/"), Json{{"user_id", users::teacher.toStdString()},
                                                                               {"role_id", auditor.toStdString()},
                                                                               {"scope_type", "ORGANIZATION"},
                                                                               {"scope_id", demo::organizationId.toStdString()},
                                                                               {"valid_from", nullptr},
                                                                               {"valid_until", nullptr},
                                                                               {"is_active", true}});
    // Stops here on failure, because without this holding the later DENY checks would pass for the
    // wrong reason.
    ASSERT_EQ(assigned.status, 201) << assigned.body.toStdString();

    Json context = contextOf(users::teacher);
    EXPECT_NE(std::find(context["authorization"]["effective_permissions"].begin(),
                        context["authorization"]["effective_permissions"].end(), "security.view"),
              context["authorization"]["effective_permissions"].end());
    EXPECT_EQ(context["authorization"]["ui_access"]["screens"]["security_roles"]["decision"], "ALLOW");
    // The context only describes access; this request shows that the endpoint itself lets the
    // caller in, and the 403 further down is its counterpart.
    EXPECT_EQ(client.get(rolesPath).status, 200);

    signInAs(users::admin);
    // The posted list replaces the role's grants and is not added to them: naming only
    // enterprise_admin.access is what takes security.view away.
    ASSERT_EQ(client
                  .post(rolesPath + auditor + QStringLiteral("/permissions/"),
                        Json{{"granted_keys", Json::array({"enterprise_admin.access"})}})
                  .status,
              200);

    context = contextOf(users::teacher);
    // Refers into context, so context must not be assigned again while permissions is in use.
    const Json& permissions = context["authorization"]["effective_permissions"];
    EXPECT_EQ(std::find(permissions.begin(), permissions.end(), "security.view"), permissions.end());
    EXPECT_EQ(context["authorization"]["ui_access"]["screens"]["security_roles"]["decision"], "DENY");
    EXPECT_EQ(context["authorization"]["ui_access"]["screens"]["security_roles"]["reason"], "DENY_SECURITY");
    // The one key left in the role still opens its own screen, which shows that the role was
    // narrowed and not switched off.
    EXPECT_EQ(context["authorization"]["ui_access"]["screens"]["enterprise_admin"]["decision"], "ALLOW");
    // Taken before the refused request, so that the + 1 below ties exactly one new audit row to
    // one 403.
    const int deniedBefore = countAudit(auditRows(), "AUTHORIZATION_DENIED", users::teacher);
    signInAs(users::teacher);
    EXPECT_EQ(client.get(rolesPath).status, 403);
    EXPECT_EQ(countAudit(auditRows(), "AUTHORIZATION_DENIED", users::teacher), deniedBefore + 1);
}

// Follows one rule change through the places that show it: the saved answer, the technician's
// context and the administrator's preview. It ends by sending the same change a second time.
TEST_F(SecurityStandIn, ARoleRuleShowsInTheNextContextAndPreviewAndAStaleVersionConflicts) {
    const QString technicianRole = roleId(QStringLiteral("LAB_TECHNICIAN"));
    EXPECT_EQ(contextOf(users::technician)["authorization"]["ui_access"]["screens"]["LAB_SAMPLES"]["decision"], "ALLOW");

    signInAs(users::admin);
    // The write must name the version it was based on, so the current one is read first. Reading
    // it from the administrator's own context works because the counter is not kept per person.
    const qint64 version = contextOf(users::admin)["authorization"]["ui_access"]["version"].get<qint64>();
    signInAs(users::admin);
    const QString rulePath = QStringLiteral("/api/v1/organizations/ui-access-rules/roles/") + technicianRole + u'/';
    // The two rules test opposite outcomes. DENY closes LAB_SAMPLES, which was open a moment ago,
    // while INHERIT leaves LAB_RESULTS to the rights of the role, so it stays ALLOW.
    const Json body{{"expected_version", version},
                    {"rules", Json::array({Json{{"screen_code", "LAB_SAMPLES"}, {"rule_type", "DENY"}},
                                           Json{{"screen_code", "LAB_RESULTS"}, {"rule_type", "INHERIT"}}})}};
    const HttpResult saved = client.put(rulePath, body);
    ASSERT_EQ(saved.status, 200) << saved.body.toStdString();
    // One save moves the version by one, however many rules it carries: two rules here, still + 1.
    EXPECT_EQ(saved.json()["version"], version + 1);

    const Json context = contextOf(users::technician);
    EXPECT_EQ(context["authorization"]["ui_access"]["version"], version + 1);
    EXPECT_EQ(context["authorization"]["ui_access"]["screens"]["LAB_SAMPLES"]["decision"], "DENY");
    // The reason tells a rule's denial from a missing right, which would read DENY_SECURITY. The
    // technician still holds the right to this screen.
    EXPECT_EQ(context["authorization"]["ui_access"]["screens"]["LAB_SAMPLES"]["reason"], "DENY_ROLE_RULE");
    EXPECT_EQ(context["authorization"]["ui_access"]["screens"]["LAB_RESULTS"]["decision"], "ALLOW");

    signInAs(users::admin);
    // The preview works out another person's access at one facility while the administrator stays
    // signed in, and it has to agree with the context that person gets.
    const HttpResult preview = client.get(QStringLiteral("/api/v1/organizations/ui-access-rules/preview/?person_id=") +
                                          users::technician + QStringLiteral("&facility_id=") + demo::laboratoryFacilityId);
    ASSERT_EQ(preview.status, 200) << preview.body.toStdString();
    const Json data = preview.json()["data"];
    EXPECT_EQ(data["screens"]["LAB_SAMPLES"]["decision"], "DENY");
    EXPECT_EQ(data["screens"]["LAB_SAMPLES"]["reason"], "DENY_ROLE_RULE");
    // This screen is closed by a missing right and not by a rule, so the preview also lists which
    // permission is lacking.
    EXPECT_EQ(data["screens"]["LAB_REPORT_BUILDER"]["reason"], "DENY_SECURITY");
    EXPECT_EQ(data["screens"]["LAB_REPORT_BUILDER"]["missing_permissions"], Json::array({"laboratory.report.template"}));
    // At least one, since LAB_SAMPLES was just denied by a rule; a lower bound leaves room for
    // other role rules that touch the technician.
    EXPECT_GE(data["summary"]["denied_by_role_rule"].get<qint64>(), 1);
    EXPECT_EQ(data["summary"]["total_screens"].get<qint64>(), qint64(data["screens"].size()));

    // The body still carries the old number. If version was 7, the first save left 8, and this one
    // still expects 7, so it gets a conflict and does not overwrite the newer rules.
    const HttpResult stale = client.put(rulePath, body);
    EXPECT_EQ(stale.status, 409);
    EXPECT_EQ(stale.json()["code"], "UI_ACCESS_VERSION_CONFLICT");
}

// Tries a delete, a grant change and a rule change on system roles as an administrator who holds
// "*". Even that wildcard does not open them, and each refusal must leave its audit row.
TEST_F(SecurityStandIn, SystemRolesAreReadOnly) {
    const QString orgAdmin = roleId(QStringLiteral("ORG_ADMIN"));
    const QString platformAdmin = roleId(QStringLiteral("PLATFORM_ADMIN"));
    // The rules row needs the current version, so that its 403 cannot be mistaken for a version
    // conflict.
    const qint64 version = contextOf(users::admin)["authorization"]["ui_access"]["version"].get<qint64>();
    struct Row {
        const char* name;
        QByteArray method;
        QString path;
        Json body;
    };
    const std::vector<Row> rows = {
        {"delete", "DELETE", rolesPath + orgAdmin + u'/', nullptr},
        {"grants", "POST", rolesPath + platformAdmin + QStringLiteral("/permissions/"),
         Json{{"granted_keys", Json::array({"security.view"})}}},
        {"rules", "PUT", QStringLiteral("/api/v1/organizations/ui-access-rules/roles/") + orgAdmin + u'/',
         Json{{"expected_version", version}, {"rules", Json::array()}}},
    };
    for (const Row& row : rows) {
        // Signed in on every pass, because reading the audit rows at the end of the previous pass
        // may have used another account.
        signInAs(users::admin);
        const int before = countAudit(auditRows(), "AUTHORIZATION_DENIED", users::admin);
        // The method differs from row to row, so the general send is used. A null body goes out as
        // no bytes at all, since dump() would turn it into the text null.
        const HttpResult answer =
            client.send(row.method, row.path, row.body.is_null() ? QByteArray() : QByteArray::fromStdString(row.body.dump()));
        EXPECT_EQ(answer.status, 403) << row.name;
        EXPECT_EQ(countAudit(auditRows(), "AUTHORIZATION_DENIED", users::admin), before + 1) << row.name;
    }
    // None of the refused writes had an effect: the administrator's rights are still the single
    // wildcard.
    EXPECT_EQ(contextOf(users::admin)["authorization"]["effective_permissions"], Json::array({"*"}));
}

// Walks one role from creation to deletion and tries the refused writes in between. The steps
// share the role NIGHT_SHIFT, so they cannot be reordered freely.
TEST_F(SecurityStandIn, RoleWritesCheckTheirInput) {
    signInAs(users::admin);
    // A code made only of spaces counts as missing.
    EXPECT_EQ(client.post(rolesPath, Json{{"role_code", "  "}, {"name", "x"}}).status, 400);
    const HttpResult created = client.post(rolesPath, Json{{"role_code", "NIGHT_SHIFT"}, {"name", "Night shift"}});
    ASSERT_EQ(created.status, 201);
    const QString id = QString::fromStdString(created.json()["data"]["id"].get<std::string>());
    // A code can be used once per organization, and a different name does not get round that. The
    // role created above is what makes this a conflict.
    EXPECT_EQ(client.post(rolesPath, Json{{"role_code", "NIGHT_SHIFT"}, {"name", "again"}}).status, 409);
    EXPECT_EQ(
        client.post(rolesPath + id + QStringLiteral("/permissions/"), Json{{"granted_keys", Json::array({"no.such"})}}).status,
        400);
    // The role has seen one successful write, its creation, and two refused ones. A single row
    // means that refusals are not written to the role's own history.
    EXPECT_EQ(client.get(rolesPath + id + QStringLiteral("/audit/")).json()["results"].size(), 1u);
    // A role of the other organization is not found from here.
    const QString foreign = roleId(QStringLiteral("TEACHER"), enterprise::secondOrganizationId);
    signInAs(users::admin);
    EXPECT_EQ(client.del(rolesPath + foreign + u'/').status, 404);
    // Assigned roles stay.
    EXPECT_EQ(client.del(rolesPath + roleId(QStringLiteral("TEACHER")) + u'/').status, 409);
    // Unlike TEACHER, this role was never given to anyone, so nothing holds the delete back.
    EXPECT_EQ(client.del(rolesPath + id + u'/').status, 204);
    signInAs(users::technician);
    EXPECT_EQ(client.get(rolesPath).status, 403);
    EXPECT_EQ(client.post(rolesPath, Json{{"role_code", "X"}}).status, 403);
}

// Posts the same role with varying callers, holders and scopes, and expects a status for each
// combination.
TEST_F(SecurityStandIn, AssignmentScopesAreCheckedInsideTheOrganization) {
    const QString teacherRole = roleId(QStringLiteral("TEACHER"));
    // A row that leaves out the last value gives the role to users::student. holder is a reference
    // and the vector copies the rows, so a row must name a lasting object such as the users
    // constants; a temporary would be gone before the loop reads it.
    struct Row {
        const char* name;
        QString caller;
        const char* scopeType;
        Json scopeId;
        int status;
        // Whom the role is given: a member where the scope is.
        const QString& holder = users::student;
    };
    // The rows run in order against the same data. "unit" gives the technician a holding at the
    // hematology unit, and only because of that does "the same holding again" answer 409; placed
    // first, it would get the 201. New rows must not repeat an earlier holder and scope unless
    // they expect a conflict.
    const std::vector<Row> rows = {
        {"facility", users::admin, "FACILITY", demo::educationFacilityId.toStdString(), 201},
        {"facility without id", users::admin, "FACILITY", nullptr, 400},
        {"unknown facility", users::admin, "FACILITY", "no-such-facility", 400},
        {"organization", users::admin, "ORGANIZATION", demo::organizationId.toStdString(), 201},
        {"other organization", users::admin, "ORGANIZATION", enterprise::secondOrganizationId.toStdString(), 403},
        {"unit", users::admin, "UNIT", hematologyUnit.toStdString(), 201, users::technician},
        {"unit without id", users::admin, "UNIT", "", 400},
        {"unit by its code", users::admin, "UNIT", "LAB-01-HEM", 201, users::labReviewer},
        {"the same holding again", users::admin, "UNIT", hematologyUnit.toStdString(), 409, users::technician},
        {"no membership where the scope is", users::admin, "UNIT", hematologyUnit.toStdString(), 400},
        {"unknown unit", users::admin, "UNIT", "NO-SUCH-UNIT", 400},
        {"platform by an organization administrator", users::admin, "PLATFORM", nullptr, 403},
        {"platform by the platform administrator", enterprise::platformAdminId, "PLATFORM", nullptr, 201},
        {"no right", users::technician, "FACILITY", demo::laboratoryFacilityId.toStdString(), 403},
    };
    for (const Row& row : rows) {
        signInAs(row.caller);
        // Compared as a string_view because == on two const char* compares addresses and not text.
        const bool unit = std::string_view(row.scopeType) == "UNIT";
        const QString& holder = row.holder;
        const HttpResult answer =
            client.post(QStringLiteral("/api/v1/identity/role-assignments/"), Json{{"user_id", holder.toStdString()},
                                                                                   {"role_id", teacherRole.toStdString()},
                                                                                   {"scope_type", row.scopeType},
                                                                                   {"scope_id", row.scopeId},
                                                                                   {"valid_from", nullptr},
                                                                                   {"valid_until", nullptr},
                                                                                   {"is_active", true}});
        EXPECT_EQ(answer.status, row.status) << row.name << ": " << answer.body.toStdString();
        if (row.status == 201) {
            EXPECT_EQ(answer.json()["user_id"], holder.toStdString()) << row.name;
        }
        // Matters most for the row that sends LAB-01-HEM: both ways of naming the unit must end in
        // the same stored scope_id, or a duplicate could not be recognized across them.
        if (row.status == 201 && unit) {
            // A code names the unit; the holding keeps the unit's id.
            EXPECT_EQ(answer.json()["scope_id"], hematologyUnit.toStdString()) << row.name;
        }
    }
}

// Looks for the unusual seeded holdings in the listings, checks that the expired and invalid ones
// grant nothing, and then removes a working one.
TEST_F(SecurityStandIn, AssignmentListingsShowTheSeededBranches) {
    signInAs(users::admin);
    const Json all = client.get(QStringLiteral("/api/v1/identity/role-assignments/")).json()["results"];
    // Each flag may be set by a different row, so the test does not depend on the order of the
    // listing.
    bool expired = false, invalid = false, lowerCase = false;
    for (const Json& a : all) {
        if (a["valid_until"] == "2024-06-30T00:00:00Z") expired = true;
        if (a["is_valid"] == false) invalid = true;
        // All three conditions must meet in one row: the type in lower case, no scope_id, and the
        // facility given only by its code.
        if (a["scope_type"] == "facility" && a["scope_id"].is_null() && a["scope_code"] == "EDU-01") lowerCase = true;
    }
    EXPECT_TRUE(expired && invalid && lowerCase);
    // The scheduled unit holding is listed but grants the department head nothing yet.
    const Json head =
        client.get(QStringLiteral("/api/v1/identity/role-assignments/?user_id=") + users::departmentHead).json()["results"];
    bool unitHolding = false;
    for (const Json& a : head) unitHolding = unitHolding || (a["scope_type"] == "UNIT" && a["role_code"] == "LAB_VIEWER");
    EXPECT_TRUE(unitHolding);
    const Json mine =
        client.get(QStringLiteral("/api/v1/identity/role-assignments/?user_id=") + users::technician).json()["results"];
    // Exactly one holding is needed twice: mine[0] must exist, and deleting it must leave the
    // technician with nothing.
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]["role_code"], "LAB_TECHNICIAN");
    EXPECT_EQ(mine[0]["user_username"], "lab.technician");
    // Neither the expired nor the invalid holding grants anything.
    EXPECT_EQ(contextOf(users::teacher)["authorization"]["ui_access"]["screens"]["security_audit"]["decision"], "DENY");
    EXPECT_EQ(contextOf(users::student)["authorization"]["ui_access"]["screens"]["LAB_SAMPLES"]["decision"], "DENY");

    signInAs(users::admin);
    const QString id = QString::fromStdString(mine[0]["uuid"].get<std::string>());
    EXPECT_EQ(client.del(QStringLiteral("/api/v1/identity/role-assignments/") + id + u'/').status, 204);
    // With the only holding gone the permission list is empty; no basic right remains from
    // elsewhere.
    EXPECT_TRUE(contextOf(users::technician)["authorization"]["effective_permissions"].empty());
}

// Sends the same bulk request twice and compares the answers, then checks a refused call and one
// that names its unit by code.
TEST_F(SecurityStandIn, BulkAssignmentIsIdempotent) {
    const QString auditor = roleId(QStringLiteral("SECURITY_AUDITOR"));
    signInAs(users::admin);
    const Json body{{"user_ids", Json::array({users::teacher.toStdString(), users::student.toStdString()})},
                    {"role_id", auditor.toStdString()},
                    {"scope_type", "ORGANIZATION"},
                    {"scope_id", demo::organizationId.toStdString()},
                    {"valid_from", nullptr},
                    {"valid_until", nullptr}};
    const HttpResult first = client.post(QStringLiteral("/api/v1/identity/role-assignments/bulk-assign/"), body);
    ASSERT_EQ(first.status, 201);
    const HttpResult second = client.post(QStringLiteral("/api/v1/identity/role-assignments/bulk-assign/"), body);
    ASSERT_EQ(second.status, 201);
    // Equal data, ids included, means that the second call returned the existing holdings and did
    // not create new ones.
    EXPECT_EQ(first.json()["data"], second.json()["data"]);
    // Two people were named, yet three holdings are listed: one was there before, and the repeated
    // call added none.
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/identity/role-assignments/?role_id=") + auditor).json()["results"].size(), 3u);

    // One account outside the organization refuses the whole call.
    Json stranger = body;
    stranger["user_ids"] = Json::array({users::teacher.toStdString(), "no-such-account"});
    EXPECT_EQ(client.post(QStringLiteral("/api/v1/identity/role-assignments/bulk-assign/"), stranger).status, 400);
    // Starts from a copy of body, so the role and the open dates stay the same and only the people
    // and the scope differ.
    Json unit = body;
    unit["user_ids"] = Json::array({users::technician.toStdString(), users::labReviewer.toStdString()});
    unit["scope_type"] = "UNIT";
    unit["scope_id"] = "LAB-01-HEM";
    const HttpResult byCode = client.post(QStringLiteral("/api/v1/identity/role-assignments/bulk-assign/"), unit);
    ASSERT_EQ(byCode.status, 201) << byCode.body.toStdString();
    EXPECT_EQ(byCode.json()["data"][0]["scope_id"], hematologyUnit.toStdString());
    // The two unit holdings bring the three from before to five.
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/identity/role-assignments/?role_id=") + auditor).json()["results"].size(), 5u);
}

// Sets one override against a right the technician has and one in favour of a right he lacks, and
// expects both to decide the screen.
TEST_F(SecurityStandIn, PersonOverridesWinOverEverything) {
    signInAs(users::admin);
    const QString path = QStringLiteral("/api/v1/organizations/user-access-overrides/");
    // The seeded overrides are counted first, so the later check does not depend on how many there
    // are.
    const size_t seeded = client.get(path).json()["results"].size();
    EXPECT_EQ(client
                  .post(path, Json{{"person_id", "nobody"},
                                   {"facility", nullptr},
                                   {"screen", "LAB_RESULTS"},
                                   {"override_type", "DENY"},
                                   {"reason", ""}})
                  .status,
              400);
    EXPECT_EQ(client
                  .post(path, Json{{"person_id", users::technician.toStdString()},
                                   {"facility", nullptr},
                                   {"screen", "EA_SECURITY_POLICIES"},
                                   {"override_type", "DENY"},
                                   {"reason", ""}})
                  .status,
              400);
    ASSERT_EQ(client
                  .post(path, Json{{"person_id", users::technician.toStdString()},
                                   {"facility", nullptr},
                                   {"screen", "LAB_RESULTS"},
                                   {"override_type", "DENY"},
                                   {"reason", "audit"}})
                  .status,
              201);
    // The technician's role does not open this screen, so an ALLOW here can only come from the
    // override. An empty reason is accepted for it.
    ASSERT_EQ(client
                  .post(path, Json{{"person_id", users::technician.toStdString()},
                                   {"facility", nullptr},
                                   {"screen", "LAB_REPORT_BUILDER"},
                                   {"override_type", "ALLOW"},
                                   {"reason", ""}})
                  .status,
              201);
    // Four posts were sent and two were accepted; the two refused ones must leave nothing in the
    // list.
    EXPECT_EQ(client.get(path).json()["results"].size(), seeded + 2);
    const Json screens = contextOf(users::technician)["authorization"]["ui_access"]["screens"];
    EXPECT_EQ(screens["LAB_RESULTS"]["reason"], "DENY_UI_OVERRIDE");
    EXPECT_EQ(screens["LAB_REPORT_BUILDER"]["decision"], "ALLOW");
    // The context asks for no permission on this screen, although the preview test reports
    // laboratory.report.template as missing for the same person.
    EXPECT_EQ(screens["LAB_REPORT_BUILDER"]["visibility_permission"], "");
}

// Shows that an organization administrator may read the policies but not change them, and that a
// refused attempt is audited under the right resource.
TEST_F(SecurityStandIn, OnlyThePlatformAdministratorWritesPolicies) {
    const QString path = QStringLiteral("/api/v1/identity/policies/");
    // Differs from the seeded state in enforce_2fa at least, which starts as true, so reading this
    // back proves that something was saved.
    const Json wanted{
        {"enforce_2fa", false}, {"enforce_ip_whitelist", true}, {"auto_logout_inactive", true}, {"session_timeout_minutes", 45}};
    signInAs(users::admin);
    EXPECT_EQ(client.get(path).json()["data"]["enforce_2fa"], true);
    EXPECT_EQ(client.post(path, wanted).status, 403);
    EXPECT_EQ(countAudit(auditRows(), "AUTHORIZATION_DENIED", users::admin), 1);
    // The refusal names the policies, which the audit page shows.
    bool namesPolicies = false;
    for (const Json& row : auditRows()) {
        // The filter has to come before the parse: some seeded rows carry details that are not
        // valid JSON, and Json::parse would throw on them. The count of 1 above ensures that only
        // the fresh refusal gets through.
        if (row["action_type"] == "AUTHORIZATION_DENIED" && row.value("user_uuid", "") == users::admin.toStdString())
            namesPolicies = Json::parse(row.value("details_json", "{}")).value("resource_key", "") == "platform.policies";
    }
    EXPECT_TRUE(namesPolicies);

    signInAs(enterprise::platformAdminId);
    // The timeout has to be a whole number; 1.5 is refused and not rounded.
    EXPECT_EQ(client.post(path, Json{{"session_timeout_minutes", 1.5}}).status, 400);
    const HttpResult saved = client.post(path, wanted);
    ASSERT_EQ(saved.status, 200);
    // Compares the whole object, so an extra or missing field in the answer fails as well.
    EXPECT_EQ(saved.json()["data"], wanted);
    signInAs(users::admin);
    // Read by the other account, to show that the saved policies are not private to the one who
    // wrote them.
    EXPECT_EQ(client.get(path).json()["data"], wanted);
}

// Guards two awkward kinds of seeded row: a denial that records no decision, and details that do
// not parse.
TEST_F(SecurityStandIn, AuditLogCarriesTheSeededRowsAFormatterMustSurvive) {
    bool denialWithoutDecision = false, badDetails = false;
    for (const Json& row : auditRows()) {
        const std::string details = row.value("details_json", "");
        // Searches the raw text and does not parse it, since the details may not be JSON at all.
        if (row["action_type"] == "AUTHORIZATION_DENIED" && details.find("decision") == std::string::npos)
            denialWithoutDecision = true;
        if (!parseJson(details)) badDetails = true;
    }
    EXPECT_TRUE(denialWithoutDecision);
    EXPECT_TRUE(badDetails);
}

// Checks the shape of three read endpoints against what their readers rely on, including the less
// common forms of a screen and a rule.
TEST_F(SecurityStandIn, CatalogScreensAndRulesHaveTheReadShapes) {
    signInAs(users::admin);
    const Json catalog = client.get(QStringLiteral("/api/v1/organizations/security-catalog/")).json()["data"];
    ASSERT_EQ(catalog.size(), 4u);
    EXPECT_EQ(catalog[0]["application"]["code"], "enterprise_admin");
    bool withoutRules = false;
    // One screen without rule support is enough; the others in this application may support rules.
    for (const Json& screen : catalog[0]["screens"]) withoutRules |= screen["ui_rules_supported"] == false;
    EXPECT_TRUE(withoutRules);
    bool byRoute = false;
    // Kept in a named variable because the loop below only refers into it, so the document has to
    // outlive the loop.
    const Json rules = client.get(QStringLiteral("/api/v1/organizations/ui-access-rules/")).json();
    for (const Json& rule : rules["results"]) {
        // A rule may name its screen by route: screen_code is then empty and screen holds the
        // path, so a reader cannot rely on the code alone.
        byRoute |= rule["screen_code"] == "" && rule["screen"] == "/education/teacher";
    }
    EXPECT_TRUE(byRoute);
    const Json screens = client.get(QStringLiteral("/api/v1/organizations/screens/")).json()["results"];
    EXPECT_FALSE(screens.empty());
    // The order must arrive as an integer and not as text, where "10" would sort before "9".
    EXPECT_TRUE(screens[0]["display_order"].is_number_integer());
}

}  // namespace
}  // namespace nuvra::sandbox::security
