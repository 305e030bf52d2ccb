/*
 * Drives the service over real HTTP against a sandbox server on the loopback address that has the
 * identity, enterprise and security endpoints registered. The fixture starts the server first,
 * then builds a service per user from a freshly minted token, so the same calls can be made with
 * different rights. One test walks an administrator through reads and a versioned rule change
 * whose effect later steps rely on; the other checks what a technician is refused.
 */
#include "modules/enterprise_admin/security/services/security_service.h"

#include "modules/enterprise_admin/security/repositories/scripted_client.h"
#include "platform/network/http_exception.h"
#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/stand_in_server_fixture.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

// The service's readers against the stand-in's own answers.
class SecurityServiceOnStandIn : public nuvra::testing::StandInServerFixture {
protected:
    SecurityServiceOnStandIn()
        : StandInServerFixture(
              {sandbox::registerIdentityEndpoints, sandbox::registerEnterpriseEndpoints, sandbox::registerSecurityEndpoints},
              false) {
        // Must run before serviceFor(), which builds its base URL from this port.
        port = server.listen();
    }

    std::unique_ptr<SecurityService> serviceFor(const QString& userId) {
        const QString token = server.mintAccessToken(userId);
        QUrl base;
        base.setScheme(QStringLiteral("http"));
        base.setHost(QStringLiteral("127.0.0.1"));
        base.setPort(port);
        // The factory captures the URL and token by value, so it stays usable after this function
        // has returned.
        return std::make_unique<SecurityService>(
            [base, token] { return enterprise_test::clientOn(base, token, sandbox::demo::organizationId); });
    }

    quint16 port = 0;
};

const QString& kAdmin = nuvra::testing::demo_ids::users::administrator;
const QString& kTechnician = nuvra::testing::demo_ids::users::technician;

TEST_F(SecurityServiceOnStandIn, RolesCatalogRulesAndPreviewRoundTrip) {
    auto service = serviceFor(kAdmin);
    const auto roles = runTask(service->getRoles());
    const auto technician = std::find_if(roles.begin(), roles.end(),
                                         [](const EnterpriseRoleDTO& r) { return r.code == QLatin1String("LAB_TECHNICIAN"); });
    ASSERT_NE(technician, roles.end());
    EXPECT_EQ(technician->usersCount, 1);
    EXPECT_EQ(runTask(service->getRoleSummary()).system, 2);

    const auto catalog = runTask(service->getSecurityCatalog());
    ASSERT_EQ(catalog.size(), 4u);
    EXPECT_EQ(catalog[1].application.code, QStringLiteral("laboratory"));

    const auto before = runTask(service->getRoleUIAccessRules());
    // The expected version 1 matches the stored one, so the save succeeds and moves it to 2. Two
    // rules go in and the total grows by one, because the save replaces what the role had instead
    // of adding to it.
    const Json saved = runTask(service->replaceRoleUIAccessRulesBulk(
        1, technician->id,
        Json::array({Json{{"screen_code", "LAB_DYNAMIC_TEST_BUILDER"}, {"rule_type", "DENY"}},
                     Json{{"screen_code", "LAB_RESULTS"}, {"rule_type", "DENY"}}})));
    EXPECT_EQ(saved["version"], 2);
    EXPECT_EQ(runTask(service->getRoleUIAccessRules()).size(), before.size() + 1);
    try {
        // Version 1 is now out of date. Had this empty list been accepted, it would have removed
        // the rules that the preview below depends on.
        runTask(service->replaceRoleUIAccessRulesBulk(1, technician->id, Json::array()));
        ADD_FAILURE() << "a stale version was accepted";
    } catch (const HttpException& conflict) {
        EXPECT_EQ(conflict.statusCode(), 409);
    }

    // The DENY saved above for LAB_RESULTS has to be in force by now, since the technician's
    // preview names a role rule as its reason.
    const Json preview = runTask(service->getUserUIAccessPreview(sandbox::demo::laboratoryFacilityId, kTechnician));
    EXPECT_EQ(preview["data"]["screens"]["LAB_RESULTS"]["reason"], "DENY_ROLE_RULE");

    const auto assignments = runTask(service->getUserRoleAssignments(std::nullopt, kTechnician));
    ASSERT_EQ(assignments.size(), 1u);
    EXPECT_EQ(assignments[0].roleCode, QStringLiteral("LAB_TECHNICIAN"));
    EXPECT_EQ(assignments[0].userDisplayName, QStringLiteral("Laboratory Technician"));
    EXPECT_EQ(runTask(service->getSecurityPolicies()), SecurityPolicyDTO::serviceDefault());
    // Saving policies is refused even for the administrator, and arrives as GenericError.
    EXPECT_THROW(runTask(service->saveSecurityPolicies(SecurityPolicyDTO{})), GenericError);
    EXPECT_FALSE(runTask(service->getAuditLogs()).empty());
}

TEST_F(SecurityServiceOnStandIn, AMemberWithoutTheRightGetsRefusals) {
    auto service = serviceFor(kTechnician);
    EXPECT_THROW(runTask(service->getRoles()), std::exception);
    EXPECT_THROW(runTask(service->getRoleUIAccessRules()), HttpException);
    // The screen list hides the refusal behind an empty result, unlike the two calls above.
    EXPECT_TRUE(runTask(service->getScreens()).empty());
}

}  // namespace
}  // namespace nuvra
