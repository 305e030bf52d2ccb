#pragma once

// The department head's client on a fresh in-process stand-in with the
// education family, for the department endpoints' tests.

#include "sandbox/demo_seed.h"
#include "sandbox/education/department_endpoints.h"
#include "sandbox/education/education_family.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox::education {

inline const QString& kDepartmentTestHeadId = demo::users::departmentHead;

class DepartmentHeadEndpointsTest : public ::testing::Test {
protected:
    DepartmentHeadEndpointsTest() : server(testsupport::quickSettings()) {
        registerEducation(server);
        port = server.listen();
        signIn(head, kDepartmentTestHeadId);
    }
    void signIn(testsupport::HttpClient& client, const QString& userId) {
        client.setPort(port);
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(userId).toUtf8());
        client.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    }
    // A path under the first demo department.
    static QString path(const QString& rest) {
        return QString::fromLatin1(kFacilitiesRoot) + demo::educationFacilityId + QLatin1Char('/') + rest;
    }

    SandboxServer server;
    quint16 port = 0;
    testsupport::HttpClient head;
};

}  // namespace nuvra::sandbox::education
