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
// A rounded tinted pill with `text` in `color`.
QLabel* tintedChip(QWidget* parent, const QString& name, const QString& text, const QColor& color);

}  // namespace nuvra::admin_desk
