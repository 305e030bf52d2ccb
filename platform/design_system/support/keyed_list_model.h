#pragma once

#include <QAbstractListModel>
#include <QList>

#include <utility>

namespace nuvra::design {

// A list model over rows with stable keys. New rows with the same keys in
// the same order change in place (one dataChanged), so the view keeps its
// scroll, its current row and its focus; any other list resets the model.
template <class Row>
class KeyedListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }

protected:
    // `keyOf` gives a row's key.
    template <class KeyOf>
    void replaceRows(QList<Row> rows, KeyOf keyOf) {
        bool sameKeys = rows.size() == rows_.size();
        for (qsizetype i = 0; sameKeys && i < rows.size(); ++i) sameKeys = keyOf(rows[i]) == keyOf(rows_[i]);
        if (sameKeys) {
            rows_ = std::move(rows);
            if (!rows_.isEmpty()) emit dataChanged(index(0), index(int(rows_.size()) - 1));
            return;
        }
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    QList<Row> rows_;
};

}  // namespace nuvra::design
