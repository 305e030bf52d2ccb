#pragma once

#include "platform/common/json.h"
#include "platform/theme/appearance/appearance_enums.h"

#include <QString>

#include <optional>

namespace nuvra::theme {

inline constexpr double kMinFontScale = 0.75;
inline constexpr double kMaxFontScale = 1.5;
double clampFontScale(double scale);

// A person's own choice of look. Density never leaves the device.
struct UserAppearancePreference {
    std::optional<QString> themeFamilyId;
    UserBrightnessPreference brightnessPreference = UserBrightnessPreference::inherit;
    UserDensityMode densityMode = UserDensityMode::automatic;
    std::optional<QString> fontFamily;
    std::optional<double> fontScale;

    // Snake-case keys first, then camel case; null counts as absent. Never throws.
    static UserAppearancePreference fromJson(const Json& json);
    // "theme_family_id"?, "brightness_mode", "density_mode", "font_family"?, "font_scale"?.
    Json toLocalJson() const;
    // The local form without "density_mode".
    Json toRemoteJson() const;
    Json toJson() const { return toRemoteJson(); }

    UserAppearancePreference copyWith(std::optional<UserBrightnessPreference> brightness = std::nullopt,
                                      std::optional<UserDensityMode> density = std::nullopt) const;

    bool operator==(const UserAppearancePreference&) const = default;
};

}  // namespace nuvra::theme
