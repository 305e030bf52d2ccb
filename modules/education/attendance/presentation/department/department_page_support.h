#pragma once

// What the department pages share around their loads and writes.

#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QCoro/QCoroTask>

#include <exception>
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
