/*
 * Gathers the attendance page's data in one coroutine whose steps run in turn, each leaving its
 * field empty when it fails.
 */
#include "modules/education/attendance/presentation/student/student_attendance_load.h"

#include "modules/education/attendance/sync/attendance_sync_service.h"
#include "platform/errors/nuvra_api_exception.h"

namespace nuvra::attendance {

// The error must not be null, since it is rethrown to learn its type. Either sign suffices: code
// NOT_A_STUDENT with status 400, or any 403.
bool isNotAStudentRefusal(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const NuvraApiException& api) {
        return api.error().code == u"NOT_A_STUDENT" || api.error().statusCode == 403;
    } catch (...) {
        return false;
    }
}

QCoro::Task<StudentAttendanceData> loadStudentAttendance(BundleCache& bundles, AttendanceSyncService& sync) {
    StudentAttendanceData data;
    std::exception_ptr refreshError;
    try {
        auto refreshing = bundles.refresh();
        data.bundle = co_await std::move(refreshing);
    } catch (...) {
        refreshError = std::current_exception();
    }
    // The error is carried out of the handler because C++ forbids co_await inside a catch block.
    if (refreshError) {
        data.claimNeeded = isNotAStudentRefusal(refreshError);
        try {
            auto loading = bundles.load();
            data.bundle = co_await std::move(loading);
        } catch (...) {
        }
    }
    if (!data.claimNeeded && !data.bundle) {
        try {
            auto asking = bundles.myClaimStatus();
            const MyClaimStatus status = co_await std::move(asking);
            data.claimNeeded = !status.linked;
        } catch (...) {
            // Offline or refused: the normal content, without the claim card.
        }
    }
    // A refusal ends the load even when a stored bundle was found.
    if (data.claimNeeded) co_return data;
    try {
        // Uploading before the dashboard is read lets newly delivered evidence count in it.
        auto flushing = sync.flush();
        co_await std::move(flushing);
    } catch (...) {
    }
    try {
        auto dashboard = bundles.refreshDashboard();
        data.dashboard = co_await std::move(dashboard);
    } catch (...) {
    }
    try {
        auto schedule = bundles.mySchedule();
        data.schedule = co_await std::move(schedule);
    } catch (...) {
    }
    co_return data;
}

}  // namespace nuvra::attendance
