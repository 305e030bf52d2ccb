#pragma once

#include "platform/design_system/components/inputs/cache/nuvra_recent_lookup_storage.h"

#include <QHash>
#include <QVariantMap>

#include <memory>

namespace nuvra {

// The ids a user chose most recently per lookup context, newest first, at
// most five. A memory copy answers repeated loads; the storage is written
// through and may be replaced at start-up.
class NuvraRecentLookupStore {
public:
    static constexpr int kLimit = 5;
    static constexpr char kKeyPrefix[] = "nuvra_recent_lookup:";

    explicit NuvraRecentLookupStore(QString keyNamespace = {});

    static NuvraRecentLookupStore& shared();
    // Tests only: a fresh shared store over memory storage.
    static void resetSharedForTesting();

    void setStorage(std::shared_ptr<NuvraRecentLookupStorage> storage) { storage_ = std::move(storage); }
    const std::shared_ptr<NuvraRecentLookupStorage>& storage() const { return storage_; }

    QCoro::Task<> record(QString recentKey, QString id);
    QCoro::Task<QStringList> load(QString recentKey);

    // The storage key of a recent key.
    QString fullKey(const QString& recentKey) const;

private:
    QString namespace_;
    std::shared_ptr<NuvraRecentLookupStorage> storage_;
    QHash<QString, QStringList> cache_;
};

// "<entityType>|<scope>|k1=v1&k2=v2", entries sorted by key; an absent
// value is written "null".
QString recentLookupKey(const QString& entityType, const QString& scopeName, const QVariantMap& filters);

}  // namespace nuvra
