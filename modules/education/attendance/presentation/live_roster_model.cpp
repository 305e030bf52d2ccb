/*
 * Offers the shown students to Qt's item views as display text, one row each, with labels
 * translated at the time of the request. setRows swaps the rows and both flags inside one model
 * reset, and student() gives access to the whole record behind a row.
 */
#include "modules/education/attendance/presentation/live_roster_model.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/roster_panel_rules.h"

namespace nuvra::attendance {

// The flags change within the reset so that views never draw new rows with old flags. A reset also
// invalidates the indexes that views hold.
void LiveRosterModel::setRows(QList<LiveRosterStudent> students, bool busy, bool canOpenStudent) {
    beginResetModel();
    students_ = std::move(students);
    busy_ = busy;
    canOpenStudent_ = canOpenStudent;
    endResetModel();
}

// The table is flat: a valid parent is a cell, and cells have no children.
int LiveRosterModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(students_.size()); }

int LiveRosterModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columnTotal; }

QVariant LiveRosterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= students_.size() || role != Qt::DisplayRole) return {};
    const LiveRosterStudent& s = students_[index.row()];
    switch (index.column()) {
    // The number is the position in the shown order, not a property of the student: row 0 reads 1
    // after each new sort.
    case numberColumn: return QString::number(index.row() + 1);
    case nameColumn: return rosterDisplayName(s);
    case studentNumberColumn: return s.studentNumber;
    case absenceColumn: return percentText(s.absencePct) + u'%';
    case statusColumn: return EducationText::et(rosterStatusLook(s.status).labelKey);
    default: return {};
    }
}

QVariant LiveRosterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case numberColumn: return QStringLiteral("#");
    case nameColumn: return EducationText::et(QStringLiteral("edu_acad_student_name"));
    case studentNumberColumn: return EducationText::et(QStringLiteral("edu_acad_student_number"));
    case absenceColumn: return EducationText::et(QStringLiteral("edu_col_absent"));
    case statusColumn: return EducationText::et(QStringLiteral("edu_actions"));
    default: return {};
    }
}

}  // namespace nuvra::attendance
