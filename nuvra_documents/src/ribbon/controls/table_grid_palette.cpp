/*
 * Lets the user pick a table size by pointing at a cell in a grid inside a popup menu. Painting
 * and hit testing both take their geometry from cellRect, so what is drawn and what reacts agree
 * in either layout direction. Hovering updates the stored size, which drives the title and the
 * highlight, while a left release reports the cell under the pointer. The menu coroutine keeps
 * that size, closes the menu and returns it.
 */
#include "nuvra_documents/src/ribbon/controls/table_grid_palette.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_palette.h"
#include "platform/design_system/support/control_theme.h"

#include <QCoro/QCoroSignal>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidgetAction>

#include <memory>

namespace nuvra::documents {
namespace {

constexpr double kCell = 18;
constexpr double kGap = 1.5;
constexpr double kPadding = 4;
constexpr int kTitleHeight = 28;
constexpr int kMenuWidth = 220;

}  // namespace

QString tableGridTitle(TableGridSize hovered) {
    if (hovered.rows < 1 || hovered.columns < 1) return QStringLiteral("Insert Table");
    return QStringLiteral("%1 × %2 Table").arg(hovered.rows).arg(hovered.columns);
}

TableGridPalette::TableGridPalette(std::function<void(TableGridSize)> onSelected, QWidget* parent)
    : QWidget(parent), onSelected_(std::move(onSelected)) {
    setObjectName(QStringLiteral("tableGridPalette"));
    // Without tracking, Qt sends move events only while a mouse button is held, and hovering would
    // highlight nothing.
    setMouseTracking(true);
    setFixedSize(sizeHint());
}

QSize TableGridPalette::sizeHint() const {
    // Works out to 2 * 4 + 8 * (18 + 3) = 176, so the widget is 176 wide and 28 + 176 = 204 high.
    const int grid = int(2 * kPadding + kCells * (kCell + 2 * kGap));
    return {grid, kTitleHeight + grid};
}

// Rows and columns count from 1. Cells repeat every 21 pixels, so cell (1, 1) starts at x 5.5 and
// y 33.5, and column 2 at x 26.5.
QRectF TableGridPalette::cellRect(int row, int column) const {
    const double pitch = kCell + 2 * kGap;
    double x = kPadding + (column - 1) * pitch + kGap;
    // Mirrors within the widget's width: column 1 moves from 5.5 to 176 - 5.5 - 18 = 152.5.
    if (isRightToLeft()) x = width() - x - kCell;
    return {x, kTitleHeight + kPadding + (row - 1) * pitch + kGap, kCell, kCell};
}

// Tests the real cell rectangles one by one, so a point in the 3 pixel gap between two cells
// matches neither.
std::optional<TableGridSize> TableGridPalette::cellAt(QPoint point) const {
    for (int row = 1; row <= kCells; ++row) {
        for (int column = 1; column <= kCells; ++column) {
            if (cellRect(row, column).contains(point)) return TableGridSize{row, column};
        }
    }
    return std::nullopt;
}

QPoint TableGridPalette::cellCentre(TableGridSize cell) const { return cellRect(cell.rows, cell.columns).center().toPoint(); }

void TableGridPalette::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(theme.onSurface);
    // The title is English: laid out left to right, placed at the start edge.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(QRect(8, 0, width() - 16, kTitleHeight),
                     Qt::AlignVCenter | (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft), tableGridTitle(hovered_));
    QColor fill = theme.primary;
    fill.setAlphaF(0.4f);
    for (int row = 1; row <= kCells; ++row) {
        for (int column = 1; column <= kCells; ++column) {
            // The hovered size starts as 0 by 0, which lights no cell. At 3 by 4 it lights the 12
            // cells in the first three rows and four columns.
            const bool lit = row <= hovered_.rows && column <= hovered_.columns;
            painter.setPen(QPen(lit ? theme.primary : QColor(Qt::gray), 1));
            painter.setBrush(lit ? QBrush(fill) : QBrush(Qt::transparent));
            painter.drawRect(cellRect(row, column));
        }
    }
}

void TableGridPalette::mouseMoveEvent(QMouseEvent* event) {
    // Between cells and outside the grid the last hovered size stays.
    const std::optional<TableGridSize> cell = cellAt(event->position().toPoint());
    if (!cell || *cell == hovered_) return;
    hovered_ = *cell;
    update();
}

void TableGridPalette::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Looks the cell up again instead of using hovered_, which may be left over from an earlier
    // position; a release in a gap therefore picks nothing.
    const std::optional<TableGridSize> cell = cellAt(event->position().toPoint());
    if (cell && onSelected_) onSelected_(*cell);
}

QCoro::Task<std::optional<TableGridSize>> showTableGridPalette(QWidget* anchor) {
    QPointer<QMenu> menu = new QMenu(anchor);
    menu->setObjectName(QStringLiteral("tableGridMenu"));
    menu->setLayoutDirection(anchor->layoutDirection());
    auto chosen = std::make_shared<std::optional<TableGridSize>>();
    // Stores the size before closing, since closing is what wakes the coroutine. The optional is
    // shared, so it outlives whichever side ends first.
    auto* grid = new TableGridPalette(
        [menu, chosen](TableGridSize size) {
            *chosen = size;
            if (menu) menu->close();
        },
        menu);
    auto* entry = new QWidgetAction(menu);
    entry->setDefaultWidget(grid);
    entry->setEnabled(true);
    menu->addAction(entry);
    const QRect button(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    menu->popup(ribbonPaletteOrigin(button, kMenuWidth, anchor->layoutDirection()));
    co_await qCoro(menu.data(), &QMenu::aboutToHide);
    if (menu) menu->deleteLater();
    co_return *chosen;
}

}  // namespace nuvra::documents
