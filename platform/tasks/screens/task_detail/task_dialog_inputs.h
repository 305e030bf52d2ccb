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

}  // namespace nuvra
