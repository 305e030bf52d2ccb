/*
 * Collects a user, an optional last day and an optional reason, and sends them to the task service
 * as one delegation. The lookup field reports into delegatee_, pickExpiry() fills expiresAt_, and
 * the reason is read from its editor only when save() runs. The expiry button is redrawn in
 * savingChanged() alone, which therefore also runs at the end of construction, after a pick and on
 * a change of language.
 */
#include "platform/tasks/screens/task_detail/task_delegation_dialog.h"

#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/lookup/nuvra_lookup_field_registry.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"
#include "platform/tasks/service/platform_task_service.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra {

using task_detail_text::t;

TaskDelegationDialog::TaskDelegationDialog(QString taskUuid, TaskDialogInputs inputs, QWidget* parent)
    : TaskWriteDialog(QStringLiteral("task_delegation_dialog"), QStringLiteral("taskDelegateTitle"), 520, ErrorPlace::banner,
                      parent),
      taskUuid_(std::move(taskUuid)),
      inputs_(std::move(inputs)) {
    QWidget* body = form()->parentWidget();
    // The field's callback holds a guarded pointer, so a change reported after the dialog is gone
    // does nothing.
    QPointer<TaskDelegationDialog> self(this);
    userField_ = new design::NuvraRegisteredLookupField(QStringLiteral("identity.user_account"),
                                                        {.label = t(QStringLiteral("taskDelegateUser")),
                                                         .hint = t(QStringLiteral("taskDelegateSelectUser")),
                                                         .required = true,
                                                         .facilityScoped = true,
                                                         .onChanged =
                                                             [self](const std::optional<QString>& id) {
                                                                 // An empty id is stored as no choice, so save() has
                                                                 // one case to refuse instead of two.
                                                                 if (self)
                                                                     self->setDelegatee(id && !id->isEmpty() ? id : std::nullopt);
                                                             }},
                                                        body);
    userField_->setObjectName(QStringLiteral("task_delegate_user"));
    form()->addWidget(userField_);
    addCaption(QStringLiteral("taskDelegateExpires"));
    expiry_ = new design::NuvraButton({.variant = design::NuvraButtonVariant::outlined, .icon = QStringLiteral("event")}, body);
    expiry_->setObjectName(QStringLiteral("task_delegate_expiry"));
    form()->addWidget(expiry_, 0, Qt::AlignLeading);
    reason_ = addMultiLine(QStringLiteral("taskDelegateReason"), 2, 4);
    reason_->setObjectName(QStringLiteral("task_delegate_reason"));
    setSubmit(QStringLiteral("taskDelegateSubmit"), QStringLiteral("forward_to_inbox"), false);
    // The button was created without a label or a click handler; this call gives it both, so it
    // has to come after expiry_ is set.
    savingChanged();
}

QCoro::Task<std::optional<TaskDelegationModel>> TaskDelegationDialog::show(QWidget* context, QString taskUuid,
                                                                           TaskDialogInputs inputs) {
    // The parent is the window around the context widget, so the dialog does not go away with a
    // widget that is rebuilt inside that window. A null context gives a dialog without a parent.
    return answerOfWriteDialog(
        new TaskDelegationDialog(std::move(taskUuid), std::move(inputs), context ? context->window() : nullptr));
}

QString TaskDelegationDialog::expiryText() const {
    if (!expiresAt_) return t(QStringLiteral("taskDelegateNoExpiry"));
    return expiresAt_->toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
}

void TaskDelegationDialog::savingChanged() {
    // The user field and the reason stay editable while a save runs.
    expiry_->setParams(expiry_->params().copyWith(
        {.label = expiryText(), .onPressed = isSaving() ? std::function<void()>() : std::function<void()>([this] {
                                    fireAndForget(pickExpiry(), QStringLiteral("pick an expiry"));
                                })}));
}

QCoro::Task<> TaskDelegationDialog::pickExpiry() {
    // The dialog may be destroyed while the picker is open. After the wait, self has to be tested
    // before any member is touched.
    QPointer<TaskDelegationDialog> self(this);
    const QDateTime now = inputs_.clock->now().toLocalTime();
    // The picker opens on the day chosen before, or one day ahead when there is none. Today is the
    // earliest choice and still useful, as the delegation runs to the end of the day.
    const QDate initial = expiresAt_ ? expiresAt_->toLocalTime().date() : now.addSecs(task_dialog::kDaySeconds).date();
    auto picking = inputs_.pickers.pickDate(this, initial, now.date(), now.addSecs(3650 * task_dialog::kDaySeconds).date());
    const std::optional<QDate> day = co_await std::move(picking);
    // A cancelled pick leaves the earlier expiry as it was.
    if (!self || !day) co_return;
    // The last second of the day keeps the chosen day itself included. Two hours ahead of UTC,
    // picking the 14th stores 23:59:59 local time, which save() sends as 21:59:59.000Z on the
    // 14th.
    expiresAt_ = QDateTime(*day, QTime(23, 59, 59));
    savingChanged();
}

QCoro::Task<> TaskDelegationDialog::save() {
    // A second submit during a running save ends here and sends nothing.
    if (isSaving()) co_return;
    if (!delegatee_) {
        setError(t(QStringLiteral("taskDelegateSelectUser")));
        co_return;
    }
    // The end of the local day travels as its moment in UTC.
    const std::optional<QString> expires =
        expiresAt_ ? std::optional<QString>(expiresAt_->toUTC().toString(Qt::ISODateWithMs)) : std::nullopt;
    // The request holds its own copies of the service pointer and the values, not the dialog.
    // Edits made in the fields while it runs do not change what is sent. A reason of blanks only
    // is trimmed to an empty string, while a missing expiry travels as no value.
    const std::shared_ptr<PlatformTaskService> service = inputs_.service;
    auto saving = saveAnswer<TaskDelegationModel>(
        [service, uuid = taskUuid_, delegatee = *delegatee_, expires, reason = reason_->toPlainText().trimmed()] {
            return service->delegateTask(uuid, delegatee, expires, reason);
        },
        result_);
    co_await std::move(saving);
}

}  // namespace nuvra
