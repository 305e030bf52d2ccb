/*
 * Holds the board's arithmetic and move rules as free functions without widgets or stored state,
 * so the results depend only on the arguments and on what the owner's rule answers.
 */
#include "platform/design_system/components/kanban/kanban_layout.h"

#include <algorithm>

namespace nuvra::design::kanban {

ColumnsGeometry columnsGeometry(int columnCount, double columnWidth, double availableWidth, double gap) {
    ColumnsGeometry g;
    const double n = columnCount;
    // The gap lies between columns and again at both ends: 3 columns of 310 with gap 16 need 930 +
    // 32 + 32 = 994.
    g.minimumWidth = n * columnWidth + (columnCount >= 2 ? (n - 1) * gap : 0) + 2 * gap;
    // The count check also keeps zero columns away from the division by n.
    if (columnCount > 0 && availableWidth > g.minimumWidth) {
        // In 1200 the three columns share 1200 - 32 - 32 = 1136 and get about 378.67 each.
        g.columnWidth = (availableWidth - 2 * gap - (n - 1) * gap) / n;
        g.scrolls = false;
    } else {
        g.columnWidth = columnWidth;
        g.scrolls = columnCount > 0;
    }
    return g;
}

// With gap 16, a height of 600 gives 568, while 150 would give 118 and is raised to 220.
double columnHeight(double availableHeight, double gap) { return std::max(220.0, availableHeight - 2 * gap); }

bool isAllowedTarget(bool readOnly, const QString& itemColumnId, const QString& targetColumnId,
                     const std::function<bool()>& ownerRule) {
    if (readOnly) return false;
    if (itemColumnId == targetColumnId) return false;
    // An empty ownerRule refuses the move; calling it unchecked would throw.
    return ownerRule ? ownerRule() : false;
}

ColumnState columnState(const std::optional<QString>& draggedColumnId, const QString& columnId, bool allowedByRule,
                        bool pointerOver) {
    ColumnState s;
    // Without a drag this is false, and so are the three flags derived from it. The dragged item's
    // own column is therefore neither allowed nor blocked.
    s.fromOtherColumn = draggedColumnId.has_value() && *draggedColumnId != columnId;
    s.allowed = s.fromOtherColumn && allowedByRule;
    s.blocked = s.fromOtherColumn && !allowedByRule;
    s.hovered = pointerOver && s.allowed;
    return s;
}

}  // namespace nuvra::design::kanban
