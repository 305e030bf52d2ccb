#pragma once

// The department screens against a real loopback server: the in-process
// stand-in as its department head, or a scripted back end. The offline copy
// lives in memory for the test's person.

#include "modules/education/attendance/data/department_offline_cache.h"
#include "modules/education/attendance/department_runtime.h"
#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/education_family.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/demo_account_ids.h"

#include <memory>

namespace nuvra::attendance::testing {

inline const QString& kDepartmentHeadId = nuvra::testing::demo_ids::users::departmentHead;

// Every department read of the test goes through this runtime.
inline DepartmentRuntimeSource departmentSourceAt(const QUrl& base, const QString& token) {
    auto session = std::make_shared<nuvra::testing::FakeSession>(SystemClock::instance());
    session->token = token;
    session->organization = nuvra::sandbox::demo::organizationId;
    PlatformApiClientOptions options;
    PlatformApiConfig config = nuvra::testing::configFor(base);
    config.maxRetries = 0;
    options.config = config;
    options.session = session;
    auto runtime = std::make_shared<DepartmentRuntime>(EducationApi(PlatformApiClient(std::move(options))));
    return [runtime]() -> QCoro::Task<std::shared_ptr<DepartmentRuntime>> { co_return runtime; };
}

// An in-memory offline copy for the test, put back when it ends.
struct MemoryDepartmentCache {
    MemoryDepartmentCache() {
        DepartmentOfflineCache::setStore(store);
        DepartmentOfflineCache::setScopeSource([] { return DepartmentCacheScope{QStringLiteral("test-user"), {}, {}}; });
        DepartmentOfflineCache::clearMemory();
    }
    ~MemoryDepartmentCache() {
        DepartmentOfflineCache::clearMemory();
        DepartmentOfflineCache::setStore({});
    }
    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
};

struct DepartmentStandIn {
    DepartmentStandIn() : server(nuvra::sandbox::testsupport::quickSettings()) {
        nuvra::sandbox::education::registerEducation(server);
        port = server.listen();
    }
    DepartmentRuntimeSource sourceFor(const QString& userId) {
        return departmentSourceAt(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), server.mintAccessToken(userId));
    }

    MemoryDepartmentCache cache;
    nuvra::sandbox::SandboxServer server;
    quint16 port = 0;
};

// The department page fixture `Base` over a scripted loopback back end for
// the facility f-1; the calls still in flight end with each test.
template <typename Base>
class ScriptedDepartmentFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        backend.start();
    }
    void TearDown() override {
        nuvra::testing::endCallsInFlight(backend);
        Base::TearDown();
    }
    static QString path(const QString& rest) { return QStringLiteral("/api/v1/education/facilities/f-1/") + rest; }

    MemoryDepartmentCache cache;
    nuvra::testing::TestBackend backend;
};

}  // namespace nuvra::attendance::testing
