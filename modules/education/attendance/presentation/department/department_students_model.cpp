/*
 * Holds the shown students and answers the views' questions about them by column and role. A new
 * list is merged into the held one step by step, with the matching Qt signals around each step,
 * instead of resetting the model. Display text is served under the standard role, while badge
 * codes, badge texts and the danger flag go to the delegates under their own roles. Column order
 * is shared by the enum, the cell switch and the header keys, so these change together.
 */
#include "modules/education/attendance/presentation/department/department_students_model.h"

#include "modules/education/attendance/presentation/department/department_academic_rules.h"
#include "modules/education/attendance/presentation/department/department_students_rules.h"
#include "modules/education/attendance/presentation/education_text.h"

namespace nuvra::attendance {

namespace {

using edutext::et;

// Decides whether a row that kept its place needs repainting. Fields left out, such as claimCode,
// are still stored by setStudents but cause no dataChanged; a field newly shown in a cell
// therefore has to be added here.
bool sameFigures(const FacilityStudent& a, const FacilityStudent& b) {
    return a.studentNumber == b.studentNumber && a.fullName == b.fullName && a.stage == b.stage && a.studyType == b.studyType &&
           a.groupCode == b.groupCode && a.academicGroupId == b.academicGroupId && a.isLinked == b.isLinked &&
           a.enrolledSectionsCount == b.enrolledSectionsCount && a.totalSessions == b.totalSessions &&
           a.attendedSessions == b.attendedSessions && a.excusedSessions == b.excusedSessions &&
           a.absentSessions == b.absentSessions && a.attendancePct == b.attendancePct &&
           a.activeDevicesCount == b.activeDevicesCount;
}

}  // namespace

// Merges in two passes: drop the rows that are not wanted, then fix the places from top to bottom.
// Held A, B, C and wanted C, A, D: B goes, C moves from 1 to 0, A already stands at 1, D is
// inserted at 2. Ids must be unique in the list, because rowOf stops at the first match.
void DepartmentStudentsModel::setStudents(const QList<FacilityStudent>& students) {
    QStringList wanted;
    for (const FacilityStudent& s : students) wanted << s.id;
    // Rows that go, from the end so indexes stay valid.
    for (int row = int(students_.size()) - 1; row >= 0; --row) {
        if (wanted.contains(students_[row].id)) continue;
        beginRemoveRows({}, row, row);
        students_.removeAt(row);
        endRemoveRows();
    }
    // Before each round the rows above target already equal the new list, so a wanted student
    // further down can only move up.
    for (int target = 0; target < int(students.size()); ++target) {
        const int at = rowOf(students[target].id);
        if (at == target) {
            if (!sameFigures(students_[target], students[target])) {
                students_[target] = students[target];
                emit dataChanged(index(target, 0), index(target, columnCount_ - 1));
            } else {
                // Stored without a signal: nothing visible differs, but later readers of studentAt
                // get the newest record.
                students_[target] = students[target];
            }
        } else if (at > target) {
            // Qt counts the destination as the row to insert before, as it was before the move.
            // For an upward move that is target itself, with no + 1.
            beginMoveRows({}, at, at, {}, target);
            students_.move(at, target);
            endMoveRows();
            students_[target] = students[target];
            // The move signals cover the place alone, so changed contents need their own notice.
            emit dataChanged(index(target, 0), index(target, columnCount_ - 1));
        } else {
            beginInsertRows({}, target, target);
            students_.insert(target, students[target]);
            endInsertRows();
        }
    }
    // Positions follow the order.
    if (!students_.isEmpty()) emit dataChanged(index(0, position), index(int(students_.size()) - 1, position));
}

// A linear scan, run once per wanted row by setStudents, so the cost of a merge grows with the
// square of the list.
int DepartmentStudentsModel::rowOf(const QString& studentId) const {
    for (int row = 0; row < int(students_.size()); ++row) {
        if (students_[row].id == studentId) return row;
    }
    return -1;
}

// Rows have no children, and Qt expects 0 from a table model for a valid parent.
int DepartmentStudentsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(students_.size()); }

int DepartmentStudentsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columnCount_; }

// Column and role combinations not listed fall through to an invalid QVariant, which views take as
// no value. The attended and account columns give no display text at all; their content is a badge
// painted by the delegate.
QVariant DepartmentStudentsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(students_.size())) return {};
    const FacilityStudent& s = students_[index.row()];
    // A study type other than EVENING is shown with the morning badge.
    const bool evening = s.studyType == u"EVENING";
    switch (index.column()) {
    case position:
        if (role == Qt::DisplayRole) return QString::number(index.row() + 1);
        break;
    case name:
        if (role == Qt::DisplayRole) return s.fullName;
        if (role == Qt::FontRole) {
            QFont font;
            font.setWeight(QFont::DemiBold);
            return font;
        }
        break;
    case number:
        if (role == Qt::DisplayRole) return s.studentNumber;
        break;
    case stage:
        if (role == Qt::DisplayRole) return stageGroupText(s);
        if (role == BadgeCodeRole) return evening ? QStringLiteral("INFO") : QStringLiteral("ACTIVE");
        if (role == BadgeTextRole) return et(evening ? "edu_acad_evening" : "edu_acad_morning");
        break;
    case courses:
        if (role == Qt::DisplayRole) return QString::number(s.enrolledSectionsCount);
        break;
    case attended:
        if (role == BadgeCodeRole) return attendanceStatusCode(s.attendancePct);
        if (role == BadgeTextRole) return attendedText(s, true);
        break;
    case excused:
        if (role == Qt::DisplayRole) return QString::number(s.excusedSessions);
        break;
    case absent:
        if (role == Qt::DisplayRole) return QString::number(s.absentSessions);
        if (role == DangerRole) return s.absentSessions > 0;
        break;
    case devices:
        if (role == Qt::DisplayRole) return QString::number(s.activeDevicesCount);
        break;
    case account:
        if (role == BadgeCodeRole) return s.isLinked ? QStringLiteral("SUCCESS") : QStringLiteral("WARNING");
        if (role == BadgeTextRole) return et(s.isLinked ? "edu_acad_linked" : "edu_pending_claim");
        break;
    case actions:
        if (role == Qt::ToolTipRole) return et("edu_manage_student");
        if (role == Qt::AccessibleTextRole) return et("edu_manage_student");
        break;
    default: break;
    }
    return {};
}

QVariant DepartmentStudentsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Entries stand in the order of the Column enum. The first is null because the position column
    // is headed by a plain sign and its key is never looked up.
    static const char* const keys[] = {nullptr,
                                       "edu_acad_student_name",
                                       "edu_acad_student_number",
                                       "edu_acad_stage",
                                       "edu_col_courses",
                                       "edu_col_attended",
                                       "edu_col_excused",
                                       "edu_col_absent",
                                       "edu_col_devices",
                                       "edu_account_status",
                                       "edu_actions"};
    // This check must precede the lookup, as section indexes the array directly.
    if (section < 0 || section >= columnCount_) return {};
    return section == position ? QStringLiteral("#") : et(keys[section]);
}

}  // namespace nuvra::attendance
