#pragma once

#include <QHash>
#include <QString>

#include <any>
#include <functional>
#include <optional>
#include <stdexcept>

namespace nuvra {

// Reading a cached value as another type than it was stored with.
class CacheTypeMismatch : public std::logic_error {
public:
    explicit CacheTypeMismatch(const QString& key);
};

struct CacheEntry {
    std::any value;
};

// Process-wide in-memory cache by text key: no expiry, no size limit, not
// persisted. UI event loop only; the last writer wins.
class PlatformCacheManager {
public:
    static PlatformCacheManager& instance();

    template <typename T>
    std::optional<T> get(const QString& key) const {
        const auto it = entries_.constFind(key);
        if (it == entries_.constEnd()) return std::nullopt;
        if (const T* value = std::any_cast<T>(&it->value)) return *value;
        throw CacheTypeMismatch(key);
    }

    template <typename T>
    void put(const QString& key, T value) {
        entries_.insert(key, CacheEntry{std::any(std::move(value))});
    }

    bool contains(const QString& key) const { return entries_.contains(key); }
    void invalidate(const QString& key) { entries_.remove(key); }
    void invalidateWhere(const std::function<bool(const QString& key)>& predicate);
    void clear() { entries_.clear(); }

private:
    QHash<QString, CacheEntry> entries_;
};

}  // namespace nuvra
