#pragma once

// Course sections for the teacher's tests.

#include "modules/education/attendance/domain/teacher_records.h"

namespace nuvra::attendance::testing {

// A section with only its id, term and department filled in.
inline TeacherSection teacherSection(const char* id, const char* term, const char* termName, const char* department) {
    TeacherSection made;
    made.sectionId = QString::fromLatin1(id);
    made.term = QString::fromLatin1(term);
    made.termName = QString::fromUtf8(termName);
    made.departmentName = QString::fromUtf8(department);
    return made;
}

}  // namespace nuvra::attendance::testing
