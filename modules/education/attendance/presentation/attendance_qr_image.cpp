/*
 * Turns a token into a QR matrix and draws it as black squares on a white, centred square.
 * setToken replaces the painter that paintEvent uses; until the first token there is none and
 * nothing is drawn.
 */
#include "modules/education/attendance/presentation/attendance_qr_image.h"

#include "platform/identifications/codecs/qr_matrix_generator.h"

#include <QPainter>

namespace nuvra::attendance {

namespace {

constexpr int kQuietZone = 4;

}  // namespace

void QrPainter::paint(QPainter& painter, const QSizeF& size) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    const int count = matrix_->size();
    // A 21-module symbol in a 240-pixel square gives 240 / (21 + 8), about 8.28 pixels per module.
    const double module = std::min(size.width(), size.height()) / double(count + 2 * kQuietZone);
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            if (!matrix_->isDark(row, column)) continue;
            painter.fillRect(QRectF((column + kQuietZone) * module, (row + kQuietZone) * module, module, module), Qt::black);
        }
    }
    painter.restore();
}

AttendanceQrImage::AttendanceQrImage(QWidget* parent) : QWidget(parent) {
    // A symbol read by a camera must keep its orientation in every language.
    setLayoutDirection(Qt::LeftToRight);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag layouts do not ask heightForWidth().
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void AttendanceQrImage::setToken(const QString& token) {
    // Encoding may throw, so it comes before any member changes; the old token and symbol then
    // stay.
    auto matrix = std::make_shared<const identifications::QrMatrix>(identifications::generateQrMatrix(token.toUtf8()));
    auto next = std::make_unique<QrPainter>(std::move(matrix));
    token_ = token;
    const bool repaint = !painter_ || next->shouldRepaint(*painter_);
    painter_ = std::move(next);
    if (repaint) update();
}

void AttendanceQrImage::paintEvent(QPaintEvent*) {
    if (!painter_) return;
    QPainter painter(this);
    const int side = std::min(width(), height());
    // A 300 x 240 widget shifts the 240 square right by 30.
    painter.translate((width() - side) / 2, (height() - side) / 2);
    painter_->paint(painter, QSizeF(side, side));
}

}  // namespace nuvra::attendance
