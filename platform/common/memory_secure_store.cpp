/*
 * Keeps values in an in-memory map behind the coroutine interface, with flags that simulate
 * failure: one disables the whole store, the other fails reads only.
 */
#include "platform/common/secure_store.h"

namespace nuvra {

QCoro::Task<SecureRead> MemorySecureStore::read(QString key) {
    if (!available_ || readsFail_) co_return SecureRead::failed();
    auto it = values_.constFind(key);
    if (it == values_.constEnd()) co_return SecureRead::absent();
    co_return SecureRead::found(*it);
}

QCoro::Task<bool> MemorySecureStore::write(QString key, QString value) {
    if (!available_) co_return false;
    values_.insert(key, value);
    co_return true;
}

QCoro::Task<bool> MemorySecureStore::remove(QString key) {
    if (!available_) co_return false;
    // Removing a key that is not held still reports success.
    values_.remove(key);
    co_return true;
}

QCoro::Task<bool> MemorySecureStore::available() { co_return available_; }

}  // namespace nuvra
