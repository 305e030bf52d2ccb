#pragma once

// The pieces the hubs' record cards share: their plain texts, their icon
// chips, their overflow menu button and the raised card around the body.

#include "platform/design_system/design_forward.h"

#include <QColor>
#include <QMargins>
#include <QString>

#include <functional>

class QHBoxLayout;
class QLabel;
class QMenu;
class QWidget;

namespace nuvra::lab {

// A plain-text label in the font weight given; over `lines` lines it wraps
// and is kept to that many lines' height.
QLabel* labCardText(const QString& text, QWidget* parent, int weight = 400, int lines = 1);

// The row of `box` that an icon leads; the caller adds what follows it.
QHBoxLayout* labIconRow(QWidget* box, const QString& icon, int iconSize, const QColor& color, int spacing,
                        const QMargins& margins = {}, Qt::Alignment iconAlignment = {});

// An icon and `label` on a rounded tint of `color`. The chip's object name
// also names it in its style sheet.
QWidget* labCardChip(const QString& objectName, const QString& icon, QLabel* label, const QColor& color, QWidget* parent);

// The "more" button; pressed, it opens a menu under itself that `fill` fills.
design::NuvraIconButton* labCardMenuButton(const QString& objectName, const QString& tooltip, std::function<void(QMenu&)> fill,
                                           QWidget* parent);

// Puts `body` in a raised card that fills `card`; a tap on it runs `onTap`.
void labRaisedCardAround(QWidget* card, QWidget* body, std::function<void()> onTap);

}  // namespace nuvra::lab
