#pragma once

#include <QAbstractListModel>

#include <cstddef>
#include <vector>

namespace nuvra::lab {

// A flat list model over a vector of rows; a subclass gives the data roles.
template <typename Row>
class LabRowListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    const std::vector<Row>& rows() const { return rows_; }
    const Row& rowAt(int row) const { return rows_.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }

private:
    std::vector<Row> rows_;
};

}  // namespace nuvra::lab
