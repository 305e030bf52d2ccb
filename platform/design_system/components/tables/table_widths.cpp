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
            out.columns.push_back(column.stored.value_or(column.fallback));
            sum += out.columns.back();
        }
        if (sum + inset <= room) {
            if (!out.columns.empty()) out.columns.back() += room - inset - sum;
            out.tableWidth = room;
        } else {
            out.tableWidth = sum + inset;
        }
        return out;
    }
    double fixed = 0, flex = 0;
    for (const auto& column : columns) {
        (column.declared.kind == NuvraColumnWidth::Kind::fixed ? fixed : flex) += column.declared.value;
    }
    const double share = std::max(0.0, room - inset - fixed);
    for (const auto& column : columns) {
        const bool isFixed = column.declared.kind == NuvraColumnWidth::Kind::fixed;
        out.columns.push_back(isFixed ? column.declared.value : (flex > 0 ? share * column.declared.value / flex : 0));
    }
    out.tableWidth = room;
    return out;
}

double resizeDragStep(double pointerDx, Qt::LayoutDirection direction) {
    return direction == Qt::RightToLeft ? -pointerDx : pointerDx;
}

double clampColumnWidth(double width, double minWidth, double maxWidth) { return std::clamp(width, minWidth, maxWidth); }

double beginColumnResize(NuvraTableLayoutController& controller, const QString& columnId, const QStringList& freezeIds,
                         const std::function<std::optional<double>(const QString&)>& measure) {
    const double start = measure(columnId).value_or(controller.widthOf(columnId).value_or(kFallbackColumnWidth));
    if (!controller.hasCustomWidths()) {
        QMap<QString, double> frozen;
        for (const QString& id : freezeIds) {
            if (const auto width = measure(id)) frozen.insert(id, *width);
        }
        controller.setWidths(frozen);
    }
    return start;
}

}  // namespace nuvra::design
