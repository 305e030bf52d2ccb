#pragma once

#include "platform/theme/appearance/appearance_policy.h"
#include "platform/theme/appearance/user_appearance_preference.h"
#include "platform/theme/catalog/theme_catalog.h"
#include "platform/theme/runtime/tokens/color_scheme.h"

#include <QString>

#include <memory>

namespace nuvra::theme {

// The layer that decided a resolved value.
enum class ThemeResolutionSource { user, facility, organization, platformCatalog, platformFallback };
QString toString(ThemeResolutionSource source);

// What the resolver decided last, and who decided it.
struct EffectiveThemeContext {
    QString familyId;
    QString version;
    Brightness brightness = Brightness::light;
    ThemeResolutionSource familySource = ThemeResolutionSource::platformFallback;
    ThemeResolutionSource brightnessSource = ThemeResolutionSource::platformFallback;
    bool isUserThemeOverride = false;
    bool isUserBrightnessOverride = false;

    QString toString() const;
    bool operator==(const EffectiveThemeContext&) const = default;
};

// A family is allowed when it is named and the policy's list (if any) holds it.
bool isFamilyAllowed(const AppearancePolicy& policy, const QString& familyId);

// Decides family, version and brightness from the effective policy, the
// person's preference and the platform brightness, over one catalog.
class ThemeResolver {
public:
    explicit ThemeResolver(std::shared_ptr<ThemeCatalog> catalog);

    ThemeCatalog& catalog() const { return *catalog_; }

    EffectiveThemeContext resolve(bool facilityScoped, Brightness platformBrightness, const AppearancePolicy& policy,
                                  const UserAppearancePreference& preference) const;
    // The metadata to compile for a resolved context; never fails.
    ThemeMetadata resolveMetadata(const EffectiveThemeContext& context) const;

    static AppearancePolicy computeEffectivePolicy(const std::optional<AppearancePolicy>& facility,
                                                   const std::optional<AppearancePolicy>& organization) {
        return theme::computeEffectivePolicy(facility, organization);
    }

private:
    std::shared_ptr<ThemeCatalog> catalog_;
};

}  // namespace nuvra::theme
