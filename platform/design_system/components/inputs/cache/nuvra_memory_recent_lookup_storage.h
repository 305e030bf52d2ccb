#pragma once

#include "platform/design_system/components/inputs/cache/nuvra_recent_lookup_storage.h"

#include <QHash>

namespace nuvra {

// Recent lists kept for the life of the process only.
class NuvraMemoryRecentLookupStorage final : public NuvraRecentLookupStorage {
public:
    QCoro::Task<QStringList> read(QString key) override { co_return lists_.value(key); }
    QCoro::Task<> write(QString key, QStringList ids) override {
        lists_.insert(key, ids);
        co_return;
    }

private:
    QHash<QString, QStringList> lists_;
};

}  // namespace nuvra
