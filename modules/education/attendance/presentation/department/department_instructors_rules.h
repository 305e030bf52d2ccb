#pragma once

#include "modules/education/attendance/domain/department_records.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::attendance {

enum class WorkloadTone { success, warning, danger };

// How full an instructor's week is: the bar's fill (0 to 1) and its colour.
struct WorkloadLook {
    double fill = 0;
    WorkloadTone tone = WorkloadTone::success;
};
WorkloadLook workloadLook(double load, qint64 limit);
// "12 / 14" or "12.5 / 14": the load without decimals when whole, else with one.
QString workloadFigures(double load, qint64 limit);

// The label key of a rank; anything unknown is a teaching assistant.
QString rankLabelKey(const QString& rank);
// The rank codes in the order the profile dialog offers them.
QStringList rankCodes();

// The sections that list the instructor, and all the others, in section order.
QList<AcademicSection> sectionsOfInstructor(const QList<AcademicSection>& sections, const QString& personUuid);
QList<AcademicSection> candidateSections(const QList<AcademicSection>& sections, const QString& personUuid);
// "CODE · Name (section)".
QString candidateSectionLabel(const AcademicSection& section);
// The chosen section while it is a candidate, else the first candidate; none without candidates.
std::optional<QString> sectionToAssign(const QList<AcademicSection>& candidates, const std::optional<QString>& chosen);
// "ACTIVE" with sections, "WARNING" without.
QString assignedCountStatus(const FacilityInstructor& instructor);

// The term a course is linked in: the page's when given (even empty), else the first loaded one.
std::optional<QString> linkingTermId(const std::optional<QString>& pageTerm, const QList<AcademicTerm>& terms);

// A number of hours as the side panel writes it: 4.0, 2.5, 1.25.
QString hoursText(double hours);

}  // namespace nuvra::attendance
