#pragma once

// What the department pages share around their loads and writes.

#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QCoro/QCoroTask>

#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace nuvra::attendance {

// Awaits one of several reads started together; the first failure is kept
// and the others are still awaited, so none outlives the page's wait.
template <typename T>
QCoro::Task<> awaitInto(QCoro::Task<T>& task, T& into, std::exception_ptr& failure) {
    try {
        into = co_await std::move(task);
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
}

// The department runtime; none when it cannot be had, the reason kept in `failure`.
inline QCoro::Task<std::shared_ptr<DepartmentRuntime>> ensureRuntimeInto(DepartmentRuntimeSource source,
                                                                         std::exception_ptr& failure) {
    try {
        auto ensuring = departmentRuntimeFrom(std::move(source));
        co_return co_await std::move(ensuring);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return std::shared_ptr<DepartmentRuntime>();
}

// One read of a page shown through its frame.
template <typename T>
struct FramedRead {
    bool applies = false;  // the page is still there and this is its newest load
    std::shared_ptr<DepartmentRuntime> runtime;
    T value{};
    std::exception_ptr failure;
};

// Shows the frame's spinner, gets the runtime and reads; an older load
// answering after a newer one started does not apply.
template <typename T>
QCoro::Task<FramedRead<T>> readThroughFrame(QPointer<QWidget> page, DepartmentPageFrame* frame, DepartmentRuntimeSource source,
                                            std::function<QCoro::Task<T>(DepartmentService&)> read) {
    FramedRead<T> result;
    const quint64 generation = frame->beginLoad();
    auto ensuring = ensureRuntimeInto(std::move(source), result.failure);
    result.runtime = co_await std::move(ensuring);
    if (!page) co_return result;
    if (result.runtime) {
        auto reading = read(result.runtime->service);
        co_await awaitInto(reading, result.value, result.failure);
    }
    result.applies = page && frame->isCurrent(generation);
    co_return result;
}

// The page's facility: the one given, else the current context's execution
// location's ("" when it has none), none without a context.
inline std::optional<QString> facilityOrContext(const std::optional<QString>& given) {
    if (given) return given;
    const std::optional<RuntimeContext>& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context) return std::nullopt;
    return context->execution.facilityId;
}

// A failed write's toast: the failure's education text.
inline void toastEducationError(const QWidget* context, std::exception_ptr error) {
    design::NuvraSnackBar::show(context, design::NuvraSnackBarType::error, educationErrorText(std::move(error)));
}

}  // namespace nuvra::attendance
