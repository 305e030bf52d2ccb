#pragma once

#include "modules/education/attendance/data/bundle_cache.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>

namespace nuvra::attendance {

class AttendanceSyncService;

// What one load of the attendance page found.
struct StudentAttendanceData {
    std::optional<CachedBundle> bundle;
    std::optional<StudentDashboardSnapshot> dashboard;
    std::optional<PersonalScheduleModel> schedule;
    bool claimNeeded = false;

    // Only the claim card: not a student, and no sessions to fall back on.
    bool showsClaimCard() const { return claimNeeded && !bundle && !dashboard; }
};

// The server's answer that the signed-in user is not a student.
bool isNotAStudentRefusal(std::exception_ptr error);

// The bundle first (the fresh one, else the stored one); the claim state only
// when there is no bundle at all; the upload, dashboard and timetable only for
// a student. Every failure of these steps is absorbed.
QCoro::Task<StudentAttendanceData> loadStudentAttendance(BundleCache& bundles, AttendanceSyncService& sync);

}  // namespace nuvra::attendance
