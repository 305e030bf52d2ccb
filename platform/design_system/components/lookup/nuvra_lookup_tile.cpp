/*
 * Computes the height and background of a lookup tile and paints the tile into a given rectangle.
 * Painting works inwards from both ends: the icon box takes room at the reading start, the check
 * mark and badge at the reading end, and the text gets what is left. A right-to-left layout
 * mirrors these positions. On a disabled tile the content is faded, but the background and the
 * divider line are not.
 */
#include "platform/design_system/components/lookup/nuvra_lookup_tile.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace nuvra::design {

namespace {
constexpr int kPadding = 12;
constexpr int kIconBox = 32;
constexpr int kGap = 12;

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

// An empty string counts as absent, so the height and the painting agree on whether there is a
// second line.
bool hasText(const std::optional<QString>& text) { return text && !text->isEmpty(); }

// Lays a box of `width` at `x` counted from the reading start of `rect`.
QRect fromStart(const QRect& rect, int x, int y, int width, int height, Qt::LayoutDirection direction) {
    // QRect::right() is left + width - 1, hence the + 1. In a rect from 0 with width 300, x 12 and
    // width 32 give left 12, or 300 - 12 - 32 = 256 when mirrored.
    if (direction == Qt::RightToLeft) return QRect(rect.right() + 1 - x - width, y, width, height);
    return QRect(rect.left() + x, y, width, height);
}
}  // namespace

int lookupTileHeight(const LookupTileLook& look) {
    return hasText(look.subtitle) ? kLookupTileHeight : kLookupTileTitleOnlyHeight;
}

std::optional<QColor> lookupTileBackground(const LookupTileLook& look, const ControlTheme& theme) {
    // The order is the priority: an enabled tile both selected and highlighted gets 0.08, while a
    // disabled one skips highlight and hover and can show only the selected tint.
    if (look.highlighted && look.enabled) return withAlpha(theme.primary, 0.08);
    if (look.selected) return withAlpha(theme.primary, 0.04);
    if (look.hovered && look.enabled) return withAlpha(theme.onSurface, 0.04);
    return std::nullopt;
}

void paintLookupTile(QPainter& painter, const QRect& rect, const LookupTileLook& look, const ControlTheme& theme,
                     Qt::LayoutDirection direction) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (const auto background = lookupTileBackground(look, theme)) painter.fillRect(rect, *background);
    // Set after the background is filled, so only the content that follows fades.
    if (!look.enabled) painter.setOpacity(0.45);

    // Space used so far from each end. An icon moves start from 12 to 56 and a check mark moves
    // end from 12 to 44; a tile 300 wide then leaves 200 for the text.
    int start = kPadding;
    int end = kPadding;
    if (hasText(look.icon)) {
        const QRect box = fromStart(rect, start, rect.center().y() - kIconBox / 2, kIconBox, kIconBox, direction);
        QPainterPath path;
        path.addRoundedRect(QRectF(box), theme.radius.sm, theme.radius.sm);
        painter.fillPath(path, look.selected ? withAlpha(theme.primary, 0.12) : withAlpha(theme.onSurface, 0.06));
        paintIcon(painter, QRectF(box).adjusted(6, 6, -6, -6), *look.icon, look.selected ? theme.primary : theme.muted);
        start += kIconBox + kGap;
    }
    if (look.selected) {
        const QRect mark(0, rect.center().y() - 10, 20, 20);
        const QRect placed = direction == Qt::RightToLeft ? QRect(rect.left() + end, mark.y(), 20, 20)
                                                          : QRect(rect.right() + 1 - end - 20, mark.y(), 20, 20);
        paintIcon(painter, placed, QStringLiteral("check"), theme.primary);
        end += 20 + kGap;
    }
    if (hasText(look.badge)) {
        QFont badgeFont = themeFont(theme, theme.type.labelSmall);
        const QFontMetrics metrics(badgeFont);
        // Measured in the font it is drawn with; the extra 12 leaves 6 on each side of the centred
        // text.
        const int width = metrics.horizontalAdvance(*look.badge) + 12;
        const int height = metrics.height() + 4;
        const QRect badge = direction == Qt::RightToLeft
                                ? QRect(rect.left() + end, rect.center().y() - height / 2, width, height)
                                : QRect(rect.right() + 1 - end - width, rect.center().y() - height / 2, width, height);
        painter.setPen(QPen(theme.border, 1));
        painter.setBrush(Qt::NoBrush);
        // The half pixel inset puts the 1 pixel pen on pixel centres and keeps the outline inside
        // the badge.
        painter.drawRoundedRect(QRectF(badge).adjusted(0.5, 0.5, -0.5, -0.5), theme.radius.sm, theme.radius.sm);
        painter.setFont(badgeFont);
        painter.setPen(theme.textSecondary);
        painter.drawText(badge, Qt::AlignCenter, *look.badge);
        end += width + kGap;
    }

    // Icon, mark and badge can take more than a narrow tile has; the floor keeps the width from
    // going negative.
    const int textWidth = std::max(0, rect.width() - start - end);
    const Qt::Alignment align = Qt::AlignVCenter | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    const QFont titleFont = themeFont(theme, theme.type.bodyMedium, look.selected ? std::optional<int>(700) : std::nullopt);
    const QFont subtitleFont = themeFont(theme, theme.type.bodySmall);
    const bool twoLines = hasText(look.subtitle);
    const int titleHeight = QFontMetrics(titleFont).height();
    const int subtitleHeight = twoLines ? QFontMetrics(subtitleFont).height() : 0;
    // Centres title and subtitle as one block: heights of 20 and 16 start 18 above the centre.
    const int top = rect.center().y() - (titleHeight + subtitleHeight) / 2;
    painter.setFont(titleFont);
    painter.setPen(look.selected ? theme.primary : theme.textPrimary);
    const QRect titleRect = fromStart(rect, start, top, textWidth, titleHeight, direction);
    painter.drawText(titleRect, align | Qt::TextSingleLine,
                     QFontMetrics(titleFont).elidedText(look.title, Qt::ElideRight, textWidth));
    if (twoLines) {
        painter.setFont(subtitleFont);
        painter.setPen(theme.textSecondary);
        const QRect subtitleRect = fromStart(rect, start, top + titleHeight, textWidth, subtitleHeight, direction);
        painter.drawText(subtitleRect, align | Qt::TextSingleLine,
                         QFontMetrics(subtitleFont).elidedText(*look.subtitle, Qt::ElideRight, textWidth));
    }
    // Back to full opacity, so the divider looks the same on a disabled tile.
    painter.setOpacity(1.0);
    painter.setPen(QPen(theme.outlineVariant, 1));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.restore();
}

}  // namespace nuvra::design
