/*
 * Feeds a teacher's course history to Qt table views. One model shows each student's counts, the
 * other a cell per session, and a widget displays either at full height with an optional pinned
 * first column. Both models keep their rows in the base class's student list and can refresh them
 * through one layout change, which moves persistent indexes to the same student's new row. The
 * matrix model also holds a grid of cells parallel to the students, which has to be rebuilt with
 * them. The widget follows the model's layoutChanged and modelReset signals to size its views
 * again.
 */
#include "modules/education/attendance/presentation/teacher/course_history_tables.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/roster_panel_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_history_rules.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace nuvra::attendance {

namespace {

using edutext::et;

// Any level other than these two, an empty one included, takes the success colour.
QColor levelTone(const TableTones& tones, const QString& level) {
    if (level == u"CRITICAL") return tones.danger;
    if (level == u"WARNING") return tones.warning;
    return tones.success;
}

// Danger leaves the switch by break, so the final return also covers a value outside the
// enumerators.
QColor statusTone(const TableTones& tones, StatusTone tone) {
    switch (tone) {
    case StatusTone::success: return tones.success;
    case StatusTone::primary: return tones.primary;
    case StatusTone::danger: break;
    }
    return tones.danger;
}

// Only the weight is set here; the item delegate resolves this font against the view's own, so
// family and size stay those of the view.
QFont boldFont(QFont::Weight weight) {
    QFont font;
    font.setWeight(weight);
    return font;
}

}  // namespace

// Persistent indexes follow their student to the new row, or go with it.
void StudentRowsModel::replaceStudents(QList<CourseStudentHistory> next, const std::function<void()>& afterAssign) {
    // Comes before anything is read or replaced: listeners may still create persistent indexes in
    // response, so persistentIndexList() is taken only afterwards.
    emit layoutAboutToBeChanged();
    QHash<QString, int> rowOf;
    // If a student id occurs twice in the new list, insert overwrites and the later row wins.
    for (int row = 0; row < next.size(); ++row) rowOf.insert(next.at(row).studentId, row);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> newRows;  // per persistent index: its student's new row, or -1
    newRows.reserve(size_t(before.size()));
    // Needs the old list to turn a row into a student id, so it must run before students_ is
    // replaced. With old rows A, B, C and new rows C, A, indexes on A, B and C get 1, -1 and 0.
    for (const QModelIndex& index : before) newRows.push_back(rowOf.value(students_.at(index.row()).studentId, -1));
    students_ = std::move(next);
    // Runs once the new students are in place but before layoutChanged, so that a view reading
    // data() in answer to that signal finds derived data matching the rows.
    if (afterAssign) afterAssign();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int row = newRows[size_t(i)];
        const int column = before.at(i).column();
        // An empty index invalidates the persistent one. index() checks its arguments against
        // rowCount(), which already counts the new students.
        after.append(row < 0 || column >= columnCount() ? QModelIndex() : index(row, column));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

CourseSummaryModel::CourseSummaryModel(QList<CourseStudentHistory> students, TableTones tones, QObject* parent)
    : StudentRowsModel(parent), tones_(tones) {
    // The list belongs to the base class, so it can't be set in the initializer list.
    students_ = std::move(students);
}

int CourseSummaryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(students_.size()); }

int CourseSummaryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 7; }

QVariant CourseSummaryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const CourseStudentHistory& s = students_.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        // The number is the place in the list, so a student's number changes when the row moves.
        case 0: return QString::number(index.row() + 1);
        case kNameColumn: return displayNameOf(s);
        case 2: return s.studentNumber;
        case 3: return QString::number(s.presentCount);
        case 4: return QString::number(s.excusedCount);
        case 5: return QString::number(s.absentCount);
        // Stands for column 6, the percentage, the last one columnCount() allows.
        default: return percentText(s.attendancePct) + u'%';
        }
    }
    if (role == Qt::ForegroundRole && index.column() == 6) return levelTone(tones_, s.warningLevel);
    if (role == Qt::FontRole && (index.column() == kNameColumn || index.column() == 6)) return boldFont(QFont::DemiBold);
    return {};
}

QVariant CourseSummaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Indexed by section, so the order must match the columns in data(). The null entry is never
    // looked up, because section 0 returns "#" instead.
    static const char* const keys[] = {nullptr,
                                       "edu_acad_student_name",
                                       "edu_acad_student_number",
                                       "edu_stu_status_present",
                                       "edu_status_excused",
                                       "edu_stu_status_absent",
                                       "edu_col_pct"};
    return section == 0 ? QStringLiteral("#") : et(keys[section]);
}

CourseMatrixModel::CourseMatrixModel(QList<CourseSessionSummary> sessions, QList<CourseStudentHistory> students, TableTones tones,
                                     QObject* parent)
    : StudentRowsModel(parent), sessions_(std::move(sessions)), tones_(tones) {
    students_ = std::move(students);
    // One list of cells per student, in student order: entryAt() uses the same row number for both
    // lists.
    for (const CourseStudentHistory& student : students_) cells_.append(matrixCells(sessions_, student));
}

void CourseMatrixModel::setContent(QList<CourseSessionSummary> sessions, QList<CourseStudentHistory> students) {
    const auto ids = [](const QList<CourseSessionSummary>& list) {
        QStringList out;
        for (const CourseSessionSummary& session : list) out << session.id;
        return out;
    };
    // The same ids in the same order mean the same columns, so a layout change is enough.
    // Otherwise the model is reset and persistent indexes are lost: going from s1, s2 to s1, s2,
    // s3 resets, and so does s2, s1.
    if (ids(sessions) != ids(sessions_)) {
        beginResetModel();
        sessions_ = std::move(sessions);
        students_ = std::move(students);
        cells_.clear();
        for (const CourseStudentHistory& student : students_) cells_.append(matrixCells(sessions_, student));
        endResetModel();
        return;
    }
    // The ids match, but other details such as the start time in the heading may differ, so the
    // new sessions are still taken over, before the cells are built from them.
    sessions_ = std::move(sessions);
    replaceStudents(std::move(students), [this] {
        cells_.clear();
        for (const CourseStudentHistory& student : students_) cells_.append(matrixCells(sessions_, student));
    });
}

int CourseMatrixModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(students_.size()); }

// Three sessions give five columns: 0 for the student, 1 to 3 for the sessions and 4 for the
// percentage.
int CourseMatrixModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(sessions_.size()) + 2; }

std::optional<StudentSessionEntry> CourseMatrixModel::entryAt(const QModelIndex& index) const {
    // Session i sits in column i + 1. With three sessions, columns 1 to 3 read cells 0 to 2, while
    // 0 and 4 stop here and can't index outside the row.
    if (!index.isValid() || index.column() < 1 || index.column() > sessions_.size()) return std::nullopt;
    return cells_.at(index.row()).at(index.column() - 1);
}

QVariant CourseMatrixModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const CourseStudentHistory& s = students_.at(index.row());
    const bool last = index.column() == columnCount() - 1;
    if (index.column() == 0) {
        if (role == Qt::DisplayRole) return s.studentNumber + QStringLiteral(" · ") + s.fullName;
        return {};
    }
    if (last) {
        if (role == Qt::DisplayRole) return percentText(s.attendancePct) + u'%';
        if (role == Qt::ForegroundRole) return levelTone(tones_, s.warningLevel);
        return {};
    }
    const std::optional<StudentSessionEntry> entry = entryAt(index);
    // Without a record the cell stays blank and unstyled for every role.
    if (!entry) return {};
    const MatrixCellLook look = matrixCellLook(entry->status);
    switch (role) {
    case Qt::DisplayRole: return look.symbol;
    case Qt::ForegroundRole: return statusTone(tones_, look.tone);
    case Qt::FontRole: return boldFont(QFont::Bold);
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    default: return {};
    }
}

QVariant CourseMatrixModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section == 0) return et("edu_col_student");
    if (section == columnCount() - 1) return et("edu_col_pct");
    // Both outer columns are handled above, so section - 1 is the session's place in the list.
    return sessionDateLabel(sessions_.at(section - 1).startsAt);
}

Qt::ItemFlags CourseMatrixModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const bool session = index.column() >= 1 && index.column() <= sessions_.size();
    // An empty cell has nothing to correct.
    if (session && !entryAt(index)) return Qt::NoItemFlags;
    // The only flag given, so cells are neither selectable nor editable.
    return Qt::ItemIsEnabled;
}

namespace {

// The view refers to the model without owning it, which lets two views share one. Vertical
// scrolling is off because fitHeight() makes room for all rows.
QTableView* makeView(QAbstractTableModel* model, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setFocusPolicy(Qt::NoFocus);
    view->verticalHeader()->hide();
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWordWrap(false);
    // Sized again whenever the header's font or the texts change (the theme's
    // heading font comes with the first polish, after the view is made).
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return view;
}

// Tall enough for the heading and every row, so only the page scrolls up and down.
void fitHeight(QTableView* view, int scrollBarRoom) {
    const int rows = view->model()->rowCount();
    // For example, a heading of 28, 10 rows of 30, a frame of 1 and 14 for the scroll bar give 28
    // + 300 + 2 + 14 = 344.
    const int height = view->horizontalHeader()->sizeHint().height() + rows * view->verticalHeader()->defaultSectionSize() +
                       2 * view->frameWidth() + scrollBarRoom;
    view->setFixedHeight(height);
}

}  // namespace

HistoryTable::HistoryTable(QAbstractTableModel* model, bool frozenFirstColumn, std::function<void(const QModelIndex&)> onClick,
                           QWidget* parent)
    : QWidget(parent), model_(model) {
    // The widget takes over the model, which is then deleted along with it.
    model->setParent(this);
    auto* row = design::flushRow(this, 0);
    main_ = makeView(model, this);
    main_->setObjectName(QStringLiteral("history_table"));
    main_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(main_, &QTableView::clicked, this, onClick);
    // Both views reserve this room, although the frozen one shows no scroll bar, so that they come
    // out equally tall and their rows line up.
    const int scrollBarRoom = main_->horizontalScrollBar()->sizeHint().height();
    if (frozenFirstColumn) {
        frozen_ = makeView(model, this);
        frozen_->setObjectName(QStringLiteral("history_table_frozen"));
        frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The two views split the columns of one model by hiding: the frozen one keeps column 0
        // and the main one the rest. A click in either therefore reports the model's own column
        // number.
        for (int column = 1; column < model->columnCount(); ++column) frozen_->setColumnHidden(column, true);
        main_->setColumnHidden(0, true);
        frozen_->setFixedWidth(frozen_->columnWidth(0) + 2 * frozen_->frameWidth());
        connect(frozen_, &QTableView::clicked, this, onClick);
        fitHeight(frozen_, scrollBarRoom);
        row->addWidget(frozen_, 0, Qt::AlignTop);
    }
    fitHeight(main_, scrollBarRoom);
    row->addWidget(main_, 1, Qt::AlignTop);
    // Rows changed in place: the tables stay as tall as their rows.
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { refit(); });
    // setModel() connected the views to this signal earlier, and Qt calls slots in the order of
    // connection, so refit() finds their headers already reset.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { refit(); });
}

// New columns start out visible. If a reset takes the model from five columns to six, column 5
// would appear in the frozen view too, so the split is applied again before the heights are set.
void HistoryTable::refit() {
    const int scrollBarRoom = main_->horizontalScrollBar()->sizeHint().height();
    if (frozen_) {
        for (int column = 1; column < model_->columnCount(); ++column) frozen_->setColumnHidden(column, true);
        main_->setColumnHidden(0, true);
        fitHeight(frozen_, scrollBarRoom);
    }
    fitHeight(main_, scrollBarRoom);
}

}  // namespace nuvra::attendance
