#pragma once

#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/screens/task_detail/task_reminder_add_dialog.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra {

class Clock;
class PlatformTaskService;

// What the page hands its task dialogs: the service they write through,
// "now", the date picker, and a reload of the shown task that a dialog asks
// for after a revision conflict (none when the task could not be read).
struct TaskDialogInputs {
    std::shared_ptr<PlatformTaskService> service;
    const Clock* clock = nullptr;
    TaskMomentPickers pickers;
    using Reload = std::function<QCoro::Task<std::optional<PlatformTaskModel>>()>;
    Reload reload;
};

namespace task_dialog {
// The step the dialogs' date pickers count their ranges in.
inline constexpr qint64 kDaySeconds = 24 * 3600;
}  // namespace task_dialog

}  // namespace nuvra
