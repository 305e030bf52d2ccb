#include "platform/dynamic_builder/fields_panel/field_list_model.h"

#include <QSize>

namespace nuvra::dynamic_builder {

FieldListModel::FieldListModel(ReorderAction onReordered, QObject* parent)
    : QAbstractListModel(parent), onReordered_(std::move(onReordered)) {}

void FieldListModel::setFields(const field_list::Fields& fields, bool readOnly) {
    readOnly_ = readOnly;
    if (fields == fields_) return;
    beginResetModel();
    fields_ = fields;
    endResetModel();
}

int FieldListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(fields_.size()); }

QVariant FieldListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= fields_.size()) return {};
    const DynamicFieldDefinitionDTO& field = fields_.at(index.row());
    // No display text: the row widget over the item shows the field.
    if (role == Qt::AccessibleTextRole || role == Qt::UserRole) return field.fieldCode;
    if (role == Qt::SizeHintRole) return QSize(0, kRowHeight);
    return {};
}

Qt::ItemFlags FieldListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return readOnly_ ? Qt::NoItemFlags : Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (!readOnly_) flags |= Qt::ItemIsDragEnabled;
    return flags;
}

Qt::DropActions FieldListModel::supportedDropActions() const { return Qt::MoveAction; }

bool FieldListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                              int destinationChild) {
    if (readOnly_ || count != 1 || sourceParent.isValid() || destinationParent.isValid()) return false;
    if (sourceRow < 0 || sourceRow >= fields_.size() || destinationChild < 0 || destinationChild > fields_.size()) return false;
    // Dropped on its own place.
    if (destinationChild == sourceRow || destinationChild == sourceRow + 1) return false;
    const int landing = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    beginMoveRows({}, sourceRow, sourceRow, {}, destinationChild);
    fields_ = field_list::moved(fields_, sourceRow, landing);
    endMoveRows();
    if (onReordered_) onReordered_(fields_);
    return true;
}

}  // namespace nuvra::dynamic_builder
