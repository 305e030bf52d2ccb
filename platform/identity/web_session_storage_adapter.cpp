/*
 * Keeps session values in a SecureStore and mirrors them in one static hash shared by the whole
 * process. Writes and removals change the mirror first, then wait for this adapter's lock, await
 * the store and log a failure with the key but not the value. Reads ask the store first and turn
 * to the mirror when the store did not find the key.
 */
#include "platform/identity/web_session_storage_adapter.h"

#include "platform/logging/nuvra_logger.h"

namespace nuvra {

WebSessionStorageAdapter::WebSessionStorageAdapter(std::shared_ptr<SecureStore> store) : store_(std::move(store)) {}

QHash<QString, QString>& WebSessionStorageAdapter::inMemorySessionStorage() {
    static QHash<QString, QString> storage;
    return storage;
}

QCoro::Task<SecureRead> WebSessionStorageAdapter::read(QString key) {
    // Local copies of both pointers keep the lock and the store alive if the adapter is destroyed
    // while this coroutine is suspended.
    const auto order = order_;
    const auto store = store_;
    co_await order->lock();
    SecureRead stored = SecureRead::failed();
    try {
        auto reading = store->read(key);
        stored = co_await std::move(reading);
    } catch (...) {
        stored = SecureRead::failed();
    }
    // A throw from the store has become a failed result by now, so the lock is released either way
    // and the next waiting call can run.
    order->unlock();
    if (stored.isFound()) co_return stored;
    // An absent result comes here as well as a failed one, because writeInMemory puts its values
    // in the mirror without telling the store.
    const auto& memory = inMemorySessionStorage();
    const auto it = memory.constFind(key);
    if (it != memory.constEnd()) co_return SecureRead::found(*it);
    if (stored.isFailed()) NuvraLogger::warning(QStringLiteral("WebSessionStorageAdapter read failed for key: ") + key);
    co_return stored;
}

QCoro::Task<> WebSessionStorageAdapter::write(QString key, QString value) {
    inMemorySessionStorage().insert(key, value);
    const auto order = order_;
    const auto store = store_;
    co_await order->lock();
    bool stored = false;
    try {
        auto writing = store->write(key, value);
        stored = co_await std::move(writing);
    } catch (...) {
        stored = false;
    }
    order->unlock();
    if (!stored) NuvraLogger::error(QStringLiteral("WebSessionStorageAdapter write failed for key: ") + key);
}

void WebSessionStorageAdapter::writeInMemory(const QString& key, const QString& value) {
    inMemorySessionStorage().insert(key, value);
}

QCoro::Task<> WebSessionStorageAdapter::remove(QString key) {
    inMemorySessionStorage().remove(key);
    const auto order = order_;
    const auto store = store_;
    co_await order->lock();
    bool removed = false;
    try {
        auto removing = store->remove(key);
        removed = co_await std::move(removing);
    } catch (...) {
        removed = false;
    }
    order->unlock();
    if (!removed) NuvraLogger::warning(QStringLiteral("WebSessionStorageAdapter delete failed for key: ") + key);
}

}  // namespace nuvra
