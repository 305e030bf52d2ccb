#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// Small pieces the desk, its panel and its tiles draw with.
namespace nuvra::admin_desk {

// Outside text as plain text, wrapping unless told not to.
QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text = {}, bool wrap = true);
QLabel* heading(QWidget* parent, const QString& text, int pixelSize = 14);
// Selectable outside text in a box, its lines 1.5 apart, as tall as its text.
QWidget* paragraphBox(QWidget* parent, const QString& name, const QString& text, const QColor& fill);
// A rounded tinted pill with `text` in `color`.
QLabel* tintedChip(QWidget* parent, const QString& name, const QString& text, const QColor& color);

}  // namespace nuvra::admin_desk
