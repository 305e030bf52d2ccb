#pragma once

#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/models/task_reminder_model.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;

namespace nuvra {

class PlatformTaskService;

// The overview's card of the task's reminders. It loads them for a task that
// is not finished, and again when the task's uuid, due time or status change.
class TaskDetailReminders : public QWidget {
    Q_OBJECT
public:
    TaskDetailReminders(std::shared_ptr<PlatformTaskService> service, QWidget* parent = nullptr);

    void setTask(const PlatformTaskModel& task, bool busy);

    const std::vector<TaskReminderModel>& reminders() const { return reminders_; }
    bool isLoading() const { return loading_; }
    const QString& errorText() const { return error_; }
    int loadsStarted() const { return loadsStarted_; }

private:
    QCoro::Task<> loadReminders();
    void render();

    std::shared_ptr<PlatformTaskService> service_;
    std::optional<PlatformTaskModel> task_;
    std::vector<TaskReminderModel> reminders_;
    bool loading_ = false;
    QString error_;
    int loadsStarted_ = 0;
    QLabel* state_;
    QListWidget* list_;
};

}  // namespace nuvra
