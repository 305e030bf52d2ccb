#pragma once

#include "platform/common/ordered_map.h"
#include "platform/theme/appearance/theme_binding_ref.h"
#include "platform/theme/package/theme_metadata.h"

#include <QHash>
#include <QString>

#include <optional>

namespace nuvra::theme {

// The published themes the client may show, by family and version, with one
// active version per family key and a fallback that is always there. Every
// theme is filed under its code and again under its id.
class ThemeCatalog {
public:
    explicit ThemeCatalog(ThemeMetadata fallback);

    // Refuses drafts (ThemeArgumentError, nothing changes). A version already
    // filed is replaced in place. The version becomes active when `setActive`
    // is set or the code has no active version yet.
    void registerTheme(const ThemeMetadata& metadata, bool setActive = false);
    // The metadata of the family key's active version, if registered.
    std::optional<ThemeMetadata> getActivePublished(const QString& familyKey) const;
    // The exact version the reference names, or for the active published
    // version the active entry, else the entry added last to the family.
    std::optional<ThemeMetadata> resolveBinding(const ThemeBindingRef& ref) const;
    // Makes a registered version active under this key only; throws
    // ThemeArgumentError when the family does not hold the version.
    void setActiveVersion(const QString& familyKey, const QString& version);
    std::optional<QString> activeVersion(const QString& familyKey) const;

    const ThemeMetadata& fallback() const { return fallback_; }

private:
    QHash<QString, QString> activeVersions_;
    QHash<QString, OrderedMap<ThemeMetadata>> entries_;
    ThemeMetadata fallback_;
};

}  // namespace nuvra::theme
