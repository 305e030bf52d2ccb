/*
 * Exercises the policy endpoints over HTTP against a server that the fixture builds anew for each
 * test, signed in as the administrator at first. The tests cover merging and revisions, refused
 * writes, and who may reach a policy. They start from the seeded policies at revision 1, so the
 * expected revision in each write has to follow from the writes before it in the same test.
 */
#include "sandbox/theme/appearance_policy_endpoints.h"

#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/enterprise/enterprise_seed.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/theme/appearance_store.h"
#include "sandbox/theme/theme_endpoints.h"
#include "sandbox/theme/theme_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpClient;
using testsupport::HttpResult;
using themetest::kTechnician;

const QString kOrgPath =
    QStringLiteral("/api/v1/organizations/organizations/") + demo::organizationId + QStringLiteral("/appearance-policy/");
const QString kFacilityPath =
    QStringLiteral("/api/v1/organizations/facilities/") + demo::laboratoryFacilityId + QStringLiteral("/appearance-policy/");

// Names a single policy key, so a write with it also shows what happens to the keys left out.
Json themeRef(const char* family, const char* version = "ACTIVE_PUBLISHED") {
    return Json{{"default_theme_ref", {{"family_id", family}, {"version", version}}}};
}

// expected is the revision the client claims to have read, which may be stale on purpose.
Json write(Json policy, qint64 expected) { return Json{{"policy", std::move(policy)}, {"expected_revision", expected}}; }

class AppearancePolicyEndpoints : public ::testing::Test {
protected:
    // The port comes from listen(), so the client can only be pointed at the server after that
    // call.
    AppearancePolicyEndpoints() : server(testsupport::quickSettings()) {
        enterprise::registerEnterpriseEndpoints(server);
        registerThemeEndpoints(server);
        client.setPort(server.listen());
        signInAs(themetest::kAdmin);
    }

    // Tests call this again to switch users midway; the organization header is the same for each
    // of them.
    void signInAs(const QString& userId) {
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(userId).toUtf8());
        client.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    }

    // Declared before the client and therefore destroyed after it, so the client never outlives
    // its server.
    SandboxServer server;
    HttpClient client;
};

TEST_F(AppearancePolicyEndpoints, WritesMergeAndRaiseTheRevisionThatTheContextReads) {
    const Json before = client.get(kOrgPath).json()["data"];
    EXPECT_EQ(before["revision"], 1);
    EXPECT_EQ(before["default_theme_ref"]["family_id"], "ocean-teal");

    // The lower-case "active" is deliberate: the stored reference must come back as
    // "ACTIVE_PUBLISHED".
    const HttpResult written = client.patch(kOrgPath, write(themeRef("healthcare-pro", "active"), 1));
    ASSERT_EQ(written.status, 200) << written.body.toStdString();
    const Json stored = written.json()["data"];
    EXPECT_EQ(stored["revision"], 2);
    EXPECT_EQ(stored["default_theme_ref"], (Json{{"family_id", "healthcare-pro"}, {"version", "ACTIVE_PUBLISHED"}}));
    // The request did not name this key, so its value shows that the write merged instead of
    // replacing the document.
    EXPECT_EQ(stored["allow_user_theme_override"], true);
    EXPECT_EQ(client.get(kOrgPath).json()["data"], stored);
    // Reads through the store rather than the endpoint, to show that the context block sees the
    // same write.
    const Json context = appearance::contextBlock(server, themetest::kAdmin, demo::organizationId, {});
    EXPECT_EQ(context["organization_policy"]["default_theme_ref"]["family_id"], "healthcare-pro");

    // A stale write is refused with what is stored now, at the top and in the details.
    const HttpResult stale = client.patch(kOrgPath, write(themeRef("nuvra"), 1));
    // The write above moved the policy to 2 while this request still names 1. ASSERT stops here
    // because the checks below need a conflict body.
    ASSERT_EQ(stale.status, 409);
    const Json refusal = stale.json();
    EXPECT_EQ(refusal["code"], "REVISION_CONFLICT");
    EXPECT_EQ(refusal["current_revision"], 2);
    EXPECT_EQ(refusal["policy"], stored);
    EXPECT_EQ(refusal["details"]["current_revision"], 2);
    EXPECT_EQ(refusal["details"]["policy"], stored);
    EXPECT_FALSE(refusal["details"]["detail"].get<std::string>().empty());

    // Facilities keep their own revision: the Central Laboratory's demo policy starts at 1.
    const Json facility = client.get(kFacilityPath).json()["data"];
    EXPECT_EQ(facility["revision"], 1);
    EXPECT_TRUE(facility["default_theme_ref"].is_null());
    EXPECT_EQ(client.patch(kFacilityPath, write(Json{{"allow_user_theme_override", false}}, 1)).status, 200);
    EXPECT_EQ(client.get(kFacilityPath).json()["data"]["revision"], 2);
    // Still 2 from the organization's own write, so the facility's write did not raise it.
    EXPECT_EQ(client.get(kOrgPath).json()["data"]["revision"], 2);
}

TEST_F(AppearancePolicyEndpoints, BadWritesAreRefusedAndChangeNothing) {
    struct Row {
        const char* name;
        Json body;
    };
    // The first five rows name the stored revision 1, so they fail on their content and not as
    // conflicts. The last two fail the shape checks that run before revisions are compared.
    const std::vector<Row> rows{
        {"draft family", write(themeRef("rose-modern"), 1)},
        {"absent family", write(themeRef("olive-earth"), 1)},
        {"unpublished version", write(themeRef("nuvra", "9.9.9"), 1)},
        {"unknown key", write(Json{{"colour", "red"}}, 1)},
        {"flag as text", write(Json{{"allow_user_theme_override", "yes"}}, 1)},
        {"revision as text", Json{{"policy", Json::object()}, {"expected_revision", "1"}}},
        {"policy not an object", Json{{"policy", "x"}, {"expected_revision", 1}}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(client.patch(kOrgPath, row.body).status, 400) << row.name;
    }
    // Naming revision 1 succeeds only if none of the rows above stored anything. "1.0.0" is also
    // the accepted counterpart of the refused "9.9.9".
    EXPECT_EQ(client.patch(kOrgPath, write(themeRef("nuvra", "1.0.0"), 1)).status, 200);
    EXPECT_EQ(client.get(kOrgPath).json()["data"]["revision"], 2);
}

TEST_F(AppearancePolicyEndpoints, OnlyHoldersOfTheRightInTheirOwnOrganizationReachPolicies) {
    const QString otherOrganization = QStringLiteral("/api/v1/organizations/organizations/elsewhere/appearance-policy/");
    // A foreign organization id is refused by comparison alone, while an unknown facility has no
    // row whose owner could be compared, hence 404.
    EXPECT_EQ(client.get(otherOrganization).status, 403);
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/organizations/facilities/nowhere/appearance-policy/")).status, 404);

    signInAs(kTechnician);
    EXPECT_EQ(client.get(kOrgPath).status, 403);
    EXPECT_EQ(client.patch(kOrgPath, write(themeRef("nuvra"), 1)).status, 403);
    // The facility is at revision 1, so 0 would be a conflict, but the right is checked before
    // patch runs and 403 wins.
    EXPECT_EQ(client.patch(kFacilityPath, write(themeRef("nuvra"), 0)).status, 403);
    // The technician may read this package. It serves as the body of both uploads below, so their
    // different results come from the caller and not the content.
    const Json package =
        client.get(QStringLiteral("/api/v1/organizations/theme-packages/theme-nuvra/")).json()["data"]["package_json"];
    EXPECT_EQ(client
                  .post(QStringLiteral("/api/v1/organizations/theme-packages/"),
                        Json{{"id", "theme-mine"}, {"family_code", "mine"}, {"package_json", package}})
                  .status,
              403);

    // The platform administrator holds the right without the administrator role code.
    signInAs(enterprise::platformAdminId);
    EXPECT_EQ(client.get(kOrgPath).status, 200);
    EXPECT_EQ(client
                  .post(QStringLiteral("/api/v1/organizations/theme-packages/"),
                        Json{{"id", "theme-mine"}, {"family_code", "mine"}, {"package_json", package}})
                  .status,
              201);
    // Revision 1 still matches because the technician's refused write stored nothing.
    EXPECT_EQ(client.patch(kOrgPath, write(themeRef("graphite"), 1)).status, 200);
}

}  // namespace
}  // namespace nuvra::sandbox
