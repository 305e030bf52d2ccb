// A founder's new organization against the stand-in run as its own process:
// it gets a tenant of its own, and its routing policies reach no target of the
// demo organization.

#include "sandbox/stand_in_journey_fixture.h"
#include "sandbox/work_groups/work_group_demo_data.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

// The founder, the organization and the tenant are made in onStarted, each step using what the one
// before it answered, so the steps can't be reordered.
class FounderTenantAgainstStandIn : public StandInJourneyFixture {
protected:
    FounderTenantAgainstStandIn() : StandInJourneyFixture("Founder") {}

    void onStarted() override {
        const JourneyAnswer made = call(QString(), "POST", QStringLiteral("/api/v1/identity/authenticate/"),
                                        Json{{"provider", "EMAIL"},
                                             {"action", "register"},
                                             {"email", "founder@example.org"},
                                             {"password", "a founding phrase 3"},
                                             {"first_name", "Samir"}},
                                        QString(), QString());
        // ASSERT_EQ leaves onStarted at once, so no later step runs with an empty token.
        ASSERT_EQ(made.status, 200) << made.json.dump();
        founder = readString(made.json, "access_token");
        const JourneyAnswer created =
            call(founder, "POST", QStringLiteral("/api/v1/organizations/organizations/"),
                 Json{{"organization_code", "FOUNDER-CO"}, {"name", "Founder Co"}}, QString(), QString());
        ASSERT_EQ(created.status, 201) << created.json.dump();
        organization = readString(created.data(), "id");
        // The tenant is read from the context after the organization is made, because tenantFor in
        // the organization endpoints may open one only during that creation.
        const JourneyAnswer context =
            call(founder, "GET", QStringLiteral("/api/v1/identity/context/"), nullptr, QString(), QString());
        ASSERT_EQ(context.status, 200) << context.json.dump();
        tenant = readString(context.json["runtime_context"]["execution"], "tenant_id");
    }

    // Tenant and scope are the founder's own, in the header and in the body, so the target is the
    // one foreign thing in the request. The type goes into the policy code, TAKE-WORK_GROUP or
    // TAKE-USER_ACCOUNT, so the second request does not repeat the first one's code.
    JourneyAnswer policyTargeting(const char* type, const QString& target) {
        extraHeaders.insert("X-Tenant-Id", tenant.toUtf8());
        return call(founder, "POST", QStringLiteral("/api/v1/assignments/routing-policies/"),
                    Json{{"tenant_id", tenant.toStdString()},
                         {"scope_type", "ORGANIZATION"},
                         {"scope_uuid", organization.toStdString()},
                         {"policy_code", std::string("TAKE-") + type},
                         {"name", "Take over"},
                         {"strategy", "FIXED_TARGET"},
                         {"target_assignee_type", type},
                         {"target_assignee_uuid", target.toStdString()}},
                    QString(), organization);
    }

    QString founder, organization, tenant;
};

TEST_F(FounderTenantAgainstStandIn, TheNewOrganizationHasATenantOfItsOwn) {
    EXPECT_FALSE(tenant.isEmpty());
    // A tenant id that is merely present would not do: joining the demo tenant would also give
    // one.
    EXPECT_NE(tenant, demo::tenantId);
    // The demo tenant is not his to name.
    extraHeaders.insert("X-Tenant-Id", demo::tenantId.toUtf8());
    // The organization is still his own here, so only the tenant header differs from a request he
    // may make. An empty list with status 200 would fail the test.
    EXPECT_EQ(
        call(founder, "GET", QStringLiteral("/api/v1/assignments/routing-policies/"), nullptr, QString(), organization).status,
        403);
}

TEST_F(FounderTenantAgainstStandIn, HisPoliciesReachNoTargetOfTheDemoOrganization) {
    const JourneyAnswer group = policyTargeting("WORK_GROUP", workgroupdemo::collectionTeamId);
    EXPECT_EQ(group.status, 400) << group.json.dump();
    // The refusal must not give away what the target is called. Searching the dumped answer covers
    // the message and all other members at once.
    EXPECT_EQ(group.json.dump().find("Sample Collection Team"), std::string::npos);
    const JourneyAnswer person = policyTargeting("USER_ACCOUNT", demo::users::labAdmin);
    EXPECT_EQ(person.status, 400) << person.json.dump();
    EXPECT_EQ(person.json.dump().find("Laboratory Administrator"), std::string::npos);
}

}  // namespace
}  // namespace nuvra::sandbox
