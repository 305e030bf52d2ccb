/*
 * Works out which theme and brightness apply, then finds the metadata for that outcome. The family
 * is sought in the person's choice, the policy's default, the active official theme, the active
 * classic theme and lastly the catalog's fallback; brightness is settled separately, so the two
 * can come from different layers. The resulting context holds plain keys and versions, which
 * resolveMetadata looks up again in the same catalog.
 */
#include "platform/theme/catalog/theme_resolver.h"

namespace nuvra::theme {

namespace {

const QString kOfficialFamily = QStringLiteral("nuvra");
const QString kClassicFamily = QStringLiteral("nuvra-classic");

Brightness fromMode(NuvraBrightnessMode mode, Brightness platform) {
    switch (mode) {
    case NuvraBrightnessMode::dark: return Brightness::dark;
    case NuvraBrightnessMode::light: return Brightness::light;
    case NuvraBrightnessMode::system: break;
    }
    return platform;
}

}  // namespace

QString toString(ThemeResolutionSource source) {
    switch (source) {
    case ThemeResolutionSource::user: return QStringLiteral("user");
    case ThemeResolutionSource::facility: return QStringLiteral("facility");
    case ThemeResolutionSource::organization: return QStringLiteral("organization");
    case ThemeResolutionSource::platformCatalog: return QStringLiteral("platformCatalog");
    case ThemeResolutionSource::platformFallback: break;
    }
    return QStringLiteral("platformFallback");
}

QString EffectiveThemeContext::toString() const {
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    // The multi-argument arg fills the markers in one pass, so a family id that itself contains a
    // marker such as %2 is not expanded. The namespace prefix on toString is needed because the
    // member of that name hides the free function.
    return QStringLiteral(
               "EffectiveThemeContext(family: %1@%2 (via ThemeResolutionSource.%3), brightness: %4 "
               "(via ThemeResolutionSource.%5), userOverrides: [theme=%6, brightness=%7])")
        .arg(familyId, version, theme::toString(familySource),
             brightness == Brightness::dark ? QStringLiteral("dark") : QStringLiteral("light"), theme::toString(brightnessSource),
             flag(isUserThemeOverride), flag(isUserBrightnessOverride));
}

bool isFamilyAllowed(const AppearancePolicy& policy, const QString& familyId) {
    if (familyId.isEmpty()) return false;
    // No list allows every named family, while a list that is present but empty allows none.
    return !policy.allowedThemeFamilyIds || policy.allowedThemeFamilyIds->contains(familyId);
}

ThemeResolver::ThemeResolver(std::shared_ptr<ThemeCatalog> catalog) : catalog_(std::move(catalog)) {}

EffectiveThemeContext ThemeResolver::resolve(bool facilityScoped, Brightness platformBrightness, const AppearancePolicy& policy,
                                             const UserAppearancePreference& preference) const {
    const ThemeResolutionSource scope = facilityScoped ? ThemeResolutionSource::facility : ThemeResolutionSource::organization;
    EffectiveThemeContext context;

    const QString userFamily = preference.themeFamilyId.value_or(QString());
    // A family without an active version counts as unavailable, even if versions are filed under
    // its key.
    const std::optional<QString> userVersion = userFamily.isEmpty() ? std::nullopt : catalog_->activeVersion(userFamily);
    if (!userFamily.isEmpty() && policy.allowUserThemeOverride && isFamilyAllowed(policy, userFamily) && userVersion) {
        // The person's key is kept as given, so an id stays an id here; the other branches store
        // the theme's code.
        context.familyId = userFamily;
        context.version = *userVersion;
        context.familySource = ThemeResolutionSource::user;
        context.isUserThemeOverride = true;
    } else {
        std::optional<ThemeMetadata> scoped;
        // A reference to an unknown version, such as ocean-teal at 9.9.9, yields nothing and drops
        // to the platform themes, not to another version of ocean-teal.
        if (policy.defaultThemeRef) scoped = catalog_->resolveBinding(*policy.defaultThemeRef);
        if (scoped) {
            context.familyId = scoped->code;
            context.version = scoped->version;
            context.familySource = scope;
        } else {
            std::optional<ThemeMetadata> platform = catalog_->getActivePublished(kOfficialFamily);
            if (!platform) platform = catalog_->getActivePublished(kClassicFamily);
            if (platform) {
                context.familyId = platform->code;
                context.version = platform->version;
                context.familySource = ThemeResolutionSource::platformCatalog;
            } else {
                context.familyId = catalog_->fallback().code;
                context.version = catalog_->fallback().version;
                context.familySource = ThemeResolutionSource::platformFallback;
            }
        }
    }

    if (preference.brightnessPreference == UserBrightnessPreference::inherit || !policy.allowUserBrightnessOverride) {
        context.brightness = fromMode(policy.defaultBrightnessMode.value_or(NuvraBrightnessMode::system), platformBrightness);
        // The scope is recorded even when the mode is system or unset and the platform brightness
        // supplies the value.
        context.brightnessSource = scope;
    } else {
        switch (preference.brightnessPreference) {
        case UserBrightnessPreference::dark: context.brightness = Brightness::dark; break;
        case UserBrightnessPreference::light: context.brightness = Brightness::light; break;
        // Inherit was handled above, so this covers the person's system choice, which still counts
        // as an override.
        default: context.brightness = platformBrightness; break;
        }
        context.brightnessSource = ThemeResolutionSource::user;
        context.isUserBrightnessOverride = true;
    }
    return context;
}

ThemeMetadata ThemeResolver::resolveMetadata(const EffectiveThemeContext& context) const {
    // A context built from the fallback may name a theme that was never registered; this lookup
    // then misses and the steps below end at the fallback again.
    if (auto bound = catalog_->resolveBinding(ThemeBindingRef{context.familyId, context.version})) return *bound;
    if (auto official = catalog_->getActivePublished(kOfficialFamily)) return *official;
    if (auto classic = catalog_->getActivePublished(kClassicFamily)) return *classic;
    return catalog_->fallback();
}

}  // namespace nuvra::theme
