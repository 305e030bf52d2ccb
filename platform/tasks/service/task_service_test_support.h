#pragma once

// Shared by the task service tests: a client on the loopback back end with a
// signed-in session, the platform context the calls read, and the answers the
// back end gives.

#include "platform/cache/platform_cache_manager.h"
#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/connectivity/connectivity_monitor.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/network/client_test_support.h"
#include "platform/network/platform_api_client.h"
#include "platform/sync/sync_manager.h"
#include "platform/tasks/service/platform_task_service.h"
#include "platform/tasks/service/task_facility_scope.h"
#include "testing/demo_account_ids.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace nuvra::tasks_test {

inline const QString kTasks = QStringLiteral("/api/v1/assignments/tasks/");

inline Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

// The least task the service reads: its id, tenant, revision and an open status.
inline Json taskJson(const char* id, int revision, const char* tenant = "ten-1") {
    return Json{{"uuid", id}, {"tenant_id", tenant}, {"revision", revision}, {"status", "OPEN"}};
}

inline PlatformApiClient clientOn(const QUrl& base, QString token = QStringLiteral("tok"), QString organization = {},
                                  QString tenant = {}) {
    auto session = std::make_shared<testing::FakeSession>(SystemClock::instance());
    session->token = std::move(token);
    session->organization = std::move(organization);
    session->tenant = std::move(tenant);
    PlatformApiClientOptions options;
    PlatformApiConfig config;
    config.configuredBaseUrl = base.toString();
    config.maxRetries = 0;
    config.receiveTimeout = std::chrono::milliseconds(700);
    options.config = config;
    options.session = std::move(session);
    return PlatformApiClient(std::move(options));
}

// What a task service of the stand-in's demo organization at `origin` is
// made of, calling as `bearer`.
inline PlatformTaskService::Options standInTaskOptions(const QString& origin, const QString& bearer) {
    return {clientOn(QUrl(origin), bearer, testing::demo_ids::organization, testing::demo_ids::tenant), [] { return false; }};
}

// A fresh identity runtime whose context has this tenant and facility (no
// context at all when both are null), an empty cache, no facility choice and
// an empty sync queue on an in-memory store.
inline void resetTaskWorld(const char* tenant, const char* facility = nullptr) {
    IdentityRuntimeDependencies deps;
    deps.secureStore = std::make_shared<MemorySecureStore>();
    deps.preferences = std::make_shared<MemoryPreferenceStore>();
    PlatformIdentityRuntime::resetForTesting(deps);
    PlatformCacheManager::instance().clear();
    TaskFacilityScope::selection().setValue(std::nullopt);
    SyncManager::resetForTesting();
    ConnectivityMonitor::instance().resetForTesting();
    SyncManager::instance().setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
    if (tenant == nullptr && facility == nullptr) return;
    Json execution = Json::object();
    if (tenant != nullptr) execution["tenant_id"] = tenant;
    if (facility != nullptr) execution["facility_id"] = facility;
    PlatformIdentityRuntime::instance().updateContextFromMap(Json{{"execution", execution}, {"session", {{"status", "ACTIVE"}}}});
}

// A loopback backend and, around each test, a fresh task world of tenant
// "ten-1" (in `contextFacility` when given); service() talks to the backend.
class TaskServiceFixture : public ::testing::Test {
protected:
    explicit TaskServiceFixture(const char* contextFacility = nullptr) : contextFacility_(contextFacility) {}
    void SetUp() override {
        backend.start();
        resetTaskWorld("ten-1", contextFacility_);
    }
    void TearDown() override { resetTaskWorld(nullptr); }

    PlatformTaskService service(bool offline = false) {
        return PlatformTaskService({clientOn(backend.baseUrl()), [offline] { return offline; }});
    }

    testing::TestBackend backend;

private:
    const char* contextFacility_;
};

}  // namespace nuvra::tasks_test
