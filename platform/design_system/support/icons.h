#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace nuvra::design {

// The controls' icons, named as in the Material icon set and drawn as
// vector strokes so they stay sharp at every size. An unknown name draws a
// small ring.
void paintIcon(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color);
QPixmap iconPixmap(const QString& name, int size, const QColor& color, qreal devicePixelRatio = 2.0);
QIcon themedIcon(const QString& name, int size, const QColor& color);

// True for a name the painter knows.
bool isKnownIcon(const QString& name);
// Every name the painter knows, sorted.
QStringList knownIconNames();

}  // namespace nuvra::design
