#pragma once

#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/domain/roster_ordering.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::attendance {

// "INFO" without a percentage, "SUCCESS" from 90, "WARNING" from 85, else "DANGER".
QString attendanceStatusCode(const std::optional<double>& percent);
// "0/0" below one session; else attended "/" total, and with the percentage
// (0 when absent) as " (85.71%)".
QString attendedText(const FacilityStudent& student, bool withPercent);
// Stage "-" group code; the code alone without a stage.
QString stageGroupText(const FacilityStudent& student);
// Absent sessions per hundred sessions; 0 below one session.
double absenceMeasure(const FacilityStudent& student);
// The loaded students of the group (all without one) in the sort mode.
QList<FacilityStudent> visibleStudents(const QList<FacilityStudent>& loaded, const std::optional<QString>& groupFilter,
                                       RosterSortMode mode);
// A course's alert level as a badge code: CRITICAL is DANGER, WARNING stays, anything else SUCCESS.
QString courseAlertCode(const QString& alertLevel);
// The group label, " · " and its student count.
QString groupChipLabel(const AcademicGroup& group);
// Number " · " name " → " the code, or `linkedText` without one; each part
// isolated in its own direction (number and code left to right).
QString claimCodeLine(const ImportedStudentToken& token, const QString& linkedText, const QString& keptText);
// One line per student: number, tab, name, tab, code or "-"; no line break after the last.
QString copiedClaimCodes(const QList<ImportedStudentToken>& students);

}  // namespace nuvra::attendance
