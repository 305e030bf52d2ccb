#include "modules/facilities/org_chart/org_chart_node_card.h"

#include "platform/design_system/support/icons.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmapCache>
#include <QTextLayout>

#include <cmath>

namespace nuvra {

namespace {

constexpr double kPadding = 10;
constexpr double kIconSize = 18;
constexpr double kBarHeight = OrgCardActionItem::kSize + 4;
const QColor kAmber(0xFF, 0xD5, 0x4F);
const QColor kDeleteRed(0xFF, 0x8A, 0x80);

// The name in at most two lines, the second cut with an ellipsis.
QStringList nameLines(const QString& name, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    QTextLayout layout(name, font);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < 2; line = layout.createLine()) {
        line.setLineWidth(width);
        lines << name.mid(line.textStart(), line.textLength()).trimmed();
        if (lines.size() == 2 && line.textStart() + line.textLength() < name.size()) {
            lines[1] = metrics.elidedText(name.mid(line.textStart()), Qt::ElideRight, width);
        }
    }
    layout.endLayout();
    return lines;
}

// Icons are drawn from a pixmap made once per name and colour: thousands of
// cards share a handful of them.
void paintCachedIcon(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color) {
    const QString key =
        QStringLiteral("org_card_icon|") + name + u'|' + color.name(QColor::HexArgb) + u'|' + QString::number(rect.width());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = design::iconPixmap(name, int(rect.width()), color);
        QPixmapCache::insert(key, pixmap);
    }
    painter.drawPixmap(rect, pixmap, QRectF(pixmap.rect()));
}

}  // namespace

OrgCardActionItem::OrgCardActionItem(QString icon, QColor color, std::function<void()> run, QGraphicsItem* parent)
    : QGraphicsObject(parent), icon_(std::move(icon)), color_(std::move(color)), run_(std::move(run)) {
    setCursor(Qt::PointingHandCursor);
    setAcceptHoverEvents(true);
}

void OrgCardActionItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const double inset = (kSize - kIconSize) / 2;
    paintCachedIcon(*painter, QRectF(inset, inset, kIconSize, kIconSize), icon_, color_);
}

OrgChartNodeCard::OrgChartNodeCard(const FacilityOrgNodeDTO& node, const OrgCardPalette& palette, bool selected, bool rightToLeft,
                                   const QFont& font, Actions actions)
    : node_(node),
      palette_(palette),
      selected_(selected),
      rightToLeft_(rightToLeft),
      font_(font),
      boldFont_(font),
      smallFont_(font),
      actions_(std::move(actions)) {
    boldFont_.setBold(true);
    smallFont_.setPointSizeF(std::max(7.0, font.pointSizeF() - 2));
    QFont smallBold = smallFont_;
    smallBold.setBold(true);
    badge_ = orgCardTypeLabel(node.nodeType, node.name, rightToLeft);
    children_ = orgCardChildrenText(node.childrenCount, rightToLeft);
    subtitle_ = orgCardSubtitle(node);
    icon_ = orgCardIcon(node.nodeType, node.name);
    const double nameWidth = kWidth - 2 * kPadding - kIconSize - 4;
    lines_ = nameLines(node.name, boldFont_, nameWidth);
    const int lines = int(std::max<qsizetype>(1, lines_.size()));
    nameHeight_ = lines * QFontMetricsF(boldFont_).lineSpacing();
    for (const QString& line : lines_) widest_ = std::max(widest_, QFontMetricsF(boldFont_).horizontalAdvance(line));
    const double subtitleHeight = subtitle_.isEmpty() ? 0 : QFontMetricsF(smallFont_).height() + 2;
    height_ = std::ceil(kPadding + QFontMetricsF(smallBold).height() + 6 + nameHeight_ + 4 + subtitleHeight + 6 + kBarHeight +
                        kPadding);
    setObjectName(QStringLiteral("tree_node_card_") + node.id);
    setCursor(Qt::PointingHandCursor);

    // The quick actions, in reading order, centred on the bar.
    struct Quick {
        const char* id;
        const char* icon;
        QColor color;
        const std::function<void()>* run;
    };
    const Quick quick[] = {{"tree_add_btn_", "add_circle_outline", palette.title, &actions_.add},
                           {"tree_edit_btn_", "edit", palette.title, &actions_.edit},
                           {"tree_move_btn_", "drive_file_move", palette.title, &actions_.move},
                           {"tree_delete_btn_", "delete_outline", kDeleteRed, &actions_.remove}};
    std::vector<OrgCardActionItem*> items;
    for (const Quick& q : quick) {
        if (!*q.run) continue;
        auto* item = new OrgCardActionItem(QLatin1String(q.icon), q.color, *q.run, this);
        item->setObjectName(QLatin1String(q.id) + node.id);
        items.push_back(item);
    }
    const double barWidth = items.size() * OrgCardActionItem::kSize;
    double x = (kWidth - barWidth) / 2;
    const double y = height_ - kPadding - kBarHeight + 2;
    for (size_t i = 0; i < items.size(); ++i) {
        // Right to left the first action sits at the right.
        OrgCardActionItem* item = rightToLeft ? items[items.size() - 1 - i] : items[i];
        item->setPos(x, y);
        x += OrgCardActionItem::kSize;
    }
    if (!items.empty()) pill_ = QRectF((kWidth - barWidth) / 2 - 6, y - 2, barWidth + 12, OrgCardActionItem::kSize + 4);
}

void OrgChartNodeCard::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = boundingRect().adjusted(1.5, 1.5, -1.5, -1.5);
    if (selected_) {
        QColor glow = kAmber;
        glow.setAlphaF(0.35);
        painter->setPen(QPen(glow, 6));
        painter->drawRoundedRect(box, 12, 12);
        painter->setPen(QPen(kAmber, 2.5));
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 28));
        painter->drawRoundedRect(box.translated(0, 2), 12, 12);
        painter->setPen(QPen(palette_.border, 1));
    }
    painter->setBrush(palette_.background);
    painter->drawRoundedRect(box, 12, 12);

    const QRectF inner = box.adjusted(kPadding - 1.5, kPadding - 1.5, -kPadding + 1.5, 0);
    QFont smallBold = smallFont_;
    smallBold.setBold(true);
    const QFontMetricsF badgeMetrics(smallBold);
    const double badgeWidth = std::min(inner.width() * 0.6, badgeMetrics.horizontalAdvance(badge_) + 12);
    const double rowHeight = badgeMetrics.height();
    const QRectF badge(rightToLeft_ ? inner.right() - badgeWidth : inner.left(), inner.top(), badgeWidth, rowHeight);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette_.badgeBackground);
    painter->drawRoundedRect(badge, 4, 4);
    painter->setFont(smallBold);
    painter->setPen(palette_.badgeText);
    painter->drawText(badge, Qt::AlignCenter, badgeMetrics.elidedText(badge_, Qt::ElideRight, badge.width() - 6));
    if (!children_.isEmpty()) {
        painter->setFont(smallFont_);
        painter->setPen(palette_.secondary);
        const QRectF count(inner.left(), inner.top(), inner.width(), rowHeight);
        // Absolute, so the count stays opposite the badge in both directions.
        painter->drawText(count, Qt::AlignVCenter | Qt::AlignAbsolute | (rightToLeft_ ? Qt::AlignLeft : Qt::AlignRight),
                          children_);
    }

    // The icon stays left of the name in both directions.
    const double nameTop = inner.top() + rowHeight + 6;
    const QStringList& lines = lines_;
    const double widest = widest_;
    const double lineSpacing = nameHeight_ / std::max<qsizetype>(1, lines.size());
    const double groupWidth = kIconSize + 4 + widest;
    const double groupLeft = inner.left() + (inner.width() - groupWidth) / 2;
    paintCachedIcon(*painter, QRectF(groupLeft, nameTop + (nameHeight_ - kIconSize) / 2, kIconSize, kIconSize), icon_,
                    palette_.icon);
    painter->setFont(boldFont_);
    painter->setPen(palette_.title);
    QTextOption centred(Qt::AlignHCenter | Qt::AlignVCenter);
    centred.setTextDirection(rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
    centred.setWrapMode(QTextOption::NoWrap);
    for (int i = 0; i < lines.size(); ++i) {
        painter->drawText(QRectF(groupLeft + kIconSize + 4, nameTop + i * lineSpacing, widest, lineSpacing), lines[i], centred);
    }
    double y = nameTop + nameHeight_ + 4;
    if (!subtitle_.isEmpty()) {
        const QFontMetricsF small(smallFont_);
        painter->setFont(smallFont_);
        painter->setPen(palette_.secondary);
        painter->drawText(QRectF(inner.left(), y, inner.width(), small.height()),
                          small.elidedText(subtitle_, Qt::ElideRight, inner.width()), centred);
    }
    // The darkened pill behind the quick actions.
    if (pill_.isNull()) return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 40));
    painter->drawRoundedRect(pill_, pill_.height() / 2, pill_.height() / 2);
}

}  // namespace nuvra
