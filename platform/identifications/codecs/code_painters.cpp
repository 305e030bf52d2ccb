/*
 * Fills the rectangles that the geometry functions compute for the given area, so each paint
 * follows the area's current size.
 */
#include "platform/identifications/codecs/code_painters.h"

#include "platform/identifications/codecs/code_geometry.h"
#include "platform/identifications/codecs/platform_code128.h"

#include <QPainter>

namespace nuvra::identifications {

QrPainter::QrPainter(std::shared_ptr<const QrMatrix> matrix) : matrix_(std::move(matrix)) {}

void QrPainter::paint(QPainter& painter, const QRectF& area) const {
    painter.fillRect(area, Qt::white);
    if (!matrix_) return;
    for (const QRectF& module : layoutQrModules(*matrix_, area, 4).darkModules) painter.fillRect(module, Qt::black);
}

// The widths are computed from the member, which is declared first and so already holds the text
// moved out of the parameter.
Code128VisualPainter::Code128VisualPainter(QString text) : text_(std::move(text)), widths_(PlatformCode128::widths(text_)) {}

// Paints no background, so the caller supplies a light one.
void Code128VisualPainter::paint(QPainter& painter, const QRectF& area) const {
    for (const QRectF& bar : layoutCode128Bars(widths_, area)) painter.fillRect(bar, Qt::black);
}

}  // namespace nuvra::identifications
