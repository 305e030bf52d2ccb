#pragma once

// For tests of the security service's calls: the service on a loopback
// back end.

#include "modules/enterprise_admin/security/repositories/scripted_client.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/common/error_text.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::enterprise_test {

class SecurityServiceTest : public ::testing::Test {
protected:
    // Signed in with "tok-1", in the organization `organization` when one is given.
    explicit SecurityServiceTest(const QString& organization = {}) {
        backend.start();
        const QUrl base = backend.baseUrl();
        service = std::make_unique<SecurityService>(
            [base, organization] { return clientOn(base, QStringLiteral("tok-1"), organization); });
    }

    // The text of the failure `task` ends in.
    template <typename T>
    static QString failureText(QCoro::Task<T> task) {
        try {
            nuvra::testing::runTask(std::move(task));
        } catch (const std::exception& error) {
            return errorText(error);
        }
        return QStringLiteral("<no failure>");
    }

    // The last request was a GET of `path` with `rawQuery`, signed with "tok-1".
    void expectLastGet(const QString& path, const QString& rawQuery) {
        const auto sent = backend.lastRequest();
        EXPECT_EQ(sent.method, QStringLiteral("GET"));
        EXPECT_EQ(sent.path, path);
        EXPECT_EQ(sent.rawQuery, rawQuery);
        EXPECT_EQ(sent.header("authorization"), QByteArray("Bearer tok-1"));
    }

    nuvra::testing::TestBackend backend;
    std::unique_ptr<SecurityService> service;
};

// Signed in with "tok-1" in "org-1".
class OrganizationSecurityServiceTest : public SecurityServiceTest {
protected:
    OrganizationSecurityServiceTest() : SecurityServiceTest(QStringLiteral("org-1")) {}
};

}  // namespace nuvra::enterprise_test
