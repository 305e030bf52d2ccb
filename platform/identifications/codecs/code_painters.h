#pragma once

#include "platform/identifications/codecs/qr_matrix.h"

#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

namespace nuvra::identifications {

// Draws one QR matrix: white area, quiet zone of 4 modules on a square area.
class QrPainter {
public:
    explicit QrPainter(std::shared_ptr<const QrMatrix> matrix);
    void paint(QPainter& painter, const QRectF& area) const;
    // Only another matrix object needs a repaint.
    bool shouldRepaint(const QrPainter& old) const { return matrix_ != old.matrix_; }
    const std::shared_ptr<const QrMatrix>& matrix() const { return matrix_; }

private:
    std::shared_ptr<const QrMatrix> matrix_;
};

// Draws the Code 128 bars of one text across the area, no quiet zone.
// Throws like PlatformCode128::widths for text it cannot carry.
class Code128VisualPainter {
public:
    explicit Code128VisualPainter(QString text);
    void paint(QPainter& painter, const QRectF& area) const;
    bool shouldRepaint(const Code128VisualPainter& old) const { return text_ != old.text_; }
    const QString& text() const { return text_; }

private:
    QString text_;
    std::vector<int> widths_;
};

}  // namespace nuvra::identifications
