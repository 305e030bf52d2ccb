/*
 * Every read passes through fetch, which fixes the entry name from the current scope, runs the
 * loader, then either files the answer or looks for an older copy. The memory copy and the stored
 * copy share that name, and both are reached through one process-wide state that the static
 * setters change. Install the scope source before the first read, since names made without one
 * carry empty ids. Lists travel as a JSON array so that they can take the same route as objects.
 */
#include "modules/education/attendance/data/department_offline_cache.h"

#include "platform/common/preference_store.h"
#include "platform/errors/nuvra_api_exception.h"

#include <QCryptographicHash>
#include <QHash>

namespace nuvra::attendance {

namespace {

struct CacheState {
    std::shared_ptr<PreferenceStore> store;
    DepartmentOfflineCache::ScopeSource scope;
    // Entry name to the JSON text of the last fresh answer.
    QHash<QString, QString> memory;
};

CacheState& state() {
    static CacheState instance;
    return instance;
}

// Fills an empty slot on demand, so passing null to setStore brings the settings store back at the
// next use.
PreferenceStore& store() {
    std::shared_ptr<PreferenceStore>& slot = state().store;
    if (!slot) slot = std::make_shared<SettingsPreferenceStore>();
    return *slot;
}

DepartmentCacheScope currentScope() {
    const DepartmentOfflineCache::ScopeSource& source = state().scope;
    return source ? source() : DepartmentCacheScope{};
}

// An error status such as 404 gives false, so a refusal by the server is not hidden behind an old
// copy.
bool answeredNothing(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const NuvraApiException& error) {
        return error.error().statusCode == 0;
    } catch (...) {
        return false;
    }
}

// Takes its argument by value: the caller's answer and the memory copy keep their claim codes, and
// just the text for the store loses them.
Json withoutClaimCodes(Json value) {
    if (value.is_object()) value.erase("claim_code");
    if (value.is_array()) {
        for (Json& item : value) {
            if (item.is_object()) item.erase("claim_code");
        }
    }
    return value;
}

// An empty array is a usable list, but a single item that is not an object, as in [{}, 1], rejects
// the whole copy.
bool usable(const Json& value, bool wantList) {
    if (!wantList) return value.is_object();
    if (!value.is_array()) return false;
    for (const Json& item : value) {
        if (!item.is_object()) return false;
    }
    return true;
}

}  // namespace

QString DepartmentOfflineCache::entryName(const DepartmentCacheScope& scope, const QString& key) {
    // Each part's length first, so no two scopes and keys give the same text.
    QString material;
    // Ids u1 and t1, an empty organization and the key summary give 2:u12:t10:7:summary.
    for (const QString& part : {scope.userId, scope.tenantId, scope.organizationId, key})
        material += QString::number(part.size()) + QLatin1Char(':') + part;
    const QByteArray digest = QCryptographicHash::hash(material.toUtf8(), QCryptographicHash::Sha256).toHex();
    return kDepartmentCachePrefix + QString::fromLatin1(digest);
}

void DepartmentOfflineCache::setStore(std::shared_ptr<PreferenceStore> store) { state().store = std::move(store); }

void DepartmentOfflineCache::setScopeSource(ScopeSource source) { state().scope = std::move(source); }

void DepartmentOfflineCache::clearMemory() { state().memory.clear(); }

void DepartmentOfflineCache::write(const QString& name, const Json& value, bool persist) {
    state().memory.insert(name, toQString(value.dump()));
    if (!persist) return;
    try {
        store().setString(name, toQString(withoutClaimCodes(value).dump()));
    } catch (...) {
        // The copy is a convenience: a store that cannot write loses nothing of the answer.
    }
}

std::optional<Json> DepartmentOfflineCache::readCopy(const QString& name, bool wantList) {
    std::optional<QString> text;
    const auto kept = state().memory.constFind(name);
    // A memory entry wins even if it then proves unusable; the store is not tried as a second
    // choice.
    if (kept != state().memory.constEnd()) {
        text = *kept;
    } else {
        try {
            text = store().getString(name);
        } catch (...) {
            text.reset();
        }
    }
    if (!text || text->isEmpty()) return std::nullopt;
    std::optional<Json> value = parseJson(text->toUtf8());
    if (!value || !usable(*value, wantList)) return std::nullopt;
    return value;
}

namespace {

// A list answer as one JSON array, so lists and objects share one path.
QCoro::Task<Json> asArray(DepartmentOfflineCache::ListLoader loader) {
    auto loading = loader();
    const QList<Json> answer = co_await std::move(loading);
    Json list = Json::array();
    for (const Json& item : answer) list.push_back(item);
    co_return list;
}

}  // namespace

QCoro::Task<Json> DepartmentOfflineCache::fetch(QString key, MapLoader loader, bool wantList, bool persist) {
    // Named before the wait, so an answer that arrives after a change of user is still filed under
    // the scope that asked.
    const QString name = entryName(currentScope(), key);
    std::exception_ptr failure;
    try {
        auto loading = loader();
        Json answer = co_await std::move(loading);
        write(name, answer, persist);
        co_return answer;
    } catch (...) {
        failure = std::current_exception();
    }
    if (answeredNothing(failure)) {
        if (std::optional<Json> copy = readCopy(name, wantList)) co_return std::move(*copy);
    }
    // Reached for error statuses, for other exceptions, and for a missing answer without a usable
    // copy; the caller gets the original exception.
    std::rethrow_exception(failure);
}

QCoro::Task<QList<Json>> DepartmentOfflineCache::fetchList(QString key, ListLoader loader, bool persist) {
    auto fetching = fetch(
        std::move(key), [loader = std::move(loader)] { return asArray(loader); }, true, persist);
    const Json list = co_await std::move(fetching);
    co_return QList<Json>(list.begin(), list.end());
}

QCoro::Task<Json> DepartmentOfflineCache::fetchMap(QString key, MapLoader loader, bool persist) {
    return fetch(std::move(key), std::move(loader), false, persist);
}

}  // namespace nuvra::attendance
