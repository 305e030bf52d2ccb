#pragma once

#include "platform/common/secure_store.h"
#include "platform/identity/serial_guard.h"

#include <QCoro/QCoroTask>

#include <QHash>
#include <QString>

#include <memory>

namespace nuvra {

// The session keys in the protected secure store, mirrored in memory so a
// store that cannot be reached or written still serves this process. Values
// never go anywhere else (no plain-text fallback).
class WebSessionStorageAdapter {
public:
    explicit WebSessionStorageAdapter(std::shared_ptr<SecureStore> store);

    // The stored value, else this process's copy; failed when the store
    // cannot be read and this process holds no copy.
    QCoro::Task<SecureRead> read(QString key);
    QCoro::Task<> write(QString key, QString value);
    // Memory only, for values that must not outlive the process.
    void writeInMemory(const QString& key, const QString& value);
    QCoro::Task<> remove(QString key);

    // The process-wide mirror (shared by every adapter).
    static QHash<QString, QString>& inMemorySessionStorage();

private:
    std::shared_ptr<SecureStore> store_;
    // Store operations run in call order, so a removal started before a
    // write can never land after it.
    std::shared_ptr<SerialGuard> order_ = std::make_shared<SerialGuard>();
};

}  // namespace nuvra
