#pragma once

#include "platform/tasks/models/platform_task_model.h"

#include <QWidget>

#include <functional>
#include <memory>

class QFormLayout;
class QVBoxLayout;

namespace nuvra {

class PlatformTaskService;
class TaskDetailReminders;

using ParticipantAction = std::function<void(const TaskParticipantModel&)>;

struct TaskParticipantActions {
    ParticipantAction claim, release, complete;
};

// The overview tab: the task's fields, its participants with their actions,
// and the reminders card.
class TaskDetailOverview : public QWidget {
    Q_OBJECT
public:
    TaskDetailOverview(std::shared_ptr<PlatformTaskService> service, TaskParticipantActions actions, QWidget* parent = nullptr);

    void setTask(const PlatformTaskModel& task, bool busy);
    TaskDetailReminders* reminders() const { return reminders_; }

private:
    void addField(const QString& labelKey, const QString& value);
    QWidget* participantRow(const PlatformTaskModel& task, const TaskParticipantModel& participant, bool busy);

    TaskParticipantActions actions_;
    QWidget* fields_;
    QFormLayout* form_;
    QWidget* participants_;
    QVBoxLayout* participantRows_;
    TaskDetailReminders* reminders_;
};

}  // namespace nuvra
