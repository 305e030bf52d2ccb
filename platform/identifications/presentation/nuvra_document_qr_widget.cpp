/*
 * Shows a token as a QR code or as Code 128 bars, in two widgets that work alike. The setter
 * encodes the text into an optional painter and asks for a repaint, and paintEvent() draws from
 * that painter. Text that cannot be encoded leaves the optional empty instead of throwing to the
 * caller.
 */
#include "platform/identifications/presentation/nuvra_document_qr_widget.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/identifications/codecs/platform_qr_codec.h"

#include <QPainter>
#include <QPainterPath>

namespace nuvra::identifications {

NuvraDocumentQrWidget::NuvraDocumentQrWidget(QString token, QWidget* parent) : QWidget(parent) {
    setFixedSize(40, 40);
    setToken(token);
}

void NuvraDocumentQrWidget::setToken(const QString& token) {
    token_ = token;
    // Cleared before encoding, so a token that throws cannot leave the previous token's code on
    // screen.
    painter_.reset();
    try {
        painter_.emplace(std::make_shared<QrMatrix>(PlatformQrCodec::imageForToken(token)));
    } catch (const std::exception&) {
        // A blank token draws an empty frame.
    }
    setAccessibleName(QStringLiteral("QR ") + token);
    update();
}

void NuvraDocumentQrWidget::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px pen on whole pixels: 40 x 40 becomes 39 x 39, starting at
    // 0.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, theme.radius.sm, theme.radius.sm);
    p.fillPath(path, Qt::white);
    p.setPen(QPen(QColor(0xe0, 0xe0, 0xe0), 1));
    p.drawPath(path);
    // Smoothing would blur the edges of the code's modules. The code gets the inner 37 x 37.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (painter_) painter_->paint(p, box.adjusted(1, 1, -1, -1));
}

Code128View::Code128View(QString text, QWidget* parent) : QWidget(parent) { setText(text); }

void Code128View::setText(const QString& text) {
    painter_.reset();
    try {
        painter_.emplace(text);
    } catch (const std::exception&) {
        // Text outside printable ASCII has no bars.
    }
    setAccessibleName(QStringLiteral("Code 128 ") + text);
    update();
}

void Code128View::paintEvent(QPaintEvent*) {
    if (!painter_) return;
    QPainter p(this);
    painter_->paint(p, QRectF(rect()));
}

}  // namespace nuvra::identifications
