#pragma once

#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

namespace nuvra {

// Where the recent-lookup store keeps its lists (full key -> item ids,
// newest first).
class NuvraRecentLookupStorage {
public:
    virtual ~NuvraRecentLookupStorage() = default;
    // Empty when nothing is stored under the key.
    virtual QCoro::Task<QStringList> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QStringList ids) = 0;
};

}  // namespace nuvra
