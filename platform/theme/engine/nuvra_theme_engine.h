#pragma once

#include "platform/common/json.h"
#include "platform/theme/compiler/compiled_theme_package.h"
#include "platform/theme/engine/visual_theme.h"
#include "platform/theme/typography/font_loader.h"

#include <optional>

namespace nuvra::theme {

// Turns a compiled theme into the visual theme of one brightness. Holds no
// state; every call builds a new value.
class NuvraThemeEngine {
public:
    struct Options {
        std::optional<NuvraDensityTokens> densityOverride;
        bool disableAnimations = false;
        std::optional<QString> fontFamilyOverride;
        std::optional<double> fontScaleOverride;
        // Loader for families that are not bundled; the default when null.
        FontLoader* fontLoader = nullptr;
    };

    // Uses the "dark" / "light" variant when the package has it, else the
    // default variant; the result always has the requested brightness.
    // Throws HexColorFormatError for a colour-scheme role that is not a hex
    // colour, and whatever the token-set builder throws.
    static VisualTheme buildTheme(Brightness brightness, const CompiledThemePackage& package, const QString& languageCode,
                                  const Options& options);
    static VisualTheme buildTheme(Brightness brightness, const CompiledThemePackage& package, const QString& languageCode) {
        return buildTheme(brightness, package, languageCode, Options{});
    }
    // The same from one runtime token map.
    static VisualTheme buildThemeFromTokens(Brightness brightness, const Json& tokens, const QString& languageCode,
                                            const Options& options);

    static QString resolveFontFamilyForLanguage(const QString& languageCode, const Json& themeFontFamilies = Json::object(),
                                                const std::optional<QString>& userFontFamily = std::nullopt);
    static TextTheme buildTextTheme(const ColorScheme& scheme, const QString& fontFamily, std::optional<double> fontScaleOverride,
                                    const Json& typography, FontLoader* loader = nullptr);

    // The steps of a build, each from the same runtime token map.
    static ColorScheme buildColorScheme(Brightness brightness, const Json& tokens);
    static ThemeColor canvasColor(Brightness brightness, const Json& tokens);
    static ThemeMeasures buildMeasures(const Json& tokens, const std::optional<NuvraDensityTokens>& densityOverride);
    static ComponentValues buildComponentValues(const Json& tokens, const ColorScheme& scheme, const ThemeMeasures& measures);
    static ControlThemes buildControlThemes(const ColorScheme& scheme, const ThemeColor& canvas, const ThemeMeasures& measures,
                                            const ComponentValues& components, const TextTheme& textTheme);
};

}  // namespace nuvra::theme
