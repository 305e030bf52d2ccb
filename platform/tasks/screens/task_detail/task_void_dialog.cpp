/*
 * Builds the void form once in the constructor: a reason field with a destructive submit button
 * or, for a resource task, only a refusal text. save() checks the trimmed reason and hands the
 * service call to saveRevisioned() of the base class, which supplies the revision, reloads after a
 * conflict and closes the dialog on success. show() wraps this so that a caller can await the
 * voided task.
 */
#include "platform/tasks/screens/task_detail/task_void_dialog.h"

#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"
#include "platform/tasks/service/platform_task_service.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace nuvra {

using task_detail_text::t;

TaskVoidDialog::TaskVoidDialog(PlatformTaskModel task, TaskDialogInputs inputs, QWidget* parent)
    : TaskWriteDialog(QStringLiteral("task_void_dialog"), QStringLiteral("taskVoidTitle"), 480, ErrorPlace::below, parent),
      task_(std::move(task)),
      inputs_(std::move(inputs)) {
    revision_ = task_.revision;
    QWidget* body = form()->parentWidget();
    if (task_.isResource()) {
        auto* refusal = new QLabel(body);
        translated(QStringLiteral("taskVoidResourceDisallowed"), [refusal](const QString& text) { refusal->setText(text); });
        refusal->setObjectName(QStringLiteral("task_void_resource_disallowed"));
        refusal->setWordWrap(true);
        form()->addWidget(refusal);
        // Returning here leaves reason_, reasonError_ and the submit button null, which is why the
        // other methods check for null.
        return;
    }
    reason_ = addMultiLine(QStringLiteral("taskVoidReason"), 3, 5);
    reason_->setObjectName(QStringLiteral("task_void_reason"));
    reasonError_ = new QLabel(body);
    reasonError_->setStyleSheet(QStringLiteral("color: #B3261E;"));
    reasonError_->hide();
    form()->addWidget(reasonError_);
    setSubmit(QStringLiteral("taskVoidConfirm"), QStringLiteral("block"), true);
    setFocusProxy(reason_);
    reason_->setFocus();
}

QCoro::Task<std::optional<PlatformTaskModel>> TaskVoidDialog::show(QWidget* context, PlatformTaskModel task,
                                                                   TaskDialogInputs inputs) {
    return answerOfWriteDialog(new TaskVoidDialog(std::move(task), std::move(inputs), context ? context->window() : nullptr));
}

// isHidden() reflects only an explicit hide, so the answer is right even before the dialog itself
// is shown.
QString TaskVoidDialog::reasonError() const {
    return reasonError_ == nullptr || reasonError_->isHidden() ? QString() : reasonError_->text();
}

void TaskVoidDialog::savingChanged() {
    if (reason_) reason_->setEnabled(!isSaving());
}

QCoro::Task<> TaskVoidDialog::save() {
    if (reason_ == nullptr || isSaving()) co_return;
    const QString reason = reason_->toPlainText().trimmed();
    // The text is set on each attempt, in the current language; a valid reason only hides the
    // label.
    reasonError_->setText(t(QStringLiteral("taskAdminRequired")));
    reasonError_->setVisible(reason.isEmpty());
    if (reason.isEmpty()) co_return;
    // The write captures copies instead of `this`, so it does not depend on the dialog while the
    // request runs.
    const std::shared_ptr<PlatformTaskService> service = inputs_.service;
    const QString uuid = task_.uuid;
    auto saving = saveRevisioned([service, uuid, reason](qint64 revision) { return service->voidTask(uuid, revision, reason); },
                                 inputs_.reload);
    co_await std::move(saving);
}

}  // namespace nuvra
