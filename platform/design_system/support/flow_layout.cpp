/*
 * Lays items out in lines that wrap at the available width. Measuring and placing share arrange():
 * heightForWidth() and lineCount() run it without moving anything, setGeometry() runs it with
 * apply set, so the height reported matches the lines drawn. Items that are empty in Qt's sense,
 * such as hidden widgets, take no room or spacing.
 */
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/clear_layout.h"

#include <QWidget>

#include <algorithm>

namespace nuvra::design {

namespace {

// An item that wraps itself (a nested flow, a word-wrapped label) needs the
// height of its lines at the width it gets, not the one line of its hint.
int itemHeight(QLayoutItem* item, int width) {
    if (item->hasHeightForWidth()) return std::max(item->heightForWidth(width), item->minimumSize().height());
    return item->sizeHint().height();
}

}  // namespace

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), hSpacing_(horizontalSpacing), vSpacing_(verticalSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

// The items have to go here, while items_ and the overrides of count() and takeAt() still exist;
// QLayout's own destructor could no longer reach them.
FlowLayout::~FlowLayout() { clearLayout(this, TakenWidgets::kept); }

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }
int FlowLayout::count() const { return int(items_.size()); }
// Qt walks a layout by asking for rising indexes until it gets null, so an index past the end has
// to be answered, not asserted.
QLayoutItem* FlowLayout::itemAt(int index) const { return index >= 0 && index < items_.size() ? items_[index] : nullptr; }
QLayoutItem* FlowLayout::takeAt(int index) { return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr; }
Qt::Orientations FlowLayout::expandingDirections() const { return {}; }
bool FlowLayout::hasHeightForWidth() const { return true; }
int FlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (QLayoutItem* item : items_) {
        if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// The preferred size puts all visible items on one line: widths 40, 50 and 60 with spacing 8 give
// 150 + 16 = 166 before margins.
QSize FlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    int visible = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
        ++visible;
    }
    if (visible > 1) width += hSpacing_ * (visible - 1);
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::lineCount(int width) const {
    int lines = 0;
    arrange(QRect(0, 0, width, 0), false, &lines);
    return lines;
}

int FlowLayout::arrange(const QRect& rect, bool apply, int* lines) const {
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    const int available = std::max(0, area.width());

    // Break the visible items into lines.
    QList<QList<QLayoutItem*>> rows;
    QList<QLayoutItem*> row;
    int rowWidth = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        // An item wider than the area is narrowed to it instead of running past the edge.
        const int w = std::min(item->sizeHint().width(), std::max(available, 1));
        // With 100 available and spacing 8, widths 40, 40 and 30 need 40, 88 and 126, so the third
        // starts a second line. The row.isEmpty() test below keeps a first item from leaving an
        // empty line behind.
        const int needed = row.isEmpty() ? w : rowWidth + hSpacing_ + w;
        if (!row.isEmpty() && needed > available) {
            rows.append(row);
            row.clear();
            rowWidth = w;
        } else {
            rowWidth = needed;
        }
        row.append(item);
    }
    if (!row.isEmpty()) rows.append(row);
    if (lines) *lines = int(rows.size());

    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    int y = area.top();
    for (const auto& line : rows) {
        int lineHeight = 0;
        int used = 0;
        for (QLayoutItem* item : line) {
            const int w = std::min(item->sizeHint().width(), std::max(available, 1));
            lineHeight = std::max(lineHeight, itemHeight(item, w));
            used += w;
        }
        int gap = hSpacing_;
        // Shares the leftover among the gaps: 200 available and three items using 170 give 30 / 2
        // = 15, unless the spacing is larger.
        if (spaceBetween_ && line.size() > 1) gap = std::max(hSpacing_, (available - used) / int(line.size() - 1));
        int x = 0;
        if (centredAlong_ && !spaceBetween_) x = std::max(0, (available - used - gap * int(line.size() - 1)) / 2);
        for (QLayoutItem* item : line) {
            const QSize hint = item->sizeHint();
            const int w = std::min(hint.width(), std::max(available, 1));
            const int h = centredAcross_ ? itemHeight(item, w) : lineHeight;
            const int top = y + (centredAcross_ ? (lineHeight - h) / 2 : 0);
            // QRect::right() is left + width - 1, so + 1 gives the true edge: in an area from 0 to
            // 99, a first item 30 wide lands at 70.
            const int left = rtl ? area.right() + 1 - x - w : area.left() + x;
            if (apply) item->setGeometry(QRect(left, top, w, h));
            x += w + gap;
        }
        y += lineHeight + vSpacing_;
    }
    // Takes back the spacing added after the last line.
    if (!rows.isEmpty()) y -= vSpacing_;
    return y - area.top() + m.top() + m.bottom();
}

}  // namespace nuvra::design
