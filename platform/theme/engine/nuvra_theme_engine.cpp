/*
 * Builds the visual theme of one brightness from a token map, each step feeding the next. A
 * compiled package is first reduced to one map; colours, font family, text styles, measures,
 * component values and control themes then follow in dependency order. The token set is built last
 * from the same map, and takes the finished colour scheme and font family so that both sides
 * agree.
 */
#include "platform/theme/engine/nuvra_theme_engine.h"
#include "platform/theme/engine/token_objects.h"

#include "platform/theme/runtime/tokens/nuvra_theme_builder.h"
#include "platform/theme/typography/font_families.h"
#include "platform/theme/typography/text_theme.h"
#include "platform/theme/typography/token_numbers.h"

namespace nuvra::theme {
namespace {

using engine_tokens::objectAt;

// The two maps are not merged: once "typography" is present, a key it lacks is not looked up in
// "runtimeTypography".
const Json& typographyOf(const Json& tokens) {
    return tokenMember(tokens, "typography") != nullptr ? objectAt(tokens, "typography") : objectAt(tokens, "runtimeTypography");
}

}  // namespace

VisualTheme NuvraThemeEngine::buildTheme(Brightness brightness, const CompiledThemePackage& package, const QString& languageCode,
                                         const Options& options) {
    const QString key = brightness == Brightness::dark ? QStringLiteral("dark") : QStringLiteral("light");
    // Falling back changes the tokens but not the brightness: dark asked of a light-only package
    // reads the default map with dark tone keys such as "primary-80".
    const Json& tokens = package.hasVariant(key) ? package.tokensForVariant(key) : package.resolvedTokens();
    return buildThemeFromTokens(brightness, tokens, languageCode, options);
}

VisualTheme NuvraThemeEngine::buildThemeFromTokens(Brightness brightness, const Json& tokens, const QString& languageCode,
                                                   const Options& options) {
    VisualTheme theme;
    theme.brightness = brightness;
    theme.colorScheme = buildColorScheme(brightness, tokens);
    theme.canvas = canvasColor(brightness, tokens);
    const Json& typography = typographyOf(tokens);
    theme.fontFamily =
        resolveFontFamilyForLanguage(languageCode, objectAt(typography, "fontFamilies"), options.fontFamilyOverride);
    theme.textTheme =
        buildTextTheme(theme.colorScheme, theme.fontFamily, options.fontScaleOverride, typography, options.fontLoader);
    // Must run before buildControlThemes, which takes the text theme as input; set later, the
    // fallback family would be missing from text styles already placed in control themes.
    for (TextStyle& style : theme.textTheme.styles) style.fallbackFontFamily = defaultFontFamilyForLanguage(languageCode);
    theme.measures = buildMeasures(tokens, options.densityOverride);
    theme.components = buildComponentValues(tokens, theme.colorScheme, theme.measures);
    theme.controls = buildControlThemes(theme.colorScheme, theme.canvas, theme.measures, theme.components, theme.textTheme);
    theme.pageTransitionsAnimated = !options.disableAnimations;
    // This builder reads the raw tokens itself, so the density, scale and animation overrides have
    // to be passed again here.
    theme.nuvra = std::make_shared<const NuvraTheme>(
        buildNuvraThemeFromCompiledTokens(tokens, theme.colorScheme, options.densityOverride, theme.fontFamily,
                                          options.fontScaleOverride, options.disableAnimations, options.fontLoader));
    return theme;
}

QString NuvraThemeEngine::resolveFontFamilyForLanguage(const QString& languageCode, const Json& themeFontFamilies,
                                                       const std::optional<QString>& userFontFamily) {
    // The theme:: prefix is required: the bare name would find this member, whose parameters are
    // the same, and recurse without end.
    return theme::resolveFontFamilyForLanguage(languageCode, themeFontFamilies, userFontFamily);
}

TextTheme NuvraThemeEngine::buildTextTheme(const ColorScheme& scheme, const QString& fontFamily,
                                           std::optional<double> fontScaleOverride, const Json& typography, FontLoader* loader) {
    return theme::buildTextTheme(scheme.onSurface, fontFamily, fontScaleOverride, typography, loader);
}

}  // namespace nuvra::theme
