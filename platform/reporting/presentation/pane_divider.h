#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace nuvra::reporting {

// The one-pixel upright line between a list and its detail, filled with `colour`.
inline QWidget* makePaneDivider(const QColor& colour, QWidget* parent) {
    auto* divider = new QWidget(parent);
    divider->setFixedWidth(1);
    divider->setAutoFillBackground(true);
    QPalette line = divider->palette();
    line.setColor(QPalette::Window, colour);
    divider->setPalette(line);
    return divider;
}

}  // namespace nuvra::reporting
