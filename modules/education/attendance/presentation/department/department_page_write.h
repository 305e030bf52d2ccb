#pragma once

#include "modules/education/attendance/department_runtime.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

namespace nuvra::attendance {

class DepartmentPageFrame;

using DepartmentWrite = std::function<QCoro::Task<>(DepartmentService&)>;

// Runs `write` and keeps its failure in `failure` instead of throwing it.
// False when the page has gone meanwhile (then nothing is left to show).
QCoro::Task<bool> awaitWrite(QPointer<QWidget> page, std::shared_ptr<DepartmentRuntime> runtime, DepartmentWrite write,
                             std::exception_ptr& failure);

// One write of a department page under its busy flag: on success the page
// reloads, `afterReload` runs and the saved toast shows; a failure shows its
// toast and reloads nothing. True while the page is still shown at the end.
QCoro::Task<bool> runDepartmentWrite(QPointer<QWidget> page, DepartmentPageFrame* frame,
                                     std::shared_ptr<DepartmentRuntime> runtime, DepartmentWrite write,
                                     std::function<QCoro::Task<>()> reload, std::function<void()> afterReload = {});

}  // namespace nuvra::attendance
