#pragma once

#include "modules/education/attendance/domain/student_session_info.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace nuvra::attendance {

class AttendanceSyncService;
class StudentAttendanceService;
class StudentRuntime;

// One check-in; completes with whether the classroom gateway vouched for it.
using CheckInAction = std::function<QCoro::Task<bool>()>;

CheckInAction scanCheckIn(StudentAttendanceService& service, QString token);
// A typed code is never vouched by a gateway.
CheckInAction codeCheckIn(StudentAttendanceService& service, QString sessionId, QString code, QDateTime startedAt);

enum class UploadFailure { shown, ignored };

// Runs the check-in and then the upload, with the outcome's toasts over
// `page` while it is shown. False when the page went away meanwhile.
QCoro::Task<bool> recordCheckIn(QPointer<QWidget> page, AttendanceSyncService& sync, CheckInAction action,
                                UploadFailure uploadFailure);
// The same with `page` busy through `setBusy` until the outcome shows, and
// the runtime kept meanwhile. False when the page went away meanwhile.
QCoro::Task<bool> recordCheckInWhileBusy(QPointer<QWidget> page, std::function<void(bool)> setBusy,
                                         std::shared_ptr<StudentRuntime> runtime, CheckInAction action,
                                         UploadFailure uploadFailure);

}  // namespace nuvra::attendance
