/*
 * Runs one write for a page, holding its frame busy until the outcome has been dealt with.
 * awaitWrite() turns an exception into a stored pointer and reports whether the page outlived the
 * wait; runDepartmentWrite() then either shows the failure or reloads and confirms. Since the
 * frame is a raw pointer, the page is checked again after each wait before the frame is used.
 */
#include "modules/education/attendance/presentation/department/department_page_write.h"

#include "modules/education/attendance/presentation/department/department_page_frame.h"

#include <exception>

namespace nuvra::attendance {

QCoro::Task<bool> awaitWrite(QPointer<QWidget> page, std::shared_ptr<DepartmentRuntime> runtime, DepartmentWrite write,
                             std::exception_ptr& failure) {
    try {
        // The coroutine holds its own copies of `write` and `runtime`, so the callable and the
        // service stay alive until the task ends, even if the page goes first.
        auto calling = write(runtime->service);
        co_await std::move(calling);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return bool(page);
}

QCoro::Task<bool> runDepartmentWrite(QPointer<QWidget> page, DepartmentPageFrame* frame,
                                     std::shared_ptr<DepartmentRuntime> runtime, DepartmentWrite write,
                                     std::function<QCoro::Task<>()> reload, std::function<void()> afterReload) {
    if (!page || !runtime) co_return bool(page);
    frame->setBusy(true);
    std::exception_ptr failure;
    auto writing = awaitWrite(page, runtime, std::move(write), failure);
    if (!co_await std::move(writing)) co_return false;
    if (failure) {
        frame->toastFailure(failure);
    } else {
        auto reloading = reload();
        co_await std::move(reloading);
        if (!page) co_return false;
        if (afterReload) afterReload();
        frame->toastSaved();
    }
    // Lowered only after the reload, so the controls stay disabled while the page still shows the
    // old data.
    frame->setBusy(false);
    co_return true;
}

}  // namespace nuvra::attendance
