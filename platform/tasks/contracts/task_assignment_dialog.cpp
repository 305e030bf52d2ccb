#include "platform/tasks/contracts/task_assignment_dialog.h"

namespace nuvra {

TaskAssignmentDialog::TaskAssignmentDialog(TaskAssignmentInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("taskAssignmentDialog"));
}

void TaskAssignmentDialog::finish(const std::optional<PlatformTaskModel>& task) {
    if (finished_) return;
    finished_ = true;
    if (inputs_.onFinished) {
        inputs_.onFinished(task);
    } else if (dialogCloser_) {
        dialogCloser_(task);
    }
}

}  // namespace nuvra
