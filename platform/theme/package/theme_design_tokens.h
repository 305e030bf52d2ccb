/*
 * Plain value records for the design tokens of a theme, one per section, gathered in
 * ThemeDesignTokens. Each record pairs a static fromJson with a toJson and compares member by
 * member. The initialisers double as the values of a missing section, and several fromJson
 * functions fill the fields by position, so field order and defaults must change together with the
 * .cpp.
 */
#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::theme {

// Tone ("0", "40", "100", ...) to hex colour text.
using ColorFamily = OrderedMap<QString>;

struct ThemePalette {
    // Family name to its tones. Read from a palette without "materialFamilies", it also holds the
    // palette's other object members, semantic and status included.
    OrderedMap<ColorFamily> materialFamilies;
    OrderedMap<QString> semantic;
    OrderedMap<QString> status;
    // Each list item keeps its position: a null becomes an empty text rather than being dropped.
    QStringList chartColors;
    QStringList heatmap;

    static ThemePalette fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ThemePalette&) const = default;
};

// An empty optional means the field was missing or null, which keeps "not set" apart from 0 or an
// empty text.
struct TypographyStyle {
    // Held as text whatever the JSON kind: the number 16 becomes "16" and is written back as a
    // text.
    std::optional<QString> size;
    std::optional<QString> weight;
    std::optional<double> lineHeight;
    std::optional<double> letterSpacing;
    std::optional<QString> family;

    static TypographyStyle fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TypographyStyle&) const = default;
};

struct ThemeTypography {
    OrderedMap<OrderedMap<QString>> fontFamilies;
    double fontScale = 1.0;
    OrderedMap<double> sizes;
    // Whole numbers; 700.6 is read as 700.
    OrderedMap<qint64> weights;
    OrderedMap<TypographyStyle> styles;

    static ThemeTypography fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ThemeTypography&) const = default;
};

struct ShadowToken {
    double x = 0.0;
    double y = 0.0;
    double blur = 0.0;
    QString color = QStringLiteral("#00000000");

    static ShadowToken fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ShadowToken&) const = default;
};

struct ThemeShape {
    OrderedMap<double> radius;
    OrderedMap<double> elevation;
    // Starts as an object because a default Json is null, which would be written as null and would
    // differ from what reading an empty section gives.
    Json borders = Json::object();
    OrderedMap<ShadowToken> shadows;

    static ThemeShape fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ThemeShape&) const = default;
};

struct ThemeLayout {
    OrderedMap<double> spacing;
    OrderedMap<double> breakpoints;
    Json grid = Json::object();
    OrderedMap<double> containerWidths;

    static ThemeLayout fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ThemeLayout&) const = default;
};

struct ThemeMotion {
    OrderedMap<qint64> durationsMs;
    OrderedMap<QString> easings;
    Json transitions = Json::object();
    bool reduceMotion = false;

    static ThemeMotion fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ThemeMotion&) const = default;
};

// The flags accept real JSON booleans only: "highContrast": 1 leaves false, and "focusVisible":
// "false" leaves true.
struct ThemeAccessibility {
    double minimumContrastRatio = 3.0;
    double targetContrastRatio = 4.5;
    bool focusVisible = true;
    bool screenReaderOptimized = true;
    bool highContrast = false;
    Json options = Json::object();

    static ThemeAccessibility fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ThemeAccessibility&) const = default;
};

// The "tokens" object of a variant. Reading throws ThemeFormatError when a
// number map or number field holds something else.
struct ThemeDesignTokens {
    ThemePalette palette;
    ThemeTypography typography;
    ThemeShape shape;
    ThemeLayout layout;
    ThemeMotion motion;
    ThemeAccessibility accessibility;
    // Named surface-colour overrides and other free values.
    Json extra = Json::object();

    static ThemeDesignTokens fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ThemeDesignTokens&) const = default;
};

}  // namespace nuvra::theme
