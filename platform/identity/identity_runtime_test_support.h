/*
 * Builds canned JSON answers and the fixture that gives each test its own PlatformIdentityRuntime.
 * The fixture starts the back end before it builds the dependencies, which take their base URL
 * from it, and stops the back end before it drops the runtime. The runtime slot and the cache
 * manager are shared by the whole process, so both are reset around each test. The sign-in helpers
 * run the runtime's coroutines through runTask.
 */
#pragma once

// Test support shared by the identity and routing tests: a fresh identity
// runtime on a manual clock, an in-memory secure store and a scripted
// loopback back end.

#include "platform/cache/platform_cache_manager.h"
#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/identity/session_keys.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::identitytest {

inline const QString kRefreshPath = QStringLiteral("/api/v1/identity/token/refresh/");
inline const QString kContextPath = QStringLiteral("/api/v1/identity/context/");
inline const QString kSwitchPath = QStringLiteral("/api/v1/identity/context/switch/");
inline const QString kLogoutPath = QStringLiteral("/api/v1/identity/logout/");

// Fits both calls that return a context: fetchRuntimeContext parses the whole body, while
// switchContext needs the status SUCCESS and parses only the object under runtime_context.
inline Json contextBody(const char* displayName = "Dana", const char* permission = "lab.view") {
    return Json{{"status", "SUCCESS"},
                {"user", {{"id", "u1"}}},
                {"runtime_context",
                 {{"identity", {{"user_id", "u1"}, {"display_name", displayName}}},
                  {"execution", {{"organization_id", "org-1"}, {"tenant_id", "ten-1"}, {"facility_id", "fac-1"}}},
                  {"authorization", {{"effective_permissions", Json::array({permission})}}}}}};
}

// The context of `userId` working in `tenantId`.
inline Json contextFor(const char* userId, const char* tenantId) {
    return Json{{"status", "SUCCESS"},
                {"user", {{"id", userId}}},
                {"runtime_context",
                 {{"identity", {{"user_id", userId}, {"display_name", userId}}},
                  {"execution", {{"organization_id", "org-1"}, {"tenant_id", tenantId}, {"facility_id", "fac-1"}}},
                  {"authorization", {{"effective_permissions", Json::array({"lab.view"})}}}}}};
}

inline Json tokenBody(const char* access, const char* refresh, int expiresIn = 900) {
    return Json{{"access_token", access}, {"refresh_token", refresh}, {"expires_in", expiresIn}};
}

// The clock is lent to the runtime by plain pointer, so the runtime must be gone before the
// members here are destroyed; TearDown sees to that.
class IdentityRuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        store = std::make_shared<MemorySecureStore>();
        identityPreferences = std::make_shared<MemoryPreferenceStore>();
        PlatformCacheManager::instance().clear();
        rebuild();
    }

    void TearDown() override {
        // Calls still on their way (a renewal's background refresh, a retry
        // of a call that never got an answer) end while this test's clock
        // exists: closing the back end fails them at once.
        backend.stop();
        settle(150);
        PlatformIdentityRuntime::resetForTesting();
        PlatformCacheManager::instance().clear();
    }

    // A new runtime over the same store, as after a restart.
    void rebuild() {
        // Gives calls of the runtime about to be replaced time to finish.
        settle(50);
        IdentityRuntimeDependencies dependencies;
        dependencies.clock = &clock;
        dependencies.secureStore = store;
        dependencies.preferences = identityPreferences;
        dependencies.identityBaseUrl = backend.url(QStringLiteral("/api/v1/identity")).toString();
        dependencies.requestTimeout = std::chrono::milliseconds(2000);
        // Retries follow at once: the wait is replaced by a coroutine that returns immediately, so
        // no test has to move the clock to get past it.
        dependencies.retryDelay = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
        // Copied at this point, so a test that sets unregisterPushToken has to call rebuild()
        // afterwards for it to count.
        dependencies.unregisterPushToken = unregisterPushToken;
        // Drops the old runtime and parks the dependencies; the new one is built by the next
        // instance() call.
        PlatformIdentityRuntime::resetForTesting(dependencies);
    }

    PlatformIdentityRuntime& runtime() { return PlatformIdentityRuntime::instance(); }

    std::optional<QString> stored(const char* key) const {
        const auto& entries = store->entries();
        const auto it = entries.constFind(QString::fromLatin1(key));
        if (it == entries.constEnd()) return std::nullopt;
        return *it;
    }
    void put(const char* key, const QString& value) { testing::runTask(store->write(QString::fromLatin1(key), value)); }

    // Passing no refresh token gives a session that sets no renewal timer.
    void establish(qint64 lifetime = 900, std::optional<QString> refresh = QStringLiteral("r1"),
                   const QString& mode = QStringLiteral("keepMeSignedIn")) {
        testing::runTask(runtime().establishAuthenticatedSession(
            QStringLiteral("a1"), lifetime, QStringLiteral("dana@example.org"), refresh, mode, QStringLiteral("u1")));
    }

    // A session for `userId` whose context names `tenantId`.
    void signInAs(const char* userId, const char* tenantId) {
        testing::runTask(runtime().establishAuthenticatedSession(QStringLiteral("a1"), 900, QStringLiteral("x@example.org"),
                                                                 QStringLiteral("r1"), QStringLiteral("keepMeSignedIn"),
                                                                 QString::fromLatin1(userId)));
        // The context comes second, because updateContextFromMap caches the map only under a mode
        // that stores tokens, and that mode is set by establishing the session.
        runtime().updateContextFromMap(contextFor(userId, tenantId));
    }

    int hits(const QString& method, const QString& path) const { return int(backend.requestsTo(method, path).size()); }

    // Lets requests already started reach the back end.
    void settle(int ms = 100) {
        // The condition never holds, so the wait lasts for the whole time given.
        testing::waitUntil([] { return false; }, std::chrono::milliseconds(ms));
    }

    testing::TestBackend backend;
    ManualClock clock;
    std::shared_ptr<MemorySecureStore> store;
    std::shared_ptr<MemoryPreferenceStore> identityPreferences;
    std::function<QCoro::Task<>()> unregisterPushToken;
};

}  // namespace nuvra::identitytest
