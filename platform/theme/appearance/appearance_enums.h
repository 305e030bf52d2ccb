#pragma once

#include "platform/theme/runtime/tokens/nuvra_token_groups.h"

#include <QString>

namespace nuvra::theme {

// Read without regard to case; written as the upper-case member name.

// A policy's default brightness.
enum class NuvraBrightnessMode { system, light, dark };
// A person's brightness; `inherit` leaves it to the policy.
enum class UserBrightnessPreference { inherit, system, light, dark };
// A person's density; `automatic` is the wire's "AUTO".
enum class UserDensityMode { automatic, standard, touch };

// "light" and "dark" give those members; anything else `system`.
NuvraBrightnessMode nuvraBrightnessModeFromString(const QString& text);
// "light", "dark" and "system" give those members; anything else `inherit`.
UserBrightnessPreference userBrightnessPreferenceFromString(const QString& text);
// "standard" and "touch" give those members; anything else `automatic`.
UserDensityMode userDensityModeFromString(const QString& text);

QString toSerializedString(NuvraBrightnessMode mode);
QString toSerializedString(UserBrightnessPreference preference);
QString toSerializedString(UserDensityMode mode);

// `standard` for `automatic`, else the mode itself.
UserDensityMode resolveEffective(UserDensityMode mode);
// Row height, content padding and control height of the effective mode.
NuvraDensityTokens resolveTokens(UserDensityMode mode);

}  // namespace nuvra::theme
