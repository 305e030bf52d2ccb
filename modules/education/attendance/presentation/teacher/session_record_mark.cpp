/*
 * Marks one student's record, waits for the reload and then reports the outcome in a snack bar,
 * giving up quietly if the page goes away meanwhile.
 */
#include "modules/education/attendance/presentation/teacher/session_record_mark.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/teacher_runtime.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

namespace nuvra::attendance {

// The arguments are taken by value, so they live on in the coroutine while it waits. False means
// that the page is gone; a failure shown to the user still returns true.
QCoro::Task<bool> markSessionRecordOn(QPointer<QWidget> page, std::shared_ptr<TeacherRuntime> runtime, QString sessionId,
                                      QString studentId, QString status, std::function<QCoro::Task<>()> reload) {
    try {
        auto marking = runtime->service.markSessionRecord(sessionId, studentId, status);
        const bool applied = co_await std::move(marking);
        // The page can be destroyed during any wait, so it is checked after each one before being
        // used.
        if (!page) co_return false;
        auto reloading = reload();
        co_await std::move(reloading);
        if (!page) co_return false;
        design::NuvraSnackBar::show(page, design::NuvraSnackBarType::success,
                                    edutext::et(applied ? "edu_manual_saved" : "edu_manual_pending_head"));
    } catch (...) {
        if (!page) co_return false;
        design::NuvraSnackBar::show(page, design::NuvraSnackBarType::error, educationErrorText(std::current_exception()));
    }
    co_return true;
}

}  // namespace nuvra::attendance
