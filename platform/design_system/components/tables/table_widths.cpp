/*
 * Computes column and table widths and supports resizing by drag. resolveTableWidths either takes
 * the stored widths or shares the room among declared ones. For a drag, beginColumnResize gives
 * the start width and fixes the shown columns once, resizeDragStep turns each pointer move into a
 * width change, and clampColumnWidth bounds the result.
 */
#include "platform/design_system/components/tables/table_widths.h"

#include "platform/design_system/components/tables/table_layout_controller.h"

#include <algorithm>

namespace nuvra::design {

double tableInset(double spacingMd) { return 2 * spacingMd + 2.4; }

TableWidths resolveTableWidths(const std::vector<TableWidthColumn>& columns, bool customWidths, double offered,
                               double minTableWidth, double inset) {
    const double room = std::max(offered, minTableWidth);
    TableWidths out;
    out.columns.reserve(columns.size());
    if (customWidths) {
        double sum = 0;
        for (const auto& column : columns) {
            out.columns.push_back(std::max(column.stored.value_or(column.fallback), column.floor));
            sum += out.columns.back();
        }
        if (sum + inset <= room) {
            // Only the last column absorbs the spare room, so the others keep their stored widths
            // exactly. With no columns there is nothing to widen.
            if (!out.columns.empty()) out.columns.back() += room - inset - sum;
            out.tableWidth = room;
        } else {
            out.tableWidth = sum + inset;
        }
        return out;
    }
    // Flex columns share what the fixed ones leave; one whose share is under
    // its floor is pinned there and the share is worked out again without it.
    std::vector<bool> pinned(columns.size(), false);
    out.columns.assign(columns.size(), 0);
    double taken = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].declared.kind != NuvraColumnWidth::Kind::fixed) continue;
        pinned[i] = true;
        out.columns[i] = std::max(columns[i].declared.value, columns[i].floor);
        taken += out.columns[i];
    }
    // Every repeat pins at least one more column, so the loop ends. A width added to taken during
    // a pass counts only from the next pass on, which keeps the share equal for all columns within
    // one pass.
    for (bool again = true; again;) {
        again = false;
        double flex = 0;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (!pinned[i]) flex += columns[i].declared.value;
        }
        const double share = std::max(0.0, room - inset - taken);
        for (size_t i = 0; i < columns.size(); ++i) {
            if (pinned[i]) continue;
            // Flex factors that sum to zero give zero width instead of a division by zero.
            out.columns[i] = flex > 0 ? share * columns[i].declared.value / flex : 0;
            if (out.columns[i] < columns[i].floor) {
                pinned[i] = true;
                out.columns[i] = columns[i].floor;
                taken += columns[i].floor;
                again = true;
            }
        }
    }
    double sum = 0;
    for (double width : out.columns) sum += width;
    // The table fills the room even when its columns do not, and grows past it when floors demand
    // more.
    out.tableWidth = std::max(room, sum + inset);
    return out;
}

double resizeDragStep(double pointerDx, Qt::LayoutDirection direction) {
    return direction == Qt::RightToLeft ? -pointerDx : pointerDx;
}

double clampColumnWidth(double width, double minWidth, double maxWidth) { return std::clamp(width, minWidth, maxWidth); }

double beginColumnResize(NuvraTableLayoutController& controller, const QString& columnId, const QStringList& freezeIds,
                         const std::function<std::optional<double>(const QString&)>& measure) {
    // Read before setWidths below, so the start is the width on screen before the freeze. The
    // measurement wins over the stored width, and 140 is the last resort.
    const double start = measure(columnId).value_or(controller.widthOf(columnId).value_or(kFallbackColumnWidth));
    if (!controller.hasCustomWidths()) {
        QMap<QString, double> frozen;
        for (const QString& id : freezeIds) {
            // Columns that cannot be measured are left out rather than stored with a made-up
            // width.
            if (const auto width = measure(id)) frozen.insert(id, *width);
        }
        controller.setWidths(frozen);
    }
    return start;
}

}  // namespace nuvra::design
