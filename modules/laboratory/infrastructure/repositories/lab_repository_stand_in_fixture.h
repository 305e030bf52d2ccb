#pragma once

// Shared by the repository tests that read the stand-in's own answers: a
// stand-in with the laboratory routes and those they lean on (identity,
// enterprise, security), listening on loopback.

#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "testing/stand_in_server_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::lab::test {

// The demo seed's names, which these tests read back.
namespace demo = sandbox::demo;

// Demo accounts of the stand-in back end.
namespace accounts {
inline const QString& kFacilityAdmin = demo::users::labAdmin;
inline const QString& kViewer = demo::users::labViewer;
}  // namespace accounts

class LabRepositoryStandInTest : public nuvra::testing::StandInServerFixture {
protected:
    // `alsoRegister` adds the routes a test needs beside these, before the
    // laboratory's own.
    explicit LabRepositoryStandInTest(Family alsoRegister = nullptr)
        : StandInServerFixture(
              {sandbox::registerIdentityEndpoints, sandbox::registerEnterpriseEndpoints, sandbox::registerSecurityEndpoints},
              false) {
        if (alsoRegister) alsoRegister(server);
        sandbox::registerLaboratoryEndpoints(server);
        port = server.listen();
    }

    QUrl origin() const {
        QUrl url;
        url.setScheme(QStringLiteral("http"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(port);
        return url;
    }

    // A client of the demo organization signed in as the given demo account.
    PlatformApiClient clientFor(const QString& userId) {
        return clientOn(origin(), server.mintAccessToken(userId), demo::organizationId);
    }

    quint16 port = 0;
};

}  // namespace nuvra::lab::test
