/*
 * Exercises the grant rules over HTTP, through direct assignment, bulk assignment, invitations and
 * the role list. The fixture signs in as one demo account, posts or reads, and hands back the
 * answer, so each test can compare the status and reason with what the account can do afterwards.
 * The helpers share one client whose session stays with the last account signed in, so a test that
 * posts by itself signs in first.
 */
#include "sandbox/demo_rows.h"
#include "sandbox/invitations/invitation_endpoints.h"
#include "sandbox/security/security_store.h"
#include "sandbox/security/security_test_support.h"

#include <QRegularExpression>

namespace nuvra::sandbox::security {
namespace {

using namespace testsupport;

const QString assignPath = QStringLiteral("/api/v1/identity/role-assignments/");
const QString policiesPath = QStringLiteral("/api/v1/identity/policies/");

class RoleGrantStandIn : public SecurityStandIn {
protected:
    // Hands the invitation endpoints to the base fixture, because one test posts to the
    // invitations path.
    RoleGrantStandIn() : SecurityStandIn({registerInvitationEndpoints}) {}

    HttpResult assign(const QString& asUser, const QString& toUser, const QString& roleCode, const char* scopeType) {
        // The role id is looked up before signing in, so that nothing comes between signInAs and
        // the post that has to run as asUser.
        const QString role = roleId(roleCode);
        signInAs(asUser);
        Json body{{"user_id", toUser.toStdString()}, {"role_id", role.toStdString()}, {"scope_type", scopeType}};
        // A platform grant covers no single organization, so it goes out without a scope_id; other
        // scope types used here name the demo organization.
        if (QLatin1String(scopeType) != QLatin1String("PLATFORM")) body["scope_id"] = demo::organizationId.toStdString();
        return client.post(assignPath, body);
    }

    // Reads the two marks of platform-wide power from the user's own context, to show what a grant
    // really changed and not just what the post answered.
    Json bypassAndSuperuser(const QString& userId) {
        const Json context = contextOf(userId);
        return Json{{"bypass", context["authorization"]["ui_access"]["bypass"]},
                    {"superuser", context["identity"]["is_superuser"]}};
    }

    // Serves as a probe for platform rights: the tests expect 200 from a platform administrator
    // and 403 from others. The session stays with userId afterwards.
    int savePolicyAs(const QString& userId) {
        signInAs(userId);
        return client.post(policiesPath, Json{{"enforce_2fa", false}}).status;
    }

    // Keys the listed roles by code, so tests need no ids. The page size of 100 leaves ample room
    // for the seeded roles in one answer; a code beyond that page would simply be absent.
    Json rolesAs(const QString& userId) {
        signInAs(userId);
        const Json answer = client.get(QStringLiteral("/api/v1/organizations/security-roles/?page_size=100")).json();
        Json byCode = Json::object();
        for (const Json& role : answer["data"]["results"]) byCode[role["code"].get<std::string>()] = role;
        return byCode;
    }
};

std::string reasonOf(const HttpResult& answer) { return answer.json()["details"].value("reason", ""); }

// Each seeded role carries its name in every interface language, Arabic in Arabic script.
TEST_F(RoleGrantStandIn, TheRoleCatalogueNamesEachRoleInEveryLanguage) {
    const QRegularExpression arabicScript(QStringLiteral("\\p{Arabic}"));
    const Json roles = rolesAs(users::admin);
    for (const char* code : {"DEPARTMENT_HEAD", "TEACHER", "STUDENT", "LAB_TECHNICIAN", "FACILITY_ADMIN"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(roles.contains(code));
        const Json& role = roles[code];
        for (const char* field : {"name_ar", "name_ku"}) {
            EXPECT_TRUE(toQString(role.value(field, "")).contains(arabicScript)) << field << " " << role.dump();
        }
        // The underscore check catches a role code shown in place of a name: LAB_TECHNICIAN would
        // fail, "Laboratory technician" passes.
        for (const char* field : {"name_en", "name_tr"}) {
            const QString name = toQString(role.value(field, ""));
            EXPECT_FALSE(name.isEmpty() || name.contains(arabicScript) || name.contains(u'_')) << field << " " << role.dump();
        }
    }
}

TEST_F(RoleGrantStandIn, SystemRolesAreRefusedToAnyoneButAPlatformAdministratorAtThePlatformScope) {
    struct Row {
        QString by, to, role;
        const char* scope;
        std::string reason;
    };
    // The rows also pin the order of the checks. In the second, an organization administrator
    // gives PLATFORM_ADMIN to himself and is told that he is no platform administrator, because
    // that check runs before the one on giving to oneself. The last two rows use a real platform
    // administrator, so they get past it and reach the scope and oneself reasons.
    const std::vector<Row> refused = {
        {users::admin, users::technician, QStringLiteral("PLATFORM_ADMIN"), "ORGANIZATION",
         "SYSTEM_ROLE_PLATFORM_ADMINISTRATOR_ONLY"},
        {users::admin, users::admin, QStringLiteral("PLATFORM_ADMIN"), "ORGANIZATION", "SYSTEM_ROLE_PLATFORM_ADMINISTRATOR_ONLY"},
        {users::admin, users::technician, QStringLiteral("ORG_ADMIN"), "ORGANIZATION", "SYSTEM_ROLE_PLATFORM_ADMINISTRATOR_ONLY"},
        {enterprise::platformAdminId, users::technician, QStringLiteral("PLATFORM_ADMIN"), "ORGANIZATION",
         "PLATFORM_SCOPE_REQUIRED"},
        {enterprise::platformAdminId, enterprise::platformAdminId, QStringLiteral("ORG_ADMIN"), "ORGANIZATION",
         "SYSTEM_ROLE_NOT_TO_ONESELF"},
    };
    for (const Row& row : refused) {
        const HttpResult answer = assign(row.by, row.to, row.role, row.scope);
        EXPECT_EQ(answer.status, 403) << row.role.toStdString() << " " << row.scope;
        EXPECT_EQ(answer.json()["code"], "ROLE_NOT_GRANTABLE");
        EXPECT_EQ(reasonOf(answer), row.reason) << row.role.toStdString() << " " << row.scope;
    }
    // A 403 alone would not show that nothing was stored, so the technician's context and policy
    // right are checked as well.
    EXPECT_EQ(bypassAndSuperuser(users::technician), (Json{{"bypass", false}, {"superuser", false}}));
    EXPECT_EQ(savePolicyAs(users::technician), 403);
    // ORG_ADMIN holds "*" and still may not save this policy, so the wildcard right does not make
    // a platform administrator.
    EXPECT_EQ(savePolicyAs(users::admin), 403);

    const QString role = roleId(QStringLiteral("PLATFORM_ADMIN"));
    signInAs(users::admin);
    // Bulk assignment has its own path, so it needs its own proof that the refusal applies there.
    const HttpResult bulk = client.post(assignPath + QStringLiteral("bulk-assign/"),
                                        Json{{"user_ids", Json::array({users::technician.toStdString()})},
                                             {"role_id", role.toStdString()},
                                             {"scope_type", "ORGANIZATION"},
                                             {"scope_id", demo::organizationId.toStdString()}});
    EXPECT_EQ(bulk.status, 403);

    // The same role and person succeed once caller and scope are both right. ASSERT stops the test
    // here, since the two checks below mean nothing without the grant.
    ASSERT_EQ(assign(enterprise::platformAdminId, users::technician, QStringLiteral("PLATFORM_ADMIN"), "PLATFORM").status, 201);
    EXPECT_EQ(bypassAndSuperuser(users::technician), (Json{{"bypass", true}, {"superuser", true}}));
    EXPECT_EQ(savePolicyAs(users::technician), 200);
}

TEST_F(RoleGrantStandIn, APlatformAdministratorRoleHeldAtAnOrganizationScopeGrantsNothing) {
    // As an older store could hold it.
    const auto role = roleByCode(server, demo::organizationId, QStringLiteral("PLATFORM_ADMIN"));
    ASSERT_TRUE(role);
    // Puts the row straight into the collection, because the assignment endpoint would refuse it
    // with PLATFORM_SCOPE_REQUIRED. What is tested is how a stored row is read, not how it is
    // accepted.
    insertDemoRow(server.resources(), assignmentsCollection, {},
                  Json{{"user_id", users::technician.toStdString()},
                       {"role_id", role->id.toStdString()},
                       {"scope_type", "ORGANIZATION"},
                       {"scope_id", demo::organizationId.toStdString()}});
    EXPECT_EQ(bypassAndSuperuser(users::technician), (Json{{"bypass", false}, {"superuser", false}}));
    EXPECT_EQ(savePolicyAs(users::technician), 403);
    // The seed's platform administrator still is one.
    EXPECT_EQ(bypassAndSuperuser(enterprise::platformAdminId), (Json{{"bypass", true}, {"superuser", true}}));
    EXPECT_EQ(savePolicyAs(enterprise::platformAdminId), 200);
}

TEST_F(RoleGrantStandIn, InvitationsNeverCarryASystemRole) {
    // Both inviters must get the same reason, since grantRefusal looks at the invitation before it
    // looks at the caller.
    for (const QString& inviter : {users::admin, enterprise::platformAdminId}) {
        for (const char* code : {"PLATFORM_ADMIN", "ORG_ADMIN"}) {
            const QString role = roleId(QString::fromLatin1(code));
            signInAs(inviter);
            const HttpResult answer = client.post(QStringLiteral("/api/v1/organizations/invitations/"),
                                                  Json{{"organization_id", demo::organizationId.toStdString()},
                                                       {"facility_id", demo::laboratoryFacilityId.toStdString()},
                                                       {"email", "outside@example.org"},
                                                       {"security_role_id", role.toStdString()}});
            EXPECT_EQ(answer.status, 403) << code;
            EXPECT_EQ(reasonOf(answer), "SYSTEM_ROLE_NOT_BY_INVITATION") << code;
        }
    }
}

TEST_F(RoleGrantStandIn, TheRolesAnswerSaysWhichRolesTheCallerMayGiveAndWhyNot) {
    Json byAdmin = rolesAs(users::admin);
    EXPECT_EQ(byAdmin["PLATFORM_ADMIN"]["grantable"], false);
    EXPECT_EQ(byAdmin["PLATFORM_ADMIN"]["grant_refusal"], "SYSTEM_ROLE_PLATFORM_ADMINISTRATOR_ONLY");
    EXPECT_EQ(byAdmin["ORG_ADMIN"]["grantable"], false);
    EXPECT_EQ(byAdmin["LAB_VIEWER"]["grantable"], true);
    EXPECT_EQ(byAdmin["LAB_VIEWER"]["invitable"], true);

    // Giving and inviting are answered separately: a platform administrator may assign
    // PLATFORM_ADMIN directly, yet may not send it by invitation.
    Json byPlatform = rolesAs(enterprise::platformAdminId);
    EXPECT_EQ(byPlatform["PLATFORM_ADMIN"]["grantable"], true);
    EXPECT_EQ(byPlatform["PLATFORM_ADMIN"]["invitable"], false);
    EXPECT_EQ(byPlatform["PLATFORM_ADMIN"]["invitation_refusal"], "SYSTEM_ROLE_NOT_BY_INVITATION");
}

}  // namespace
}  // namespace nuvra::sandbox::security
