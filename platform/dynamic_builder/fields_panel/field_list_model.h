#pragma once

#include "platform/dynamic_builder/fields_panel/field_list_edits.h"

#include <QAbstractListModel>

#include <functional>

namespace nuvra::dynamic_builder {

// The rows of the fields tab, one per field. A move within the list is the
// reorder: the moved and renumbered list goes to the reorder callback. A new
// list updates the rows in place, keyed by field code: rows are removed,
// inserted, moved and changed one by one, so the view keeps its place.
class FieldListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using ReorderAction = std::function<void(const field_list::Fields&)>;

    static constexpr int kRowHeight = 64;

    explicit FieldListModel(ReorderAction onReordered, QObject* parent = nullptr);

    // Returns the rows of the new list that were inserted or changed (a new
    // display order alone is no change).
    QList<int> setFields(const field_list::Fields& fields, bool readOnly);
    // The field's key: its code, with its repeat number when the code repeats.
    static QStringList keysOf(const field_list::Fields& fields);
    const field_list::Fields& fields() const { return fields_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    // Qt's convention: `destinationChild` is the row before which the moved
    // row goes, counted in the list as it is. A read-only list refuses.
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

private:
    ReorderAction onReordered_;
    field_list::Fields fields_;
    bool readOnly_ = false;
};

}  // namespace nuvra::dynamic_builder
