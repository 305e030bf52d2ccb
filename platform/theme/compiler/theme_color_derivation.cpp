// Palette flattening, semantic roles, the blend and the surface table.
#include "platform/theme/compiler/theme_compiler.h"

#include "platform/theme/package/theme_json.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace nuvra::theme {
namespace {

// A semantic role and the palette tone it takes in a light and in a dark variant.
struct RoleTones {
    // The name of the role in the semantic map; the two fields after it are keys in the form that
    // buildFlatPalette produces, family, dash, tone.
    const char* role;
    const char* light;
    const char* dark;
};

// Used only where the palette sets no colour of its own for the role. A light variant without one
// takes primary-40 for "primary", a dark one primary-80. A tone missing from the palette leaves
// the role out of the result.
constexpr RoleTones kSemanticRoles[] = {
    {"primary", "primary-40", "primary-80"},
    {"onPrimary", "primary-100", "primary-20"},
    {"primaryContainer", "primary-90", "primary-30"},
    {"onPrimaryContainer", "primary-10", "primary-90"},
    {"secondary", "secondary-40", "secondary-80"},
    {"onSecondary", "secondary-100", "secondary-20"},
    {"secondaryContainer", "secondary-90", "secondary-30"},
    {"onSecondaryContainer", "secondary-10", "secondary-90"},
    {"tertiary", "tertiary-40", "tertiary-80"},
    {"onTertiary", "tertiary-100", "tertiary-20"},
    {"error", "error-40", "error-80"},
    {"onError", "error-100", "error-20"},
};

constexpr const char* kStatusRoles[] = {"success", "warning", "info", "danger"};

// Key order of the surfaces map.
constexpr const char* kSurfaceRoles[] = {
    "canvas",
    "surface",
    "onSurface",
    "surfaceContainerLowest",
    "surfaceContainerLow",
    "surfaceContainer",
    "surfaceContainerHigh",
    "surfaceContainerHighest",
    "outline",
    "outlineVariant",
    "cardBackground",
    "sidebarBackground",
    "sidebarForeground",
    "sidebarMutedForeground",
    "sidebarSelectedBackground",
    "sidebarSelectedForeground",
    "sidebarSelectedIcon",
    "sidebarHoverBackground",
    "sidebarHoverForeground",
    "sidebarDivider",
    "sidebarFocusRing",
    "tableHeaderBackground",
    "tableRowEven",
    "tableRowOdd",
    "tableRowHover",
    "tableRowSelected",
    "tableDivider",
    "searchBoxBackground",
    "inputBorder",
    "border",
    "textPrimary",
    "textSecondary",
};

// Reads the two hex digits at an offset as a number from 0 to 255, or gives no value if they are
// not hex.
std::optional<int> hexPair(const QString& text, int at) {
    bool ok = false;
    const QStringView pair = QStringView(text).mid(at, 2);
    for (QChar c : pair) {
        // toInt alone would accept a sign, so "+5" would pass as 5 without this check.
        if (!c.isDigit() && !((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) return std::nullopt;
    }
    const int value = pair.toInt(&ok, 16);
    if (!ok) return std::nullopt;
    return value;
}

// Brings a colour to exactly six characters. Eight digits lose the last two, the alpha pair;
// "#ABC" becomes "000ABC"; an empty text becomes "000000", which blends as black. Whether the
// characters are hex is left to hexPair.
QString normaliseForBlend(const QString& text) {
    QString digits = text;
    digits.remove(u'#');
    digits = digits.trimmed();
    if (digits.size() == 8) return digits.left(6);
    // Short texts are padded, not expanded like the colour codec does.
    return digits.rightJustified(6, u'0').left(6);
}

// Works out surface colours on demand. Each role takes its explicit value if there is one and
// otherwise a rule, which may ask for other roles, so overriding one colour also moves those built
// on it. The object refers to the constructor's arguments and must not outlive them.
class SurfaceDerivation {
public:
    SurfaceDerivation(const ThemeVariant& variant, const OrderedMap<QString>& flat, const OrderedMap<QString>& semantic,
                      bool dark)
        : extra_(variant.tokens.extra), flat_(flat), semantic_(semantic), dark_(dark) {
        // The accent is the tint for all blends. Dark variants prefer a light primary tone and
        // light variants a darker one; the fallbacks, white and black, keep blending possible
        // without a primary family.
        accent_ = dark ? firstOf({"primary-80", "primary-40"}).value_or(QStringLiteral("#FFFFFF"))
                       : firstOf({"primary-40", "primary-50"}).value_or(QStringLiteral("#000000"));
    }

    OrderedMap<QString> build() {
        OrderedMap<QString> out;
        out.reserve(std::size(kSurfaceRoles));
        for (const char* role : kSurfaceRoles) {
            // Roles with no value are left out, so a reader of the map has to expect missing keys.
            // Going through the table keeps the key order independent of the order in which roles
            // get resolved.
            if (auto value = valueOf(role)) out.append(QString::fromLatin1(role), *value);
        }
        return out;
    }

private:
    std::optional<QString> tone(const char* key) const {
        const QString* value = flat_.find(QString::fromLatin1(key));
        return value != nullptr ? std::optional<QString>(*value) : std::nullopt;
    }
    // The first key present wins, even if its text is empty; only a missing key moves on to the
    // next.
    std::optional<QString> firstOf(std::initializer_list<const char*> keys) const {
        for (const char* key : keys) {
            if (auto value = tone(key)) return value;
        }
        return std::nullopt;
    }
    QString toneOr(std::initializer_list<const char*> keys, const char* fallback) const {
        return firstOf(keys).value_or(QString::fromLatin1(fallback));
    }
    // The argument of value_or is evaluated in either case, so the role is resolved and cached
    // even when the tone exists.
    QString toneOrRole(const char* key, const char* role) { return tone(key).value_or(required(role)); }

    // The extra token when present (null gives no value and stops there),
    // else the semantic colour of the same name.
    std::optional<QString> explicitValue(const char* role) const {
        const auto it = extra_.find(role);
        if (it != extra_.end()) {
            return it->is_null() ? std::nullopt : std::optional<QString>(themejson::textForm(*it));
        }
        const QString* value = semantic_.find(QString::fromLatin1(role));
        return value != nullptr ? std::optional<QString>(*value) : std::nullopt;
    }

    // The roles requested through this method all have a rule that ends in a fixed colour or in
    // another such role, so the empty text is only a last resort.
    QString required(const char* role) { return valueOf(role).value_or(QString()); }

    // Mixes the accent into the resolved surface, so an explicit "surface" shifts each container
    // and row colour that is blended from it.
    QString blend(double amount) { return ThemeCompiler::blendHex(required("surface"), accent_, amount); }

    std::optional<QString> valueOf(const char* role) {
        const std::string key(role);
        // A stored empty optional counts as an answer too, so roles without a value are not worked
        // out again.
        if (auto it = cache_.find(key); it != cache_.end()) return it->second;
        std::optional<QString> value = explicitValue(role);
        // An explicit null also arrives here: it passes over the semantic colour but still gets
        // the derived one. A light variant with "surface" set to null and no neutral-100 gets
        // #FFFFFF.
        if (!value) value = derive(key);
        // Stored only after derive returns, so the cache cannot break a cycle. Two rules that
        // asked for each other would recurse without end.
        cache_.emplace(key, value);
        return value;
    }

    // Rules for roles without an explicit value. Dependencies run one way, for instance
    // cardBackground to sidebarBackground to surfaceContainerLow to surface in a light variant; a
    // new rule must keep them free of loops.
    std::optional<QString> derive(const std::string& role) {
        const bool d = dark_;
        if (role == "canvas") {
            return d ? toneOr({"neutral-10"}, "#071226")
                     : toneOr({"neutral-95", "neutralVariant-95", "neutral-variant-95"}, "#F7FAFF");
        }
        if (role == "surface") return d ? toneOr({"neutral-20"}, "#1E293B") : toneOr({"neutral-100"}, "#FFFFFF");
        if (role == "onSurface") {
            return d ? toneOr({"neutral-90", "neutral-95"}, "#F4F8FF") : toneOr({"neutral-10"}, "#0B1F43");
        }
        if (role == "surfaceContainerLowest") return d ? blend(0.025) : toneOrRole("neutral-100", "surface");
        // The accent share grows with each container level, from 0.055 to 0.2 in dark variants and
        // from 0.035 to 0.16 in light ones, so raising one amount past the next would upset the
        // order of the levels.
        if (role == "surfaceContainerLow") return blend(d ? 0.055 : 0.035);
        if (role == "surfaceContainer") return blend(d ? 0.09 : 0.065);
        if (role == "surfaceContainerHigh") return blend(d ? 0.14 : 0.1);
        if (role == "surfaceContainerHighest") return blend(d ? 0.2 : 0.16);
        if (role == "outline") {
            return d ? toneOr({"neutralVariant-60", "neutral-variant-60"}, "#60708D")
                     : toneOr({"neutralVariant-50", "neutral-variant-50"}, "#60708D");
        }
        if (role == "outlineVariant") {
            return d ? toneOr({"neutralVariant-30", "neutral-variant-30"}, "#21395E")
                     : toneOr({"neutralVariant-80", "neutral-variant-80"}, "#DCE8F7");
        }
        // Goes through the resolved role, so cards follow an explicit sidebar colour as well as a
        // derived one.
        if (role == "cardBackground") return required("sidebarBackground");
        if (role == "sidebarBackground") {
            return d ? toneOr({"neutral-6"}, "#0C1526") : toneOrRole("neutral-98", "surfaceContainerLow");
        }
        if (role == "sidebarForeground") return d ? QStringLiteral("#E2E8F0") : toneOr({"neutral-10"}, "#0F172A");
        if (role == "tableHeaderBackground") return required(d ? "surfaceContainerLowest" : "surfaceContainerLow");
        if (role == "tableRowEven") return required("surface");
        if (role == "tableRowOdd") return required(d ? "surfaceContainer" : "surfaceContainerLow");
        if (role == "tableRowHover") return blend(d ? 0.18 : 0.09);
        // Selected rows take more accent than hovered ones in both modes, which keeps the two
        // states apart.
        if (role == "tableRowSelected") return blend(d ? 0.28 : 0.16);
        if (role == "tableDivider" || role == "inputBorder" || role == "border") return required("outlineVariant");
        if (role == "searchBoxBackground") return required(d ? "surface" : "surfaceContainerLowest");
        if (role == "textPrimary") return required("onSurface");
        if (role == "textSecondary") {
            return d ? toneOr({"neutralVariant-70", "neutral-variant-70"}, "#94A3B8")
                     : toneOr({"neutralVariant-50", "neutral-variant-50"}, "#64748B");
        }
        // The remaining sidebar roles take explicit values only.
        return std::nullopt;
    }

    const Json& extra_;
    const OrderedMap<QString>& flat_;
    const OrderedMap<QString>& semantic_;
    const bool dark_;
    QString accent_;
    // Holds resolved roles for the life of this object, including those found to have no value.
    std::map<std::string, std::optional<QString>> cache_;
};

}  // namespace

OrderedMap<QString> ThemeCompiler::buildFlatPalette(const ThemePalette& palette) {
    OrderedMap<QString> flat;
    for (const auto& [family, tones] : palette.materialFamilies) {
        const bool camelVariant = family == u"neutralVariant";
        const bool dashedVariant = family == u"neutral-variant";
        for (const auto& [tone, hex] : tones) {
            // Family "primary" with tone "40" becomes the key "primary-40", the form used by the
            // role table and the surface rules.
            flat.set(family + u'-' + tone, hex);
            // Both spellings of the neutral variant family can be looked up.
            if (camelVariant) flat.set(QStringLiteral("neutral-variant-") + tone, hex);
            if (dashedVariant) flat.set(QStringLiteral("neutralVariant-") + tone, hex);
        }
    }
    return flat;
}

OrderedMap<QString> ThemeCompiler::buildSemanticColors(const ThemePalette& palette, const OrderedMap<QString>& flatPalette,
                                                       bool dark) {
    // Starts from a copy so that semantic colours outside the role tables are kept.
    OrderedMap<QString> semantic = palette.semantic;
    for (const auto& role : kSemanticRoles) {
        const QString name = QString::fromLatin1(role.role);
        const QString* own = palette.semantic.find(name);
        QString value;
        // An empty entry counts as not set here and gives way to the palette tone.
        if (own != nullptr && !own->isEmpty()) {
            value = *own;
        } else if (const QString* tone = flatPalette.find(QString::fromLatin1(dark ? role.dark : role.light))) {
            value = *tone;
        }
        semantic.set(name, value);
    }
    for (const char* role : kStatusRoles) {
        const QString name = QString::fromLatin1(role);
        const QString* own = palette.semantic.find(name);
        // Status roles test only for presence: an empty semantic entry hides the colour in
        // palette.status and is then removed below.
        const QString* status = own != nullptr ? own : palette.status.find(name);
        semantic.set(name, status != nullptr ? *status : QString());
    }
    // Removes roles that found no colour, along with empty entries copied from the palette, so a
    // later lookup sees them as missing and not as an empty colour.
    semantic.removeIf([](const QString&, const QString& value) { return value.isEmpty(); });
    return semantic;
}

// Mixes two colours channel by channel and returns upper-case #RRGGBB without alpha. An amount of
// 0 gives the base and 1 the tint; values outside that range are clamped.
QString ThemeCompiler::blendHex(const QString& base, const QString& tint, double amount) {
    const QString b = normaliseForBlend(base);
    const QString t = normaliseForBlend(tint);
    const double a = std::clamp(amount, 0.0, 1.0);
    QString out = QStringLiteral("#");
    for (int at : {0, 2, 4}) {
        const auto bc = hexPair(b, at);
        const auto tc = hexPair(t, at);
        // One unreadable pair in either colour gives back the base exactly as passed in, not its
        // six-digit form.
        if (!bc || !tc) return base;
        // With base #FFFFFF, tint #2156CB and amount 0.1, red is 255 * 0.9 + 33 * 0.1 = 232.8,
        // which rounds to 233 (E9); the whole result is #E9EEFA.
        const double mixed = double(*bc) * (1.0 - a) + double(*tc) * a;
        const int channel = std::clamp(int(std::round(mixed)), 0, 255);
        // Padding to two digits keeps each channel in its place: 5 has to be written as 05.
        out += QStringLiteral("%1").arg(channel, 2, 16, QChar(u'0')).toUpper();
    }
    return out;
}

OrderedMap<QString> ThemeCompiler::deriveSurfaces(const ThemeVariant& variant, const OrderedMap<QString>& flatPalette,
                                                  const OrderedMap<QString>& semantic, bool dark) {
    // The temporary lives until the end of this statement, and build returns a map of its own, so
    // none of the references it holds escape.
    return SurfaceDerivation(variant, flatPalette, semantic, dark).build();
}

}  // namespace nuvra::theme
