#pragma once

// Shared by the security stand-in tests: a server with the identity,
// enterprise and security families and a client signed in as a demo user.

#include "sandbox/access_guard.h"
#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/enterprise/enterprise_seed.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/demo_security_seed.h"
#include "sandbox/security/security_endpoints.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace nuvra::sandbox::security::testsupport {

using sandbox::testsupport::HttpClient;
using sandbox::testsupport::HttpResult;

namespace users = demo::users;

// A member who set up an organization of their own in the demo tenant: its
// administrator, and administrator of nothing else.
inline void addFounderOfOwnOrganization(SandboxServer& server, const QString& founder, const QString& own) {
    ResourceRow organization;
    organization.collection = QLatin1String(organizationsCollection);
    organization.id = own;
    organization.tenant = demo::tenantId;
    organization.organization = own;
    organization.document = Json{{"name", "Founder's Own"}, {"code", "OWN"}, {"status", "ACTIVE"}};
    server.resources().insert(organization);
    server.users().createUser(
        UserAccount{founder, QStringLiteral("founder@example.org"), QStringLiteral("founder"), QStringLiteral("Founder"), true},
        QStringLiteral("Founder-Password-1"));
    server.users().addMembership(Membership{founder, demo::tenantId, own, QString(), QStringLiteral("ORG_ADMIN")});
}

inline const QString& hematologyUnit = kDemoHematologyUnitId;

class SecurityStandIn : public ::testing::Test {
protected:
    using Family = void (*)(SandboxServer&);

    // With the endpoint `families` a test needs besides identity, home,
    // enterprise and security.
    explicit SecurityStandIn(std::initializer_list<Family> families = {}) : server(sandbox::testsupport::quickSettings()) {
        server.database().setClock([this] { return now; });
        registerIdentityEndpoints(server);
        registerHomeEndpoints(server);
        registerEnterpriseEndpoints(server);
        registerSecurityEndpoints(server);
        for (const Family family : families) family(server);
        client.setPort(server.listen());
    }

    // The answer to a GET of `path`, which must succeed.
    Json fetched(const QString& path) {
        const HttpResult answer = client.get(path);
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json();
    }

    // Signs in and works in `organization` (the demo one by default).
    void signInAs(const QString& userId, const QString& organization = demo::organizationId) {
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(userId).toUtf8());
        client.setHeader("X-Organization-Id", organization.toUtf8());
    }

    // Signs in as `userId` with the demo tenant and `facility` in the context
    // headers (an empty one sends the header empty).
    void at(const QString& userId, const QString& facility = demo::laboratoryFacilityId) {
        signInAs(userId);
        client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
        client.setHeader("X-Facility-Id", facility.toUtf8());
    }

    // The runtime context of `userId` at its default facility.
    Json contextOf(const QString& userId) {
        signInAs(userId);
        const HttpResult answer = client.get(QStringLiteral("/api/v1/identity/context/"));
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["runtime_context"];
    }

    QString roleId(const QString& code, const QString& organization = demo::organizationId) {
        signInAs(organization == demo::organizationId ? users::admin : enterprise::platformAdminId, organization);
        const HttpResult roles = client.get(QStringLiteral("/api/v1/organizations/security-roles/?page_size=100"));
        EXPECT_EQ(roles.status, 200);
        const Json body = roles.json();
        for (const Json& role : body["data"]["results"]) {
            if (role["code"] == code.toStdString()) return QString::fromStdString(role["id"].get<std::string>());
        }
        ADD_FAILURE() << "no role " << code.toStdString();
        return {};
    }

    Json auditRows() {
        signInAs(users::admin);
        return client.get(QStringLiteral("/api/v1/identity/audit_logs/")).json()["results"];
    }

    QDateTime now = QDateTime(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC);
    SandboxServer server;
    HttpClient client;
};

}  // namespace nuvra::sandbox::security::testsupport
