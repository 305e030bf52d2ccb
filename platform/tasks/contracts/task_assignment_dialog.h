#pragma once

#include "platform/tasks/models/platform_task_model.h"

#include <QMetaType>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra {

class PlatformTaskService;
class UiAccessResolver;

// Given the created task, or none when the form was cancelled.
using TaskFinishedCallback = std::function<void(const std::optional<PlatformTaskModel>&)>;

// What the assignment form is built with; every input is optional.
struct TaskAssignmentInputs {
    std::optional<QString> taskUuid;  // reassign mode when not empty
    std::optional<QString> sourceResource;
    std::optional<QString> sourceUuid;
    std::optional<QString> defaultTitle;
    std::optional<QString> defaultPriority;
    std::shared_ptr<PlatformTaskService> taskService;
    std::shared_ptr<UiAccessResolver> accessResolver;
    std::optional<bool> canAssign;
    std::optional<QString> tenantId;
    std::optional<QString> currentUserId;
    bool asPage = false;
    TaskFinishedCallback onFinished;
};

// The task assignment form: creates a task or reassigns one. Finishing hands
// the task to the finish callback, or without one closes the dialog around
// the form with the task as its result.
class TaskAssignmentDialog : public QWidget {
    Q_OBJECT
public:
    explicit TaskAssignmentDialog(TaskAssignmentInputs inputs, QWidget* parent = nullptr);

    const TaskAssignmentInputs& inputs() const { return inputs_; }
    bool isReassign() const { return inputs_.taskUuid && !inputs_.taskUuid->isEmpty(); }

    // Only the first call counts.
    void finish(const std::optional<PlatformTaskModel>& task);
    bool isFinished() const { return finished_; }

    // Where a form without a finish callback hands its task (the launcher's dialog).
    void setDialogCloser(TaskFinishedCallback closer) { dialogCloser_ = std::move(closer); }

private:
    TaskAssignmentInputs inputs_;
    TaskFinishedCallback dialogCloser_;
    bool finished_ = false;
};

}  // namespace nuvra

Q_DECLARE_METATYPE(nuvra::TaskFinishedCallback)
