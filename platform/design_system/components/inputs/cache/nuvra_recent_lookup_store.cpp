#include "platform/design_system/components/inputs/cache/nuvra_recent_lookup_store.h"

#include "platform/design_system/components/inputs/cache/nuvra_memory_recent_lookup_storage.h"

#include <QLoggingCategory>

#include <algorithm>

namespace nuvra {

namespace {
Q_LOGGING_CATEGORY(lcRecent, "nuvra.lookup.recent")

std::unique_ptr<NuvraRecentLookupStore>& sharedSlot() {
    static std::unique_ptr<NuvraRecentLookupStore> store;
    return store;
}

QString valueText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("null");
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}
}  // namespace

NuvraRecentLookupStore::NuvraRecentLookupStore(QString keyNamespace)
    : namespace_(std::move(keyNamespace)), storage_(std::make_shared<NuvraMemoryRecentLookupStorage>()) {}

NuvraRecentLookupStore& NuvraRecentLookupStore::shared() {
    auto& slot = sharedSlot();
    if (!slot) slot = std::make_unique<NuvraRecentLookupStore>();
    return *slot;
}

void NuvraRecentLookupStore::resetSharedForTesting() { sharedSlot() = std::make_unique<NuvraRecentLookupStore>(); }

QString NuvraRecentLookupStore::fullKey(const QString& recentKey) const {
    return QLatin1String(kKeyPrefix) + namespace_ + QLatin1Char(':') + recentKey;
}

QCoro::Task<> NuvraRecentLookupStore::record(QString recentKey, QString id) {
    if (id.isEmpty()) co_return;
    auto loading = load(recentKey);
    QStringList ids = co_await std::move(loading);
    ids.removeAll(id);
    ids.prepend(id);
    if (ids.size() > kLimit) ids = ids.mid(0, kLimit);
    const QString key = fullKey(recentKey);
    cache_.insert(key, ids);
    // A failed write leaves the memory copy as the only one until the next.
    auto storage = storage_;
    try {
        auto writing = storage->write(key, ids);
        co_await std::move(writing);
    } catch (const std::exception& error) {
        qCWarning(lcRecent) << "recent lookups not stored:" << error.what();
    } catch (...) {
        qCWarning(lcRecent) << "recent lookups not stored";
    }
}

QCoro::Task<QStringList> NuvraRecentLookupStore::load(QString recentKey) {
    const QString key = fullKey(recentKey);
    if (const auto cached = cache_.constFind(key); cached != cache_.cend()) co_return *cached;
    auto storage = storage_;
    QStringList ids;
    try {
        auto reading = storage->read(key);
        ids = co_await std::move(reading);
    } catch (...) {
        // Nothing cached, so the next load asks the storage again.
        co_return QStringList{};
    }
    if (ids.size() > kLimit) ids = ids.mid(0, kLimit);
    cache_.insert(key, ids);
    co_return ids;
}

QString recentLookupKey(const QString& entityType, const QString& scopeName, const QVariantMap& filters) {
    // QVariantMap iterates in key order, which is the ordinal order of QString.
    QStringList entries;
    for (auto it = filters.cbegin(); it != filters.cend(); ++it) {
        entries << it.key() + QLatin1Char('=') + valueText(it.value());
    }
    return entityType + QLatin1Char('|') + scopeName + QLatin1Char('|') + entries.join(QLatin1Char('&'));
}

}  // namespace nuvra
