/*
 * Measures and places cards with one routine, arrange(): heightForWidth() runs it dry and
 * setGeometry() runs it for real, so the height asked for and the height used come from the same
 * sums. The column count and card width come from the home layout model.
 */
#include "platform/onboarding/application_grid_layout.h"

#include "platform/design_system/support/clear_layout.h"
#include "platform/onboarding/model/home_layout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace nuvra {

ApplicationGridLayout::ApplicationGridLayout(int stackSpacing, int gridSpacing, QWidget* parent)
    : QLayout(parent), stackSpacing_(stackSpacing), gridSpacing_(gridSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

// The items have to go here, while takeAt() is still this class's own; the base destructor can no
// longer reach items_.
ApplicationGridLayout::~ApplicationGridLayout() { design::clearLayout(this, design::TakenWidgets::kept); }

int ApplicationGridLayout::columnsAt(int width) const { return homeApplicationColumns(width); }

void ApplicationGridLayout::addItem(QLayoutItem* item) { items_.append(item); }

// The caller owns the item it gets; an index out of range gives null, which ends a loop that
// empties the layout.
QLayoutItem* ApplicationGridLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.takeAt(index);
}

int ApplicationGridLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize ApplicationGridLayout::sizeHint() const {
    int width = 0;
    for (QLayoutItem* item : items_) width = std::max(width, item->sizeHint().width());
    return {width, heightForWidth(width)};
}

QSize ApplicationGridLayout::minimumSize() const {
    int width = 0;
    for (QLayoutItem* item : items_) width = std::max(width, item->minimumSize().width());
    return {width, 0};
}

void ApplicationGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int ApplicationGridLayout::arrange(const QRect& rect, bool apply) const {
    const int columns = columnsAt(rect.width());
    const bool rtl = parentWidget() != nullptr && parentWidget()->layoutDirection() == Qt::RightToLeft;
    const int spacing = columns == 1 ? stackSpacing_ : gridSpacing_;
    // Rounded down so a row never outgrows the width: at 960 with three columns and gaps of 8,
    // (960 - 16) / 3 gives 314.
    const int cardWidth = int(std::floor(homeApplicationCardWidth(rect.width(), columns, gridSpacing_)));
    // Cards hidden by the search take no cell.
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : items_) {
        if (!item->isEmpty()) shown.append(item);
    }
    int y = rect.y();
    for (int start = 0; start < shown.size(); start += columns) {
        int rowHeight = 0;
        for (int i = start; i < std::min<int>(start + columns, shown.size()); ++i) {
            QLayoutItem* item = shown.at(i);
            const int height = item->hasHeightForWidth() ? item->heightForWidth(cardWidth) : item->sizeHint().height();
            rowHeight = std::max(rowHeight, height);
        }
        for (int i = start; i < std::min<int>(start + columns, shown.size()); ++i) {
            const int column = i - start;
            int x = rect.x() + column * (cardWidth + gridSpacing_);
            // Mirrored from the right edge: with width 960, cards of 314 and gaps of 8, the
            // columns start at 646, 324 and 2.
            if (rtl) x = rect.x() + rect.width() - (column + 1) * cardWidth - column * gridSpacing_;
            if (apply) shown.at(i)->setGeometry(QRect(x, y, columns == 1 ? rect.width() : cardWidth, rowHeight));
        }
        y += rowHeight + spacing;
    }
    // Three rows of 40 with a grid gap of 8 give 3 * 48 - 8 = 136.
    if (!shown.isEmpty()) y -= (columns == 1 ? 0 : spacing);  // a stacked card keeps its gap below
    return y - rect.y();
}

}  // namespace nuvra
