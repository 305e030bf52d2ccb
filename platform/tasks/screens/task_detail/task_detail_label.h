#pragma once

#include <QLabel>
#include <QString>

namespace nuvra {

// Outside text as plain text, aligned to the start edge of the interface
// even when the text itself runs the other way (a Latin number in Arabic).
QLabel* startAlignedLabel(const QString& text, QWidget* parent);

}  // namespace nuvra
