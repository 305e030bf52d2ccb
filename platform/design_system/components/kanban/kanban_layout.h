#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace nuvra::design::kanban {

// The width every column gets, and whether the row scrolls sideways.
struct ColumnsGeometry {
    double minimumWidth = 0;
    double columnWidth = 0;
    bool scrolls = false;
};
ColumnsGeometry columnsGeometry(int columnCount, double columnWidth, double availableWidth, double gap);
// The height of every column: the area less the row's padding, at least 220.
double columnHeight(double availableHeight, double gap);

// The board's move rule: refused when read-only or to the item's own column,
// else the owner's rule (asked only then).
bool isAllowedTarget(bool readOnly, const QString& itemColumnId, const QString& targetColumnId,
                     const std::function<bool()>& ownerRule);

struct ColumnState {
    bool fromOtherColumn = false;
    bool allowed = false;
    bool blocked = false;
    bool hovered = false;
};
// `draggedColumnId` is the dragged item's column (none: no drag);
// `allowedByRule` the move rule's answer for this column.
ColumnState columnState(const std::optional<QString>& draggedColumnId, const QString& columnId, bool allowedByRule,
                        bool pointerOver);

}  // namespace nuvra::design::kanban
