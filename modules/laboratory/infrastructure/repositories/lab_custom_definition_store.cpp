/*
 * Keeps the signed-in user's catalog versions in memory, per tenant, and writes them to a
 * preference store as one JSON object. An edit loads the stored copy first, then changes the map,
 * then saves the whole map. A user switch clears the memory and raises generation_, which load,
 * persist and change compare after waiting, so that work begun for an earlier user is dropped.
 * Readers must await ensureLoaded before versions, which looks only at memory.
 */
#include "modules/laboratory/infrastructure/repositories/lab_custom_definition_store.h"

#include "platform/common/clock.h"
#include "platform/common/json.h"
#include "platform/common/preference_store.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QUrl>

#include <algorithm>

namespace nuvra::lab {

namespace {

std::unique_ptr<LabCustomDefinitionStore>& holder() {
    // Never destroyed: the store must not outlive the application object.
    static auto* store = new std::unique_ptr<LabCustomDefinitionStore>;
    return *store;
}

QCoro::Task<std::shared_ptr<PreferenceStore>> openApplicationSettings() {
    static auto settings = std::make_shared<SettingsPreferenceStore>();
    co_return settings;
}

}  // namespace

LabCustomDefinitionStore::LabCustomDefinitionStore(Dependencies dependencies)
    : openStore_(dependencies.openStore ? std::move(dependencies.openStore) : Dependencies::StoreOpener(openApplicationSettings)),
      clock_(dependencies.clock != nullptr ? *dependencies.clock : SystemClock::instance()) {
    // Without an identity userId_ stays empty, so loads and changes end at once and nothing is
    // kept.
    if (dependencies.identity != nullptr) follow(*dependencies.identity);
}

LabCustomDefinitionStore& LabCustomDefinitionStore::instance() {
    auto& store = holder();
    if (!store) {
        Dependencies dependencies;
        dependencies.identity = &PlatformIdentityRuntime::instance();
        store.reset(new LabCustomDefinitionStore(std::move(dependencies)));
    }
    return *store;
}

// Destroys the previous store, so a reference obtained earlier from instance() must not be used
// afterwards.
void LabCustomDefinitionStore::resetForTesting(Dependencies dependencies) {
    holder().reset(new LabCustomDefinitionStore(std::move(dependencies)));
}

// Encoding the id keeps the colon unique as separator: user "a:b" gives the key prefix, a colon
// and "a%3Ab".
QString LabCustomDefinitionStore::storageKey(const QString& userId) {
    return QString::fromLatin1(kStorageKey) + u':' + QString::fromLatin1(QUrl::toPercentEncoding(userId));
}

void LabCustomDefinitionStore::follow(PlatformIdentityRuntime& identity) {
    connect(&identity, &PlatformIdentityRuntime::signedInUserChanged, this, &LabCustomDefinitionStore::switchUser);
    connect(&identity, &PlatformIdentityRuntime::sessionCleared, this, [this] { switchUser({}); });
    // The signals tell only of later changes, so the user already signed in is picked up here.
    switchUser(identity.activeUserId().value_or(QString()));
}

void LabCustomDefinitionStore::switchUser(const QString& userId) {
    // A repeated signal for the same user must not clear the lists, which may hold versions that a
    // refused write left in memory only.
    if (userId == userId_) return;
    userId_ = userId;
    // A counter is needed besides the id: after switching from A to B and back to A the id matches
    // again, but work begun in the first session is still recognized as old.
    ++generation_;
    byTenant_.clear();
    loadTried_ = false;
    // A load still running for the previous user is not joined.
    loading_ = SharedTask<void>();
}

QCoro::Task<> LabCustomDefinitionStore::ensureLoaded() {
    if (loadTried_ || userId_.isEmpty()) co_return;
    auto loading = loading_.run([this] { return load(); });
    co_await std::move(loading);
}

// Gives null when the opener throws, gives null itself or takes longer than kObtainLimit, so
// callers have one case to handle.
QCoro::Task<std::shared_ptr<PreferenceStore>> LabCustomDefinitionStore::obtainStore() {
    std::shared_ptr<PreferenceStore> store;
    try {
        auto opening = withTimeout(openStore_(), kObtainLimit, clock_);
        auto opened = co_await std::move(opening);
        if (opened) store = std::move(*opened);
    } catch (...) {
        // A store that cannot be opened is skipped like a slow one.
    }
    co_return store;
}

QCoro::Task<> LabCustomDefinitionStore::load() {
    const quint64 generation = generation_;
    auto obtaining = obtainStore();
    const std::shared_ptr<PreferenceStore> store = co_await std::move(obtaining);
    // Another user signed in meanwhile: their own load runs on next use.
    if (generation != generation_) co_return;
    // Set after the generation check, so an old load cannot mark the new user's lists as loaded.
    // It is set even without a store, so a slow or failing one is not tried again for this user.
    loadTried_ = true;
    if (!store) co_return;
    const std::optional<QString> text = store->getString(storageKey(userId_));
    if (text && !text->isEmpty()) readStored(*text);
}

void LabCustomDefinitionStore::readStored(const QString& text) {
    const std::optional<Json> stored = parseJson(text.toUtf8());
    if (!stored || !stored->is_object()) return;
    // Tenants read before a bad entry are kept.
    for (const auto& [tenantId, list] : stored->items()) {
        if (!list.is_array()) return;
        // The list is built aside and stored only when all its entries were read, so a tenant is
        // either complete or absent.
        std::vector<LabTestVersionDTO> versions;
        for (const Json& entry : list) {
            if (!entry.is_object()) return;
            try {
                versions.push_back(LabTestVersionDTO::fromJson(Json(entry)));
            } catch (...) {
                return;
            }
        }
        byTenant_[QString::fromStdString(tenantId)] = std::move(versions);
    }
}

QCoro::Task<> LabCustomDefinitionStore::persist() {
    const quint64 generation = generation_;
    auto obtaining = obtainStore();
    const std::shared_ptr<PreferenceStore> store = co_await std::move(obtaining);
    // The key and the map are read after the wait and would by now belong to the new user. Edits
    // made during the wait by the same user are included in this write.
    if (!store || generation != generation_ || userId_.isEmpty()) co_return;
    Json whole = Json::object();
    for (auto it = byTenant_.cbegin(); it != byTenant_.cend(); ++it) {
        Json list = Json::array();
        for (const LabTestVersionDTO& version : it.value()) list.push_back(version.toJson());
        whole[it.key().toStdString()] = std::move(list);
    }
    // A refused write keeps the previous stored copy; memory stays as it is.
    store->setString(storageKey(userId_), QString::fromStdString(whole.dump()));
}

// Returns a copy, empty for an unknown tenant, so later edits do not reach the caller's list.
std::vector<LabTestVersionDTO> LabCustomDefinitionStore::versions(const QString& tenantId) const {
    return byTenant_.value(tenantId);
}

QCoro::Task<> LabCustomDefinitionStore::change(std::function<void()> apply, SaveWait wait) {
    if (userId_.isEmpty()) co_return;
    const quint64 generation = generation_;
    auto loading = ensureLoaded();
    // Loading must come before the edit: a load finishing later would replace the tenant's list,
    // and a save without it would write a map that lacks the stored versions.
    co_await std::move(loading);
    if (generation != generation_) co_return;
    apply();
    // The edit is already in memory here; only the write goes on in the background.
    if (wait == SaveWait::started) {
        fireAndForget(persist(), QStringLiteral("save custom catalog definitions"));
        co_return;
    }
    auto saving = persist();
    co_await std::move(saving);
}

QCoro::Task<> LabCustomDefinitionStore::putSaved(QString tenantId, LabTestVersionDTO saved) {
    return change(
        [this, tenantId, saved] {
            auto& list = byTenant_[tenantId];
            // Saving v1 into [v2, v1] first leaves [v2] and then gives [v1, v2].
            std::erase_if(list, [&](const LabTestVersionDTO& entry) { return entry.id == saved.id; });
            list.insert(list.begin(), saved);
        },
        SaveWait::awaited);
}

QCoro::Task<> LabCustomDefinitionStore::putPublished(QString tenantId, LabTestVersionDTO published) {
    return change(
        [this, tenantId, published] {
            auto& list = byTenant_[tenantId];
            // Publishing v2 in [v1, v2] keeps the order, while an unknown v3 gives [v3, v1, v2].
            const auto found =
                std::find_if(list.begin(), list.end(), [&](const LabTestVersionDTO& entry) { return entry.id == published.id; });
            if (found != list.end()) {
                *found = published;
            } else {
                list.insert(list.begin(), published);
            }
        },
        SaveWait::awaited);
}

QCoro::Task<> LabCustomDefinitionStore::removeDefinition(QString tenantId, QString definitionId, SaveWait wait) {
    return change(
        [this, tenantId, definitionId] {
            // find is used instead of operator[], which would add an empty list for an unknown
            // tenant.
            const auto it = byTenant_.find(tenantId);
            if (it == byTenant_.end()) return;
            std::erase_if(*it, [&](const LabTestVersionDTO& entry) {
                return entry.id == definitionId || entry.testDefinitionId == definitionId;
            });
        },
        wait);
}

}  // namespace nuvra::lab
