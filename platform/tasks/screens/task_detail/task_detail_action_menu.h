#pragma once

#include "platform/tasks/models/platform_task_model.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

class QMenu;
class QWidget;

namespace nuvra {

struct TaskMenuEntry {
    QString name;      // "start", "release", "participants", "delegate", "revoke_delegate", "route", "void"
    QString labelKey;  // translation key
    QString icon;
    bool danger = false;
};

// The entries the task allows, in menu order.
std::vector<TaskMenuEntry> taskDetailMenuEntries(const PlatformTaskModel& task);

// The menu of the entries that have a handler; none when it would be empty.
QMenu* buildTaskDetailActionMenu(const PlatformTaskModel& task, const std::map<QString, std::function<void()>>& handlers,
                                 QWidget* parent);

}  // namespace nuvra
