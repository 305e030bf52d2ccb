#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace nuvra::facilities {

// The heading of a facilities screen or dialog: the icon on a faint disc of
// the primary colour, the title over the wrapping subtitle, and a button at
// the end, all held to the top.
struct TitledIconHeader {
    QString icon;
    int iconSize = 24;
    int discPadding = 8;
    QLabel* title = nullptr;
    QLabel* subtitle = nullptr;
    QWidget* trailing = nullptr;
};

void fillTitledIconHeader(QHBoxLayout* row, const design::ControlTheme& theme, const TitledIconHeader& header);

// An empty label in bold, its font scaled by `scale`.
QLabel* boldScaledLabel(double scale = 1.0);

}  // namespace nuvra::facilities
