/*
 * Converts the design tokens of a theme between JSON and typed records.
 * ThemeDesignTokens::fromJson hands each section to the fromJson of its record, which pulls out
 * fields through the themejson readers, and toJson walks the same tree the other way. Badly shaped
 * sections, texts and flags end in a default or a text form. A present non-number in a number
 * field instead raises ThemeFormatError, which nothing here catches, so one bad number fails the
 * whole read.
 */
#include "platform/theme/package/theme_design_tokens.h"

#include "platform/theme/package/theme_json.h"

namespace nuvra::theme {

using namespace themejson;

namespace {

// A nested record read only from an object; anything else gives its default.
template <typename Record>
Record readRecord(const Json& json, std::string_view key) {
    // A missing section takes its defaults from the member initialisers in the header, while a
    // present but empty one takes them from the fallbacks in the record's fromJson. The two sets
    // must stay equal, or {} and {"motion": {}} would read differently.
    const Json* value = objectMember(json, key);
    return value == nullptr ? Record{} : Record::fromJson(*value);
}

// Reads named records and drops an entry that is not an object without an error: {"body": {...},
// "skip": 1} yields just body. A bad number inside a kept entry still throws.
template <typename Record>
OrderedMap<Record> readRecordMap(const Json& json, std::string_view key) {
    OrderedMap<Record> out;
    const Json* map = objectMember(json, key);
    if (map == nullptr) return out;
    for (const auto& [name, value] : map->items()) {
        if (value.is_object()) out.append(fromUtf8(name), Record::fromJson(value));
    }
    return out;
}

// Inverse of readRecordMap. Starting from Json::object() makes an empty map come out as {} rather
// than null.
template <typename Record>
Json recordMapJson(const OrderedMap<Record>& map) {
    Json out = Json::object();
    for (const auto& [name, record] : map) out[utf8(name)] = record.toJson();
    return out;
}

// Skips members that are not objects, which lets it run on the palette itself, where lists such as
// chartColors sit beside the families.
OrderedMap<ColorFamily> familiesOf(const Json& map) {
    OrderedMap<ColorFamily> out;
    for (const auto& [name, value] : map.items()) {
        if (value.is_object()) out.append(fromUtf8(name), textMap(value));
    }
    return out;
}

}  // namespace

ThemePalette ThemePalette::fromJson(const Json& json) {
    ThemePalette palette;
    if (!json.is_object()) return palette;
    // member() reports null as missing, so "materialFamilies": null also takes the older layout
    // below.
    if (const Json* families = member(json, "materialFamilies")) {
        // A present value of another kind, such as 5, leaves the families empty and does not fall
        // back to the top level.
        if (families->is_object()) palette.materialFamilies = familiesOf(*families);
    } else {
        // Older packages keep the families at the palette's top level.
        palette.materialFamilies = familiesOf(json);
    }
    // In the older layout semantic and status are read twice: above as families, because they are
    // objects too, and here as text maps.
    palette.semantic = readTextMap(json, "semantic");
    palette.status = readTextMap(json, "status");
    palette.chartColors = readTextList(json, "chartColors");
    palette.heatmap = readTextList(json, "heatmap");
    return palette;
}

// Writes "materialFamilies" even when it is empty. Without the key, a later read would take the
// older layout and turn semantic and status into families.
Json ThemePalette::toJson() const {
    Json families = Json::object();
    // The themejson:: prefix is needed: inside a member function the plain name finds the member
    // toJson() and hides the free overloads.
    for (const auto& [name, tones] : materialFamilies) families[utf8(name)] = themejson::toJson(tones);
    Json out = Json::object();
    out["materialFamilies"] = std::move(families);
    out["semantic"] = themejson::toJson(semantic);
    out["status"] = themejson::toJson(status);
    out["chartColors"] = themejson::toJson(chartColors);
    out["heatmap"] = themejson::toJson(heatmap);
    return out;
}

// The values are matched to fields by position, so their order must follow the declaration.
// Swapping two text fields would still compile.
TypographyStyle TypographyStyle::fromJson(const Json& json) {
    return {readOptionalText(json, "size"), readOptionalText(json, "weight"), readOptionalNumber(json, "lineHeight"),
            readOptionalNumber(json, "letterSpacing"), readOptionalText(json, "family")};
}

// Writes just the fields that are set, so an absent field stays absent after a round trip instead
// of becoming null or 0.
Json TypographyStyle::toJson() const {
    Json out = Json::object();
    if (size) out["size"] = utf8(*size);
    if (weight) out["weight"] = utf8(*weight);
    if (lineHeight) out["lineHeight"] = *lineHeight;
    if (letterSpacing) out["letterSpacing"] = *letterSpacing;
    if (family) out["family"] = utf8(*family);
    return out;
}

ThemeTypography ThemeTypography::fromJson(const Json& json) {
    ThemeTypography typography;
    if (const Json* families = objectMember(json, "fontFamilies")) {
        for (const auto& [key, value] : families->items()) {
            if (value.is_object()) typography.fontFamilies.append(fromUtf8(key), textMap(value));
        }
    }
    // Missing or null gives 1.0, but a text such as "1.2" throws.
    typography.fontScale = readNumber(json, "fontScale", 1.0);
    typography.sizes = readNumberMap(json, "sizes");
    typography.weights = readIntegerMap(json, "weights");
    typography.styles = readRecordMap<TypographyStyle>(json, "styles");
    return typography;
}

Json ThemeTypography::toJson() const {
    Json families = Json::object();
    for (const auto& [key, map] : fontFamilies) families[utf8(key)] = themejson::toJson(map);
    Json out = Json::object();
    out["fontFamilies"] = std::move(families);
    out["fontScale"] = fontScale;
    out["sizes"] = themejson::toJson(sizes);
    out["weights"] = themejson::toJson(weights);
    out["styles"] = recordMapJson(styles);
    return out;
}

// An empty object is a valid shadow with zero offsets and blur and the fallback colour. These
// fallbacks repeat the initialisers in the header.
ShadowToken ShadowToken::fromJson(const Json& json) {
    return {readNumber(json, "x", 0.0), readNumber(json, "y", 0.0), readNumber(json, "blur", 0.0),
            readText(json, "color", QStringLiteral("#00000000"))};
}

// Unlike TypographyStyle, all four fields are written, defaults included.
Json ShadowToken::toJson() const { return Json{{"x", x}, {"y", y}, {"blur", blur}, {"color", utf8(color)}}; }

ThemeShape ThemeShape::fromJson(const Json& json) {
    return {readNumberMap(json, "radius"), readNumberMap(json, "elevation"), readFreeForm(json, "borders"),
            readRecordMap<ShadowToken>(json, "shadows")};
}

Json ThemeShape::toJson() const {
    Json out = Json::object();
    out["radius"] = themejson::toJson(radius);
    out["elevation"] = themejson::toJson(elevation);
    // Free-form JSON goes back as it was read, with no check of its content.
    out["borders"] = borders;
    out["shadows"] = recordMapJson(shadows);
    return out;
}

ThemeLayout ThemeLayout::fromJson(const Json& json) {
    return {readNumberMap(json, "spacing"), readNumberMap(json, "breakpoints"), readFreeForm(json, "grid"),
            readNumberMap(json, "containerWidths")};
}

Json ThemeLayout::toJson() const {
    Json out = Json::object();
    out["spacing"] = themejson::toJson(spacing);
    out["breakpoints"] = themejson::toJson(breakpoints);
    out["grid"] = grid;
    out["containerWidths"] = themejson::toJson(containerWidths);
    return out;
}

// Durations go through the integer reader, so 150.9 is stored as 150.
ThemeMotion ThemeMotion::fromJson(const Json& json) {
    return {readIntegerMap(json, "durationsMs"), readTextMap(json, "easings"), readFreeForm(json, "transitions"),
            readFlag(json, "reduceMotion", false)};
}

Json ThemeMotion::toJson() const {
    Json out = Json::object();
    out["durationsMs"] = themejson::toJson(durationsMs);
    out["easings"] = themejson::toJson(easings);
    out["transitions"] = transitions;
    out["reduceMotion"] = reduceMotion;
    return out;
}

// Two numbers and three flags stand side by side here, so a changed field order would swap values
// without a compile error. The literals must also match the header's initialisers.
ThemeAccessibility ThemeAccessibility::fromJson(const Json& json) {
    return {readNumber(json, "minimumContrastRatio", 3.0), readNumber(json, "targetContrastRatio", 4.5),
            readFlag(json, "focusVisible", true),          readFlag(json, "screenReaderOptimized", true),
            readFlag(json, "highContrast", false),         readFreeForm(json, "options")};
}

Json ThemeAccessibility::toJson() const {
    return Json{{"minimumContrastRatio", minimumContrastRatio},
                {"targetContrastRatio", targetContrastRatio},
                {"focusVisible", focusVisible},
                {"screenReaderOptimized", screenReaderOptimized},
                {"highContrast", highContrast},
                {"options", options}};
}

// If json is not an object, each reader finds nothing and the result equals a default-constructed
// ThemeDesignTokens.
ThemeDesignTokens ThemeDesignTokens::fromJson(const Json& json) {
    return {readRecord<ThemePalette>(json, "palette"),
            readRecord<ThemeTypography>(json, "typography"),
            readRecord<ThemeShape>(json, "shape"),
            readRecord<ThemeLayout>(json, "layout"),
            readRecord<ThemeMotion>(json, "motion"),
            readRecord<ThemeAccessibility>(json, "accessibility"),
            readFreeForm(json, "extra")};
}

Json ThemeDesignTokens::toJson() const {
    Json out = Json::object();
    out["palette"] = palette.toJson();
    out["typography"] = typography.toJson();
    out["shape"] = shape.toJson();
    out["layout"] = layout.toJson();
    out["motion"] = motion.toJson();
    out["accessibility"] = accessibility.toJson();
    // Leaving out an empty extra loses nothing, since a missing one reads back as an empty object.
    // The six sections above are written in every case.
    if (!extra.empty()) out["extra"] = extra;
    return out;
}

}  // namespace nuvra::theme
