/*
 * Files themes in a version map per key, once under the code and once under the id, beside a table
 * naming the active version of each key. The two are separate, so a key can hold versions and have
 * none active. Lookups that find nothing return an empty optional; the fallback is never
 * substituted here.
 */
#include "platform/theme/catalog/theme_catalog.h"

#include "platform/theme/appearance/theme_errors.h"

namespace nuvra::theme {

ThemeCatalog::ThemeCatalog(ThemeMetadata fallback) : fallback_(std::move(fallback)) {}

void ThemeCatalog::registerTheme(const ThemeMetadata& metadata, bool setActive) {
    // Draft is the only status refused: an archived theme is filed like a published one.
    if (metadata.status == ThemeStatus::draft) {
        throw ThemeArgumentError(QStringLiteral("Draft theme \"%1\" cannot be registered in the runtime ThemeCatalog. "
                                                "Only published themes are permitted.")
                                     .arg(metadata.id));
    }
    entries_[metadata.code].set(metadata.version, metadata);
    entries_[metadata.id].set(metadata.version, metadata);
    // Only the code is asked, but both keys are written. With ocean active at 1.0.0, registering
    // 2.0.0 under a new id files that id without giving it an active version.
    if (setActive || !activeVersions_.contains(metadata.code)) {
        activeVersions_.insert(metadata.code, metadata.version);
        activeVersions_.insert(metadata.id, metadata.version);
    }
}

std::optional<ThemeMetadata> ThemeCatalog::getActivePublished(const QString& familyKey) const {
    const auto version = activeVersion(familyKey);
    if (!version) return std::nullopt;
    const auto family = entries_.constFind(familyKey);
    if (family == entries_.constEnd()) return std::nullopt;
    if (const ThemeMetadata* metadata = family->find(*version)) return *metadata;
    return std::nullopt;
}

std::optional<ThemeMetadata> ThemeCatalog::resolveBinding(const ThemeBindingRef& ref) const {
    const auto family = entries_.constFind(ref.familyId);
    // The empty check also guards the last line, where stepping back from the end needs at least
    // one entry.
    if (family == entries_.constEnd() || family->isEmpty()) return std::nullopt;
    if (!ref.isActivePublished()) {
        if (const ThemeMetadata* metadata = family->find(ref.version)) return *metadata;
        return std::nullopt;
    }
    if (const auto version = activeVersion(ref.familyId)) {
        if (const ThemeMetadata* metadata = family->find(*version)) return *metadata;
    }
    // Reached when the key has no active version or the active one is not filed.
    return (family->end() - 1)->second;
}

void ThemeCatalog::setActiveVersion(const QString& familyKey, const QString& version) {
    const auto family = entries_.constFind(familyKey);
    if (family == entries_.constEnd() || !family->contains(version)) {
        throw ThemeArgumentError(QStringLiteral("Version \"%1\" is not published for family \"%2\".").arg(version, familyKey));
    }
    activeVersions_.insert(familyKey, version);
}

std::optional<QString> ThemeCatalog::activeVersion(const QString& familyKey) const {
    const auto found = activeVersions_.constFind(familyKey);
    if (found == activeVersions_.constEnd()) return std::nullopt;
    return *found;
}

}  // namespace nuvra::theme
