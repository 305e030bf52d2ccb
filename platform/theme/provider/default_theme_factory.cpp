/*
 * Gives access to the built-in themes and wires a ThemeProvider over them. The calls for the
 * catalog and the two single themes pass straight on to BuiltInThemes. The provider call fills one
 * settings object from its arguments, from a resolver over the default catalog, and from the
 * localization engine and the installed appearance events, both read at the moment of the call.
 */
#include "platform/theme/provider/default_theme_factory.h"

#include "platform/localization/platform_localization_engine.h"
#include "platform/theme/catalog/built_in_themes.h"
#include "platform/theme/provider/platform_appearance_events.h"

namespace nuvra::theme {

std::shared_ptr<ThemeCatalog> DefaultThemeFactory::createDefaultCatalog() { return BuiltInThemes::createDefaultCatalog(); }

ThemeMetadata DefaultThemeFactory::createOfficialBlueTheme() { return BuiltInThemes::createOfficialBlueTheme(); }

ThemeMetadata DefaultThemeFactory::createLegacyClassicTheme() { return BuiltInThemes::createLegacyClassicTheme(); }

std::unique_ptr<ThemeProvider> DefaultThemeFactory::createDefaultProvider(Brightness initialBrightness,
                                                                          std::optional<QString> fontFamily,
                                                                          std::shared_ptr<ThemeRepository> repository,
                                                                          std::optional<UserAppearancePreference> preference,
                                                                          double fontScale) {
    ThemeProviderSettings settings;
    settings.fontFamily = std::move(fontFamily);
    settings.language = PlatformLocalizationEngine::currentLanguage();
    settings.initialBrightness = initialBrightness;
    settings.repository = std::move(repository);
    settings.resolver = std::make_shared<ThemeResolver>(createDefaultCatalog());
    settings.fontScale = fontScale;
    settings.preference = std::move(preference);
    settings.languageNotifier = PlatformLocalizationEngine::notifier();
    // Null until events are installed, and again once the installed object is destroyed. Events
    // meant for this provider must therefore be set before this call.
    settings.platformEvents = PlatformAppearanceEvents::current();
    return std::make_unique<ThemeProvider>(std::move(settings));
}

}  // namespace nuvra::theme
