/*
 * Compiles a theme on its first request and shares that package with later requests for the same
 * key.
 */
#include "platform/theme/provider/theme_cache.h"

#include "platform/theme/compiler/theme_compiler.h"

namespace nuvra::theme {

QString ThemeCache::keyFor(const ThemeMetadata& metadata) {
    if (metadata.status == ThemeStatus::published) return metadata.id + QLatin1Char('@') + metadata.version;
    // An update at one second past the epoch gives "id@draft#1000".
    return metadata.id + QStringLiteral("@draft#") + QString::number(metadata.audit.updatedAt.toMSecsSinceEpoch());
}

CompiledThemePtr ThemeCache::getOrCompile(const ThemeMetadata& metadata) {
    const QString key = keyFor(metadata);
    if (const auto found = entries_.constFind(key); found != entries_.constEnd()) return *found;
    // When compiling throws, nothing has been inserted, so the next call compiles again.
    auto compiled = std::make_shared<const CompiledThemePackage>(ThemeCompiler::standard().compile(metadata));
    entries_.insert(key, compiled);
    return compiled;
}

}  // namespace nuvra::theme
