#pragma once

#include "platform/common/json.h"
#include "platform/theme/appearance/appearance_enums.h"
#include "platform/theme/appearance/theme_binding_ref.h"

#include <QStringList>

#include <optional>

namespace nuvra::theme {

// How far an organization or a facility lets people shape the look.
struct AppearancePolicy {
    std::optional<ThemeBindingRef> defaultThemeRef;
    std::optional<NuvraBrightnessMode> defaultBrightnessMode;
    bool allowUserThemeOverride = true;
    bool allowUserBrightnessOverride = true;
    bool allowFacilityAppearanceOverride = true;
    // None: every family is allowed.
    std::optional<QStringList> allowedThemeFamilyIds;
    qint64 revision = 1;

    // Snake case first, then camel case. Throws ThemeTypeError when the
    // default theme reference is not an object, a flag not a boolean or the
    // revision not a number.
    static AppearancePolicy fromJson(const Json& json);
    Json toJson() const;

    // "ocean-teal" at the active published version, system brightness,
    // everything allowed, revision 1.
    static AppearancePolicy neutral();

    bool operator==(const AppearancePolicy&) const = default;
};

inline const QString kNeutralThemeFamily = QStringLiteral("ocean-teal");

// The effective policy of a facility policy under an organization policy: the
// facility may replace the defaults and narrow the permissions and the
// family list only when the organization allows facility overrides.
AppearancePolicy computeEffectivePolicy(const std::optional<AppearancePolicy>& facility,
                                        const std::optional<AppearancePolicy>& organization);

}  // namespace nuvra::theme
