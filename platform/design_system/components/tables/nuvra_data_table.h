/*
 * Turns typed rows and callbacks into the index-based configuration that the base table draws.
 * setParams() moves the rows into a shared immutable list, wraps the callbacks that take a row so
 * that they take an index into that list, and passes the result to setConfig(). The wrappers share
 * ownership of the list, so a configuration that is still held somewhere keeps working after a
 * later setParams() has brought in other rows.
 */
#pragma once

#include "platform/design_system/components/tables/nuvra_data_table_base.h"

#include <QList>

#include <memory>

namespace nuvra::design {

template <typename T>
struct NuvraTableColumn {
    QString id;
    QString label;
    NuvraColumnWidth width = NuvraColumnWidth::flex(1);
    NuvraTableAlignment alignment = NuvraTableAlignment::start;
    bool sortable = false;
    std::function<std::optional<NuvraSortValue>(const T&)> sortValue{};
    std::function<NuvraTableCell(const T&)> cellBuilder{};
    // The base ignores this for a column whose id is "actions", which can't be hidden.
    bool hideable = true;
    // Never cut (dates, codes): at least as wide as its widest cell.
    bool whole = false;
    double minWidth = kMinColumnWidth;
    // Also caps the room a `whole` column gets for its widest cell.
    double maxWidth = kMaxColumnWidth;
};

template <typename T>
struct NuvraDataTableParams {
    QString tableId;
    QList<T> rows{};
    QList<NuvraTableColumn<T>> columns{};
    std::optional<NuvraTableSort> sort{};
    NuvraTableSortMode sortMode = NuvraTableSortMode::client;
    std::function<void(std::optional<NuvraTableSort>)> onSortChanged{};
    std::function<void(const T&)> onRowTap{};
    std::function<std::optional<NuvraRowAction>(const T&)> primaryActionBuilder{};
    std::function<std::optional<QList<NuvraRowAction>>(const T&)> overflowActionsBuilder{};
    std::function<bool(const T&)> isRowHighlighted{};
    // Lets the base see that a new configuration shows the same rows in the same order and update
    // its model in place; without it the model content is set anew on each setParams().
    std::function<QString(const T&)> rowKey{};
    std::optional<NuvraTablePaginationState> pagination{};
    std::function<void(int)> onPageChanged{};
    std::function<void(int)> onPageSizeChanged{};
    std::function<std::optional<QString>(int start, int end, int total)> rangeLabelBuilder{};
    double minTableWidth = 900;
    bool compact = false;
    NuvraColumnWidth actionsColumnWidth = NuvraColumnWidth::flex(2);
};

// The table of records over rows of type T. The owner keeps the rows, the
// sort and the page and calls setParams() after its callbacks; the layout
// is the user's, kept per table id.
template <typename T>
class NuvraDataTable : public NuvraDataTableBase {
public:
    explicit NuvraDataTable(NuvraDataTableParams<T> params = {}, QWidget* parent = nullptr) : NuvraDataTableBase(parent) {
        setParams(std::move(params));
    }

    void setParams(NuvraDataTableParams<T> params) {
        // The rows are moved out of `params` here, so the code below must reach them through
        // `rows`.
        auto rows = std::make_shared<const QList<T>>(std::move(params.rows));
        rows_ = rows;
        DataTableConfig c;
        c.tableId = params.tableId;
        c.rowCount = int(rows->size());
        for (auto& column : params.columns) {
            DataTableColumn erased{.id = column.id,
                                   .label = column.label,
                                   .width = column.width,
                                   .alignment = column.alignment,
                                   .sortable = column.sortable,
                                   .hideable = column.hideable,
                                   .whole = column.whole,
                                   .minWidth = column.minWidth,
                                   .maxWidth = column.maxWidth};
            // An empty function stays empty in the erased column. Wrapping it would yield a
            // callable that looks present and throws std::bad_function_call when used.
            if (column.sortValue) {
                erased.sortValue = [rows, f = column.sortValue](int row) { return f((*rows)[row]); };
            }
            if (column.cellBuilder) {
                erased.cell = [rows, f = column.cellBuilder](int row) { return f((*rows)[row]); };
            }
            c.columns.push_back(std::move(erased));
        }
        c.sort = params.sort;
        c.sortMode = params.sortMode;
        c.onSortChanged = params.onSortChanged;
        c.onRowTap = byRow(rows, params.onRowTap);
        c.primaryActionBuilder = byRow(rows, params.primaryActionBuilder);
        c.overflowActionsBuilder = byRow(rows, params.overflowActionsBuilder);
        c.isRowHighlighted = byRow(rows, params.isRowHighlighted);
        c.rowKey = byRow(rows, params.rowKey);
        c.pagination = params.pagination;
        c.onPageChanged = params.onPageChanged;
        c.onPageSizeChanged = params.onPageSizeChanged;
        c.rangeLabelBuilder = params.rangeLabelBuilder;
        c.minTableWidth = params.minTableWidth;
        c.compact = params.compact;
        c.actionsColumnWidth = params.actionsColumnWidth;
        // Comes last because setConfig() already runs some of the wrappers, such as rowKey, and
        // draws the table.
        setConfig(std::move(c));
    }

    const QList<T>& rows() const { return *rows_; }

private:
    // Turns a callback over a row into one over its index: with rows {A, B, C}, index 2 calls
    // f(C). An empty callback gives an empty result, since the base tests for presence before it
    // calls onRowTap or rowKey. The index is not range-checked.
    template <typename R>
    static std::function<R(int)> byRow(std::shared_ptr<const QList<T>> rows, std::function<R(const T&)> f) {
        if (!f) return {};
        return [rows, f = std::move(f)](int row) { return f((*rows)[row]); };
    }

    // rows() returns a reference into this list, so don't keep that reference across a
    // setParams(), which swaps the pointer.
    std::shared_ptr<const QList<T>> rows_ = std::make_shared<const QList<T>>();
};

}  // namespace nuvra::design
