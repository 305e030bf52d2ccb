#pragma once

// The department service of a user on an in-process stand-in, and the
// in-memory offline cache its tests run with.

#include "modules/education/attendance/data/department_offline_cache.h"
#include "modules/education/attendance/data/department_service.h"
#include "platform/common/preference_store.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/sandbox_server.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace nuvra::sandbox::education {

// `user`'s department service on the stand-in listening on `port`.
inline attendance::DepartmentService departmentServiceAs(SandboxServer& server, quint16 port, const QString& user) {
    return attendance::DepartmentService(attendance::EducationApi(nuvra::testing::clientOn(
        QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), server.mintAccessToken(user), demo::organizationId)));
}

// While alive, the department's offline copies live in memory only and
// start empty.
class MemoryDepartmentCache {
public:
    MemoryDepartmentCache() {
        attendance::DepartmentOfflineCache::setStore(std::make_shared<MemoryPreferenceStore>());
        attendance::DepartmentOfflineCache::clearMemory();
    }
    ~MemoryDepartmentCache() {
        attendance::DepartmentOfflineCache::clearMemory();
        attendance::DepartmentOfflineCache::setStore({});
    }
    MemoryDepartmentCache(const MemoryDepartmentCache&) = delete;
    MemoryDepartmentCache& operator=(const MemoryDepartmentCache&) = delete;
};

}  // namespace nuvra::sandbox::education
