#pragma once

#include "platform/design_system/support/control_theme.h"

#include <QString>

namespace nuvra::design {

// The style sheet of an outlined input: 1-wide border, 2-wide `focus`
// border when focused, radius, fill, text colour and body-medium text.
QString outlinedFieldSheet(const char* selector, const ControlTheme& theme, const QColor& fill, const QColor& border,
                           const QColor& focus, double radius, const QColor& text, int horizontalPadding);

}  // namespace nuvra::design
