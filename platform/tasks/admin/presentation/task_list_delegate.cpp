/*
 * Draws a task row as a rounded card with a title line, a subtitle line and a chevron, and reports
 * the row height this drawing needs. sizeHint() and paint() share kPadding and the 4 pixel gap
 * between the two lines, so a change to the spacing in one has to be made in the other. paint()
 * takes both texts from the index and keeps nothing between calls.
 */
#include "platform/tasks/admin/presentation/task_list_delegate.h"

#include "platform/tasks/admin/presentation/task_management_task_tab.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace nuvra {
namespace {

constexpr int kPadding = 12;
constexpr int kChevronWidth = 20;

}  // namespace

QSize TaskListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const QFontMetrics metrics(option.font);
    // Two text lines, padding above and below, and the gap: a font 16 pixels high gives 32 + 24 +
    // 4 = 60. The width stays 0, as paint() fits the text to the row by eliding it.
    return {0, metrics.height() * 2 + kPadding * 2 + 4};
}

void TaskListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The inset keeps the one pixel outline inside the row's own rectangle.
    const QRectF card = QRectF(option.rect).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(card, 10, 10);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver) && option.state.testFlag(QStyle::State_Enabled);
    painter->fillPath(shape, hovered ? option.palette.alternateBase() : option.palette.base());
    painter->setPen(QPen(option.palette.mid().color(), 1));
    painter->drawPath(shape);

    const bool rtl = option.direction == Qt::RightToLeft;
    const QRect inner = option.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    // Rectangles are not mirrored by the painter, so the chevron strip is cut from the left by
    // hand for right to left. A row 300 wide leaves 276 inside the padding and 256 for text.
    const QRect text = rtl ? inner.adjusted(kChevronWidth, 0, 0, 0) : inner.adjusted(0, 0, -kChevronWidth, 0);
    const QRect chevron = rtl ? QRect(inner.left(), inner.top(), kChevronWidth, inner.height())
                              : QRect(inner.right() - kChevronWidth, inner.top(), kChevronWidth, inner.height());
    // The painter mirrors leading alignment right to left.
    const Qt::Alignment start = Qt::AlignLeading | Qt::AlignTop;
    QFont titleFont = option.font;
    titleFont.setWeight(QFont::DemiBold);
    const QFontMetrics titleMetrics(titleFont);
    painter->setFont(titleFont);
    painter->setPen(option.palette.text().color());
    const QString title = titleMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width());
    painter->drawText(text, start, title);
    painter->setFont(option.font);
    painter->setPen(option.palette.placeholderText().color());
    const QRect subtitleRect = text.adjusted(0, titleMetrics.height() + 4, 0, 0);
    const QString subtitle =
        QFontMetrics(option.font).elidedText(index.data(TaskListModel::SubtitleRole).toString(), Qt::ElideRight, text.width());
    painter->drawText(subtitleRect, start, subtitle);
    painter->drawText(chevron, Qt::AlignCenter, rtl ? QStringLiteral("‹") : QStringLiteral("›"));
    painter->restore();
}

}  // namespace nuvra
