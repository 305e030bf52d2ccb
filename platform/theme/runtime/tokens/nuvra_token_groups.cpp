/*
 * Turns JSON token maps into groups of layout numbers and blends two groups for theme transitions.
 * The fromMap methods that return values start from a default-constructed group and pass its
 * members to numberAt as fallbacks, so a partial map changes just the keys it holds. The lerp
 * methods hand each member to lerpDouble with the same t. Nothing is kept between calls, and a
 * malformed number leaves by exception before a group is returned.
 */
#include "platform/theme/runtime/tokens/nuvra_token_groups.h"

#include "platform/theme/typography/text_style.h"
#include "platform/theme/typography/token_numbers.h"

#include <initializer_list>
#include <string>

namespace nuvra::theme {
namespace {

// Treats a value that is not an object like a missing map, so a list or a string in a group's
// place gives the defaults instead of an error.
bool isEmptyMap(const Json* map) { return map == nullptr || !map->is_object() || map->empty(); }

// The first present key's number, else `fallback`.
double numberAt(const Json& map, std::initializer_list<const char*> keys, double fallback) {
    // Order is priority: the first key present decides, even when its value is bad. With {"sm",
    // "small"}, a map holding a text under "sm" and 6 under "small" throws and never reaches
    // "small".
    for (const char* key : keys) {
        const Json* value = tokenMember(map, key);
        if (value == nullptr) continue;
        if (!value->is_number()) {
            throw MalformedTokenMapError("Token \"" + std::string(key) + "\" is not a number: " + value->dump());
        }
        return value->get<double>();
    }
    return fallback;
}

}  // namespace

NuvraSpacingTokens NuvraSpacingTokens::fromMap(const Json* map) {
    NuvraSpacingTokens d;
    if (isEmptyMap(map)) return d;
    const Json& m = *map;
    // The braces fill members by position, so this order must match the declaration order in the
    // struct; all are doubles, and a swap would still compile.
    return {numberAt(m, {"xs"}, d.xs), numberAt(m, {"sm"}, d.sm), numberAt(m, {"md"}, d.md),
            numberAt(m, {"lg"}, d.lg), numberAt(m, {"xl"}, d.xl), numberAt(m, {"xxl"}, d.xxl)};
}

NuvraSpacingTokens NuvraSpacingTokens::lerp(const NuvraSpacingTokens& a, const NuvraSpacingTokens& b, double t) {
    return {lerpDouble(a.xs, b.xs, t), lerpDouble(a.sm, b.sm, t), lerpDouble(a.md, b.md, t),
            lerpDouble(a.lg, b.lg, t), lerpDouble(a.xl, b.xl, t), lerpDouble(a.xxl, b.xxl, t)};
}

NuvraRadiusTokens NuvraRadiusTokens::fromMap(const Json* map) {
    NuvraRadiusTokens d;
    if (isEmptyMap(map)) return d;
    const Json& m = *map;
    // A map of just {"small": 6} gives sm 6 and keeps md 8, lg 12 and circular 999.
    return {numberAt(m, {"sm", "small"}, d.sm), numberAt(m, {"md", "medium"}, d.md), numberAt(m, {"lg", "large"}, d.lg),
            numberAt(m, {"circular"}, d.circular)};
}

NuvraRadiusTokens NuvraRadiusTokens::lerp(const NuvraRadiusTokens& a, const NuvraRadiusTokens& b, double t) {
    return {lerpDouble(a.sm, b.sm, t), lerpDouble(a.md, b.md, t), lerpDouble(a.lg, b.lg, t),
            lerpDouble(a.circular, b.circular, t)};
}

NuvraDensityTokens NuvraDensityTokens::fromMap(const Json* map) {
    // The fallbacks are the member defaults 52, 16 and 48, which differ from both the standard()
    // and the touch() preset.
    NuvraDensityTokens d;
    if (isEmptyMap(map)) return d;
    const Json& m = *map;
    return {numberAt(m, {"rowHeight"}, d.rowHeight), numberAt(m, {"contentPadding"}, d.contentPadding),
            numberAt(m, {"controlHeight", "inputHeight"}, d.controlHeight)};
}

NuvraDensityTokens NuvraDensityTokens::lerp(const NuvraDensityTokens& a, const NuvraDensityTokens& b, double t) {
    // Halfway from standard() to touch(), rowHeight is 48 * 0.5 + 56 * 0.5 = 52.
    return {lerpDouble(a.rowHeight, b.rowHeight, t), lerpDouble(a.contentPadding, b.contentPadding, t),
            lerpDouble(a.controlHeight, b.controlHeight, t)};
}

NuvraBreakpointTokens NuvraBreakpointTokens::lerp(const NuvraBreakpointTokens& a, const NuvraBreakpointTokens& b, double t) {
    return {lerpDouble(a.sm, b.sm, t), lerpDouble(a.md, b.md, t), lerpDouble(a.lg, b.lg, t)};
}

NuvraMotionTokens NuvraMotionTokens::fromMap(const Json* map) {
    if (map == nullptr || !map->is_object()) return {};
    const Json* inner = tokenMember(*map, "durationsMs");
    // Just one map is checked: when "durationsMs" is an object, keys beside it are not looked at;
    // when it is something else, the outer map is used.
    const Json& source = inner != nullptr && inner->is_object() ? *inner : *map;
    // The results are dropped; these calls matter for the exception numberAt throws on a value
    // that is not a number.
    numberAt(source, {"fast"}, 0);
    numberAt(source, {"normal", "medium"}, 0);
    numberAt(source, {"slow"}, 0);
    return {};
}

}  // namespace nuvra::theme
