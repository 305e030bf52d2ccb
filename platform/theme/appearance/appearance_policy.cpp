/*
 * Reads and writes appearance policies as JSON and merges a facility's policy into its
 * organization's. Reading is strict about the theme reference, the flags and the revision, but
 * lenient about the brightness text. An unset optional means that the policy has no say on that
 * point, and both the writer and the merge keep this apart from a set value. The merge first
 * completes the organization's policy with neutral defaults, then lets the facility act on the
 * result if that is permitted.
 */
#include "platform/theme/appearance/appearance_policy.h"

#include "platform/theme/appearance/appearance_json.h"
#include "platform/theme/appearance/theme_errors.h"
#include "platform/theme/package/theme_json.h"

#include <cmath>

namespace nuvra::theme {

namespace {

using appearancejson::either;

// An absent flag counts as true, so a policy restricts only what it names. Text such as "yes"
// throws instead of being converted. The message names the snake-case field even when the value
// came from the camel-case one.
bool readFlag(const Json& json, std::string_view snake, std::string_view camel) {
    const Json* value = either(json, snake, camel);
    if (value == nullptr) return true;
    if (!value->is_boolean()) {
        // The view's length is passed along because a string_view need not end in a null
        // character.
        throw ThemeTypeError(QStringLiteral("Appearance policy field \"%1\" must be a boolean")
                                 .arg(QLatin1String(snake.data(), qsizetype(snake.size()))));
    }
    return value->get<bool>();
}

}  // namespace

AppearancePolicy AppearancePolicy::fromJson(const Json& json) {
    AppearancePolicy policy;
    if (const Json* ref = either(json, "default_theme_ref", "defaultThemeRef")) {
        if (!ref->is_object())
            throw ThemeTypeError(QStringLiteral("Appearance policy field \"default_theme_ref\" must be an object"));
        policy.defaultThemeRef = ThemeBindingRef::fromJson(*ref);
    }
    if (const Json* mode = either(json, "default_brightness_mode", "defaultBrightnessMode")) {
        // Unknown text still sets the mode, to `system`. In a merge such a facility value
        // therefore replaces an organization's `light`, whereas an absent field would keep it.
        policy.defaultBrightnessMode = nuvraBrightnessModeFromString(themejson::textForm(*mode));
    }
    policy.allowUserThemeOverride = readFlag(json, "allow_user_theme_override", "allowUserThemeOverride");
    policy.allowUserBrightnessOverride = readFlag(json, "allow_user_brightness_override", "allowUserBrightnessOverride");
    policy.allowFacilityAppearanceOverride =
        readFlag(json, "allow_facility_appearance_override", "allowFacilityAppearanceOverride");
    if (const Json* families = either(json, "allowed_theme_family_ids", "allowedThemeFamilyIds");
        families != nullptr && families->is_array()) {
        // An empty array becomes a set but empty list, which is not the same as no list.
        QStringList ids;
        for (const Json& element : *families) ids.append(themejson::textForm(element));
        policy.allowedThemeFamilyIds = ids;
    }
    if (const Json* revision = themejson::member(json, "revision")) {
        if (!revision->is_number()) throw ThemeTypeError(QStringLiteral("Appearance policy field \"revision\" must be a number"));
        // Whole numbers are read directly, since a double can't hold every 64-bit integer exactly.
        // Fractions are cut towards zero, so 2.9 gives 2.
        policy.revision = revision->is_number_integer() ? revision->get<qint64>() : qint64(std::trunc(revision->get<double>()));
    }
    return policy;
}

// Unset optionals are left out so that fromJson finds them unset again; flags and the revision are
// written even at their defaults.
Json AppearancePolicy::toJson() const {
    Json json = Json::object();
    if (defaultThemeRef) json["default_theme_ref"] = defaultThemeRef->toJson();
    if (defaultBrightnessMode) json["default_brightness_mode"] = toSerializedString(*defaultBrightnessMode).toStdString();
    json["allow_user_theme_override"] = allowUserThemeOverride;
    json["allow_user_brightness_override"] = allowUserBrightnessOverride;
    json["allow_facility_appearance_override"] = allowFacilityAppearanceOverride;
    if (allowedThemeFamilyIds) {
        Json ids = Json::array();
        for (const QString& id : *allowedThemeFamilyIds) ids.push_back(id.toStdString());
        json["allowed_theme_family_ids"] = std::move(ids);
    }
    json["revision"] = revision;
    return json;
}

// The flags and the revision come from the member initializers. The result equals
// computeEffectivePolicy with neither policy given.
AppearancePolicy AppearancePolicy::neutral() {
    AppearancePolicy policy;
    policy.defaultThemeRef = ThemeBindingRef{kNeutralThemeFamily, kActivePublishedVersion};
    policy.defaultBrightnessMode = NuvraBrightnessMode::system;
    return policy;
}

// Both defaults are set in every result, because the base fills any gap with the neutral theme and
// system brightness.
AppearancePolicy computeEffectivePolicy(const std::optional<AppearancePolicy>& facility,
                                        const std::optional<AppearancePolicy>& organization) {
    AppearancePolicy base;
    base.defaultThemeRef = organization && organization->defaultThemeRef
                               ? *organization->defaultThemeRef
                               : ThemeBindingRef{kNeutralThemeFamily, kActivePublishedVersion};
    base.defaultBrightnessMode =
        organization && organization->defaultBrightnessMode ? *organization->defaultBrightnessMode : NuvraBrightnessMode::system;
    // Without an organization the base keeps its initial values, which permit facility overrides,
    // so a facility policy alone still takes effect.
    if (organization) {
        base.allowUserThemeOverride = organization->allowUserThemeOverride;
        base.allowUserBrightnessOverride = organization->allowUserBrightnessOverride;
        base.allowFacilityAppearanceOverride = organization->allowFacilityAppearanceOverride;
        base.allowedThemeFamilyIds = organization->allowedThemeFamilyIds;
        base.revision = organization->revision;
    }
    // Here the facility's policy is ignored as a whole, its revision included.
    if (!base.allowFacilityAppearanceOverride || !facility) return base;

    AppearancePolicy merged;
    merged.defaultThemeRef = facility->defaultThemeRef ? facility->defaultThemeRef : base.defaultThemeRef;
    merged.defaultBrightnessMode = facility->defaultBrightnessMode ? facility->defaultBrightnessMode : base.defaultBrightnessMode;
    // A facility can withdraw a permission but not grant one: organization false and facility true
    // give false.
    merged.allowUserThemeOverride = base.allowUserThemeOverride && facility->allowUserThemeOverride;
    merged.allowUserBrightnessOverride = base.allowUserBrightnessOverride && facility->allowUserBrightnessOverride;
    // The early return above guarantees that the organization permits this; the facility's own
    // flag is not consulted.
    merged.allowFacilityAppearanceOverride = true;
    // The result follows the organization's order and drops repeats: "a", "a", "b" against "a"
    // gives just "a". Lists with nothing in common give an empty list, not an unset one.
    if (base.allowedThemeFamilyIds && facility->allowedThemeFamilyIds) {
        QStringList both;
        for (const QString& id : *base.allowedThemeFamilyIds) {
            if (facility->allowedThemeFamilyIds->contains(id) && !both.contains(id)) both.append(id);
        }
        merged.allowedThemeFamilyIds = both;
    } else if (base.allowedThemeFamilyIds) {
        // A single list is taken as it stands, order and repeats included. With neither list the
        // merged one stays unset.
        merged.allowedThemeFamilyIds = base.allowedThemeFamilyIds;
    } else if (facility->allowedThemeFamilyIds) {
        merged.allowedThemeFamilyIds = facility->allowedThemeFamilyIds;
    }
    // The facility's number is used even when it is lower than the organization's.
    merged.revision = facility->revision;
    return merged;
}

}  // namespace nuvra::theme
