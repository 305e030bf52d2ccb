#include "modules/education/attendance/department_runtime.h"

#include "modules/education/attendance/data/department_offline_cache.h"
#include "modules/education/attendance/user_runtime_slot.h"
#include "platform/identity/platform_identity_runtime.h"

namespace nuvra::attendance {

namespace {

std::shared_ptr<DepartmentRuntime>& runtimeSlot() {
    static std::shared_ptr<DepartmentRuntime> runtime;
    return runtime;
}

void followIdentity() {
    static bool following = false;
    if (following) return;
    following = true;
    DepartmentOfflineCache::setScopeSource(signedInCacheScope);
    dropOnIdentityChange(&DepartmentOfflineCache::clearMemory);
}

}  // namespace

DepartmentCacheScope signedInCacheScope() {
    const PlatformIdentityRuntime& identity = PlatformIdentityRuntime::instance();
    return {identity.activeUserId().value_or(QString()), identity.tenantId(), identity.organizationId()};
}

QCoro::Task<std::shared_ptr<DepartmentRuntime>> DepartmentRuntime::ensure() {
    // Check and store happen before any wait, so overlapping callers share one runtime.
    std::shared_ptr<DepartmentRuntime>& slot = runtimeSlot();
    if (!slot) {
        followIdentity();
        slot = std::make_shared<DepartmentRuntime>(EducationApi(PlatformApiClient()));
    }
    std::shared_ptr<DepartmentRuntime> runtime = slot;
    co_return runtime;
}

QCoro::Task<std::shared_ptr<DepartmentRuntime>> departmentRuntimeFrom(DepartmentRuntimeSource source) {
    auto ensuring = source ? source() : DepartmentRuntime::ensure();
    co_return co_await std::move(ensuring);
}

void DepartmentRuntime::resetForTesting() { runtimeSlot().reset(); }

}  // namespace nuvra::attendance
