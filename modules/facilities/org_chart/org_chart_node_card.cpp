#include "modules/facilities/org_chart/org_chart_node_card.h"

#include "platform/design_system/support/icons.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>
#include <QTextLayout>

#include <cmath>

namespace nuvra {

namespace {

constexpr double kPadding = 10;
constexpr double kIconSize = 18;
constexpr double kBarHeight = OrgCardActionItem::kSize + 4;
const QColor kAmber(0xFF, 0xD5, 0x4F);
const QColor kDeleteRed(0xFF, 0x8A, 0x80);

// Below this many pixels on screen a line of text cannot be read: the card
// is drawn as its outline with bars where its texts are (a zoomed-out chart
// of thousands of units redraws on every pan).
constexpr double kLegibleTextPixels = 4;

bool legible(const QPainter& painter, double textHeight) {
    return textHeight * QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter.worldTransform()) >= kLegibleTextPixels;
}

double lineWidth(const QTextLayout& layout) { return layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0; }

// One line of text shaped once, cut with an ellipsis when wider than
// `width`: painting then only draws its glyphs.
std::unique_ptr<QTextLayout> shapedLine(const QString& text, const QFont& font, double width, bool rightToLeft) {
    const auto shape = [&](const QString& shown) {
        auto layout = std::make_unique<QTextLayout>(shown, font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // Glyphs start at the line's left edge in both directions; drawLine places the line.
        option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);  // else drawing shapes the text again
        layout->beginLayout();
        layout->createLine().setLineWidth(100000);
        layout->endLayout();
        return layout;
    };
    auto layout = shape(text);
    if (lineWidth(*layout) <= width) return layout;
    return shape(QFontMetricsF(font).elidedText(text, Qt::ElideRight, width));
}

// A line many cards show (their type's badge, a children count), shaped once
// for all of them.
std::shared_ptr<const QTextLayout> sharedLine(const QString& text, const QFont& font, double width, bool rightToLeft) {
    static QHash<QString, std::shared_ptr<const QTextLayout>> shaped;
    const QString key =
        text + QChar(u'\x1f') + font.key() + QChar(u'\x1f') + QString::number(width) + QChar(rightToLeft ? u'r' : u'l');
    if (auto found = shaped.constFind(key); found != shaped.constEnd()) return *found;
    if (shaped.size() >= 512) shaped.clear();  // a bound, not an eviction policy: the lines repeat
    std::shared_ptr<const QTextLayout> line = shapedLine(text, font, width, rightToLeft);
    shaped.insert(key, line);
    return line;
}

// Draws a shaped line inside `box`: centred vertically, placed by `align`.
void drawLine(QPainter& painter, const QTextLayout& layout, const QRectF& box, Qt::Alignment align) {
    if (layout.lineCount() == 0) return;
    const QTextLine line = layout.lineAt(0);
    double x = box.left() + (box.width() - line.naturalTextWidth()) / 2;
    if (align & Qt::AlignLeft) x = box.left();
    if (align & Qt::AlignRight) x = box.right() - line.naturalTextWidth();
    layout.draw(&painter, QPointF(x, box.top() + (box.height() - line.height()) / 2));
}

// The name in at most two lines, the second cut with an ellipsis.
std::vector<std::unique_ptr<QTextLayout>> nameLines(const QString& name, const QFont& font, double width, bool rightToLeft) {
    std::vector<std::unique_ptr<QTextLayout>> shaped;
    // Most names fit one line: shaped once, no wrapping pass.
    if (QFontMetricsF(font).horizontalAdvance(name) <= width) {
        shaped.push_back(shapedLine(name, font, width, rightToLeft));
        return shaped;
    }
    QTextLayout wrapped(name, font);
    wrapped.beginLayout();
    QStringList lines;
    for (QTextLine line = wrapped.createLine(); line.isValid() && lines.size() < 2; line = wrapped.createLine()) {
        line.setLineWidth(width);
        lines << name.mid(line.textStart(), line.textLength()).trimmed();
        if (lines.size() == 2 && line.textStart() + line.textLength() < name.size()) lines[1] = name.mid(line.textStart());
    }
    wrapped.endLayout();
    for (const QString& line : lines) shaped.push_back(shapedLine(line, font, width, rightToLeft));
    return shaped;
}

// Icons are drawn from a pixmap made once per name, colour and size:
// thousands of cards share a handful of them, so the lookup makes no key string.
void paintCachedIcon(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color) {
    static QHash<QString, QHash<quint64, QPixmap>> cache;
    const quint64 variant = (quint64(color.rgba()) << 32) | quint32(rect.width());
    QPixmap& pixmap = cache[name][variant];
    if (pixmap.isNull()) pixmap = design::iconPixmap(name, int(rect.width()), color);
    painter.drawPixmap(rect, pixmap, QRectF(pixmap.rect()));
}

}  // namespace

OrgCardActionItem::OrgCardActionItem(QString icon, QColor color, std::function<void()> run, QGraphicsItem* parent)
    : QGraphicsObject(parent), icon_(std::move(icon)), color_(std::move(color)), run_(std::move(run)) {
    setCursor(Qt::PointingHandCursor);
    setAcceptHoverEvents(true);
}

void OrgCardActionItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!legible(*painter, kIconSize)) return;  // the card's pill stands for the actions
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
    smallBoldFont_ = smallFont_;
    smallBoldFont_.setBold(true);
    badge_ = orgCardTypeLabel(node.nodeType, node.name, rightToLeft);
    children_ = orgCardChildrenText(node.childrenCount, rightToLeft);
    subtitle_ = orgCardSubtitle(node);
    const double innerWidth = kWidth - 3 - 2 * (kPadding - 1.5);
    badgeLine_ = sharedLine(badge_, smallBoldFont_, innerWidth * 0.6 - 12, rightToLeft);
    if (!children_.isEmpty()) childrenLine_ = sharedLine(children_, smallFont_, innerWidth, rightToLeft);
    if (!subtitle_.isEmpty()) subtitleLine_ = shapedLine(subtitle_, smallFont_, innerWidth, rightToLeft);
    icon_ = orgCardIcon(node.nodeType, node.name);
    const double nameWidth = kWidth - 2 * kPadding - kIconSize - 4;
    lines_ = nameLines(node.name, boldFont_, nameWidth, rightToLeft);
    const int lines = int(std::max<size_t>(1, lines_.size()));
    nameHeight_ = lines * QFontMetricsF(boldFont_).lineSpacing();
    for (const auto& line : lines_) widest_ = std::max(widest_, lineWidth(*line));
    const double subtitleHeight = subtitle_.isEmpty() ? 0 : QFontMetricsF(smallFont_).height() + 2;
    height_ = std::ceil(kPadding + QFontMetricsF(smallBoldFont_).height() + 6 + nameHeight_ + 4 + subtitleHeight + 6 +
                        kBarHeight + kPadding);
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
    const QRectF box = boundingRect().adjusted(1.5, 1.5, -1.5, -1.5);
    const QRectF inner = box.adjusted(kPadding - 1.5, kPadding - 1.5, -kPadding + 1.5, 0);
    if (!legible(*painter, nameHeight_ / double(std::max<size_t>(1, lines_.size())))) {
        paintOverview(*painter, box, inner);
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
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

    const double badgeWidth = std::min(inner.width() * 0.6, lineWidth(*badgeLine_) + 12);
    const double rowHeight = QFontMetricsF(smallBoldFont_).height();
    const QRectF badge(rightToLeft_ ? inner.right() - badgeWidth : inner.left(), inner.top(), badgeWidth, rowHeight);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette_.badgeBackground);
    painter->drawRoundedRect(badge, 4, 4);
    painter->setPen(palette_.badgeText);
    drawLine(*painter, *badgeLine_, badge, Qt::AlignHCenter);
    if (childrenLine_) {
        painter->setPen(palette_.secondary);
        // The count stays opposite the badge in both directions.
        drawLine(*painter, *childrenLine_, QRectF(inner.left(), inner.top(), inner.width(), rowHeight),
                 rightToLeft_ ? Qt::AlignLeft : Qt::AlignRight);
    }

    // The icon stays left of the name in both directions.
    const double nameTop = inner.top() + rowHeight + 6;
    const double lineSpacing = nameHeight_ / double(std::max<size_t>(1, lines_.size()));
    const double groupWidth = kIconSize + 4 + widest_;
    const double groupLeft = inner.left() + (inner.width() - groupWidth) / 2;
    paintCachedIcon(*painter, QRectF(groupLeft, nameTop + (nameHeight_ - kIconSize) / 2, kIconSize, kIconSize), icon_,
                    palette_.icon);
    painter->setPen(palette_.title);
    for (size_t i = 0; i < lines_.size(); ++i) {
        drawLine(*painter, *lines_[i], QRectF(groupLeft + kIconSize + 4, nameTop + double(i) * lineSpacing, widest_, lineSpacing),
                 Qt::AlignHCenter);
    }
    if (subtitleLine_) {
        painter->setPen(palette_.secondary);
        drawLine(*painter, *subtitleLine_,
                 QRectF(inner.left(), nameTop + nameHeight_ + 4, inner.width(), QFontMetricsF(smallFont_).height()),
                 Qt::AlignHCenter);
    }
    // The darkened pill behind the quick actions.
    if (pill_.isNull()) return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 40));
    painter->drawRoundedRect(pill_, pill_.height() / 2, pill_.height() / 2);
}

// The card too small to read: its outline, and where the badge, the name
// and the actions are; at this size straight corners look the same.
void OrgChartNodeCard::paintOverview(QPainter& painter, const QRectF& box, const QRectF& inner) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(selected_ ? QPen(kAmber, 2.5) : QPen(palette_.border, 1));
    painter.setBrush(palette_.background);
    painter.drawRect(box);
    const double rowHeight = QFontMetricsF(smallBoldFont_).height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette_.badgeBackground);
    const double badgeWidth = std::min(inner.width() * 0.6, lineWidth(*badgeLine_) + 12);
    painter.drawRect(QRectF(rightToLeft_ ? inner.right() - badgeWidth : inner.left(), inner.top(), badgeWidth, rowHeight));
    QColor ink = palette_.title;
    ink.setAlphaF(0.5);
    painter.setBrush(ink);
    const double nameTop = inner.top() + rowHeight + 6;
    painter.drawRect(QRectF(inner.center().x() - widest_ / 2, nameTop, widest_, nameHeight_));
    if (pill_.isNull()) return;
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRect(pill_);
}

OrgChartNodeCard::~OrgChartNodeCard() = default;

}  // namespace nuvra
