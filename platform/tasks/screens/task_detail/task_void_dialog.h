#pragma once

#include "platform/tasks/screens/task_detail/task_dialog_inputs.h"
#include "platform/tasks/screens/task_detail/task_write_dialog.h"

class QLabel;
class QPlainTextEdit;

namespace nuvra {

// Voids a task with a required reason and the revision it was opened with;
// a task made for another module's record cannot be voided here. After a
// conflict it takes the reloaded revision and keeps the reason.
class TaskVoidDialog : public TaskWriteDialog {
    Q_OBJECT
public:
    TaskVoidDialog(PlatformTaskModel task, TaskDialogInputs inputs, QWidget* parent = nullptr);

    // Completes with the voided task, or none.
    static QCoro::Task<std::optional<PlatformTaskModel>> show(QWidget* context, PlatformTaskModel task, TaskDialogInputs inputs);

    QCoro::Task<> save() override;

    const std::optional<PlatformTaskModel>& result() const { return taskResult_; }
    qint64 expectedRevision() const { return revision_; }
    QPlainTextEdit* reasonInput() const { return reason_; }
    QString reasonError() const;

private:
    void savingChanged() override;

    PlatformTaskModel task_;
    TaskDialogInputs inputs_;
    QPlainTextEdit* reason_ = nullptr;
    QLabel* reasonError_ = nullptr;
};

}  // namespace nuvra
