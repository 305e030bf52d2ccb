#pragma once

#include "modules/education/attendance/domain/roster_ordering.h"
#include "modules/education/attendance/domain/teacher_records.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::attendance {

// The type the session and course workbooks are saved as.
inline const QString kXlsxType = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

// Which theme colour a status is drawn in.
enum class StatusTone { success, primary, danger };

// How one session record of a student reads in the detail page.
struct EntryStatusLook {
    QString icon;
    StatusTone tone;
    QString badgeType;
    QString labelKey;
};
EntryStatusLook entryStatusLook(const QString& status);

// "ABSENT" or "REJECTED": nothing valid was recorded.
bool isAbsentLike(const QString& status);
// The tap on a row's icon or badge: absent-like becomes present, anything else absent.
QString toggledStatus(const QString& status);

// The first ten characters of the start text (its date).
QString sessionDateLabel(const QString& startsAt);
// The start in local time as "yyyy-MM-dd  HH:mm"; the date label when it does not parse.
QString sessionDateTimeLabel(const QString& startsAt);

// One cell of the attendance matrix.
struct MatrixCellLook {
    QString symbol;
    StatusTone tone;
};
MatrixCellLook matrixCellLook(const QString& status);
// The status a tap on a matrix cell writes.
QString nextMatrixStatus(const QString& status);

inline constexpr char kLevelAll[] = "ALL";
inline constexpr char kLevelWarning[] = "WARNING";
inline constexpr char kLevelCritical[] = "CRITICAL";

// The students that pass the level filter and the search, in the order.
QList<CourseStudentHistory> filteredStudents(const QList<CourseStudentHistory>& students, const QString& levelFilter,
                                             const QString& query, RosterSortMode sortMode);

// One cell per session column: the entry with that column's session id, or
// none; entries of sessions without a column are left out.
QList<std::optional<StudentSessionEntry>> matrixCells(const QList<CourseSessionSummary>& sessions,
                                                      const CourseStudentHistory& student);

// A student's name, or their number when the name is empty.
QString displayNameOf(const CourseStudentHistory& student);

// The warning badge of a student: its type and text.
struct WarningBadge {
    QString type;
    QString text;
};
WarningBadge warningBadgeOf(const CourseStudentHistory& student);

}  // namespace nuvra::attendance
