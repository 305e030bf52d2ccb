#pragma once

#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/models/task_reminder_model.h"
#include "platform/tasks/screens/task_detail/task_reminder_add_dialog.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QToolButton;

namespace nuvra {

class Clock;
class PlatformTaskService;

// The overview's card of the task's reminders: lists, adds (at most five)
// and deletes them. It loads them for a task that is not finished, and
// again when the task's uuid, due time or status change; after every add
// or delete the list is read again, never edited in place.
class TaskDetailReminders : public QWidget {
    Q_OBJECT
public:
    TaskDetailReminders(std::shared_ptr<PlatformTaskService> service, QWidget* parent = nullptr);

    void setTask(const PlatformTaskModel& task, bool busy);
    // Tests script the clock and the pickers of the add dialog.
    void setDialogInputs(const Clock& clock, TaskMomentPickers pickers);

    const std::vector<TaskReminderModel>& reminders() const { return reminders_; }
    bool isLoading() const { return loading_; }
    const QString& errorText() const { return error_; }
    int loadsStarted() const { return loadsStarted_; }

    QCoro::Task<> showAddReminderDialog();
    QCoro::Task<> deleteReminder(TaskReminderModel reminder);
    // The label of a reminder row.
    static QString reminderLabel(const TaskReminderModel& reminder);

private:
    QCoro::Task<> loadReminders();
    // One write; its failure shows in a snack bar, its success reloads the list.
    QCoro::Task<> writeThenReload(std::function<QCoro::Task<>(PlatformTaskService&)> write);
    void render();
    QWidget* rowFor(const TaskReminderModel& reminder);

    std::shared_ptr<PlatformTaskService> service_;
    const Clock* clock_;
    TaskMomentPickers pickers_;
    std::optional<PlatformTaskModel> task_;
    std::vector<TaskReminderModel> reminders_;
    bool busy_ = false;
    bool loading_ = false;
    QString error_;
    int loadsStarted_ = 0;
    QToolButton* add_;
    QLabel* state_;
    QListWidget* list_;
};

}  // namespace nuvra
