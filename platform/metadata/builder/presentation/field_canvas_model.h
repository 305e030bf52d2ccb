#pragma once

#include "platform/metadata/builder/builder_field.h"

#include <QAbstractListModel>
#include <QList>

#include <functional>

namespace nuvra::metadata::builder {

// The canvas rows, one per field, keyed by the field's id. A new list
// updates the rows in place (removed, inserted, moved, changed one by one),
// so the view keeps its scroll and selection. A drop within the list is a
// reorder, handed on with the old index and the index in the list without
// the dragged field.
class FieldCanvasModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using Reorder = std::function<void(int from, int to)>;

    static constexpr int kIdRole = Qt::UserRole;
    static constexpr int kRowHeight = 72;

    explicit FieldCanvasModel(Reorder onReorder, QObject* parent = nullptr);

    // The rows of the new list that were inserted or changed.
    QList<int> setFields(const QList<BuilderField>& fields);
    const QList<BuilderField>& fields() const { return fields_; }
    // Dropping is refused while the fields take no edits.
    void setEditable(bool editable) { editable_ = editable; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    // Qt's convention: `destinationChild` is the row before which the moved
    // row goes, counted in the list as it is.
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

private:
    Reorder onReorder_;
    QList<BuilderField> fields_;
    bool editable_ = true;
};

}  // namespace nuvra::metadata::builder
