/*
 * Builds the text styles of all roles from a standard scale and a theme's typography map.
 * buildTextTheme starts from TextTheme::standard, then has resolveStyle lay the theme's named
 * style over each role, so whatever the theme omits or spells unreadably keeps the standard value.
 * Several roles share one named style. Each finished style goes through withFontFamily, which may
 * bind it to a loaded font.
 */
#include "platform/theme/typography/text_theme.h"

#include "platform/theme/typography/token_numbers.h"

#include <cmath>

namespace nuvra::theme {
namespace {

// The height is a multiple of the size: 57 at 1.12 makes a line of 63.84 pixels.
struct ScaleEntry {
    double size;
    int weight;
    double height;
    double letterSpacing;
};

// The standard type scale, in the order of TextRole.
constexpr std::array<ScaleEntry, kTextRoleCount> kScale{{
    {57, 400, 1.12, -0.25},
    {45, 400, 1.16, 0.0},
    {36, 400, 1.22, 0.0},
    {32, 400, 1.25, 0.0},
    {28, 400, 1.29, 0.0},
    {24, 400, 1.33, 0.0},
    {22, 400, 1.27, 0.0},
    {16, 500, 1.50, 0.15},
    {14, 500, 1.43, 0.1},
    {16, 400, 1.50, 0.5},
    {14, 400, 1.43, 0.25},
    {12, 400, 1.33, 0.4},
    {14, 500, 1.43, 0.1},
    {12, 500, 1.33, 0.5},
    {11, 500, 1.45, 0.5},
}};

// Indexed by the numeric value of TextRole, like kScale; reordering the enum means reordering both
// tables.
constexpr std::array<const char*, kTextRoleCount> kRoleNames{"displayLarge",   "displayMedium", "displaySmall", "headlineLarge",
                                                             "headlineMedium", "headlineSmall", "titleLarge",   "titleMedium",
                                                             "titleSmall",     "bodyLarge",     "bodyMedium",   "bodySmall",
                                                             "labelLarge",     "labelMedium",   "labelSmall"};

// Returns a reference into `map` or to a static empty object, so lookups chain without null
// checks, but the result must not outlive `map`.
const Json& objectOrEmpty(const Json& map, const char* key) {
    static const Json empty = Json::object();
    const Json* value = tokenMember(map, key);
    return value != nullptr && value->is_object() ? *value : empty;
}

// The entry of `table` that `reference` names, else `reference` itself.
const Json* namedOrDirect(const Json& table, const Json* reference) {
    // A style may name a table entry or hold the value itself: "bold" with {"bold": 700} in the
    // table gives the 700, while a plain 600 with no such entry is returned as it is.
    if (reference == nullptr) return nullptr;
    const std::string name = tokenText(*reference).toStdString();
    if (const Json* named = tokenMember(table, name.c_str())) return named;
    return reference;
}

// Holds references into the typography map, so it is usable only while that map lives.
struct TypographyTables {
    const Json& sizes;
    const Json& weights;
    const Json& styles;
};

TextStyle resolveStyle(const char* styleName, const TextStyle& base, const TypographyTables& tables, double scale,
                       const ThemeColor& onSurface, const QString& fontFamily, FontLoader* loader) {
    const Json& style = objectOrEmpty(tables.styles, styleName);
    TextStyle out = base;

    const Json* sizeRef = tokenMember(style, "size");
    std::optional<double> size;
    if (sizeRef != nullptr) {
        const std::string name = tokenText(*sizeRef).toStdString();
        if (const Json* named = tokenMember(tables.sizes, name.c_str())) size = readTokenNumber(*named);
        // Reached when no table entry has that name or its value is not a number; the reference
        // itself is then read as the size.
        if (!size) size = readTokenNumber(*sizeRef);
    }
    // The scale applies to the standard size too. A named size of 20 at scale 1.5 gives 30; with
    // no size in the theme, displayLarge gives 57 * 1.5 = 85.5.
    out.fontSize = size.value_or(base.fontSize.value_or(14.0)) * scale;

    const Json* weight = namedOrDirect(tables.weights, tokenMember(style, "weight"));
    std::optional<int> chosen;
    if (weight != nullptr) {
        // Rounding absorbs small fractions, so 699.6 becomes 700. A value such as 650 is no
        // standard weight, and the role keeps its base weight.
        if (auto number = readTokenNumber(*weight)) chosen = standardFontWeight(std::round(*number));
    }
    out.fontWeight = chosen ? *chosen : base.fontWeight.value_or(400);

    if (const Json* height = tokenMember(style, "lineHeight")) {
        if (auto value = readTokenNumber(*height)) out.height = *value;
    }
    if (const Json* spacing = tokenMember(style, "letterSpacing")) {
        if (auto value = readTokenNumber(*spacing)) out.letterSpacing = *value;
    }
    out.color = onSurface;

    const Json* family = tokenMember(style, "family");
    // The style's own family wins over the theme-wide one. If its text is empty, withFontFamily
    // returns the style unchanged, with the family it had from the base.
    return withFontFamily(out, family != nullptr ? tokenText(*family) : fontFamily, loader);
}

}  // namespace

const char* textRoleName(TextRole role) { return kRoleNames[std::size_t(role)]; }

// Maps the roles onto the fewer style names a theme defines. A size set on "body" therefore
// reaches titleMedium, titleSmall, bodyLarge, bodyMedium and labelLarge alike, while fields it
// leaves out still differ by role.
const char* themeStyleForRole(TextRole role) {
    switch (role) {
    case TextRole::displayLarge:
    case TextRole::displayMedium:
    case TextRole::displaySmall: return textRoleName(role);
    case TextRole::headlineLarge: return "heading1";
    case TextRole::headlineMedium:
    case TextRole::headlineSmall:
    case TextRole::titleLarge: return "heading2";
    case TextRole::titleMedium:
    case TextRole::titleSmall:
    case TextRole::bodyLarge:
    case TextRole::bodyMedium:
    case TextRole::labelLarge: return "body";
    case TextRole::bodySmall:
    case TextRole::labelMedium:
    case TextRole::labelSmall: return "caption";
    }
    // Reached only by a value that is none of the enumerators, such as a cast from an out-of-range
    // number.
    return "body";
}

TextTheme TextTheme::standard(const QString& family) {
    TextTheme theme;
    for (std::size_t i = 0; i < kTextRoleCount; ++i) {
        TextStyle& style = theme.styles[i];
        style.fontSize = kScale[i].size;
        style.fontWeight = kScale[i].weight;
        style.height = kScale[i].height;
        style.letterSpacing = kScale[i].letterSpacing;
        // With no family given the field stays unset, so the text inherits its family.
        if (!family.isEmpty()) style.fontFamily = family;
    }
    return theme;
}

TextTheme buildTextTheme(const ThemeColor& onSurface, const QString& fontFamily, std::optional<double> fontScaleOverride,
                         const Json& typography, FontLoader* loader) {
    // The override replaces the theme's "fontScale" and is not multiplied with it: 1.2 over a
    // theme's 1.5 gives 1.2. With neither readable, the scale is 1.0.
    std::optional<double> scale = fontScaleOverride;
    if (!scale) {
        if (const Json* fontScale = tokenMember(typography, "fontScale")) scale = readTokenNumber(*fontScale);
    }
    const TypographyTables tables{objectOrEmpty(typography, "sizes"), objectOrEmpty(typography, "weights"),
                                  objectOrEmpty(typography, "styles")};
    TextTheme theme = TextTheme::standard(fontFamily);
    for (std::size_t i = 0; i < kTextRoleCount; ++i) {
        const auto role = TextRole(i);
        // The role's standard style is the base and is then overwritten by the result, so each
        // role must be resolved just once; a second pass would scale an already scaled size.
        theme[role] =
            resolveStyle(themeStyleForRole(role), theme[role], tables, scale.value_or(1.0), onSurface, fontFamily, loader);
    }
    return theme;
}

}  // namespace nuvra::theme
