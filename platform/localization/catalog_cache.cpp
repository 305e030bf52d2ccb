/*
 * Keeps catalog texts in the preference store through coroutines that never suspend; a refused
 * write throws inside the coroutine, so the caller meets the exception when awaiting the task.
 */
#include "platform/localization/catalog_cache.h"

#include "platform/common/preference_store.h"

#include <stdexcept>

namespace nuvra {

QCoro::Task<std::optional<QString>> PrefsCatalogCache::read(QString key) { co_return store_->getString(key); }

QCoro::Task<> PrefsCatalogCache::write(QString key, QString text) {
    if (!store_->setString(key, text)) throw std::runtime_error("the preference store refused " + key.toStdString());
    co_return;
}

QCoro::Task<> PrefsCatalogCache::remove(QString key) {
    store_->remove(key);
    co_return;
}

}  // namespace nuvra
