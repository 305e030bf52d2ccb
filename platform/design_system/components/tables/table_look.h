#pragma once

#include "platform/design_system/support/control_theme.h"

#include <QColor>

namespace nuvra::design {

// The colours and shape of the data tables: "dataTable" tokens over the
// theme's table roles.
struct TableLook {
    QColor background, headerBackground, rowEven, rowOdd, rowHover, rowSelected, border, divider;
    QColor primary, muted, onSurface, shadow;
    double radius = 8;
    double elevation = 2;
};

TableLook tableLook(const ControlTheme& theme);

}  // namespace nuvra::design
