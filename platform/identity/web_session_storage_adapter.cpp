#include "platform/identity/web_session_storage_adapter.h"

#include "platform/logging/nuvra_logger.h"

namespace nuvra {

WebSessionStorageAdapter::WebSessionStorageAdapter(std::shared_ptr<SecureStore> store) : store_(std::move(store)) {}

QHash<QString, QString>& WebSessionStorageAdapter::inMemorySessionStorage() {
    static QHash<QString, QString> storage;
    return storage;
}

QCoro::Task<std::optional<QString>> WebSessionStorageAdapter::read(QString key) {
    std::optional<QString> stored;
    try {
        auto reading = store_->read(key);
        stored = co_await std::move(reading);
    } catch (...) {
        stored.reset();
    }
    if (stored) co_return stored;
    const auto& memory = inMemorySessionStorage();
    const auto it = memory.constFind(key);
    if (it == memory.constEnd()) co_return std::nullopt;
    co_return *it;
}

QCoro::Task<> WebSessionStorageAdapter::write(QString key, QString value) {
    inMemorySessionStorage().insert(key, value);
    bool stored = false;
    try {
        auto writing = store_->write(key, value);
        stored = co_await std::move(writing);
    } catch (...) {
        stored = false;
    }
    if (!stored) NuvraLogger::error(QStringLiteral("WebSessionStorageAdapter write failed for key: ") + key);
}

void WebSessionStorageAdapter::writeInMemory(const QString& key, const QString& value) {
    inMemorySessionStorage().insert(key, value);
}

QCoro::Task<> WebSessionStorageAdapter::remove(QString key) {
    inMemorySessionStorage().remove(key);
    try {
        auto removing = store_->remove(key);
        const bool removed = co_await std::move(removing);
        if (!removed) NuvraLogger::warning(QStringLiteral("WebSessionStorageAdapter delete failed for key: ") + key);
    } catch (...) {
        NuvraLogger::warning(QStringLiteral("WebSessionStorageAdapter delete failed for key: ") + key);
    }
}

}  // namespace nuvra
