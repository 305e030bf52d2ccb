/*
 * Turns appearance settings into enum members and back into text, and resolves a density to its
 * tokens. The readers never fail: text that matches no tested name falls through to the last
 * return. The writers' default words, such as "AUTO" and "INHERIT", rely on that fall-through to
 * read back as the same member.
 */
#include "platform/theme/appearance/appearance_enums.h"

namespace nuvra::theme {

namespace {
// Surrounding spaces and case are ignored, so " Dark " matches "dark"; an inner space still makes
// a mismatch.
bool is(const QString& text, const char* name) { return text.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }
}  // namespace

NuvraBrightnessMode nuvraBrightnessModeFromString(const QString& text) {
    if (is(text, "light")) return NuvraBrightnessMode::light;
    if (is(text, "dark")) return NuvraBrightnessMode::dark;
    return NuvraBrightnessMode::system;
}

UserBrightnessPreference userBrightnessPreferenceFromString(const QString& text) {
    if (is(text, "light")) return UserBrightnessPreference::light;
    if (is(text, "dark")) return UserBrightnessPreference::dark;
    // Needs its own test because the fallback here is `inherit`, not `system` as for a policy's
    // mode.
    if (is(text, "system")) return UserBrightnessPreference::system;
    return UserBrightnessPreference::inherit;
}

UserDensityMode userDensityModeFromString(const QString& text) {
    if (is(text, "standard")) return UserDensityMode::standard;
    if (is(text, "touch")) return UserDensityMode::touch;
    return UserDensityMode::automatic;
}

QString toSerializedString(NuvraBrightnessMode mode) {
    switch (mode) {
    case NuvraBrightnessMode::light: return QStringLiteral("LIGHT");
    case NuvraBrightnessMode::dark: return QStringLiteral("DARK");
    case NuvraBrightnessMode::system: break;
    }
    return QStringLiteral("SYSTEM");
}

QString toSerializedString(UserBrightnessPreference preference) {
    switch (preference) {
    case UserBrightnessPreference::system: return QStringLiteral("SYSTEM");
    case UserBrightnessPreference::light: return QStringLiteral("LIGHT");
    case UserBrightnessPreference::dark: return QStringLiteral("DARK");
    case UserBrightnessPreference::inherit: break;
    }
    return QStringLiteral("INHERIT");
}

QString toSerializedString(UserDensityMode mode) {
    switch (mode) {
    case UserDensityMode::standard: return QStringLiteral("STANDARD");
    case UserDensityMode::touch: return QStringLiteral("TOUCH");
    // Leaves the switch for the shared return below, which also gives the function a value for a
    // number outside the enum.
    case UserDensityMode::automatic: break;
    }
    return QStringLiteral("AUTO");
}

UserDensityMode resolveEffective(UserDensityMode mode) {
    return mode == UserDensityMode::automatic ? UserDensityMode::standard : mode;
}

NuvraDensityTokens resolveTokens(UserDensityMode mode) {
    // Resolving first means `automatic` gets the standard tokens without a branch of its own.
    return resolveEffective(mode) == UserDensityMode::touch ? NuvraDensityTokens::touch() : NuvraDensityTokens::standard();
}

}  // namespace nuvra::theme
