#pragma once

#include "platform/cache/platform_cache_manager.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

namespace nuvra {

// One part of a cache key: its text form, or missing (written as "").
class CacheKeyPart {
public:
    CacheKeyPart(std::nullopt_t) {}
    CacheKeyPart(const QString& text) : text_(text) {}
    CacheKeyPart(const char* text) : text_(QString::fromUtf8(text)) {}
    CacheKeyPart(const std::optional<QString>& text) : text_(text.value_or(QString())) {}
    CacheKeyPart(int value) : text_(QString::number(value)) {}
    CacheKeyPart(qint64 value) : text_(QString::number(value)) {}
    CacheKeyPart(bool value) : text_(value ? QStringLiteral("true") : QStringLiteral("false")) {}

    const QString& text() const { return text_; }

private:
    QString text_;
};

// Show the last result of a query at once, then reload and store it.
namespace StaleWhileRevalidate {

// scope + "|" + the parts joined with "|".
QString key(const QString& scope, const std::vector<CacheKeyPart>& parts);

template <typename T>
std::optional<T> peek(const QString& key) {
    return PlatformCacheManager::instance().get<T>(key);
}

template <typename T>
void store(const QString& key, T value) {
    PlatformCacheManager::instance().put<T>(key, std::move(value));
}

}  // namespace StaleWhileRevalidate
}  // namespace nuvra
