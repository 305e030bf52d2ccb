#pragma once

// The fixture of the endpoint tests: a server with the named endpoint
// families on a free loopback port and a client that signs in as a demo user.

#include "sandbox/demo_seed.h"
#include "sandbox/sandbox_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace nuvra::sandbox::testsupport {

// Which scope headers a sign-in sets beside the bearer token.
enum class ScopeHeaders { none, organization, tenant, organizationAndTenant };

using EndpointFamily = std::function<void(SandboxServer&)>;

struct EndpointStandInSetup {
    std::vector<EndpointFamily> families;
    ScopeHeaders headers = ScopeHeaders::organization;
    SandboxServer::Settings settings = quickSettings();
    // Where the server's clock stands still, for tests that move it themselves.
    std::optional<QDateTime> frozenAt;
};

class EndpointStandIn : public ::testing::Test {
protected:
    explicit EndpointStandIn(EndpointStandInSetup setup)
        : now(setup.frozenAt.value_or(QDateTime())), server(setup.settings), headers_(setup.headers) {
        if (setup.frozenAt) server.database().setClock([this] { return now; });
        for (const EndpointFamily& family : setup.families) family(server);
        port = server.listen();
        client.setPort(port);
    }
    EndpointStandIn(std::initializer_list<EndpointFamily> families, ScopeHeaders headers = ScopeHeaders::organization)
        : EndpointStandIn(EndpointStandInSetup{families, headers}) {}

    // Signs in as `userId`, working in `organization` where the headers name one.
    void signInAs(const QString& userId, const QString& organization = demo::organizationId) {
        token = server.mintAccessToken(userId);
        client.setHeader("Authorization", "Bearer " + token.toUtf8());
        if (headers_ == ScopeHeaders::organization || headers_ == ScopeHeaders::organizationAndTenant) {
            client.setHeader("X-Organization-Id", organization.toUtf8());
        }
        if (headers_ == ScopeHeaders::tenant || headers_ == ScopeHeaders::organizationAndTenant) {
            client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
        }
    }

    QDateTime now;  // the server's time where frozen
    // The "data" of an answer that must have `status`; an empty object when it has another or no body.
    Json data(const HttpResult& answer, int status = 200) {
        EXPECT_EQ(answer.status, status) << answer.body.toStdString();
        if (answer.status != status || answer.body.isEmpty()) return Json::object();
        return answer.json()["data"];
    }

    SandboxServer server;
    HttpClient client;
    quint16 port = 0;
    QString token;  // the last one signed in with

private:
    ScopeHeaders headers_;
};

}  // namespace nuvra::sandbox::testsupport
