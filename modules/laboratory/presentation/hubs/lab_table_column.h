#pragma once

// The column every laboratory hub table declares the same way: an id, its
// header, a flexible share of the width, the side its cells keep and how a
// cell is drawn. Sorting and hiding are added where a table has them.

#include "platform/design_system/components/tables/nuvra_data_table.h"

#include <functional>
#include <optional>
#include <utility>

namespace nuvra::lab {

template <typename Row>
design::NuvraTableColumn<Row> labTableColumn(const char* id, QString label, double flex, design::NuvraTableAlignment alignment,
                                             std::function<design::NuvraTableCell(const Row&)> cell) {
    design::NuvraTableColumn<Row> column;
    column.id = QString::fromLatin1(id);
    column.label = std::move(label);
    column.width = design::NuvraColumnWidth::flex(flex);
    column.alignment = alignment;
    column.cellBuilder = std::move(cell);
    return column;
}

// Sorts the column by the table's key for the column's id.
template <typename Row>
void sortByColumnKey(design::NuvraTableColumn<Row>& column,
                     std::function<std::optional<design::NuvraSortValue>(const Row&, const QString&)> key) {
    column.sortable = true;
    column.sortValue = [key = std::move(key), columnId = column.id](const Row& row) { return key(row, columnId); };
}

}  // namespace nuvra::lab
