/*
 * Reads the colour scheme and the canvas colour from a runtime token map. A table gives each role
 * its kind of source, its token keys and its defaults, and one loop fills the scheme from it.
 * Values that are present are mostly parsed strictly, so a malformed one throws, while an absent
 * one moves on to the next source and finally to the default for the brightness.
 */
#include "platform/theme/color/hex_color_codec.h"
#include "platform/theme/engine/nuvra_theme_engine.h"
#include "platform/theme/engine/token_objects.h"
#include "platform/theme/typography/token_numbers.h"

namespace nuvra::theme {
namespace {

// Semantic roles try the semantic value, then the tone, then the default. The lenient kind does
// the same but also moves on when the semantic value can't be parsed. Tone roles start at the
// tone, and surface roles look only at the surfaces before the default.
enum class Source { semantic, lenientSemantic, tone, surface };

// The source decides which keys may be null: tone rows have no key and surface rows no tones. A
// row whose source needs a key it leaves null would pass that null to the token lookup.
struct RoleRow {
    ThemeColor ColorScheme::*role;
    Source source;
    const char* key;       // semantic or surface key
    const char* darkTone;  // tone keys of the flat palette
    const char* lightTone;
    quint32 darkDefault;
    quint32 lightDefault;
};

using S = ColorScheme;
// Dark and light take different tones of a family: primary is tone 80 in dark and 40 in light, and
// its container 30 and 90. A role without a row here is not read from tokens.
constexpr RoleRow kRoles[] = {
    {&S::primary, Source::semantic, "primary", "primary-80", "primary-40", 0xFF6750A4, 0xFF6750A4},
    {&S::onPrimary, Source::semantic, "onPrimary", "primary-20", "primary-100", 0xFF1C1B1F, 0xFFFFFFFF},
    {&S::secondary, Source::semantic, "secondary", "secondary-80", "secondary-40", 0xFF625B71, 0xFF625B71},
    {&S::onSecondary, Source::semantic, "onSecondary", "secondary-20", "secondary-100", 0xFF1C1B1F, 0xFFFFFFFF},
    {&S::error, Source::semantic, "error", "error-80", "error-40", 0xFFBA1A1A, 0xFFBA1A1A},
    {&S::onError, Source::semantic, "onError", "error-20", "error-100", 0xFF1C1B1F, 0xFFFFFFFF},
    {&S::primaryContainer, Source::lenientSemantic, "primaryContainer", "primary-30", "primary-90", 0xFF4F378B, 0xFFEADDFF},
    {&S::onPrimaryContainer, Source::lenientSemantic, "onPrimaryContainer", "primary-90", "primary-10", 0xFFEADDFF, 0xFF21005D},
    {&S::secondaryContainer, Source::tone, nullptr, "secondary-30", "secondary-90", 0xFF4A4458, 0xFFE8DEF8},
    {&S::onSecondaryContainer, Source::tone, nullptr, "secondary-90", "secondary-10", 0xFFE8DEF8, 0xFF1D192B},
    {&S::tertiary, Source::tone, nullptr, "tertiary-80", "tertiary-40", 0xFFEFB8C8, 0xFF7D5260},
    {&S::onTertiary, Source::tone, nullptr, "tertiary-20", "tertiary-100", 0xFF492532, 0xFFFFFFFF},
    {&S::tertiaryContainer, Source::tone, nullptr, "tertiary-30", "tertiary-90", 0xFF633B48, 0xFFFFD8E4},
    {&S::onTertiaryContainer, Source::tone, nullptr, "tertiary-90", "tertiary-10", 0xFFFFD8E4, 0xFF31111D},
    {&S::errorContainer, Source::tone, nullptr, "error-30", "error-90", 0xFF93000A, 0xFFFFDAD6},
    {&S::onErrorContainer, Source::tone, nullptr, "error-90", "error-10", 0xFFFFDAD6, 0xFF410002},
    {&S::surface, Source::surface, "surface", nullptr, nullptr, 0xFF1E293B, 0xFFFFFFFF},
    {&S::onSurface, Source::surface, "onSurface", nullptr, nullptr, 0xFFF4F8FF, 0xFF0B1F43},
    {&S::onSurfaceVariant, Source::surface, "onSurfaceVariant", nullptr, nullptr, 0xFFCAC4D0, 0xFF49454F},
    {&S::outline, Source::surface, "outline", nullptr, nullptr, 0xFF60708D, 0xFF60708D},
    {&S::outlineVariant, Source::surface, "outlineVariant", nullptr, nullptr, 0xFF21395E, 0xFFDCE8F7},
    {&S::surfaceDim, Source::surface, "surfaceDim", nullptr, nullptr, 0xFF111318, 0xFFD9D9E0},
    {&S::surfaceBright, Source::surface, "surfaceBright", nullptr, nullptr, 0xFF37393E, 0xFFF9F9FF},
    {&S::inverseSurface, Source::surface, "inverseSurface", nullptr, nullptr, 0xFFE3E2E9, 0xFF303036},
    {&S::onInverseSurface, Source::surface, "onInverseSurface", nullptr, nullptr, 0xFF303036, 0xFFF1F0F7},
    {&S::inversePrimary, Source::surface, "inversePrimary", nullptr, nullptr, 0xFF6750A4, 0xFFD0BCFF},
    {&S::surfaceContainerLowest, Source::surface, "surfaceContainerLowest", nullptr, nullptr, 0xFF0F172A, 0xFFFFFFFF},
    {&S::surfaceContainerLow, Source::surface, "surfaceContainerLow", nullptr, nullptr, 0xFF1E293B, 0xFFF7FAFF},
    {&S::surfaceContainer, Source::surface, "surfaceContainer", nullptr, nullptr, 0xFF243248, 0xFFEEF5FF},
    {&S::surfaceContainerHigh, Source::surface, "surfaceContainerHigh", nullptr, nullptr, 0xFF334155, 0xFFE8F1FD},
    {&S::surfaceContainerHighest, Source::surface, "surfaceContainerHighest", nullptr, nullptr, 0xFF3B4D66, 0xFFDCE8F7},
};

using engine_tokens::objectAt;

// The value becomes text before parsing, so the number 12.5 fails as the text "12.5" with
// HexColorFormatError.
ThemeColor strict(const Json& value) { return HexColorCodec::parse(tokenText(value)); }

}  // namespace

ColorScheme NuvraThemeEngine::buildColorScheme(Brightness brightness, const Json& tokens) {
    const bool dark = brightness == Brightness::dark;
    const Json& lookup = objectAt(tokens, "lookup");
    const Json& colors = objectAt(lookup, "colors");
    const Json& semantic = objectAt(lookup, "semantic");
    // Top-level surfaces replace the nested ones as a whole; a key missing from them is not
    // searched for in "lookup".
    const Json& surfaces =
        tokenMember(tokens, "surfaces") != nullptr ? objectAt(tokens, "surfaces") : objectAt(lookup, "surfaces");
    ColorScheme scheme;
    scheme.brightness = brightness;
    for (const RoleRow& row : kRoles) {
        std::optional<ThemeColor> color;
        if (row.source == Source::surface) {
            if (const Json* value = tokenMember(surfaces, row.key)) color = strict(*value);
        } else {
            if (row.source != Source::tone) {
                if (const Json* value = tokenMember(semantic, row.key)) {
                    // Only the lenient branch can leave the colour empty here, and that is what
                    // lets a bad container value reach the tone below.
                    color = row.source == Source::semantic ? std::optional(strict(*value))
                                                           : HexColorCodec::tryParse(tokenText(*value));
                }
            }
            if (!color) {
                // Tones are strict for lenient roles too, so a bad primary-90 throws even where a
                // bad primaryContainer would not.
                if (const Json* tone = tokenMember(colors, dark ? row.darkTone : row.lightTone)) color = strict(*tone);
            }
        }
        // With no tokens at all, onPrimary ends here as 0xFF1C1B1F in dark and 0xFFFFFFFF in
        // light.
        scheme.*row.role = color.value_or(argb(dark ? row.darkDefault : row.lightDefault));
    }
    // These two have no table row: they are opaque black in both brightnesses, whatever the tokens
    // say.
    scheme.shadow = scheme.scrim = argb(0xFF000000);
    return scheme;
}

// Chooses the surfaces the same way as buildColorScheme and must stay in step with it, or canvas
// and surface could come from different maps. A malformed canvas throws.
ThemeColor NuvraThemeEngine::canvasColor(Brightness brightness, const Json& tokens) {
    const Json& lookup = objectAt(tokens, "lookup");
    const Json& surfaces =
        tokenMember(tokens, "surfaces") != nullptr ? objectAt(tokens, "surfaces") : objectAt(lookup, "surfaces");
    if (const Json* canvas = tokenMember(surfaces, "canvas")) return strict(*canvas);
    return argb(brightness == Brightness::dark ? 0xFF071226 : 0xFFF7FAFF);
}

}  // namespace nuvra::theme
