#pragma once

#include "platform/design_system/components/tables/nuvra_row_action.h"
#include "platform/design_system/components/tables/table_look.h"

#include <QMenu>
#include <QPointer>
#include <QStyledItemDelegate>

#include <optional>

namespace nuvra::design {

class DataTableModel;
class NuvraButton;

// Where a row's actions sit inside its actions cell.
struct RowActionRects {
    std::optional<QRect> primary;
    std::optional<QRect> overflow;
};

// Lays a row's actions out centred in the cell (padded 4 across, 6 down).
RowActionRects rowActionRects(const QRect& cell, std::optional<QSize> primary, bool hasOverflow, bool compact,
                              Qt::LayoutDirection direction);

// Paints the data table's cells: stripes, highlight, hover, the cell
// descriptions, and the row actions, whose presses it handles itself.
class DataTableDelegate : public QStyledItemDelegate {
public:
    explicit DataTableDelegate(QWidget* view);

    void setLook(const TableLook& look, const ControlTheme& theme);
    // Hover fills only where a tap does something.
    void setHoverEnabled(bool enabled) { hoverEnabled_ = enabled; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The theme's row height, or more when a cell of the row needs it.
    int rowHeight(int row) const;
    // The width the cell needs to be shown whole, padding included.
    int wholeWidth(const QModelIndex& index) const;
    // Shows the whole content of a cell that is cut (or its own tooltip).
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    RowActionRects actionRects(const QRect& cell, int sourceRow) const;
    // The overflow menu opened last (tests).
    QMenu* lastMenu() const { return menu_; }

private:
    const DataTableModel* model() const;
    std::optional<NuvraRowAction> primaryOf(int sourceRow) const;
    QList<NuvraRowAction> overflowOf(int sourceRow) const;
    std::optional<QSize> primarySize(const std::optional<NuvraRowAction>& action) const;
    void preparePrimary(const NuvraRowAction& action) const;
    void openOverflow(int sourceRow, const QRect& anchor, QWidget* view);

    QWidget* view_;
    TableLook look_;
    ControlTheme theme_;
    bool hoverEnabled_ = false;
    NuvraButton* stamp_;  // paints the primary buttons; never shown
    QPointer<QMenu> menu_;
};

}  // namespace nuvra::design
