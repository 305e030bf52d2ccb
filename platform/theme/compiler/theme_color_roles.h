#pragma once

// The colour roles the compiler derives for a variant, in the order its maps keep them.

namespace nuvra::theme {

// A semantic role and the palette tone it takes in a light and in a dark variant.
struct RoleTones {
    const char* role;
    const char* light;
    const char* dark;
};

inline constexpr RoleTones kSemanticRoles[] = {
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

inline constexpr const char* kStatusRoles[] = {"success", "warning", "info", "danger"};

// Key order of the surfaces map.
inline constexpr const char* kSurfaceRoles[] = {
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

}  // namespace nuvra::theme
