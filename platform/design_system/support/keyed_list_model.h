#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>

#include <type_traits>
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

    // Makes the rows those given without a reset: rows whose key went are
    // removed, new keys inserted, moved keys moved and changed rows (compared
    // with ==) changed, so every kept row keeps its persistent index.
    template <class KeyOf>
    void mergeRows(const QList<Row>& rows, KeyOf keyOf) {
        using Key = std::decay_t<decltype(keyOf(std::declval<const Row&>()))>;
        QSet<Key> wanted;
        for (const Row& row : rows) wanted.insert(keyOf(row));
        for (int i = int(rows_.size()) - 1; i >= 0; --i) {
            if (wanted.contains(keyOf(rows_[i]))) continue;
            beginRemoveRows({}, i, i);
            rows_.removeAt(i);
            endRemoveRows();
        }
        for (int i = 0; i < int(rows.size()); ++i) {
            int at = i;
            while (at < int(rows_.size()) && !(keyOf(rows_[at]) == keyOf(rows[i]))) ++at;
            if (at == int(rows_.size())) {
                beginInsertRows({}, i, i);
                rows_.insert(i, rows[i]);
                endInsertRows();
                continue;
            }
            if (at != i) {
                beginMoveRows({}, at, at, {}, i);
                rows_.move(at, i);
                endMoveRows();
            }
            if (!(rows_[i] == rows[i])) {
                rows_[i] = rows[i];
                emit dataChanged(index(i), index(i));
            }
        }
    }

    QList<Row> rows_;
};

}  // namespace nuvra::design
