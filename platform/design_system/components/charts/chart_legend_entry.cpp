/*
 * Draws one legend row as a coloured dot and a label, mirrored for right-to-left layouts. Font and
 * text colour come from the theme in restyle, and both the size hints and the elision measure with
 * that font, so they follow a theme change.
 */
#include "platform/design_system/components/charts/chart_legend_entry.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace nuvra::design {

namespace {
constexpr int kDot = 10;
constexpr int kGap = 4;
}  // namespace

NuvraChartLegendEntry::NuvraChartLegendEntry(QString label, QColor color, QWidget* parent)
    : QWidget(parent), label_(std::move(label)), color_(std::move(color)) {
    setAccessibleName(label_);
    watchRestyle(this, [this] { restyle(); });
    restyle();
}

void NuvraChartLegendEntry::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    setFont(themeFont(theme, theme.type.bodyMedium));
    textColor_ = theme.onSurface;
    // The new font may change sizeHint, so the parent layout has to be told as well as the paint.
    updateGeometry();
    update();
}

QString NuvraChartLegendEntry::shownLabel() const {
    // Below 14 pixels of width nothing is left for text, and the clamp keeps the elision width
    // from going negative.
    return fontMetrics().elidedText(label_, Qt::ElideRight, std::max(0, width() - kDot - kGap));
}

QSize NuvraChartLegendEntry::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    // One spare pixel keeps the label from being elided at its own preferred width.
    return {kDot + kGap + fm.horizontalAdvance(label_) + 1, std::max(kDot, fm.height())};
}

// Lets a layout squeeze the row down to the dot and gap.
QSize NuvraChartLegendEntry::minimumSizeHint() const { return {kDot + kGap, sizeHint().height()}; }

void NuvraChartLegendEntry::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double dotLeft = rtl ? width() - kDot : 0;
    p.setPen(Qt::NoPen);
    p.setBrush(color_);
    p.drawEllipse(QRectF(dotLeft, (height() - kDot) / 2.0, kDot, kDot));
    const QRect text =
        rtl ? QRect(0, 0, width() - kDot - kGap, height()) : QRect(kDot + kGap, 0, width() - kDot - kGap, height());
    p.setPen(textColor_);
    p.drawText(text, int(Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft)), shownLabel());
}

}  // namespace nuvra::design
