#pragma once

#include "platform/tasks/models/platform_task_model.h"

#include <QListWidget>

namespace nuvra {

// The activity tab: what happened to the task, oldest first.
class TaskDetailActivity : public QListWidget {
    Q_OBJECT
public:
    explicit TaskDetailActivity(QWidget* parent = nullptr);
    void setTask(const PlatformTaskModel& task);
};

}  // namespace nuvra
