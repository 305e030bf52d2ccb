/*
 * Draws a rounded box with two centred lines of text as a graphics item. Its size is first
 * measured from the texts and fonts and can then be replaced through setSize(); paint() fits the
 * texts to whatever size is current, cutting them with an ellipsis.
 */
#include "modules/facilities/org_chart/org_unit_card_item.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace nuvra {

namespace {

constexpr double kPadding = 14;
constexpr double kMinWidth = 140;
constexpr double kMaxWidth = 260;

}  // namespace

// The size is measured from the members, as the arguments have already been moved from. This
// relies on size_ being declared after title_ and subtitle_.
OrgUnitCardItem::OrgUnitCardItem(QString key, QString title, QString subtitle, const Look& look, bool highlighted, bool inactive)
    : key_(std::move(key)),
      title_(std::move(title)),
      subtitle_(std::move(subtitle)),
      look_(look),
      highlighted_(highlighted),
      inactive_(inactive),
      size_(measure(title_, subtitle_, look)) {}

QSizeF OrgUnitCardItem::measure(const QString& title, const QString& subtitle, const Look& look) {
    const QFontMetricsF titleMetrics(look.titleFont), subtitleMetrics(look.subtitleFont);
    const double textWidth = std::max(titleMetrics.horizontalAdvance(title), subtitleMetrics.horizontalAdvance(subtitle));
    // Two more for the border inset, so a text that fits is never elided.
    const double width = std::clamp(textWidth + 2 * kPadding + 4, kMinWidth, kMaxWidth);
    return QSizeF(std::ceil(width), std::ceil(titleMetrics.height() + subtitleMetrics.height() + 2 * kPadding - 4));
}

void OrgUnitCardItem::setSize(const QSizeF& size) {
    // Must precede the assignment: the scene has to learn of the change while boundingRect() still
    // returns the old area.
    prepareGeometryChange();
    size_ = size;
}

void OrgUnitCardItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = boundingRect().adjusted(1, 1, -1, -1);
    painter->setPen(QPen(highlighted_ ? look_.highlight : look_.border, highlighted_ ? 2.5 : 1));
    painter->setBrush(look_.fill);
    painter->drawRoundedRect(box, 10, 10);
    // Set after the box is drawn, so an inactive unit keeps a solid box and only its texts fade.
    painter->setOpacity(inactive_ ? 0.55 : 1.0);
    // The widget is null when the scene is rendered without a view; the text then runs left to
    // right.
    const Qt::LayoutDirection direction = widget ? widget->layoutDirection() : Qt::LeftToRight;
    const QRectF text = box.adjusted(kPadding, kPadding - 2, -kPadding, -kPadding + 2);
    const QFontMetricsF titleMetrics(look_.titleFont);
    painter->setFont(look_.titleFont);
    painter->setPen(look_.title);
    QTextOption centred(Qt::AlignHCenter | Qt::AlignTop);
    centred.setTextDirection(direction);
    centred.setWrapMode(QTextOption::NoWrap);
    painter->drawText(QRectF(text.left(), text.top(), text.width(), titleMetrics.height()),
                      titleMetrics.elidedText(title_, Qt::ElideRight, text.width()), centred);
    painter->setFont(look_.subtitleFont);
    painter->setPen(look_.subtitle);
    const QFontMetricsF subtitleMetrics(look_.subtitleFont);
    painter->drawText(QRectF(text.left(), text.top() + titleMetrics.height(), text.width(), subtitleMetrics.height()),
                      subtitleMetrics.elidedText(subtitle_, Qt::ElideRight, text.width()), centred);
}

}  // namespace nuvra
