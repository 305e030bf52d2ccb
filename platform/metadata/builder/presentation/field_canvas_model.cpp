/*
 * Holds the canvas fields as a flat list model and keeps the view in step with them in two
 * directions. A new list from outside is turned into single row removals, insertions and moves,
 * each announced to the view. A drop in the view arrives as a row move, which changes the list
 * first and is then reported through the reorder callback.
 */
#include "platform/metadata/builder/presentation/field_canvas_model.h"

#include <QSet>
#include <QSize>

namespace nuvra::metadata::builder {

namespace {

// Compares the id and what the card displays. A field that differs only in something else is still
// stored by setFields(), but its row is not reported as changed.
bool sameField(const BuilderField& one, const BuilderField& other) {
    return one.id == other.id && one.attributeCode == other.attributeCode && one.displayNameAr == other.displayNameAr &&
           one.displayNameEn == other.displayNameEn && one.type == other.type && one.required == other.required &&
           one.inherited == other.inherited && one.dirty == other.dirty;
}

QStringList idsOf(const QList<BuilderField>& fields) {
    QStringList ids;
    for (const BuilderField& field : fields) ids << field.id;
    return ids;
}

}  // namespace

FieldCanvasModel::FieldCanvasModel(Reorder onReorder, QObject* parent)
    : QAbstractListModel(parent), onReorder_(std::move(onReorder)) {}

// Ids must be distinct within the list, as rows are matched by id. For example, a, b, c becoming
// c, a, d removes b, moves c from row 1 to row 0, finds a in place and inserts d at row 2. With c
// and a otherwise unchanged, the result is row 2 alone.
QList<int> FieldCanvasModel::setFields(const QList<BuilderField>& fields) {
    QList<int> touched;
    const QStringList next = idsOf(fields);
    QStringList ids = idsOf(fields_);
    const QSet<QString> wanted(next.begin(), next.end());
    // Goes from the last row to the first, so a removal does not shift the rows still to be
    // checked.
    for (int row = int(ids.size()) - 1; row >= 0; --row) {
        if (wanted.contains(ids[row])) continue;
        beginRemoveRows({}, row, row);
        ids.removeAt(row);
        fields_.removeAt(row);
        endRemoveRows();
    }
    const QSet<QString> present(ids.begin(), ids.end());
    for (int row = 0; row < next.size(); ++row) {
        if (row < ids.size() && ids[row] == next[row]) {
            if (!sameField(fields_[row], fields[row])) touched << row;
        } else if (!present.contains(next[row])) {
            beginInsertRows({}, row, row);
            ids.insert(row, next[row]);
            fields_.insert(row, fields[row]);
            endInsertRows();
            touched << row;
        } else {
            // Moved up from further down: every row before it is in place.
            const int from = int(ids.indexOf(next[row], row + 1));
            beginMoveRows({}, from, from, {}, row);
            ids.move(from, row);
            fields_.move(from, row);
            endMoveRows();
            if (!sameField(fields_[row], fields[row])) touched << row;
        }
        // Stores the new value in every case, after the comparisons above have used the old one.
        fields_[row] = fields[row];
    }
    // Sent once the list is final. Later steps of the loop only touch rows further down, so the
    // collected row numbers are still right.
    for (const int row : touched) emit dataChanged(index(row), index(row));
    return touched;
}

int FieldCanvasModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(fields_.size()); }

QVariant FieldCanvasModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= fields_.size()) return {};
    const BuilderField& field = fields_.at(index.row());
    // No display text: the card over the row shows the field.
    if (role == kIdRole) return field.id;
    if (role == Qt::AccessibleTextRole) return field.attributeCode;
    if (role == Qt::SizeHintRole) return QSize(0, kRowHeight);
    return {};
}

Qt::ItemFlags FieldCanvasModel::flags(const QModelIndex& index) const {
    // The invalid index stands for the space between rows. Only it accepts drops, so a dragged row
    // can land between two rows but not on one.
    if (!index.isValid()) return editable_ ? Qt::ItemIsDropEnabled : Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (editable_) flags |= Qt::ItemIsDragEnabled;
    return flags;
}

Qt::DropActions FieldCanvasModel::supportedDropActions() const { return Qt::MoveAction; }

bool FieldCanvasModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                                int destinationChild) {
    if (!editable_ || count != 1 || sourceParent.isValid() || destinationParent.isValid()) return false;
    if (sourceRow < 0 || sourceRow >= fields_.size() || destinationChild < 0 || destinationChild > fields_.size()) return false;
    // Both targets would leave the row where it is, and beginMoveRows() does not allow them.
    if (destinationChild == sourceRow || destinationChild == sourceRow + 1) return false;
    // Taking the row out shifts the later ones up by one. In a, b, c, d, moving row 1 before row 3
    // gives a, c, b, d, so b lands at 2. Moving up needs no correction.
    const int landing = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    beginMoveRows({}, sourceRow, sourceRow, {}, destinationChild);
    fields_.move(sourceRow, landing);
    endMoveRows();
    if (onReorder_) onReorder_(sourceRow, landing);
    return true;
}

}  // namespace nuvra::metadata::builder
