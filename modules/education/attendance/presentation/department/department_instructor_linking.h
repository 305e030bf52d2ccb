#pragma once

#include "modules/education/attendance/data/department_service.h"
#include "modules/education/attendance/presentation/department/department_instructor_dialogs.h"

#include <QCoro/QCoroTask>

namespace nuvra::attendance {

// The page's lists of its last load; the linking looks things up in them only.
struct LinkingLists {
    QList<AcademicTerm> terms;
    QList<AcademicCourse> courses;
    QList<AcademicGroup> groups;
    QList<AcademicSection> sections;
};

// Links an instructor to a course for the chosen groups: the course is made
// first when new, each group gets its section (found, else made with its
// students), and the instructor is assigned to each. Without groups one
// section without a group is made. Each call waits for the one before; a
// failure stops the run and what was done stays done.
// The sections already there that the run would assign the instructor to.
QList<AcademicSection> reusedSections(const LinkingLists& lists, const QString& termId, const AssignCourseGroupsInput& input);

QCoro::Task<> linkInstructorToCourse(DepartmentService& service, QString facilityId, QString termId, QString personUuid,
                                     LinkingLists lists, AssignCourseGroupsInput input);

}  // namespace nuvra::attendance
