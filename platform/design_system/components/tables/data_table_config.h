#pragma once

#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/tables/nuvra_row_action.h"
#include "platform/design_system/components/tables/table_cell.h"
#include "platform/design_system/components/tables/table_sort.h"
#include "platform/design_system/components/tables/table_widths.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra::design {

// A data-table column with its row type erased: rows are given by index.
struct DataTableColumn {
    QString id;
    QString label;
    NuvraColumnWidth width = NuvraColumnWidth::flex(1);
    NuvraTableAlignment alignment = NuvraTableAlignment::start;
    bool sortable = false;
    std::function<std::optional<NuvraSortValue>(int row)> sortValue{};
    std::function<NuvraTableCell(int row)> cell{};
    bool hideable = true;
    bool whole = false;  // never cut: at least as wide as its widest cell
    double minWidth = kMinColumnWidth;
    double maxWidth = kMaxColumnWidth;
};

struct DataTableConfig {
    QString tableId;
    int rowCount = 0;
    std::vector<DataTableColumn> columns;
    std::optional<NuvraTableSort> sort{};
    NuvraTableSortMode sortMode = NuvraTableSortMode::client;
    std::function<void(std::optional<NuvraTableSort>)> onSortChanged{};
    std::function<void(int row)> onRowTap{};
    std::function<std::optional<NuvraRowAction>(int row)> primaryActionBuilder{};
    std::function<std::optional<QList<NuvraRowAction>>(int row)> overflowActionsBuilder{};
    std::function<bool(int row)> isRowHighlighted{};
    // Who a row is: rows that keep their keys in the same order are updated
    // in place, so the user's scroll, current row and selection stay.
    std::function<QString(int row)> rowKey{};
    std::optional<NuvraTablePaginationState> pagination{};
    std::function<void(int)> onPageChanged{};
    std::function<void(int)> onPageSizeChanged{};
    std::function<std::optional<QString>(int start, int end, int total)> rangeLabelBuilder{};
    double minTableWidth = 900;
    bool compact = false;
    NuvraColumnWidth actionsColumnWidth = NuvraColumnWidth::flex(2);

    bool hasRowActions() const { return bool(primaryActionBuilder) || bool(overflowActionsBuilder); }
};

}  // namespace nuvra::design
