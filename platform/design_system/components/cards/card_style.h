#pragma once

#include "platform/design_system/support/control_theme.h"

#include <QColor>
#include <QMargins>

#include <optional>

namespace nuvra::design {

enum class NuvraCardVariant { flat, outlined, raised, sunken };

// An outline given by the caller; the present uses pass rounded rectangles.
struct NuvraCardShape {
    // A plain (non-directional) corner radius; none for per-corner radii.
    std::optional<double> radius{};
    // The side's colour when the side is visible.
    std::optional<QColor> sideColor{};
};

struct NuvraCardStyleInput {
    std::optional<QColor> backgroundColor{};
    std::optional<QColor> color{};
    NuvraCardVariant variant = NuvraCardVariant::flat;
    std::optional<QColor> borderColor{};
    std::optional<double> borderRadius{};
    std::optional<double> elevation{};
    std::optional<NuvraCardShape> shape{};
};

struct CardStyle {
    QColor fill;
    double radius = 8;
    double drawnElevation = 0;
    std::optional<QColor> border;  // none for flat cards
    QColor shadow;                 // already at opacity 0.35
};

CardStyle cardStyle(const ControlTheme& theme, const NuvraCardStyleInput& input);

}  // namespace nuvra::design
