#pragma once

// Colour texts and plain labels the samples hub's views share.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

namespace nuvra::lab {

// The colour as a style sheet "rgba(...)".
inline QString rgba(const QColor& color) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alphaF());
}

// A plain-text label in `color` with the font weight and size scale given.
inline QLabel* textLabel(const QString& text, QWidget* parent, const QColor& color, int weight = 400, double scale = 1) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setWeight(QFont::Weight(weight));
    if (scale != 1) font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color:%1;").arg(rgba(color)));
    label->setMinimumWidth(0);
    return label;
}

}  // namespace nuvra::lab
