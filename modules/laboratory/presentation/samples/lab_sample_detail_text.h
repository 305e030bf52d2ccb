#pragma once

// The sample detail sections' texts and accent colour.

#include "platform/localization/localization_extension.h"
#include "platform/theme/applier/visual_theme_applier.h"

#include <QColor>
#include <QWidget>

namespace nuvra::lab {

inline QString text(const char* key) { return nuvra::tr(key, {}, "laboratory"); }

// The laboratory accent of the widget's theme.
inline QColor laboratoryColour(const QWidget* widget) {
    return QColor::fromRgba(theme::nuvraThemeFor(widget)->laboratory.argb32());
}

}  // namespace nuvra::lab
