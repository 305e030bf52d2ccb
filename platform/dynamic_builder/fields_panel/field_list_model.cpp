/*
 * Keeps the rows of a list view in step with a field list, in two directions. setFields() takes a
 * new list and turns the difference into single-row removals, inserts, moves and changes;
 * moveRows() takes a drag from the view, reorders the held list and hands it to the callback. Each
 * structural change is wrapped in its begin and end calls, which Qt needs to keep the view's
 * indexes valid.
 */
#include "platform/dynamic_builder/fields_panel/field_list_model.h"

#include <QHash>
#include <QSet>
#include <QSize>

namespace nuvra::dynamic_builder {

FieldListModel::FieldListModel(ReorderAction onReordered, QObject* parent)
    : QAbstractListModel(parent), onReordered_(std::move(onReordered)) {}

namespace {

// `one` is taken by value so that its order can be overwritten before the full comparison.
bool sameButOrder(DynamicFieldDefinitionDTO one, const DynamicFieldDefinitionDTO& other) {
    one.displayOrder = other.displayOrder;
    return one == other;
}

}  // namespace

QStringList FieldListModel::keysOf(const field_list::Fields& fields) {
    QStringList keys;
    QHash<QString, int> seen;
    for (const DynamicFieldDefinitionDTO& field : fields) {
        // Codes A, A, B give the keys A, A#1, B, so rows with the same code stay apart.
        const int repeat = seen[field.fieldCode]++;
        keys << (repeat == 0 ? field.fieldCode : field.fieldCode + u'#' + QString::number(repeat));
    }
    return keys;
}

// Removes rows whose key is gone, then walks the new list from the top. After each step the rows
// up to `row` match it. From A, B, C to C, D, A: B is removed, C moves up to row 0, D is inserted
// at row 1, and A is then in place.
QList<int> FieldListModel::setFields(const field_list::Fields& fields, bool readOnly) {
    // Set before the equality check, so the flag changes even when the list is the same.
    readOnly_ = readOnly;
    QList<int> touched;
    if (fields == fields_) return touched;
    const QStringList next = keysOf(fields);
    QStringList keys = keysOf(fields_);
    const QSet<QString> wanted(next.begin(), next.end());
    // Gone rows first, from the end.
    for (int row = int(keys.size()) - 1; row >= 0; --row) {
        if (wanted.contains(keys[row])) continue;
        beginRemoveRows({}, row, row);
        keys.removeAt(row);
        fields_.removeAt(row);
        endRemoveRows();
    }
    const QSet<QString> present(keys.begin(), keys.end());
    for (int row = 0; row < next.size(); ++row) {
        if (row < keys.size() && keys[row] == next[row]) {
            // A row that differs only in display order is not reported, but the new order is still
            // stored.
            if (!sameButOrder(fields_[row], fields[row])) touched << row;
            fields_[row] = fields[row];
        } else if (!present.contains(next[row])) {
            beginInsertRows({}, row, row);
            keys.insert(row, next[row]);
            fields_.insert(row, fields[row]);
            endInsertRows();
            touched << row;
        } else {
            // Moved up from further down: every row before it is already in place.
            const int from = int(keys.indexOf(next[row], row + 1));
            beginMoveRows({}, from, from, {}, row);
            keys.move(from, row);
            fields_.move(from, row);
            endMoveRows();
            if (!sameButOrder(fields_[row], fields[row])) touched << row;
            fields_[row] = fields[row];
        }
    }
    // Sent after the last insert or move. The row numbers are still right, since later steps shift
    // only rows further down.
    for (int row : touched) emit dataChanged(index(row), index(row));
    return touched;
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
    // An invalid index stands for the space outside the rows. Only that accepts drops, so a field
    // lands between rows and not on one.
    if (!index.isValid()) return readOnly_ ? Qt::NoItemFlags : Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (!readOnly_) flags |= Qt::ItemIsDragEnabled;
    return flags;
}

// Qt's default is a copy action, which would not suit a reorder.
Qt::DropActions FieldListModel::supportedDropActions() const { return Qt::MoveAction; }

bool FieldListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                              int destinationChild) {
    if (readOnly_ || count != 1 || sourceParent.isValid() || destinationParent.isValid()) return false;
    if (sourceRow < 0 || sourceRow >= fields_.size() || destinationChild < 0 || destinationChild > fields_.size()) return false;
    // Dropped on its own place.
    if (destinationChild == sourceRow || destinationChild == sourceRow + 1) return false;
    // Qt counts the gap with the moved row still in place, while moved() counts without it: row 0
    // dropped at 3 lands at 2.
    const int landing = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    // This call takes Qt's destination, not `landing`.
    beginMoveRows({}, sourceRow, sourceRow, {}, destinationChild);
    fields_ = field_list::moved(fields_, sourceRow, landing);
    endMoveRows();
    // Called after endMoveRows(), when the model is consistent again. Passing the same list back
    // to setFields() from here changes no rows.
    if (onReordered_) onReordered_(fields_);
    return true;
}

}  // namespace nuvra::dynamic_builder
