#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

// The weekly timetable answers of students and instructors: every slot of
// their sections in teaching-week order, today's slots and the next lecture.
namespace nuvra::sandbox::education {

Json studentSchedule(SandboxDatabase& db, UserDirectory& users, const QString& studentId);
// Today's slots also tell whether attendance was taken, is live or was missed.
Json teacherSchedule(SandboxDatabase& db, UserDirectory& users, const QString& instructorUserId);

}  // namespace nuvra::sandbox::education
