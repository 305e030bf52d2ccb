/*
 * Lets the user pick a routing policy for a task and sends it with a reason and notes. The
 * constructor shows a spinner and starts load(), which stores its answer in start_ and has
 * showLoaded() build the fields. Until then the field pointers are null, so code reached earlier
 * must check them or loading_. The chosen policy lives in start_.selectedUuid, which
 * selectPolicy() keeps in step with the combo box and save() reads.
 */
#include "platform/tasks/screens/task_detail/task_route_by_policy_dialog.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"
#include "platform/tasks/service/platform_task_service.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra {

using task_detail_text::t;

TaskRouteByPolicyDialog::TaskRouteByPolicyDialog(PlatformTaskModel task, TaskDialogInputs inputs, QWidget* parent)
    : TaskWriteDialog(QStringLiteral("task_route_by_policy_dialog"), QStringLiteral("taskRoutePolicyTitle"), 520,
                      ErrorPlace::banner, parent),
      task_(std::move(task)),
      inputs_(std::move(inputs)) {
    spinner_ = new design::NuvraSpinner(28, form()->parentWidget());
    form()->addWidget(spinner_, 0, Qt::AlignCenter);
    // A constructor can't await, so loading runs on by itself and may outlive the dialog.
    fireAndForget(load(), QStringLiteral("load routing policies"));
}

QCoro::Task<std::optional<PlatformTaskModel>> TaskRouteByPolicyDialog::show(QWidget* context, PlatformTaskModel task,
                                                                            TaskDialogInputs inputs) {
    return answerOfWriteDialog(
        new TaskRouteByPolicyDialog(std::move(task), std::move(inputs), context ? context->window() : nullptr));
}

QCoro::Task<> TaskRouteByPolicyDialog::load() {
    // The dialog can be deleted during the wait. After the co_await no member may be touched
    // before this pointer is checked.
    QPointer<TaskRouteByPolicyDialog> self(this);
    // A copy of its own keeps the service alive for the request even if the dialog and its inputs_
    // are gone.
    const std::shared_ptr<PlatformTaskService> service = inputs_.service;
    auto loading = loadRoutePolicyStart(*service, task_);
    RoutePolicyStart start = co_await std::move(loading);
    if (!self) co_return;
    start_ = std::move(start);
    loading_ = false;
    showLoaded();
}

void TaskRouteByPolicyDialog::showLoaded() {
    QWidget* body = form()->parentWidget();
    spinner_->hide();
    // An error doesn't end the method: with no policies, the banner and the empty text show
    // together.
    if (!start_.errorText.isEmpty()) setError(start_.errorText);
    // Returns before any field or submit button is made, so policy_, reason_ and notes_ stay null
    // for good.
    if (start_.policies.empty()) {
        empty_ = new QLabel(body);
        translated(QStringLiteral("taskRoutePolicyEmpty"), [label = empty_](const QString& text) { label->setText(text); });
        empty_->setObjectName(QStringLiteral("task_route_policy_empty"));
        form()->addWidget(empty_);
        return;
    }
    addCaption(QStringLiteral("taskRoutePolicySelect"));
    policy_ = new QComboBox(body);
    policy_->setObjectName(QStringLiteral("task_route_policy"));
    policy_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (const TaskRoutingPolicyModel& policy : start_.policies) {
        const QString text =
            policy.targetDisplay.isEmpty() ? policy.name : policy.name + QStringLiteral(" → ") + policy.targetDisplay;
        policy_->addItem(text, policy.uuid);
    }
    // Connected after the items are in: the first addItem makes the box select index 0 and emit,
    // which would overwrite the selection that came with the loaded data.
    connect(policy_, &QComboBox::currentIndexChanged, this, &TaskRouteByPolicyDialog::selectPolicy);
    form()->addWidget(policy_);
    addCaption(QStringLiteral("taskRouteReason"));
    reason_ = new QLineEdit(body);
    reason_->setObjectName(QStringLiteral("task_route_reason"));
    translated(QStringLiteral("taskRouteReason"), [field = reason_](const QString& text) { field->setPlaceholderText(text); });
    form()->addWidget(reason_);
    notes_ = addMultiLine(QStringLiteral("taskRouteNotes"), 2, 4);
    notes_->setObjectName(QStringLiteral("task_route_notes"));
    setSubmit(QStringLiteral("taskRouteSubmit"), QStringLiteral("alt_route"), false);
}

QString TaskRouteByPolicyDialog::emptyText() const { return empty_ ? empty_->text() : QString(); }

// Called by the combo box and from outside. An index out of range, such as the box's -1 for no
// item, keeps the earlier selection. Setting the box emits and re-enters here with the same index,
// where the comparison stops the loop.
void TaskRouteByPolicyDialog::selectPolicy(int index) {
    if (index < 0 || index >= int(start_.policies.size())) return;
    start_.selectedUuid = start_.policies[std::size_t(index)].uuid;
    if (policy_ && policy_->currentIndex() != index) policy_->setCurrentIndex(index);
}

void TaskRouteByPolicyDialog::savingChanged() {
    if (policy_) policy_->setEnabled(!isSaving());
}

QCoro::Task<> TaskRouteByPolicyDialog::save() {
    // The loading_ check matters for more than timing: reason_ and notes_ are dereferenced below
    // and are null until the form is built.
    if (isSaving() || loading_ || !start_.selectedUuid || start_.selectedUuid->isEmpty()) co_return;
    const std::shared_ptr<PlatformTaskService> service = inputs_.service;
    // Everything is captured by value, so typing during the save doesn't change the request. Outer
    // blanks are cut: " urgent " is sent as "urgent".
    auto saving = saveAnswer<PlatformTaskModel>(
        [service, uuid = task_.uuid, policy = *start_.selectedUuid, reason = reason_->text().trimmed(),
         notes = notes_->toPlainText().trimmed()] { return service->routeTaskByPolicy(uuid, policy, reason, notes); },
        result_);
    co_await std::move(saving);
}

}  // namespace nuvra
