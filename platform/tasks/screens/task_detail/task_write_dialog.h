#pragma once

#include "platform/common/error_text.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/design_forward.h"
#include "platform/tasks/screens/task_detail/task_dialog_inputs.h"

#include <QCoro/QCoroTask>

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace nuvra {

// The frame of the task dialogs that write: a title, a scrollable form of a
// fixed width, an error line, cancel, and a submit button that turns into a
// spinner while a save runs. Neither a press outside nor Escape during a
// save closes it.
class TaskWriteDialog : public QDialog {
    Q_OBJECT
public:
    // Runs the dialog's save; the submit button calls it.
    virtual QCoro::Task<> save() = 0;

    QString errorText() const;
    bool isSaving() const { return saving_; }
    design::NuvraButton* submitButton() const { return submit_; }
    design::NuvraButton* cancelButton() const { return cancel_; }
    void reject() override;

protected:
    // The error shows as a banner above the form, or as a line below it.
    enum class ErrorPlace { banner, below };
    TaskWriteDialog(const QString& objectName, const QString& titleKey, int width, ErrorPlace place, QWidget* parent);

    QVBoxLayout* form() const { return form_; }
    // Keeps a text of the dialog in the interface language: `apply` gets the
    // key's text now and again after each language change, while the
    // dialog is open (typed input stays as it is).
    void translated(const QString& key, std::function<void(const QString&)> apply);
    // Texts that depend on the dialog's state follow the language here.
    virtual void retranslate() {}
    void changeEvent(QEvent* event) override;
    // The submit button; without a label the dialog offers cancel only.
    void setSubmit(const QString& labelKey, const QString& icon, bool destructive);
    void setError(const std::optional<QString>& text);
    void setSaving(bool saving);
    // Each dialog enables its own inputs.
    virtual void savingChanged() {}
    // After a conflict, the server's copy of the task: a dialog shows it in
    // the fields the user left alone, so a retry keeps the other person's edit.
    virtual void conflictReloaded(const PlatformTaskModel& /*fresh*/) {}
    // A caption over the next input of the form.
    void addCaption(const QString& key);
    // A multi-line input between `minLines` and `maxLines` high.
    QPlainTextEdit* addMultiLine(const QString& labelKey, int minLines, int maxLines);
    // A write that carries the task's revision: closes with the answer
    // (`taskResult`), or shows the failure and, after a conflict, asks for
    // the task again and keeps its revision for the next attempt.
    using RevisionedWrite = std::function<QCoro::Task<PlatformTaskModel>(qint64 revision)>;
    QCoro::Task<> saveRevisioned(RevisionedWrite write, TaskDialogInputs::Reload reload);
    // Runs `write` while the dialog shows it saving: its answer goes to `into`
    // and closes the dialog; a failure stays open with its text.
    template <typename Answer>
    QCoro::Task<> saveAnswer(std::function<QCoro::Task<Answer>()> write, std::optional<Answer>& into) {
        QPointer<TaskWriteDialog> self(this);
        setError(std::nullopt);
        setSaving(true);
        try {
            auto writing = write();
            Answer answer = co_await std::move(writing);
            if (!self) co_return;
            into = std::move(answer);
            setSaving(false);
            accept();
        } catch (const std::exception& error) {
            if (!self) co_return;
            setSaving(false);
            setError(nuvra::errorText(error));
        }
    }
    qint64 revision_ = 0;
    std::optional<PlatformTaskModel> taskResult_;

private:
    bool saving_ = false;
    QVBoxLayout* form_;
    QLabel* error_;
    design::NuvraButton* cancel_;
    design::NuvraButton* submit_ = nullptr;
    QString submitLabel_;
    std::vector<std::pair<QString, std::function<void(const QString&)>>> texts_;
};

// Opens a write dialog for its answer: what it holds once accepted, none when
// it is dismissed.
template <typename Dialog>
QCoro::Task<std::remove_cvref_t<decltype(std::declval<const Dialog&>().result())>> answerOfWriteDialog(Dialog* dialog) {
    std::remove_cvref_t<decltype(dialog->result())> result;
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, &result] { result = dialog->result(); });
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
    co_return result;
}

}  // namespace nuvra
