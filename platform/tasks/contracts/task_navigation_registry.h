#pragma once

#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/models/task_lookup_records.h"
#include "platform/tasks/my_work/my_work_open_target_model.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <functional>
#include <stdexcept>

class QWidget;

namespace nuvra {

// A target the back end did not allow to open.
class TaskNavigationRefused : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Pushes a named route on the context's navigator; by default the platform
// routing service. Tests replace it.
using TaskRoutePusher = std::function<QCoro::Task<>(QWidget* context, QString route)>;
void setTaskRoutePusher(TaskRoutePusher pusher);

// "/" application "/" last dot segment of the resource key "/" resource id.
QString taskTargetFallbackRoute(const TaskOpenTargetModel& target);

// Per route key, how a module opens one of its records from a task.
class TaskNavigationRegistry {
public:
    using Opener =
        std::function<QCoro::Task<>(QWidget* context, const PlatformTaskModel& task, const TaskOpenTargetModel& target)>;

    // Replaces an earlier opener of the key.
    static void registerHandler(const QString& routeKey, Opener opener);
    // Throws TaskNavigationRefused when the target is not allowed; else the
    // key's opener, else the fallback route.
    static QCoro::Task<> navigateToResolvedTarget(QWidget* context, PlatformTaskModel task, TaskOpenTargetModel target);
    static void resetForTesting();
};

// The same for work items opened from the My Work inbox.
class MyWorkNavigationRegistry {
public:
    using Opener = std::function<QCoro::Task<>(QWidget* context, const MyWorkOpenTargetModel& target)>;

    static void registerHandler(const QString& routeKey, Opener opener);
    static QCoro::Task<> navigate(QWidget* context, MyWorkOpenTargetModel target);
    static void resetForTesting();
};

}  // namespace nuvra
