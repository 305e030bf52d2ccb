#pragma once

// Shared by the repository tests: a REST client on the scripted test back
// end with a fixed signed-in session, and exception checks.

#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace nuvra::lab::test {

// A test brings all of these in with `using namespace test;`.
using nuvra::testing::clientOn;
using nuvra::testing::FixedSession;
using nuvra::testing::runTask;

inline PlatformApiClient clientFor(const testing::TestBackend& backend) { return clientOn(backend.baseUrl()); }

inline PlatformApiClient clientForClosedPort() { return clientOn(testing::TestBackend::closedPortUrl()); }
// A scripted back end started for each test.
class LabBackendTest : public ::testing::Test {
protected:
    void SetUp() override { backend.start(); }
    testing::TestBackend backend;
};

// The same with a repository of the given type on that back end.
template <typename Repository>
class LabRepositoryTest : public LabBackendTest {
protected:
    Repository repository() { return Repository(clientFor(backend)); }
};

// Paths of the laboratory back end.
namespace paths {
inline const QString kCatalog = QStringLiteral("/api/v1/laboratory/catalog/");
inline const QString kRequests = QStringLiteral("/api/v1/laboratory/requests/");
}  // namespace paths

inline Json envelope(const Json& data) { return Json{{"success", true}, {"data", data}}; }
inline Json errorBody(const char* code, const char* detail) { return Json{{"code", code}, {"detail", detail}}; }

// Runs the task and returns what it threw (the type is checked by the caller).
template <typename Task>
std::exception_ptr failureOf(Task task) {
    try {
        testing::runTask(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

template <typename E>
void expectLabFailure(const std::exception_ptr& failure, const QString& code, const QString& messageStart) {
    ASSERT_TRUE(failure) << "nothing was thrown";
    try {
        std::rethrow_exception(failure);
    } catch (const E& error) {
        EXPECT_EQ(error.code(), code);
        EXPECT_TRUE(error.message().startsWith(messageStart)) << error.message().toStdString();
    } catch (const LabDomainException& other) {
        ADD_FAILURE() << "another laboratory type: " << other.text().toStdString();
    } catch (...) {
        ADD_FAILURE() << "not a laboratory exception";
    }
}

}  // namespace nuvra::lab::test
