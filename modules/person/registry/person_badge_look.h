#pragma once

#include "platform/design_system/support/control_theme.h"

#include <QColor>
#include <QSizeF>
#include <QString>

class QPainter;
class QRectF;

namespace nuvra::person_registry {

// One pill of the registry: a status or an account state.
struct BadgeLook {
    QString text;
    QColor foreground;
    QColor background;
    QString icon{};  // a Material icon name; empty: none
    bool bold = false;
};

// By the status upper-cased: active, inactive and merged have their own
// label; any other status shows its own text.
BadgeLook statusBadgeLook(const QString& status, const design::ControlTheme& theme);
BadgeLook accountBadgeLook(bool hasUserAccount, const design::ControlTheme& theme);

QSizeF badgeSize(const BadgeLook& look, const design::ControlTheme& theme);
// Paints the pill at the start of `box`, centred across it.
void paintBadge(QPainter& painter, const QRectF& box, const BadgeLook& look, const design::ControlTheme& theme,
                Qt::LayoutDirection direction);

}  // namespace nuvra::person_registry
