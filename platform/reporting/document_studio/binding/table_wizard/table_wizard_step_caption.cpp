/*
 * Measures a one-line label by the ink its glyphs cover and paints it so that the ink stays
 * inside. The size hints and the painting share one measurement, taken anew from the current font
 * on each call, so a font change needs no cache to be cleared. When the label is given less than
 * the measured width, the text ends in an ellipsis.
 */
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_step_caption.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace nuvra::reporting {
namespace {

// How far the glyphs reach outside the pen's advance, on the left and right.
struct Overhang {
    qreal left = 0;
    qreal right = 0;
};

// Ink from -1.2 to 50.5 under an advance of 50 gives 1.2 left and 0.5 right, so neededWidth() is
// 51.7 rounded up to 52. Ink inside the advance counts as 0.
Overhang overhangOf(const QFontMetricsF& metrics, const QString& text) {
    const QRectF ink = metrics.boundingRect(text);
    return {std::max<qreal>(0, -ink.left()), std::max<qreal>(0, ink.right() - metrics.horizontalAdvance(text))};
}

}  // namespace

TableWizardStepCaption::TableWizardStepCaption(const QString& text, QWidget* parent) : QLabel(text, parent) {}

int TableWizardStepCaption::neededWidth() const {
    const QFontMetricsF metrics(font());
    const Overhang overhang = overhangOf(metrics, text());
    return int(std::ceil(overhang.left + metrics.horizontalAdvance(text()) + overhang.right));
}

QSize TableWizardStepCaption::sizeHint() const {
    const QMargins margins = contentsMargins();
    return {neededWidth() + margins.left() + margins.right(), QLabel::sizeHint().height()};
}

QSize TableWizardStepCaption::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    const int ellipsis = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(QStringLiteral("\u2026"))));
    // The smaller value wins, so a caption narrower than an ellipsis never asks for more than
    // itself.
    return {std::min(neededWidth(), ellipsis) + margins.left() + margins.right(), QLabel::minimumSizeHint().height()};
}

void TableWizardStepCaption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetricsF metrics(font());
    const Overhang overhang = overhangOf(metrics, text());
    // The pen starts inside the overhang, so the glyphs' edges stay in the label.
    const QRect area = contentsRect().adjusted(int(std::ceil(overhang.left)), 0, -int(std::ceil(overhang.right)), 0);
    // The whole width decides, not `area`: both sides of `area` are rounded up separately, so it
    // can be narrower than the advance although the caption fits.
    const QString shown =
        contentsRect().width() >= neededWidth() ? text() : metrics.elidedText(text(), Qt::ElideRight, area.width());
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter);
    style()->drawItemText(&painter, area, int(alignment), palette(), isEnabled(), shown, foregroundRole());
}

}  // namespace nuvra::reporting
