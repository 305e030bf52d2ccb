#pragma once

#include "platform/design_system/components/tables/data_table_config.h"

#include <QAbstractTableModel>

#include <memory>
#include <vector>

namespace nuvra::design {

// The shown rows (after the client sort) and the visible columns, with a
// trailing row-actions column when rows have actions. Cells are built on
// demand, so only what is painted is ever built.
class DataTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setContent(std::shared_ptr<const DataTableConfig> config, std::vector<int> order, std::vector<int> visible);
    // The same rows and columns with new cells: no reset, every cell changed.
    void updateContent(std::shared_ptr<const DataTableConfig> config, std::vector<int> order, std::vector<int> visible);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const DataTableConfig& config() const { return *config_; }
    // The index of the given row behind a shown row.
    int sourceRow(int shownRow) const { return order_[shownRow]; }
    // The column at a view column; null for the row-actions column.
    const DataTableColumn* columnAt(int viewColumn) const;
    bool isActionsColumn(int viewColumn) const;
    NuvraTableCell cell(const QModelIndex& index) const;

private:
    std::shared_ptr<const DataTableConfig> config_ = std::make_shared<DataTableConfig>();
    std::vector<int> order_;
    std::vector<int> visible_;
};

}  // namespace nuvra::design
