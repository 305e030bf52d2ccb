/*
 * Reads, compares and writes theme references, with one normalising function deciding which
 * version texts mean the active published version. Reading and writing JSON both pass through it,
 * while the plain text form shows the version as held.
 */
#include "platform/theme/appearance/theme_binding_ref.h"

#include "platform/theme/package/theme_json.h"

namespace nuvra::theme {

QString ThemeBindingRef::normalizeVersion(const std::optional<QString>& version) {
    if (!version) return kActivePublishedVersion;
    const QString trimmed = version->trimmed();
    if (trimmed.isEmpty()) return kActivePublishedVersion;
    const QString upper = trimmed.toUpper();
    if (upper == QLatin1String("ACTIVE") || upper == QLatin1String("LATEST") || upper == kActivePublishedVersion) {
        // Upper case serves the comparison alone: " Latest " gives ACTIVE_PUBLISHED, but "
        // 1.2-Beta " gives "1.2-Beta" with its case kept.
        return kActivePublishedVersion;
    }
    return trimmed;
}

// The field is public and may hold "latest" unnormalised, so it is normalised before comparing.
bool ThemeBindingRef::isActivePublished() const { return normalizeVersion(version) == kActivePublishedVersion; }

ThemeBindingRef ThemeBindingRef::fromJson(const Json& json) {
    ThemeBindingRef ref;
    const Json* family = themejson::member(json, "family_id");
    if (family == nullptr) family = themejson::member(json, "familyId");
    ref.familyId = family != nullptr ? themejson::textForm(*family) : QString();
    const Json* version = themejson::member(json, "version");
    ref.version = normalizeVersion(version != nullptr ? std::optional<QString>(themejson::textForm(*version)) : std::nullopt);
    return ref;
}

Json ThemeBindingRef::toJson() const {
    return Json{{"family_id", familyId.toStdString()}, {"version", normalizeVersion(version).toStdString()}};
}

// A version set directly to "latest" prints as such here, though toJson() writes ACTIVE_PUBLISHED.
QString ThemeBindingRef::toString() const { return familyId + QLatin1Char('@') + version; }

}  // namespace nuvra::theme
