#include "platform/common/secure_store.h"

namespace nuvra {

QCoro::Task<std::optional<QString>> MemorySecureStore::read(QString key) {
    if (!available_) co_return std::nullopt;
    auto it = values_.constFind(key);
    if (it == values_.constEnd()) co_return std::nullopt;
    co_return *it;
}

QCoro::Task<bool> MemorySecureStore::write(QString key, QString value) {
    if (!available_) co_return false;
    values_.insert(key, value);
    co_return true;
}

QCoro::Task<bool> MemorySecureStore::remove(QString key) {
    if (!available_) co_return false;
    values_.remove(key);
    co_return true;
}

QCoro::Task<bool> MemorySecureStore::available() { co_return available_; }

}  // namespace nuvra
