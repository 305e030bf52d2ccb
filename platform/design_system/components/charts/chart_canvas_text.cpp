/*
 * Supplies the chart painters with theme colours, fonts, text measurement and single-line drawing.
 * Drawing measures through chartTextSize, so a label placed by its measured size takes up the same
 * room when drawn.
 */
#include "platform/design_system/components/charts/chart_canvas_text.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/label_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace nuvra::design {

ChartColors chartColorsFrom(const ControlTheme& theme) {
    return {theme.border, theme.textSecondary, theme.cardBackground, theme.textPrimary, theme.fontFamily};
}

QFont chartCanvasFont(const QString& family, double pixelSize, int weight) {
    QFont font;
    // An empty family leaves the application's default font family in place.
    if (!family.isEmpty()) font.setFamilies({family});
    setLogicalPixelSize(font, pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

QSizeF chartTextSize(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void drawChartText(QPainter& painter, const QString& text, const QFont& font, const QColor& color, QPointF topLeft,
                   Qt::LayoutDirection direction) {
    if (text.isEmpty()) return;
    const QSizeF size = chartTextSize(text, font);
    // AlignAbsolute keeps the text at topLeft even for right-to-left text, where Qt would
    // otherwise mirror AlignLeft to the right. The direction then affects only the order of the
    // characters.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    // Save and restore keep the font and pen from leaking into the caller's later drawing.
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    // A little slack on the right so a rounding of the advance never wraps or clips.
    painter.drawText(QRectF(topLeft, QSizeF(size.width() + 1, size.height())), text, option);
    painter.restore();
}

}  // namespace nuvra::design
