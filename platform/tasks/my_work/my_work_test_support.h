#pragma once

// Shared by the inbox tests: the platform context the calls read, the paths
// the inbox calls, and the envelope the back end answers in.

#include "platform/cache/platform_cache_manager.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/tasks/my_work/my_work_application_context.h"
#include "platform/tasks/my_work/my_work_endpoints.h"

namespace nuvra::my_work_test {

// A fresh identity runtime and cache; a context with this tenant (none when
// null) and, when given, the signed-in user.
inline void resetWorld(const char* tenant, const char* user = nullptr, const char* organization = "org-1",
                       const char* facility = "fac-1") {
    IdentityRuntimeDependencies deps;
    deps.secureStore = std::make_shared<MemorySecureStore>();
    deps.preferences = std::make_shared<MemoryPreferenceStore>();
    PlatformIdentityRuntime::resetForTesting(deps);
    PlatformCacheManager::instance().clear();
    MyWorkApplicationContext::resolver = {};
    if (user != nullptr) PlatformIdentityRuntime::instance().setActiveUserId(QString::fromUtf8(user));
    if (tenant == nullptr) return;
    const Json execution{{"tenant_id", tenant}, {"organization_id", organization}, {"facility_id", facility}};
    PlatformIdentityRuntime::instance().updateContextFromMap(Json{{"execution", execution}, {"session", {{"status", "ACTIVE"}}}});
}

inline const QString kList = QString::fromLatin1(MyWorkEndpoints::kList);
inline const QString kFingerprint = QString::fromLatin1(MyWorkEndpoints::kFingerprint);
inline const QString kViews = QStringLiteral("/api/v1/assignments/saved-views/");

inline Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

}  // namespace nuvra::my_work_test
