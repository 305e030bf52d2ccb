#pragma once

#include "platform/common/json.h"

#include <stdexcept>

namespace nuvra::theme {

// A compiled token map holds a value of the wrong kind where a map, a list
// or a number is read.
class MalformedTokenMapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Token groups: immutable values in logical pixels. fromMap takes a map or
// nullptr; an absent or empty map gives the defaults, a present key with a
// value that is not a number throws MalformedTokenMapError.

struct NuvraSpacingTokens {
    double xs = 4, sm = 8, md = 16, lg = 24, xl = 32, xxl = 48;

    static NuvraSpacingTokens fromMap(const Json* map);
    static NuvraSpacingTokens lerp(const NuvraSpacingTokens& a, const NuvraSpacingTokens& b, double t);
    bool operator==(const NuvraSpacingTokens&) const = default;
};

struct NuvraRadiusTokens {
    double sm = 4, md = 8, lg = 12, circular = 999;

    // "sm" else "small", "md" else "medium", "lg" else "large", "circular".
    static NuvraRadiusTokens fromMap(const Json* map);
    static NuvraRadiusTokens lerp(const NuvraRadiusTokens& a, const NuvraRadiusTokens& b, double t);
    bool operator==(const NuvraRadiusTokens&) const = default;
};

struct NuvraDensityTokens {
    double rowHeight = 52, contentPadding = 16, controlHeight = 48;

    // "controlHeight" else "inputHeight".
    static NuvraDensityTokens fromMap(const Json* map);
    static NuvraDensityTokens lerp(const NuvraDensityTokens& a, const NuvraDensityTokens& b, double t);
    // The presets of the appearance density modes.
    static NuvraDensityTokens standard() { return {48, 12, 40}; }
    static NuvraDensityTokens touch() { return {56, 16, 48}; }
    bool operator==(const NuvraDensityTokens&) const = default;
};

// Never read from tokens.
struct NuvraBreakpointTokens {
    double sm = 600, md = 900, lg = 1200;

    static NuvraBreakpointTokens lerp(const NuvraBreakpointTokens& a, const NuvraBreakpointTokens& b, double t);
    bool operator==(const NuvraBreakpointTokens&) const = default;
};

// Holds no values; fromMap only checks that "fast", "normal" (else
// "medium") and "slow" are numbers where present, in "durationsMs" when the
// map has that inner map, else in the map itself.
struct NuvraMotionTokens {
    static NuvraMotionTokens fromMap(const Json* map);
    bool operator==(const NuvraMotionTokens&) const = default;
};

}  // namespace nuvra::theme
