#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

namespace nuvra::documents {

struct TableGridSize {
    int rows = 0;
    int columns = 0;
    friend bool operator==(const TableGridSize&, const TableGridSize&) = default;
};

// "Insert Table" until a cell was hovered, then "3 × 4 Table".
QString tableGridTitle(TableGridSize hovered);

// The 8 × 8 grid that picks a new table's size: hovering a cell highlights
// the block up to it, tapping a cell picks that cell's size.
class TableGridPalette final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCells = 8;

    explicit TableGridPalette(std::function<void(TableGridSize)> onSelected, QWidget* parent = nullptr);

    TableGridSize hovered() const { return hovered_; }
    // The cell under a point, counted from 1 from the start edge; none between or outside cells.
    std::optional<TableGridSize> cellAt(QPoint point) const;
    // The centre of a cell, for tests and accessibility.
    QPoint cellCentre(TableGridSize cell) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF cellRect(int row, int column) const;

    std::function<void(TableGridSize)> onSelected_;
    TableGridSize hovered_;
};

// Opens the grid under `anchor` and gives the tapped cell's size once it
// closes, or none when it was dismissed.
QCoro::Task<std::optional<TableGridSize>> showTableGridPalette(QWidget* anchor);

}  // namespace nuvra::documents
