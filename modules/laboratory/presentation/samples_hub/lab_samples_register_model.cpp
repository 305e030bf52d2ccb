/*
 * Turns samples into ready-made lines and keeps them as table rows. lineOf() works out texts,
 * action and check state once, and data() and flags() only read the result. update() brings the
 * rows to a new list by removing, inserting and moving single rows, so a view keeps its place
 * instead of being reset. The selection is not owned here: a click on a check box goes out as
 * toggleRequested, and the line changes when update() or updateRows() is next given the new
 * selection.
 */
#include "modules/laboratory/presentation/samples_hub/lab_samples_register_model.h"

#include "modules/laboratory/presentation/samples/lab_sample_action_eligibility.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_rules.h"

#include <QHash>

namespace nuvra::lab {

LabSamplesRegisterModel::LabSamplesRegisterModel(QObject* parent) : QAbstractTableModel(parent) {}

LabSamplesRegisterModel::Line LabSamplesRegisterModel::lineOf(const LabSampleDTO& sample,
                                                              const LabSamplesRegisterContext& context) {
    const LabSampleActionEligibility can = LabSampleActionEligibility::evaluate(sample, context.capabilities);
    Line line;
    line.uuid = sample.uuid;
    line.barcode = sample.barcode;
    line.type = labGroupedSampleType(sample);
    line.test = labGroupedAllocatedTest(sample, context.language);
    line.received = labGroupedReceivedDate(sample);
    line.receivedBy = sample.receivedByDisplayName.value_or(QString()).trimmed();
    line.status = LabSampleStatus::toWireString(sample.status);
    // The first possible action wins, in the order accept, receive, go to execution. A sample that
    // allows none keeps an empty action, which the delegate draws as no button.
    if (can.canAccept) {
        line.action = QStringLiteral("btn_accept_sample");
    } else if (can.canReceive) {
        line.action = QStringLiteral("btn_receive_sample");
    } else if (can.canGoToExecution) {
        line.action = QStringLiteral("btn_go_to_execution");
    }
    // Opening execution changes nothing, so a running action leaves it on.
    line.actionEnabled = line.action == QLatin1String("btn_go_to_execution") || !context.actionRunning;
    // Ticking is for bulk acceptance, so it asks for the accept right itself as well as an
    // acceptable sample.
    line.checkable = can.canAccept && context.capabilities.contains(QStringLiteral("laboratory.sample.accept"));
    line.checkEnabled = !context.actionRunning;
    line.chosen = context.selection.contains(sample.uuid);
    return line;
}

// Returns how many rows were inserted or changed in what they show; removals and plain moves are
// not counted. For example, rows A, B, C updated to C, A, D: B is removed, C moves to row 0, A is
// already in place and D is inserted, which gives 1 if A and C look the same.
int LabSamplesRegisterModel::update(const QList<LabSampleDTO>& samples, const LabSamplesRegisterContext& context) {
    QStringList capabilities = context.capabilities.values();
    // A set has no fixed order, so the rights are sorted to give equal sets the same text. Rights
    // a and b in English with no action running give "a b|en0". The selection is left out, because
    // kept lines read it again anyway.
    capabilities.sort();
    const QString madeUnder = capabilities.join(u' ') + QChar(u'|') + context.language + (context.actionRunning ? u'1' : u'0');
    const bool sameContext = madeUnder == madeUnder_;
    madeUnder_ = madeUnder;
    QHash<QString, int> before;
    before.reserve(rows_.size());
    // These positions hold only until the first removal, so they are used just for building the
    // new rows.
    for (int row = 0; row < rows_.size(); ++row) before.insert(rows_[row].line.uuid, row);
    // The new rows; an unchanged sample keeps its line (only its selection is read again).
    QList<Row> next;
    next.reserve(samples.size());
    QHash<QString, int> wanted;
    wanted.reserve(samples.size());
    for (const LabSampleDTO& sample : samples) {
        if (wanted.contains(sample.uuid)) continue;  // a page never lists a sample twice; keep the first
        wanted.insert(sample.uuid, int(next.size()));
        const auto old = before.constFind(sample.uuid);
        // A line depends on the context as well as the sample, so it can be reused only when
        // neither has changed.
        if (sameContext && old != before.cend() && rows_[*old].source == sample) {
            Row kept = rows_[*old];
            kept.line.chosen = context.selection.contains(sample.uuid);
            next.append(std::move(kept));
        } else {
            next.append({sample, lineOf(sample, context)});
        }
    }
    // Gone rows first, from the end, in runs.
    for (int row = int(rows_.size()) - 1; row >= 0;) {
        if (wanted.contains(rows_[row].line.uuid)) {
            --row;
            continue;
        }
        // Neighbouring gone rows leave in one step: if rows 2 and 3 go, row is 3, first becomes 2,
        // two rows are removed and the loop goes on at 1. Working from the end keeps the lower
        // positions valid.
        int first = row;
        while (first > 0 && !wanted.contains(rows_[first - 1].line.uuid)) --first;
        beginRemoveRows({}, first, row);
        rows_.remove(first, row - first + 1);
        endRemoveRows();
        row = first - 1;
    }
    // Holds what survived the removal. It needs no update after an insert, because each uuid
    // occurs only once in the new list.
    QSet<QString> present;
    for (const Row& row : rows_) present.insert(row.line.uuid);
    int touched = 0;
    for (int row = 0; row < next.size(); ++row) {
        Row& wantedRow = next[row];
        if (row < rows_.size() && rows_[row].line.uuid == wantedRow.line.uuid) {
            touched += replace(row, std::move(wantedRow)) ? 1 : 0;
        } else if (!present.contains(wantedRow.line.uuid)) {
            beginInsertRows({}, row, row);
            rows_.insert(row, std::move(wantedRow));
            endInsertRows();
            ++touched;
        } else {
            // Moved up from further down: every row before it is already in place.
            int from = row + 1;
            while (rows_[from].line.uuid != wantedRow.line.uuid) ++from;
            // The search above must end, since the sample is present and is not among the rows
            // already placed. The destination names the row to insert before, which for an upward
            // move is the same position that move() takes.
            beginMoveRows({}, from, from, {}, row);
            rows_.move(from, row);
            endMoveRows();
            touched += replace(row, std::move(wantedRow)) ? 1 : 0;
        }
    }
    return touched;
}

// The sample is stored even when its line looks the same, so that the next update() compares with
// the latest record. Views are told only about a visible change.
bool LabSamplesRegisterModel::replace(int row, Row with) {
    const bool changed = !(rows_[row].line == with.line);
    rows_[row] = std::move(with);
    if (changed) emit dataChanged(index(row, 0), index(row, columns - 1));
    return changed;
}

// Refreshes samples already listed and skips the others; it never adds, removes or reorders rows.
int LabSamplesRegisterModel::updateRows(const QList<LabSampleDTO>& samples, const LabSamplesRegisterContext& context) {
    int touched = 0;
    for (const LabSampleDTO& sample : samples) {
        const int row = rowOf(sample.uuid);
        if (row >= 0) touched += replace(row, {sample, lineOf(sample, context)}) ? 1 : 0;
    }
    return touched;
}

int LabSamplesRegisterModel::rowOf(const QString& uuid) const {
    for (int row = 0; row < rows_.size(); ++row) {
        if (rows_[row].line.uuid == uuid) return row;
    }
    return -1;
}

// A table's cells have no children, so a valid parent has no rows.
int LabSamplesRegisterModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int LabSamplesRegisterModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns; }

QVariant LabSamplesRegisterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const Line& line = rows_[index.row()].line;
    switch (role) {
    // These roles ignore the column, so the delegate can ask any cell of a row whether the row is
    // chosen.
    case uuidRole: return line.uuid;
    case statusRole: return line.status;
    case actionRole: return line.action;
    case actionEnabledRole: return line.actionEnabled;
    case chosenRole: return line.chosen;
    case Qt::CheckStateRole:
        // Without a check state the delegate draws no box, which is how a sample that can't be
        // accepted appears.
        if (index.column() == checkColumn && line.checkable) return line.chosen ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DisplayRole:
        switch (index.column()) {
        case barcodeColumn: return line.barcode;
        case typeColumn: return line.type;
        case testColumn: return line.test;
        // The receiver goes on a second line, and is left out when there is no name so that no
        // empty line remains.
        case receivedColumn: return line.receivedBy.isEmpty() ? line.received : line.received + QChar(u'\n') + line.receivedBy;
        case statusColumn: return line.status;
        // The action is kept as a text key and turned into words only here, so the delegate can
        // compare the key whatever the language.
        case actionColumn: return line.action.isEmpty() ? QString() : samplesHubText(line.action.toLatin1().constData());
        default: return {};
        }
    default: return {};
    }
}

QVariant LabSamplesRegisterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole)
        return section == statusColumn ? int(Qt::AlignCenter) : int(Qt::AlignLeading | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    switch (section) {
    case barcodeColumn: return samplesHubText("col_sample_barcode");
    case typeColumn: return samplesHubText("col_sample_type");
    case testColumn: return samplesHubText("col_test");
    case receivedColumn: return samplesHubText("col_received_date");
    case statusColumn: return samplesHubText("col_sample_status");
    // The check and action columns have an empty heading.
    default: return QString();
    }
}

Qt::ItemFlags LabSamplesRegisterModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rows_.size()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Line& line = rows_[index.row()].line;
    if (index.column() == checkColumn && line.checkable) {
        flags |= Qt::ItemIsUserCheckable;
        // Only the check cell is disabled during an action; the rest of the row stays enabled.
        if (!line.checkEnabled) flags &= ~Qt::ItemIsEnabled;
    }
    return flags;
}

// Changes nothing itself and ignores the value: it passes on the wish to toggle, provided the cell
// can be ticked and is enabled. The checks on flags() also rule out an invalid index before the
// row is read.
bool LabSamplesRegisterModel::setData(const QModelIndex& index, const QVariant&, int role) {
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable) || !(flags(index) & Qt::ItemIsEnabled))
        return false;
    emit toggleRequested(rows_[index.row()].line.uuid);
    return true;
}

QHash<int, QByteArray> LabSamplesRegisterModel::roleNames() const {
    // Starts from the base names, so the standard roles keep theirs.
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    names.insert(uuidRole, "uuid");
    names.insert(statusRole, "status");
    names.insert(actionRole, "action");
    names.insert(actionEnabledRole, "actionEnabled");
    names.insert(chosenRole, "chosen");
    return names;
}

}  // namespace nuvra::lab
