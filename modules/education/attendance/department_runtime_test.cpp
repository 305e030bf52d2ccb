#include "modules/education/attendance/department_runtime.h"

#include "platform/common/preference_store.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/identity/platform_identity_runtime.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using nuvra::testing::runTask;

QCoro::Task<QList<Json>> answered() { co_return QList<Json>{Json{{"id", "t1"}}}; }

QCoro::Task<QList<Json>> unreachable() {
    throw NuvraApiException(ApiError{QStringLiteral("CONNECTION_FAILED"), QStringLiteral("refused"), 0, std::nullopt});
    co_return QList<Json>{};
}

bool servedOffline() {
    try {
        return runTask(DepartmentOfflineCache::fetchList(QStringLiteral("terms.f-1"), unreachable)).size() == 1;
    } catch (const NuvraApiException&) {
        return false;
    }
}

TEST(DepartmentRuntime, OverlappingCallersShareOneRuntime) {
    DepartmentRuntime::resetForTesting();
    auto first = DepartmentRuntime::ensure();
    auto second = DepartmentRuntime::ensure();
    const std::shared_ptr<DepartmentRuntime> a = runTask(std::move(first));
    const std::shared_ptr<DepartmentRuntime> b = runTask(std::move(second));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(&a->service, &b->service);
    EXPECT_EQ(runTask(DepartmentRuntime::ensure()), a) << "a later call too";
}

TEST(DepartmentRuntime, TheEndOfASessionOrAnotherUserEmptiesTheMemoryCopy) {
    // A store that keeps nothing, so only the memory copy can answer.
    auto store = std::make_shared<MemoryPreferenceStore>();
    store->setWritable(false);
    DepartmentOfflineCache::setStore(store);
    runTask(DepartmentRuntime::ensure());
    PlatformIdentityRuntime& identity = PlatformIdentityRuntime::instance();
    const std::function<void()> ends[] = {[&] { emit identity.sessionCleared(); },
                                          [&] { emit identity.signedInUserChanged(QStringLiteral("u-2")); }};
    for (const auto& end : ends) {
        runTask(DepartmentOfflineCache::fetchList(QStringLiteral("terms.f-1"), answered));
        EXPECT_TRUE(servedOffline());
        end();
        EXPECT_FALSE(servedOffline());
    }
    DepartmentOfflineCache::setStore({});
}

}  // namespace
}  // namespace nuvra::attendance
