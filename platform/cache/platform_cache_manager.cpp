/*
 * Supplies the non-template parts of the cache: the mismatch error that names its key, the single
 * shared instance, and removal by predicate.
 */
#include "platform/cache/platform_cache_manager.h"

namespace nuvra {

CacheTypeMismatch::CacheTypeMismatch(const QString& key)
    : std::logic_error(("Cached value under \"" + key + "\" has another type").toStdString()) {}

PlatformCacheManager& PlatformCacheManager::instance() {
    static PlatformCacheManager cache;
    return cache;
}

void PlatformCacheManager::invalidateWhere(const std::function<bool(const QString&)>& predicate) {
    // Calling an empty std::function would throw, so a missing predicate removes nothing.
    if (!predicate) return;
    entries_.removeIf([&](const QHash<QString, CacheEntry>::iterator& it) { return predicate(it.key()); });
}

}  // namespace nuvra
