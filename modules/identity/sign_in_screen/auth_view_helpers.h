#pragma once

#include "platform/design_system/support/control_theme.h"

#include <QColor>
#include <QPixmap>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace nuvra::auth_view {

// The named icon when the icon set has it, else a near one it has.
QString iconOr(const QString& name, const QString& fallback);
// Text from outside is never read as rich text.
QLabel* plainLabel(const QString& text, const QString& objectName = {}, QWidget* parent = nullptr);
QLabel* iconLabel(const QString& icon, int size, const QColor& color, QWidget* parent = nullptr);
// A key of the "platform" namespace (QObject::tr would hide nuvra::tr in the screen).
QString translated(const QString& key);
QString translated(const char* key);
QString colorCss(const QColor& color);
QFrame* divider(const QColor& color, QWidget* parent = nullptr);
// The packaged brand mark, 38 by 38 and rounded (the initial when none is packaged).
QPixmap brandMark(const design::ControlTheme& theme);

}  // namespace nuvra::auth_view
