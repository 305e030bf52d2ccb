/*
 * Chooses the label and colours of a registry pill, measures it and paints it. The look functions
 * turn a status or account flag into a BadgeLook; badgeSize and paintBadge both take that look
 * with the theme. Painting calls badgeSize itself, so the measured and the drawn pill agree.
 */
#include "modules/person/registry/person_badge_look.h"

#include "modules/person/registry/person_registry_texts.h"
#include "platform/design_system/support/icons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace nuvra::person_registry {

namespace {
constexpr double kPadding = 10;
constexpr double kIconSize = 14;
constexpr double kIconGap = 4;

QColor tint(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

// Used for measuring and for drawing; with two different fonts the text would no longer fit its
// pill.
QFont badgeFont(const BadgeLook& look, const design::ControlTheme& theme) {
    return design::themeFont(theme, theme.type.labelMedium, look.bold ? 700 : 500);
}
}  // namespace

BadgeLook statusBadgeLook(const QString& status, const design::ControlTheme& theme) {
    const QString code = status.toUpper();
    const QColor neutralText = theme.onSurfaceVariant.value_or(theme.textSecondary);
    const QColor neutralFill = theme.surfaceContainerHighest.value_or(theme.muted);
    if (code == QLatin1String("ACTIVE")) return {QString::fromUtf8(kStatusActive), theme.success, tint(theme.success, 0.14)};
    if (code == QLatin1String("INACTIVE")) return {QString::fromUtf8(kStatusInactive), neutralText, neutralFill};
    if (code == QLatin1String("MERGED")) return {QString::fromUtf8(kStatusMerged), theme.onSecondary, theme.secondary};
    // The status is shown as it came, not upper-cased: "archived" stays "archived".
    return {status, neutralText, neutralFill};
}

BadgeLook accountBadgeLook(bool hasUserAccount, const design::ControlTheme& theme) {
    if (!hasUserAccount) return {QString::fromUtf8(kNoAccount), theme.warning, tint(theme.warning, 0.14)};
    return {QString::fromUtf8(kLinkedAccount), theme.primary, theme.primaryContainer.value_or(tint(theme.primary, 0.14)),
            QStringLiteral("verified_user"), true};
}

QSizeF badgeSize(const BadgeLook& look, const design::ControlTheme& theme) {
    const QFontMetricsF metrics(badgeFont(look, theme));
    // A text 40 wide gives 40 + 2 * 10 = 60; an icon adds 14 + 4, making 78.
    double width = metrics.horizontalAdvance(look.text) + 2 * kPadding;
    if (!look.icon.isEmpty()) width += kIconSize + kIconGap;
    return {width, metrics.height() + 8};
}

void paintBadge(QPainter& painter, const QRectF& box, const BadgeLook& look, const design::ControlTheme& theme,
                Qt::LayoutDirection direction) {
    const QSizeF size = badgeSize(look, theme);
    // The pill keeps its own width and hugs the reading start: 60 wide in a box from 0 to 100, it
    // begins at 0 left-to-right and at 40 right-to-left.
    const double x = direction == Qt::RightToLeft ? box.right() - size.width() : box.left();
    const QRectF pill(x, box.center().y() - size.height() / 2, size.width(), size.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(pill, size.height() / 2, size.height() / 2);
    painter.fillPath(path, look.background);
    QRectF inner = pill.adjusted(kPadding, 0, -kPadding, 0);
    if (!look.icon.isEmpty()) {
        const bool rtl = direction == Qt::RightToLeft;
        const QRectF iconBox(rtl ? inner.right() - kIconSize : inner.left(), pill.center().y() - kIconSize / 2, kIconSize,
                             kIconSize);
        design::paintIcon(painter, iconBox, look.icon, look.foreground);
        // Takes the icon and its gap off the side the icon stands on. For the 78 wide pill at 0,
        // left-to-right, the icon covers 10 to 24 and the text 28 to 68, exactly its measured 40.
        inner = rtl ? inner.adjusted(0, 0, -(kIconSize + kIconGap), 0) : inner.adjusted(kIconSize + kIconGap, 0, 0, 0);
    }
    painter.setFont(badgeFont(look, theme));
    painter.setPen(look.foreground);
    painter.drawText(inner, Qt::AlignCenter, look.text);
    // Gives the caller back its own font, pen and render hints.
    painter.restore();
}

}  // namespace nuvra::person_registry
