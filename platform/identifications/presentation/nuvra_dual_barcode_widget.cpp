/*
 * Draws a fixed-size preview of a tube label: a white card with brand, code and subtitle above the
 * bars and QR of one token. The constructor builds the child widgets and their layout, restyle()
 * gives them fonts and colours from the theme, and paintEvent() paints only the shadow and card
 * behind them. restyle() relies on the order in which the constructor fills the layout.
 */
#include "platform/identifications/presentation/nuvra_dual_barcode_widget.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/identifications/presentation/nuvra_document_qr_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace nuvra::identifications {
namespace {

// The weight is cast to QFont::Weight unchecked, so callers pass values from that scale, such as
// 600 or 700.
QFont monospace(int pointSize, int weight) {
    QFont font = nuvra::design::fixedPitchFont();
    font.setPointSize(pointSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

}  // namespace

NuvraDualBarcodeWidget::NuvraDualBarcodeWidget(QString token, QString displayCode, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("idv_label_preview"));
    setFixedSize(280, 130);
    brand_ = design::makePlainLabel(QStringLiteral("NUVRA PLATFORM"));
    code_ = design::makePlainLabel(displayCode.isEmpty() ? token : displayCode);
    code_->setObjectName(QStringLiteral("idv_label_preview_code"));
    subtitle_ = design::makePlainLabel(QStringLiteral("Sample Tube Label \u2022 Verified"));
    tokenText_ = design::makePlainLabel(token);
    barcode_ = new Code128View(token);
    barcode_->setFixedHeight(32);
    qr_ = new NuvraDocumentQrWidget(token);

    auto* column = design::paddedColumn(this, QMargins(12, 10, 12, 10), 2);
    auto* top = new QHBoxLayout;
    top->addWidget(brand_, 1);
    top->addWidget(code_);
    // The labels were made without a parent; joining the widget's layout gives them this widget as
    // parent and owner.
    column->addLayout(top);
    column->addWidget(subtitle_);
    column->addStretch(1);
    auto* codes = new QHBoxLayout;
    auto* barColumn = new QVBoxLayout;
    barColumn->setSpacing(2);
    barColumn->addWidget(barcode_);
    barColumn->addWidget(tokenText_);
    codes->addLayout(barColumn, 1);
    codes->addWidget(qr_, 0, Qt::AlignBottom);
    column->addLayout(codes);
    design::watchRestyle(this, [this] { restyle(); });
    // The first styling is done by hand, once the layout is complete, because restyle() reads both
    // the labels and the last layout item.
    restyle();
}

QString NuvraDualBarcodeWidget::shownCode() const { return code_->text(); }

void NuvraDualBarcodeWidget::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QFont brand = design::themeFont(theme, theme.type.labelSmall, 700);
    design::applyLabelStyle(brand_, brand, QColor(0x21, 0x21, 0x21));
    design::applyLabelStyle(code_, monospace(10, 700), theme.primary);
    QFont small = design::themeFont(theme, theme.type.labelSmall);
    small.setPointSize(11);
    design::applyLabelStyle(subtitle_, small, QColor(0x61, 0x61, 0x61));
    design::applyLabelStyle(tokenText_, monospace(9, 600), QColor(0x21, 0x21, 0x21));
    for (QLabel* line : {brand_, subtitle_, tokenText_}) line->setTextFormat(Qt::PlainText);
    // The last item must stay the row with the bars and the QR. The cast is unchecked, so anything
    // added to the column after that row breaks this line.
    static_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout())->setSpacing(int(theme.spacing.sm));
    update();
}

void NuvraDualBarcodeWidget::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The margins leave room for the shadow. In 280 x 130 the card spans x 3 to 277 and y 1 to
    // 125; the widest shadow, 2 px lower and 2 px larger on each side, spans x 1 to 279 and y 1 to
    // 129, so it is not clipped.
    const QRectF body = QRectF(rect()).adjusted(3, 1, -3, -5);
    // Black at 4 %, 2 px down, blur 4.
    for (int i = 4; i >= 1; --i) {
        QPainterPath shadow;
        shadow.addRoundedRect(body.translated(0, 2).adjusted(-i / 2.0, -i / 2.0, i / 2.0, i / 2.0), theme.radius.md + i / 2.0,
                              theme.radius.md + i / 2.0);
        // The four faint layers overlap, so the shadow is darkest near the card and fades
        // outwards.
        p.fillPath(shadow, QColor(0, 0, 0, 3));
    }
    QPainterPath card;
    card.addRoundedRect(body, theme.radius.md, theme.radius.md);
    p.fillPath(card, Qt::white);
    p.setPen(QPen(theme.outlineVariant, 1));
    p.drawPath(card);
}

}  // namespace nuvra::identifications
