/*
 * Carries out one check-in from recording to upload and tells the student how it went. scanCheckIn
 * and codeCheckIn pack a service call into a CheckInAction, recordCheckIn runs it and then flushes
 * the sync service, and recordCheckInWhileBusy wraps both in the page's busy state.
 */
#include "modules/education/attendance/presentation/student/student_check_in.h"

#include "modules/education/attendance/data/student_attendance_service.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/student_runtime.h"
#include "modules/education/attendance/sync/attendance_sync_service.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

namespace nuvra::attendance {

CheckInAction scanCheckIn(StudentAttendanceService& service, QString token) {
    // The service is captured by reference, so whoever runs the action must keep it alive until
    // the action completes.
    return [&service, token]() -> QCoro::Task<bool> {
        auto recording = service.recordScan(token);
        const ScanResult result = co_await std::move(recording);
        co_return result.gatewayOk;
    };
}

CheckInAction codeCheckIn(StudentAttendanceService& service, QString sessionId, QString code, QDateTime startedAt) {
    return [&service, sessionId, code, startedAt]() -> QCoro::Task<bool> {
        auto recording = service.recordCode(sessionId, code, startedAt);
        co_await std::move(recording);
        co_return false;
    };
}

QCoro::Task<bool> recordCheckIn(QPointer<QWidget> page, AttendanceSyncService& sync, CheckInAction action,
                                UploadFailure uploadFailure) {
    std::exception_ptr failure;
    bool vouched = false;
    try {
        // The action stays in this coroutine's frame while it runs; its captures live in that
        // function object and not in the frame of the lambda's coroutine.
        auto running = action();
        vouched = co_await std::move(running);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!page) co_return false;
    // A failed check-in ends here without an upload, yet returns true because the page is there
    // and has shown the outcome.
    if (failure) {
        design::NuvraSnackBar::show(page, design::NuvraSnackBarType::error, educationErrorText(failure));
        co_return true;
    }
    // Shown before the upload, since the check-in is already recorded and the upload may be slow
    // or fail.
    design::NuvraSnackBar::show(
        page, design::NuvraSnackBarType::success,
        EducationText::et(vouched ? QStringLiteral("edu_recorded_gateway_ok") : QStringLiteral("edu_recorded_ok")));
    try {
        auto flushing = sync.flush();
        co_await std::move(flushing);
    } catch (...) {
        // failure is still null before this point, so from here on it can only mean the upload.
        failure = std::current_exception();
    }
    if (!page) co_return false;
    if (failure && uploadFailure == UploadFailure::shown) {
        design::NuvraSnackBar::show(page, design::NuvraSnackBarType::error, educationErrorText(failure));
    }
    co_return true;
}

QCoro::Task<bool> recordCheckInWhileBusy(QPointer<QWidget> page, std::function<void(bool)> setBusy,
                                         std::shared_ptr<StudentRuntime> runtime, CheckInAction action,
                                         UploadFailure uploadFailure) {
    setBusy(true);
    // The runtime parameter lives in this frame and so keeps sync valid until the wait ends.
    auto recording = recordCheckIn(page, runtime->sync, std::move(action), uploadFailure);
    const bool shown = co_await std::move(recording);
    // setBusy may reach into the page, so it is not called once the page is gone.
    if (!shown || !page) co_return false;
    setBusy(false);
    co_return true;
}

}  // namespace nuvra::attendance
