#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace nuvra::lab::catalog {

// A small bold label in `colour` on a light tint of it.
QLabel* labCatalogPill(const QString& text, const QColor& colour, QWidget* parent);

}  // namespace nuvra::lab::catalog
