#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace nuvra::design {

// The theme colours and family the chart painters draw with.
struct ChartColors {
    QColor border{};
    QColor textSecondary{};
    QColor cardBackground{};
    QColor textPrimary{};
    QString fontFamily{};
    bool operator==(const ChartColors&) const = default;
};

struct ControlTheme;
ChartColors chartColorsFrom(const ControlTheme& theme);

// A canvas font: fixed logical pixel size (the user's text size does not
// apply on a canvas), CSS weight.
QFont chartCanvasFont(const QString& family, double pixelSize, int weight);

// Width and height of one line of `text`, laid out without a width limit.
QSizeF chartTextSize(const QString& text, const QFont& font);

// Draws one line with its top left at `topLeft` in the given direction.
void drawChartText(QPainter& painter, const QString& text, const QFont& font, const QColor& color, QPointF topLeft,
                   Qt::LayoutDirection direction = Qt::LeftToRight);

}  // namespace nuvra::design
