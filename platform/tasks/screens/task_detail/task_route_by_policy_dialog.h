#pragma once

#include "platform/tasks/screens/task_detail/task_dialog_inputs.h"
#include "platform/tasks/screens/task_detail/task_write_dialog.h"
#include "platform/tasks/widgets/task_dialog_start_states.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace nuvra {

// Hands a task to whoever an active routing policy picks, with an optional
// reason and notes. The policies of the task's source resource are loaded
// when it opens; the first active one is chosen.
class TaskRouteByPolicyDialog : public TaskWriteDialog {
    Q_OBJECT
public:
    TaskRouteByPolicyDialog(PlatformTaskModel task, TaskDialogInputs inputs, QWidget* parent = nullptr);

    // Completes with the routed task, or none when cancelled.
    static QCoro::Task<std::optional<PlatformTaskModel>> show(QWidget* context, PlatformTaskModel task, TaskDialogInputs inputs);

    QCoro::Task<> save() override;

    bool isLoading() const { return loading_; }
    const std::optional<PlatformTaskModel>& result() const { return result_; }
    const std::vector<TaskRoutingPolicyModel>& policies() const { return start_.policies; }
    const std::optional<QString>& selectedPolicy() const { return start_.selectedUuid; }
    void selectPolicy(int index);
    QComboBox* policyField() const { return policy_; }
    QLineEdit* reasonInput() const { return reason_; }
    QPlainTextEdit* notesInput() const { return notes_; }
    QString emptyText() const;

private:
    QCoro::Task<> load();
    void showLoaded();
    void savingChanged() override;

    PlatformTaskModel task_;
    TaskDialogInputs inputs_;
    bool loading_ = true;
    RoutePolicyStart start_;
    QWidget* spinner_;
    QLabel* empty_ = nullptr;
    QComboBox* policy_ = nullptr;
    QLineEdit* reason_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    std::optional<PlatformTaskModel> result_;
};

}  // namespace nuvra
