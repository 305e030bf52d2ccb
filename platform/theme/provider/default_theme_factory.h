#pragma once

#include "platform/theme/appearance/user_appearance_preference.h"
#include "platform/theme/catalog/theme_catalog.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/repository/theme_repository.h"

#include <memory>
#include <optional>

namespace nuvra::theme {

class DefaultThemeFactory {
public:
    static std::shared_ptr<ThemeCatalog> createDefaultCatalog();
    static ThemeMetadata createOfficialBlueTheme();
    static ThemeMetadata createLegacyClassicTheme();

    // The application's provider: the default catalog and its resolver, the
    // localization engine's current language and notifier, and the
    // installed platform events.
    static std::unique_ptr<ThemeProvider> createDefaultProvider(Brightness initialBrightness, std::optional<QString> fontFamily,
                                                                std::shared_ptr<ThemeRepository> repository,
                                                                std::optional<UserAppearancePreference> preference,
                                                                double fontScale = 1.0);
};

}  // namespace nuvra::theme
