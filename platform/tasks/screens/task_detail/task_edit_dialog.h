#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/screens/task_detail/task_dialog_inputs.h"
#include "platform/tasks/screens/task_detail/task_write_dialog.h"

#include <QDateTime>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace nuvra {

// Edits a task's title, description, priority, due day and notes with the
// revision it was opened with. A task made for another module's record
// keeps its title and description. After a conflict it takes the reloaded
// task: the fields this user changed keep what was typed, the others show
// the server's copy, so saving again keeps the other person's edit.
class TaskEditDialog : public TaskWriteDialog {
    Q_OBJECT
public:
    TaskEditDialog(PlatformTaskModel task, TaskDialogInputs inputs, QWidget* parent = nullptr);

    // Completes with the updated task, or none when cancelled.
    static QCoro::Task<std::optional<PlatformTaskModel>> show(QWidget* context, PlatformTaskModel task, TaskDialogInputs inputs);

    QCoro::Task<> save() override;
    QCoro::Task<> pickDueDate();

    const std::optional<PlatformTaskModel>& result() const { return taskResult_; }
    qint64 expectedRevision() const { return revision_; }
    QLineEdit* titleInput() const { return title_; }
    QPlainTextEdit* descriptionInput() const { return description_; }
    QPlainTextEdit* notesInput() const { return notes_; }
    QString titleError() const;
    QString priority() const { return priority_; }
    void setPriority(const QString& priority);
    const std::optional<QDateTime>& dueAt() const { return dueAt_; }
    QString dueText() const;
    bool showsResourceNote() const { return resourceNote_ != nullptr; }

private:
    void savingChanged() override;
    void conflictReloaded(const PlatformTaskModel& fresh) override;
    void renderPriority();
    void retranslate() override;

    PlatformTaskModel task_;
    TaskDialogInputs inputs_;
    QString priority_;
    std::optional<QDateTime> dueAt_;
    QWidget* resourceNote_ = nullptr;
    QLineEdit* title_;
    QLabel* titleError_;
    QPlainTextEdit* description_;
    design::NuvraDropdown<QString>* priorityField_;
    design::NuvraButton* dueButton_;
    QPlainTextEdit* notes_;
};

}  // namespace nuvra
