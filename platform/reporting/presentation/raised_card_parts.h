/*
 * Paints a card's surface and builds an error row, both coloured from the control theme. The two
 * functions share no state: the first draws with the caller's painter, and the second returns a
 * banner and hands its label back through a reference.
 */
#pragma once

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace nuvra::reporting {

// A painted card's surface: a soft shadow under a rounded, outlined face.
inline void paintRaisedCardFace(QPainter* painter, const QRect& card, const design::ControlTheme& theme, bool hovered = false) {
    // A theme without a shadow colour gets black; the alpha of 28 out of 255 replaces whatever
    // alpha the colour had.
    QColor shade = theme.shadow.value_or(QColor(0, 0, 0));
    shade.setAlpha(28);
    painter->setPen(Qt::NoPen);
    painter->setBrush(shade);
    // Drawn before the face, which then covers all but the strip showing below the card.
    painter->drawRoundedRect(QRectF(card).translated(0, 1.5), theme.radius.lg, theme.radius.lg);
    painter->setPen(QPen(theme.outlineVariant.isValid() ? theme.outlineVariant : theme.border, 1));
    painter->setBrush(hovered ? theme.tableRowHover : theme.cardBackground);
    // The half-pixel inset keeps the one-pixel outline inside the card's rectangle.
    painter->drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), theme.radius.lg, theme.radius.lg);
}

// An error row on the error-container colour (the error colour where the
// scheme has none): an icon and `text`, which the caller fills.
inline QWidget* makeErrorBanner(const QString& objectName, QLabel*& text, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* banner = new QWidget(parent);
    banner->setObjectName(objectName);
    banner->setAutoFillBackground(true);
    QPalette colours = banner->palette();
    colours.setColor(QPalette::Window, theme.errorContainer.value_or(theme.error));
    colours.setColor(QPalette::WindowText, theme.onErrorContainer.value_or(theme.onError));
    banner->setPalette(colours);
    auto* row = new QHBoxLayout(banner);
    auto* icon = new design::IconView(banner);
    icon->setIcon(QStringLiteral("error_outline"), 20, theme.onErrorContainer.value_or(theme.onError));
    row->addWidget(icon);
    text = design::makePlainLabel({}, banner);
    text->setWordWrap(true);
    // The label gets the same palette, so its text pairs with the banner's background.
    text->setPalette(colours);
    row->addWidget(text, 1);
    return banner;
}

}  // namespace nuvra::reporting
