/*
 * Builds, measures and paints the content of one table cell with no widget behind it. A factory
 * fills a value struct and tags it with a kind, and that kind selects the branch in measuring as
 * well as in painting. Painting measures first, then places the resulting box by alignment and
 * reading direction, so the two switches have to agree on fonts, padding and icon room. Nothing is
 * kept between calls.
 */
#include "platform/design_system/components/tables/table_cell.h"

#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/icons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace nuvra::design {

namespace {

constexpr double kPillPadX = 8;
constexpr double kPillHeight = 22;
constexpr double kIconSize = 16;
constexpr double kIconGap = 6;

// Pills share this one font, so a cell's own fontWeight has no effect on badges and chips.
QFont pillFont(const ControlTheme& theme) { return themeFont(theme, theme.type.labelSmall, 600); }

}  // namespace

NuvraTableCell NuvraTableCell::plain(QString text, std::optional<QColor> color) {
    // Designated initialisers must follow the order in which the struct declares its fields, or
    // this does not compile; fields left out keep their defaults.
    return {.kind = Kind::text, .text = std::move(text), .color = color};
}

NuvraTableCell NuvraTableCell::badge(QString text, NuvraBadgeVariant variant) {
    return {.kind = Kind::badge, .text = std::move(text), .badgeVariant = variant};
}

NuvraTableCell NuvraTableCell::chip(QString text) { return {.kind = Kind::chip, .text = std::move(text)}; }

NuvraTableCell NuvraTableCell::iconText(QString icon, QString text, std::optional<QColor> color) {
    return {.kind = Kind::iconText, .text = std::move(text), .icon = std::move(icon), .color = color};
}

NuvraTableCell NuvraTableCell::painted(Painter paint, QSizeF size) {
    return {.kind = Kind::painted, .paint = std::move(paint), .paintSize = size};
}

QFont tableCellFont(const ControlTheme& theme) { return tableCellFont(theme, NuvraTableCell{}); }

QFont tableCellFont(const ControlTheme& theme, const NuvraTableCell& cell) {
    return themeFont(theme, theme.type.bodyMedium, cell.fontWeight);
}

QSizeF tableCellContentSize(const NuvraTableCell& cell, const ControlTheme& theme) {
    switch (cell.kind) {
    case NuvraTableCell::Kind::text: {
        const QFontMetricsF metrics(tableCellFont(theme, cell));
        return {metrics.horizontalAdvance(cell.text), metrics.height()};
    }
    case NuvraTableCell::Kind::badge:
    case NuvraTableCell::Kind::chip: {
        const QFontMetricsF metrics(pillFont(theme));
        // A label 40 wide gives a pill of 40 + 2 * 8 = 56 by 22; the height does not depend on the
        // font.
        return {metrics.horizontalAdvance(cell.text) + 2 * kPillPadX, kPillHeight};
    }
    case NuvraTableCell::Kind::iconText: {
        const QFontMetricsF metrics(tableCellFont(theme, cell));
        return {kIconSize + kIconGap + metrics.horizontalAdvance(cell.text), std::max(kIconSize, metrics.height())};
    }
    case NuvraTableCell::Kind::painted: return cell.paintSize;
    }
    return {};
}

Qt::Alignment horizontalAlignment(NuvraTableAlignment alignment, Qt::LayoutDirection direction) {
    const bool rtl = direction == Qt::RightToLeft;
    switch (alignment) {
    case NuvraTableAlignment::start: return rtl ? Qt::AlignRight : Qt::AlignLeft;
    case NuvraTableAlignment::center: return Qt::AlignHCenter;
    case NuvraTableAlignment::end: return rtl ? Qt::AlignLeft : Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void paintTableCell(QPainter& painter, const QRectF& box, const NuvraTableCell& cell, NuvraTableAlignment alignment,
                    Qt::LayoutDirection direction, const ControlTheme& theme) {
    const QSizeF wanted = tableCellContentSize(cell, theme);
    // Only the width is capped. Content wider than the box then starts at its left edge under each
    // alignment, since right - width equals left; taller content stays centred and the clip cuts
    // it at top and bottom.
    const double width = std::min(wanted.width(), box.width());
    const Qt::Alignment h = horizontalAlignment(alignment, direction);
    double x = box.left();
    if (h & Qt::AlignHCenter) x = box.center().x() - width / 2;
    if (h & Qt::AlignRight) x = box.right() - width;
    const QRectF content(x, box.center().y() - wanted.height() / 2, width, wanted.height());
    const QColor text = cell.color.value_or(theme.onSurface);

    painter.save();
    painter.setClipRect(box);
    switch (cell.kind) {
    case NuvraTableCell::Kind::text: {
        painter.setFont(tableCellFont(theme, cell));
        painter.setPen(text);
        // Plain text is drawn in the whole box, with Qt doing the aligning, so it is cut against
        // the box width and not against the measured content.
        const QString shown = QFontMetricsF(painter.font()).elidedText(cell.text, Qt::ElideRight, box.width());
        painter.drawText(box, int(h | Qt::AlignVCenter), shown);
        break;
    }
    case NuvraTableCell::Kind::badge:
    case NuvraTableCell::Kind::chip: {
        QColor fill = withOpacity(theme.primary, 0.12), ink = theme.primary, outline = Qt::transparent;
        if (cell.kind == NuvraTableCell::Kind::badge) {
            const BadgeStyle style = badgeStyle(theme, cell.badgeVariant);
            fill = style.fill;
            ink = style.text;
            outline = style.outline;
        } else {
            fill = theme.surfaceContainer.value_or(theme.canvas);
            ink = theme.onSurface;
            outline = theme.outlineVariant;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(outline, 1));
        painter.setBrush(fill);
        // Half a pixel in on each side keeps the one pixel outline inside the content box; the 22
        // high pill becomes 21 and its radius 10.5, which makes the ends half circles.
        const QRectF pill = content.adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        painter.setFont(pillFont(theme));
        painter.setPen(ink);
        // In a 50 wide box a 56 wide pill shrinks to 50, which leaves its text 50 - 16 = 34 before
        // the ellipsis.
        painter.drawText(content, Qt::AlignCenter,
                         QFontMetricsF(painter.font()).elidedText(cell.text, Qt::ElideRight, width - 2 * kPillPadX));
        break;
    }
    case NuvraTableCell::Kind::iconText: {
        const bool rtl = direction == Qt::RightToLeft;
        // The icon takes the reading start and the label what is left after the gap: of 72 wide
        // content, 72 - 16 - 6 = 50 goes to the text.
        const QRectF icon(rtl ? content.right() - kIconSize : content.left(), content.center().y() - kIconSize / 2, kIconSize,
                          kIconSize);
        paintIcon(painter, icon, cell.icon, cell.color.value_or(theme.muted));
        QRectF label = content;
        if (rtl) {
            label.setRight(icon.left() - kIconGap);
        } else {
            label.setLeft(icon.right() + kIconGap);
        }
        painter.setFont(tableCellFont(theme, cell));
        painter.setPen(text);
        painter.drawText(label, int((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
                         QFontMetricsF(painter.font()).elidedText(cell.text, Qt::ElideRight, label.width()));
        break;
    }
    case NuvraTableCell::Kind::painted:
        // A cell without a callback draws nothing. The callback gets the content box, which may be
        // narrower than the paintSize it asked for.
        if (cell.paint) cell.paint(painter, content, theme);
        break;
    }
    painter.restore();
}

}  // namespace nuvra::design
