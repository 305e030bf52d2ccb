#pragma once

#include <QColor>

class QWidget;

namespace nuvra {

// Colour-scheme roles of the theme that reaches `widget`, with the
// palette's nearest role when no theme has been applied yet.
struct ScaffoldColors {
    QColor tertiaryContainer;
    QColor onTertiaryContainer;
    QColor outline;
};
ScaffoldColors scaffoldColors(const QWidget* widget);

}  // namespace nuvra
