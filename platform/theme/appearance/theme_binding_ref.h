#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::theme {

inline const QString kActivePublishedVersion = QStringLiteral("ACTIVE_PUBLISHED");

// A theme family (a family code or a metadata id) and a version, where the
// version may stand for the family's active published version.
struct ThemeBindingRef {
    QString familyId;
    QString version = kActivePublishedVersion;

    // Missing, blank, "active", "latest" and "active_published" (any case,
    // trimmed) give "ACTIVE_PUBLISHED"; anything else comes back trimmed.
    static QString normalizeVersion(const std::optional<QString>& version);
    bool isActivePublished() const;

    // "family_id" else "familyId"; "version" normalised.
    static ThemeBindingRef fromJson(const Json& json);
    Json toJson() const;
    // "family@version".
    QString toString() const;

    bool operator==(const ThemeBindingRef&) const = default;
};

}  // namespace nuvra::theme
