#pragma once

#include "platform/design_system/support/control_theme.h"

#include <QColor>
#include <QMarginsF>

#include <optional>

namespace nuvra::design {

enum class NuvraButtonVariant { primary, secondary, outlined, text, destructive };

// Sizes of a button in one mode.
struct ButtonMetrics {
    bool fixedHeight = false;
    double paddingHorizontal = 0;
    double paddingVertical = 0;
    double minHeight = 0;
    std::optional<double> exactHeight;  // fixed-height mode only
    int iconSize = 18;
    double iconGap = 8;
    TypeStyle text;
};

// Colours and shape of one variant.
struct ButtonLook {
    std::optional<QColor> fill;
    QColor label;
    QColor spinner;
    std::optional<QColor> outline;  // width 1
    double radius = 8;
    double elevation = 0;  // 0 for unraised kinds
};

// `underMarker`: the button lies below a NuvraFixedControlHeight.
ButtonMetrics buttonMetrics(const ControlTheme& theme, bool isCompact, bool underMarker);
ButtonLook buttonLook(const ControlTheme& theme, NuvraButtonVariant variant);

enum class NuvraIconButtonVariant { filled, ghost, outlined };

struct IconButtonLook {
    QColor icon;
    std::optional<QColor> fill;
    std::optional<QColor> outline;
    double radius = 8;
    double side = 48;
};

IconButtonLook iconButtonLook(const ControlTheme& theme, NuvraIconButtonVariant variant, const std::optional<QColor>& color);

}  // namespace nuvra::design
