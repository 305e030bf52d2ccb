/*
 * Presents a table config to Qt's views as rows and columns without copying any cell. Two index
 * lists stand between the view and the config: one maps shown rows to source rows, the other maps
 * view columns to config columns. They belong to the config they came with, so all three are
 * replaced together. Cell requests go through both lists to the column's builder.
 */
#include "platform/design_system/components/tables/data_table_model.h"

namespace nuvra::design {

void DataTableModel::setContent(std::shared_ptr<const DataTableConfig> config, std::vector<int> order, std::vector<int> visible) {
    beginResetModel();
    config_ = std::move(config);
    order_ = std::move(order);
    visible_ = std::move(visible);
    endResetModel();
}

void DataTableModel::updateContent(std::shared_ptr<const DataTableConfig> config, std::vector<int> order,
                                   std::vector<int> visible) {
    // No rows or columns are announced as added or removed, so the new lists must have the old
    // lengths; otherwise setContent is needed.
    config_ = std::move(config);
    order_ = std::move(order);
    visible_ = std::move(visible);
    // An empty table has no valid corner indexes to report.
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int DataTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(order_.size()); }

int DataTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return int(visible_.size()) + (config_->hasRowActions() ? 1 : 0);
}

const DataTableColumn* DataTableModel::columnAt(int viewColumn) const {
    if (viewColumn < 0 || viewColumn >= int(visible_.size())) return nullptr;
    return &config_->columns[visible_[viewColumn]];
}

bool DataTableModel::isActionsColumn(int viewColumn) const {
    return config_->hasRowActions() && viewColumn == int(visible_.size());
}

NuvraTableCell DataTableModel::cell(const QModelIndex& index) const {
    const DataTableColumn* column = columnAt(index.column());
    if (!column || !column->cell) return {};
    return column->cell(sourceRow(index.row()));
}

QVariant DataTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        if (isActionsColumn(index.column())) return {};
        return cell(index).text;
    }
    return {};
}

}  // namespace nuvra::design
