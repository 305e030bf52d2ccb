/*
 * Turns one compiled token map and its colour scheme into a complete NuvraTheme. A readable colour
 * token wins; otherwise the field takes a built-in light or dark value, a scheme colour, a field
 * resolved earlier, or a sidebar tone picked by contrast from the gathered palette candidates. The
 * assignments therefore depend on their order: the sidebar background comes before the tones
 * measured on it, and the text colours before the text styles. Wrong kinds met by mapAt,
 * numberOrThrow or chartColors end the build with an exception, while an unreadable colour outside
 * the chart list moves on to its fallback.
 */
#include "platform/theme/runtime/tokens/nuvra_theme_builder.h"

#include "platform/common/numbers.h"
#include "platform/theme/color/hex_color_codec.h"
#include "platform/theme/color/theme_contrast.h"
#include "platform/theme/typography/token_numbers.h"

#include <string>

namespace nuvra::theme {
namespace {

// Static because mapAt hands out references that the builder keeps for the whole build, so an
// absent section needs an object that outlives the call.
const Json& emptyMap() {
    static const Json empty = Json::object();
    return empty;
}

// Marked noreturn so that mapAt and numberOrThrow can use it as a guard and go on as if the kind
// were right. The text names the innermost key, not the path to it.
[[noreturn]] void malformed(const char* what, const char* key) {
    throw MalformedTokenMapError(std::string("Token \"") + key + "\" is not " + what);
}

// A map member; empty when absent, an error when present and not a map.
const Json& mapAt(const Json& parent, const char* key) {
    const Json* value = tokenMember(parent, key);
    if (value == nullptr) return emptyMap();
    if (!value->is_object()) malformed("a map", key);
    return *value;
}

// The member of the first parent that has it, as a map.
const Json& firstMap(const Json& first, const Json& second, const char* key) {
    // Presence in the first parent decides, not content: an empty map there hides the second
    // parent's map, and a value of the wrong kind there throws instead of moving on.
    return tokenMember(first, key) != nullptr ? mapAt(first, key) : mapAt(second, key);
}

// Text is trimmed before parsing, so a padded " #112233 " still reads. A missing, blank or
// unreadable value gives none rather than an error, which is what lets parseCol put its fallback
// in.
std::optional<ThemeColor> tryColor(const Json* value) {
    if (value == nullptr) return std::nullopt;
    const QString text = tokenText(*value).trimmed();
    if (text.isEmpty()) return std::nullopt;
    return HexColorCodec::tryParse(text);
}

// The fallback argument is worked out before the call even when the token wins, so the contrast
// search also runs for given colours and needs its candidates in both cases.
ThemeColor parseCol(const Json* value, const ThemeColor& fallback) { return tryColor(value).value_or(fallback); }

ThemeColor withAlpha(ThemeColor color, double alpha) {
    color.alpha = alpha;
    return color;
}

// Stricter than the single colours: elements are parsed untrimmed, and one bad element throws. An
// absent or empty list gives the six built-in colours for the brightness; a given list is used at
// its own length.
std::vector<ThemeColor> chartColors(const Json& lookup, bool dark) {
    const Json* list = tokenMember(lookup, "chartColors");
    if (list != nullptr && !list->is_array()) malformed("a list", "chartColors");
    if (list != nullptr && !list->empty()) {
        std::vector<ThemeColor> out;
        out.reserve(list->size());
        for (const Json& element : *list) out.push_back(HexColorCodec::parse(tokenText(element)));
        return out;
    }
    if (dark) {
        return {argb(0xFF60A5FA), argb(0xFF34D399), argb(0xFFFBBF24), argb(0xFF2DD4BF), argb(0xFFA855F7), argb(0xFF38BDF8)};
    }
    return {argb(0xFF164FC4), argb(0xFF1F9B74), argb(0xFFF1A91E), argb(0xFF0D9488), argb(0xFF9333EA), argb(0xFF0284C7)};
}

// Sorts a palette entry by the start of its key, so neutralVariant-90 counts as neutral, while
// secondary-40 would be ignored. Null and unreadable values are skipped, so a broken tone narrows
// the choice instead of failing the build.
void addCandidate(ToneCandidates& out, const std::string& key, const Json& value) {
    const bool neutral = key.starts_with("neutral");
    if (!neutral && !key.starts_with("primary")) return;
    if (value.is_null()) return;
    const auto color = HexColorCodec::tryParse(tokenText(value).trimmed());
    if (!color) return;
    (neutral ? out.neutral : out.primary).push_back(*color);
}

// Accepts JSON numbers but no numeric text: 1.2 passes, the string "1.2" throws.
double numberOrThrow(const Json& value, const char* key) {
    if (!value.is_number()) malformed("a number", key);
    return value.get<double>();
}

// One of the four text styles of the token set.
struct StyleContext {
    // The references are borrowed: the maps live in the caller's tokens or in the static empty
    // map, the family in the caller's argument. A context must not outlive the build call that
    // made it.
    const Json& typography;
    const Json& sizes;
    double scale;
    const QString& fontFamily;
    FontLoader* loader;
};

// Looks for the definition under styles first, then directly under typography. An entry found
// under styles wins even when it is not a map, and the defaults then stay. With lg = 20 in sizes,
// a size of "lg" and a scale of 2, the style gets 20 * 2 = 40.
TextStyle makeStyle(const StyleContext& context, const char* name, double defaultSize, int defaultWeight,
                    const ThemeColor& color) {
    const Json& styles = mapAt(context.typography, "styles");
    const Json* definition = tokenMember(styles, name);
    if (definition == nullptr) definition = tokenMember(context.typography, name);

    double size = defaultSize;
    int weight = defaultWeight;
    if (definition != nullptr && definition->is_object()) {
        if (const Json* sizeValue = tokenMember(*definition, "size")) {
            // A size is tried as a name in the sizes table before it is read as a decimal. A named
            // entry must hold a JSON number or the build throws; text that is neither a name nor a
            // decimal, such as "abc", gives the default size.
            const std::string sizeName = tokenText(*sizeValue).toStdString();
            if (const Json* named = tokenMember(context.sizes, sizeName.c_str())) {
                size = numberOrThrow(*named, sizeName.c_str());
            } else {
                size = parseFiniteDecimal(tokenText(*sizeValue)).value_or(defaultSize);
            }
        }
        if (const Json* weightValue = tokenMember(*definition, "weight")) {
            // The weight may be a number or text, but must read as a whole number. If it does not,
            // or standardFontWeight has no result for it, the default weight applies.
            if (auto parsed = parseStrictInteger(tokenText(*weightValue))) {
                weight = standardFontWeight(double(*parsed)).value_or(defaultWeight);
            }
        }
    }
    TextStyle style;
    style.color = color;
    // The scale applies to defaults too: body's default 14 becomes 28 at a scale of 2.
    style.fontSize = size * context.scale;
    style.fontWeight = weight;
    return withFontFamily(style, context.fontFamily, context.loader);
}

}  // namespace

// Visiting order matters: the first primary becomes the tint of the selected sidebar entry, and
// the front of each list is handed to the contrast search. Both lists are non-empty on return,
// which the builder relies on when it calls front().
ToneCandidates gatherToneCandidates(const Json& tokens, const ColorScheme& scheme) {
    ToneCandidates out;
    for (const auto& [key, value] : mapAt(tokens, "runtimePalette").items()) addCandidate(out, key, value);
    for (const auto& [key, value] : mapAt(mapAt(tokens, "lookup"), "colors").items()) addCandidate(out, key, value);
    for (const auto& [familyKey, family] : mapAt(tokens, "palette").items()) {
        // Tones sit one level deeper here, so the keys are joined: tone 90 of family primary is
        // judged as primary-90. A family without a tones map is skipped, not rejected.
        const Json* tones = tokenMember(family, "tones");
        if (tones == nullptr || !tones->is_object()) continue;
        for (const auto& [toneKey, value] : tones->items()) addCandidate(out, familyKey + "-" + toneKey, value);
    }
    // The built-in ramp steps in when no source gave a readable neutral, so a single valid one
    // replaces the whole ramp.
    if (out.neutral.empty()) {
        for (quint32 value : {0xFF0F172Au, 0xFF1E293Bu, 0xFF334155u, 0xFF64748Bu, 0xFF94A3B8u, 0xFFCBD5E1u, 0xFFE2E8F0u,
                              0xFFF8FAFCu, 0xFFFFFFFFu}) {
            out.neutral.push_back(argb(value));
        }
    }
    if (out.primary.empty()) out.primary = {scheme.primary, withAlpha(scheme.primary, 0.8), scheme.onPrimary};
    return out;
}

NuvraTheme buildNuvraThemeFromCompiledTokens(const Json& tokens, const ColorScheme& scheme,
                                             const std::optional<NuvraDensityTokens>& densityOverride, const QString& fontFamily,
                                             std::optional<double> fontScaleOverride, bool disableAnimations,
                                             FontLoader* loader) {
    const bool dark = scheme.isDark();
    // A lookup that is not a map fails the build here, whatever else the tokens hold.
    const Json& lookup = mapAt(tokens, "lookup");
    const Json& surfaces = firstMap(tokens, lookup, "surfaces");
    // The semantic table is chosen whole, not key by key: once runtimeSemanticColors is present, a
    // colour missing from it is not searched for in lookup.semantic.
    const Json* semanticSource = tokenMember(tokens, "runtimeSemanticColors");
    const Json& semantic = semanticSource != nullptr ? mapAt(tokens, "runtimeSemanticColors") : mapAt(lookup, "semantic");
    const Json& status = firstMap(tokens, lookup, "status");
    auto surface = [&surfaces](const char* key) { return tokenMember(surfaces, key); };
    auto sem = [&semantic](const char* key) { return tokenMember(semantic, key); };
    // An entry in status hides the semantic one even when it is unreadable; the built-in colour
    // then applies, not the semantic one.
    auto moduleColor = [&](const char* key) {
        const Json* value = tokenMember(status, key);
        return value != nullptr ? value : sem(key);
    };
    auto pick = [dark](quint32 light, quint32 darkValue) { return argb(dark ? darkValue : light); };

    NuvraTheme t;
    t.chartColors = chartColors(lookup, dark);
    const ToneCandidates candidates = gatherToneCandidates(tokens, scheme);
    // With nearest set, the search settles on a passing tone close to the minimum instead of the
    // strongest one, which keeps muted text quieter than normal text.
    auto best = [](const std::vector<ThemeColor>& list, const ThemeColor& background, double minimum, bool nearest) {
        return ThemeContrastEvaluator::selectOptimalTone(list, background, list.front(), nearest, minimum);
    };

    t.success = parseCol(sem("success"), pick(0xFF1F9B74, 0xFF22C55E));
    // Held in a local because the readability check at the end needs the card and dashboard
    // colours, which are resolved further down.
    const ThemeColor warning = parseCol(sem("warning"), pick(0xFFF1A91E, 0xFFF59E0B));
    t.info = parseCol(sem("info"), scheme.primary);
    t.danger = parseCol(sem("danger"), pick(0xFFDC2626, 0xFFEF4444));

    t.sidebarBackground = parseCol(surface("sidebarBackground"), pick(0xFF0B1F43, 0xFF0C1526));
    // Judged from the sidebar colour itself, not from the scheme: the default sidebar is dark navy
    // in a light scheme too, so it gets white overlays and the stronger tint there.
    const bool darkSidebar = relativeLuminance(t.sidebarBackground) < 0.5;
    const ThemeColor overlayBase = argb(darkSidebar ? 0xFFFFFFFF : 0xFF000000);
    t.sidebarForeground = parseCol(surface("sidebarForeground"), best(candidates.neutral, t.sidebarBackground, 4.5, false));
    t.sidebarMutedForeground =
        parseCol(surface("sidebarMutedForeground"), best(candidates.neutral, t.sidebarBackground, 4.5, true));
    t.sidebarSelectedBackground =
        parseCol(surface("sidebarSelectedBackground"), withAlpha(candidates.primary.front(), darkSidebar ? 0.22 : 0.12));
    // The selection colour may be translucent, so icon and text contrast is measured against what
    // is seen: that colour laid over the sidebar.
    const ThemeColor selectedComposite = ThemeContrastEvaluator::compositeOver(t.sidebarSelectedBackground, t.sidebarBackground);
    t.sidebarSelectedIcon = parseCol(surface("sidebarSelectedIcon"), best(candidates.primary, selectedComposite, 3.5, false));
    t.sidebarSelectedForeground =
        parseCol(surface("sidebarSelectedForeground"), best(candidates.neutral, selectedComposite, 4.5, false));
    t.sidebarHoverBackground = parseCol(surface("sidebarHoverBackground"), withAlpha(overlayBase, 0.08));
    const ThemeColor hoverComposite = ThemeContrastEvaluator::compositeOver(t.sidebarHoverBackground, t.sidebarBackground);
    t.sidebarHoverForeground = parseCol(surface("sidebarHoverForeground"), best(candidates.neutral, hoverComposite, 4.5, false));
    t.sidebarDivider = parseCol(surface("sidebarDivider"), withAlpha(overlayBase, 0.12));
    // Must follow the icon, whose resolved colour it takes when no ring colour is given.
    t.sidebarFocusRing = parseCol(surface("sidebarFocusRing"), t.sidebarSelectedIcon);
    t.navigation = parseCol(surface("navigation"), t.sidebarBackground);
    t.dashboard = parseCol(surface("dashboard"), scheme.surface);
    t.canvas = parseCol(surface("canvas"), scheme.surfaceContainerLow);
    // Without a card token, cards take the resolved sidebar colour, so a sidebar token changes
    // them as well.
    t.cardBackground = parseCol(surface("cardBackground"), t.sidebarBackground);
    t.muted = parseCol(surface("muted"), pick(0xFF60708D, 0xFF64748B));
    t.subtle = parseCol(surface("subtle"), pick(0xFF8FA0BA, 0xFF475569));
    t.border = parseCol(surface("border"), scheme.outlineVariant);
    t.shadow = pick(0x42000000, 0x8A000000);
    t.tableHeaderBackground =
        parseCol(surface("tableHeaderBackground"), dark ? scheme.surfaceContainerLowest : scheme.surfaceContainerLow);
    t.tableRowEven = parseCol(surface("tableRowEven"), scheme.surface);
    t.tableRowOdd = parseCol(surface("tableRowOdd"), dark ? scheme.surfaceContainer : scheme.surfaceContainerLow);
    t.tableRowHover = parseCol(surface("tableRowHover"), scheme.primaryContainer);
    t.tableRowSelected = parseCol(surface("tableRowSelected"), scheme.primaryContainer);
    t.tableDivider = parseCol(surface("tableDivider"), scheme.outlineVariant);
    t.searchBoxBackground = parseCol(surface("searchBoxBackground"), dark ? scheme.surface : scheme.surfaceContainerLowest);
    t.inputBorder = parseCol(surface("inputBorder"), scheme.outlineVariant);
    t.textPrimary = parseCol(surface("textPrimary"), scheme.onSurface);
    // Takes the resolved muted colour, so a muted token also recolours captions unless
    // textSecondary is given.
    t.textSecondary = parseCol(surface("textSecondary"), t.muted);
    t.pharmacy = parseCol(moduleColor("pharmacy"), pick(0xFF0D9488, 0xFF14B8A6));
    t.laboratory = parseCol(moduleColor("laboratory"), pick(0xFF0284C7, 0xFF38BDF8));
    t.radiology = parseCol(moduleColor("radiology"), pick(0xFF334155, 0xFF94A3B8));
    t.finance = parseCol(moduleColor("finance"), pick(0xFF059669, 0xFF34D399));
    t.kpiTotalPatients = parseCol(sem("kpiTotalPatients"), pick(0xFF164FC4, 0xFF60A5FA));
    t.kpiActive = parseCol(sem("kpiActive"), pick(0xFF1F9B74, 0xFF22C55E));
    t.kpiPending = parseCol(sem("kpiPending"), pick(0xFFF1A91E, 0xFFF59E0B));
    t.kpiCritical = parseCol(sem("kpiCritical"), pick(0xFFDC2626, 0xFFEF4444));
    // Runs on a warning from the tokens as well as on the default, so the result can differ from
    // the given colour. Moved above cardBackground or dashboard, it would be checked against
    // colours not yet assigned.
    t.warning = readableWarning(warning, {t.cardBackground, t.dashboard, scheme.surface});
    t.onPrimary = scheme.onPrimary;
    t.onSurface = scheme.onSurface;

    // The groups are not merged: a map in lookup is used alone, even if empty, and keys it lacks
    // get the group's defaults rather than the runtime section's values. Radius below follows the
    // same rule.
    const Json* lookupSpacing = tokenMember(lookup, "spacing");
    t.spacing = NuvraSpacingTokens::fromMap(lookupSpacing != nullptr && lookupSpacing->is_object()
                                                ? lookupSpacing
                                                : tokenMember(mapAt(tokens, "runtimeLayout"), "spacing"));
    const Json* lookupRadius = tokenMember(lookup, "radius");
    t.radius = NuvraRadiusTokens::fromMap(lookupRadius != nullptr && lookupRadius->is_object()
                                              ? lookupRadius
                                              : tokenMember(mapAt(tokens, "runtimeShape"), "radius"));
    // An override replaces the group whole, and runtimeDensity is then not read, so a wrong kind
    // in it does not throw.
    if (densityOverride) {
        t.density = *densityOverride;
    } else {
        const Json* density = tokenMember(tokens, "runtimeDensity");
        t.density = NuvraDensityTokens::fromMap(density != nullptr && density->is_object() ? density : nullptr);
    }
    const Json* durations = tokenMember(lookup, "durations");
    t.motion = NuvraMotionTokens::fromMap(
        durations != nullptr && durations->is_object() ? durations : tokenMember(mapAt(tokens, "runtimeMotion"), "durationsMs"));
    // Without this entry the struct's default elevation of 2 stays.
    if (const Json* md = tokenMember(mapAt(lookup, "elevation"), "md")) t.cardElevation = numberOrThrow(*md, "md");

    // The presence of typography, even as an empty map, rules out runtimeTypography.
    const Json& typography =
        tokenMember(tokens, "typography") != nullptr ? mapAt(tokens, "typography") : mapAt(tokens, "runtimeTypography");
    double scale = 1.0;
    // The override takes the place of the map's scale and is not multiplied with it: 1.0 over a
    // fontScale of 2 gives 1.0. The map's fontScale is then not checked either.
    if (fontScaleOverride) {
        scale = *fontScaleOverride;
    } else if (const Json* fontScale = tokenMember(typography, "fontScale")) {
        scale = numberOrThrow(*fontScale, "fontScale");
    }
    const StyleContext styles{typography, mapAt(typography, "sizes"), scale, fontFamily, loader};
    t.heading1 = makeStyle(styles, "heading1", 28, 700, t.textPrimary);
    t.heading2 = makeStyle(styles, "heading2", 22, 600, t.textPrimary);
    t.body = makeStyle(styles, "body", 14, 400, t.textPrimary);
    t.caption = makeStyle(styles, "caption", 12, 400, t.textSecondary);

    const Json* components = tokenMember(tokens, "runtimeComponentTokens");
    // A value that is not a map becomes an empty object, which keeps the pointer non-null as the
    // struct promises. The map is copied, so the theme does not depend on the lifetime of the
    // tokens.
    t.runtimeComponentTokens =
        std::make_shared<const Json>(components != nullptr && components->is_object() ? *components : Json::object());
    t.disableAnimations = disableAnimations;
    return t;
}

}  // namespace nuvra::theme
