#pragma once

#include <QAbstractListModel>

#include <cstddef>
#include <utility>
#include <vector>

namespace nuvra::design {

// A list model over rows that a new list replaces whole (one reset); the
// subclass gives data().
template <class Row>
class RowListModel : public QAbstractListModel {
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

protected:
    std::vector<Row> rows_;
};

}  // namespace nuvra::design
