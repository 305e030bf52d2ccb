#pragma once

#include "platform/tasks/models/task_sub_records.h"
#include "platform/tasks/screens/task_detail/task_dialog_inputs.h"
#include "platform/tasks/screens/task_detail/task_write_dialog.h"

#include <QDateTime>

class QPlainTextEdit;

namespace nuvra {

// Hands a task to another user account that can take tasks in the current
// facility, optionally until the end of a day, with an optional reason.
class TaskDelegationDialog : public TaskWriteDialog {
    Q_OBJECT
public:
    TaskDelegationDialog(QString taskUuid, TaskDialogInputs inputs, QWidget* parent = nullptr);

    // Completes with the delegation, or none when cancelled.
    static QCoro::Task<std::optional<TaskDelegationModel>> show(QWidget* context, QString taskUuid, TaskDialogInputs inputs);

    QCoro::Task<> save() override;
    QCoro::Task<> pickExpiry();
    void setDelegatee(const std::optional<QString>& userId) { delegatee_ = userId; }

    const std::optional<TaskDelegationModel>& result() const { return result_; }
    const std::optional<QDateTime>& expiresAt() const { return expiresAt_; }
    QString expiryText() const;
    QPlainTextEdit* reasonInput() const { return reason_; }
    QWidget* userField() const { return userField_; }

private:
    void savingChanged() override;
    void retranslate() override { savingChanged(); }

    QString taskUuid_;
    TaskDialogInputs inputs_;
    std::optional<QString> delegatee_;
    std::optional<QDateTime> expiresAt_;
    QWidget* userField_;
    design::NuvraButton* expiry_;
    QPlainTextEdit* reason_;
    std::optional<TaskDelegationModel> result_;
};

}  // namespace nuvra
