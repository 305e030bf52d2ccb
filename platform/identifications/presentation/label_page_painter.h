#pragma once

#include "platform/identifications/presentation/label_sheet.h"

#include <QRectF>
#include <Qt>

class QPainter;

namespace nuvra::identifications {

// Paints one label of the sheet onto a page rectangle of any resolution
// (the rectangle stands for the sheet's W x H millimetres).
void paintLabelPage(QPainter& painter, const QRectF& page, const LabelSheet& sheet, const LabelBlock& label,
                    Qt::LayoutDirection direction = Qt::RightToLeft);

}  // namespace nuvra::identifications
