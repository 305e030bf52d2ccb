/*
 * Builds the modal form for a new queue, sends it to the task service and closes itself once the
 * call has succeeded. The create button starts submit(), which reads the fields, suspends on the
 * service call and then either shows the failure text or sets created_ and accepts the dialog.
 * showTaskRoutingQueueDialog() joins opening and result in one coroutine, so its caller awaits a
 * single bool. The dialog may be destroyed during a wait, so the code that resumes afterwards
 * reaches it through a QPointer.
 */
#include "platform/tasks/admin/presentation/task_routing_queue_dialog.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/lookup/nuvra_lookup_field_registry.h"
#include "platform/tasks/admin/presentation/task_routing_form_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra {

TaskRoutingQueueDialog::TaskRoutingQueueDialog(TaskRoutingDialogContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("task_routing_queue_dialog"));
    setModal(true);
    setWindowTitle(text("taskRoutingCreateQueue"));
    routing_form::DialogFrame frame = routing_form::dialogFrame(this, text("taskRoutingCreateQueue"), 560);
    code_ = routing_form::lineField(frame, "routing_queue_code", text("taskRoutingQueueCode"));
    name_ = routing_form::lineField(frame, "routing_queue_name", text("taskRoutingQueueName"));
    description_ = routing_form::descriptionField(frame, "routing_queue_description", text("taskRoutingDescription"));
    design::NuvraLookupFieldRequest group;
    group.label = text("taskRoutingEligibilityGroup");
    group.hint = text("taskRoutingEligibilityGroupOptional");
    group.required = false;
    group.facilityScoped = false;
    // The callback holds the dialog weakly: the pointer turns null when the dialog is destroyed,
    // and a late report is then dropped.
    QPointer<TaskRoutingQueueDialog> self(this);
    group.onChanged = [self](const std::optional<QString>& id) {
        // An empty id counts as no group, so a picker report stores either a real id or nullopt.
        if (self) self->setEligibilityGroup(id && !id->isEmpty() ? id : std::nullopt);
    };
    auto* lookup = new design::NuvraRegisteredLookupField(QStringLiteral("work_groups.work_group"), group, frame.content);
    lookup->setObjectName(QStringLiteral("routing_queue_eligibility_group"));
    frame.fields->addWidget(lookup);
    permission_ = routing_form::lineField(frame, "routing_queue_permission", text("taskRoutingRequiredPermission"));
    auto* help = routing_form::plainLabel(text("taskRoutingRequiredPermissionHelp"), frame.content);
    help->setForegroundRole(QPalette::PlaceholderText);
    frame.fields->addWidget(help);
    frame.fields->addStretch(1);
    routing_form::addActions(frame, this, text("taskHubCancel"), text("taskRoutingCreate"), "routing_queue",
                             [this] { fireAndForget(submit(), QStringLiteral("create queue")); });
    resize(minimumWidth(), 640);
}

QCoro::Task<> TaskRoutingQueueDialog::submit() {
    // sending_ drops a second click while a request is under way, so one form does not create two
    // queues.
    if (sending_ || !taskRoutingInputComplete(code_->text(), name_->text())) co_return;
    TaskQueueCreateRequest request;
    request.tenantId = context_.tenantId;
    request.queueCode = code_->text().trimmed();
    request.name = name_->text().trimmed();
    request.description = description_->toPlainText().trimmed();
    const TaskRoutingScope scope = context_.scope();
    request.scopeType = scope.type;
    request.scopeUuid = scope.uuid;
    request.eligibilityWorkgroupUuid = eligibilityGroup_;
    request.requiredPermissionCode = permission_->text().trimmed();
    sending_ = true;
    // Both locals live in the coroutine frame, not in the dialog: `self` tells after the wait
    // whether the dialog still exists, and the copied pointer keeps the service alive even if
    // context_ is gone.
    QPointer<TaskRoutingQueueDialog> self(this);
    const std::shared_ptr<PlatformTaskService> service = context_.service;
    std::optional<QString> failure;
    try {
        auto creating = service->createTaskQueue(request);
        co_await std::move(creating);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // No member may be touched before this check, which is why the catch block writes to a local
    // only.
    if (!self) co_return;
    // Cleared on failure too, otherwise the user could not try again.
    sending_ = false;
    if (failure) {
        // Shown as it came: the back end's words, not a translation.
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, *failure);
        co_return;
    }
    // Set before accept(), because the coroutine waiting for the dialog to close reads created()
    // afterwards.
    created_ = true;
    accept();
}

QCoro::Task<bool> showTaskRoutingQueueDialog(QWidget* parent, TaskRoutingDialogContext context) {
    QPointer<TaskRoutingQueueDialog> dialog(new TaskRoutingQueueDialog(std::move(context), parent));
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
    // A cancelled dialog and one destroyed while open both give false.
    co_return dialog && dialog->created();
}

}  // namespace nuvra
