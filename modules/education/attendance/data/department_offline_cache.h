#pragma once

#include "platform/common/json.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra {
class PreferenceStore;
}

namespace nuvra::attendance {

inline constexpr QLatin1StringView kDepartmentCachePrefix{"nuvra.edu.dept.cache.v1."};

// Where copies are kept, and in whose name: `scope` tells users, tenants and
// organizations apart.
struct DepartmentCacheScope {
    QString userId;
    QString tenantId;
    QString organizationId;
};

// The department reads' offline copy. Network first: a fresh answer is kept
// in memory and in the preference store (without claim codes), and a call
// that got no answer at all (status 0) is answered from the copy. Copies are
// filed under a digest of the signed-in scope and the key, so another person
// is never served them and typed text never becomes part of a storage name.
class DepartmentOfflineCache {
public:
    using ListLoader = std::function<QCoro::Task<QList<Json>>()>;
    using MapLoader = std::function<QCoro::Task<Json>()>;
    using ScopeSource = std::function<DepartmentCacheScope()>;

    // `persist` false keeps the copy in memory only.
    static QCoro::Task<QList<Json>> fetchList(QString key, ListLoader loader, bool persist = true);
    static QCoro::Task<Json> fetchMap(QString key, MapLoader loader, bool persist = true);

    // The preference entry's name for `key` in `scope`.
    static QString entryName(const DepartmentCacheScope& scope, const QString& key);

    // The application's settings file unless set (tests set their own).
    static void setStore(std::shared_ptr<PreferenceStore> store);
    // Who is signed in; the department runtime installs the identity's.
    static void setScopeSource(ScopeSource source);
    // Forgets the memory copy (the runtime does so whenever the session ends
    // or the user changes).
    static void clearMemory();

private:
    static QCoro::Task<Json> fetch(QString key, MapLoader loader, bool wantList, bool persist);
    static std::optional<Json> readCopy(const QString& name, bool wantList);
    static void write(const QString& name, const Json& value, bool persist);
};

}  // namespace nuvra::attendance
