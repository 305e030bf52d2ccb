#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace nuvra::design {

// The controls' icons, named as in the Material icon set and drawn as glyphs
// of the Material Icons font, so they stay sharp at every size. An unknown
// name is logged once and draws the "help_outline" glyph.
void paintIcon(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color);
QPixmap iconPixmap(const QString& name, int size, const QColor& color, qreal devicePixelRatio = 2.0);
QIcon themedIcon(const QString& name, int size, const QColor& color);

// What an unknown name draws.
inline constexpr char kFallbackIconName[] = "help_outline";

// True for a name the icon font has (directly or through its style suffix).
bool isKnownIcon(const QString& name);
// Every name of the icon font, sorted.
QStringList knownIconNames();
// The family of the loaded icon font; empty when it could not be loaded.
QString iconFontFamily();

}  // namespace nuvra::design
