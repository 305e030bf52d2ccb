/*
 * Converts a person's look between its struct and JSON. Reading is lenient: a missing key leaves
 * the field's default, and font scales are clamped on the way in. The local form is the base of
 * the remote one, which drops what must stay on the device.
 */
#include "platform/theme/appearance/user_appearance_preference.h"

#include "platform/common/numbers.h"
#include "platform/theme/appearance/appearance_json.h"
#include "platform/theme/package/theme_json.h"

#include <algorithm>

namespace nuvra::theme {

double clampFontScale(double scale) { return std::clamp(scale, kMinFontScale, kMaxFontScale); }

namespace {

using appearancejson::either;

// Accepts a number or a numeric string and clamps it to 0.75 to 1.5, so 2 gives 1.5 and "0.5"
// gives 0.75. Other kinds and unparsable text give nullopt, meaning no scale was chosen.
std::optional<double> readScale(const Json* value) {
    if (value == nullptr) return std::nullopt;
    if (value->is_number()) return clampFontScale(value->get<double>());
    if (value->is_string()) {
        if (auto parsed = parseFiniteDecimal(QString::fromStdString(value->get<std::string>()).trimmed())) {
            return clampFontScale(*parsed);
        }
    }
    return std::nullopt;
}

}  // namespace

UserAppearancePreference UserAppearancePreference::fromJson(const Json& json) {
    UserAppearancePreference preference;
    if (const Json* family = either(json, "theme_family_id", "themeFamilyId")) {
        preference.themeFamilyId = themejson::textForm(*family);
    }
    if (const Json* brightness = either(json, "brightness_mode", "brightnessMode")) {
        preference.brightnessPreference = userBrightnessPreferenceFromString(themejson::textForm(*brightness));
    }
    if (const Json* density = either(json, "density_mode", "densityMode")) {
        preference.densityMode = userDensityModeFromString(themejson::textForm(*density));
    }
    if (const Json* font = either(json, "font_family", "fontFamily")) {
        const QString trimmed = themejson::textForm(*font).trimmed();
        // A blank family leaves the field unset, the same as a missing key.
        if (!trimmed.isEmpty()) preference.fontFamily = trimmed;
    }
    preference.fontScale = readScale(either(json, "font_scale", "fontScale"));
    return preference;
}

// Unset optional fields are left out, so reading the result back leaves them unset too. The scale
// is written as held and clamped only on reading: a 2.0 set directly comes back as 1.5.
Json UserAppearancePreference::toLocalJson() const {
    Json json = Json::object();
    if (themeFamilyId) json["theme_family_id"] = themeFamilyId->toStdString();
    json["brightness_mode"] = toSerializedString(brightnessPreference).toStdString();
    json["density_mode"] = toSerializedString(densityMode).toStdString();
    if (fontFamily && !fontFamily->isEmpty()) json["font_family"] = fontFamily->toStdString();
    if (fontScale) json["font_scale"] = *fontScale;
    return json;
}

Json UserAppearancePreference::toRemoteJson() const {
    Json json = toLocalJson();
    // Starting from the local form means a field added there is also sent remotely unless it is
    // erased here.
    json.erase("density_mode");
    return json;
}

// nullopt means keep the current value. Theme family, font family and font scale are carried over
// unchanged.
UserAppearancePreference UserAppearancePreference::copyWith(std::optional<UserBrightnessPreference> brightness,
                                                            std::optional<UserDensityMode> density) const {
    UserAppearancePreference copy = *this;
    if (brightness) copy.brightnessPreference = *brightness;
    if (density) copy.densityMode = *density;
    return copy;
}

}  // namespace nuvra::theme
