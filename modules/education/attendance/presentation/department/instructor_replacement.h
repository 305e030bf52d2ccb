#pragma once

#include "modules/education/attendance/domain/department_records.h"

#include <QCoro/QCoroTask>

#include <QStringList>

class QWidget;

namespace nuvra::attendance {

// Who teaches the section now besides `person`. A section holds one primary
// instructor, and the assignment always sends the primary role, so assigning
// `person` replaces them.
QStringList replacedInstructorNames(const AcademicSection& section, const QString& person);

// True when nobody would be replaced, or when the user agrees that the current
// instructor is replaced; false (nothing to send) when the user declines.
QCoro::Task<bool> confirmInstructorReplacement(QWidget* context, AcademicSection section, QString person, QString personName);

}  // namespace nuvra::attendance
