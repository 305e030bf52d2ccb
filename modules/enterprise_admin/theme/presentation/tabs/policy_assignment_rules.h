#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

enum class PolicyScope { platform, organization, facility };

// "platform", "organization", "facility".
QString policyScopeValue(PolicyScope scope);

// What the assignments tab takes of a stored policy.
struct PolicyReading {
    std::optional<qint64> revision;
    // "default_theme_ref"'s "version" as text ("active" when it has none);
    // none when there is no reference map.
    std::optional<QString> version;
    std::optional<bool> allowUserThemeOverride;
    std::optional<bool> allowUserBrightnessOverride;
};

// Throws std::runtime_error for a "revision" that is present but not an integer.
PolicyReading readPolicy(const Json& policy);

// Exactly "active" follows the active pointer; any other text is a pinned version.
inline bool isActiveVersionText(const QString& version) { return version == QLatin1String("active"); }

// The partial policy the tab writes, nothing else.
Json policyWriteBody(const QString& themeCode, bool activeMode, const QString& pinnedVersion, bool allowUserTheme,
                     bool allowUserBrightness);

struct PolicyChainTier {
    QString title;
    QString family;
    QString version;
    bool highlighted = false;
    bool inherited = false;
};

// The four tiers of the inheritance chain.
std::vector<PolicyChainTier> policyChain(PolicyScope scope, const QString& organizationId, const QString& facilityId,
                                         const QString& themeCode, const QString& versionText, bool allowUserTheme);

struct PolicyConflictRow {
    QString setting;
    QString local;
    QString server;
};

// The rows of the conflict dialog: local edits beside what the server stores.
std::vector<PolicyConflictRow> policyConflictRows(qint64 expectedRevision, qint64 conflictRevision, const QString& themeCode,
                                                  bool activeMode, const QString& pinnedVersion, bool allowUserTheme,
                                                  const std::optional<Json>& serverPolicy);

}  // namespace nuvra
