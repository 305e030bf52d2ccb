/*
 * Builds a modal decision dialog and runs its confirm action as a coroutine. The constructor
 * leaves an empty form for the caller to fill, and the action may be set afterwards. A press goes
 * to confirm(), which marks the dialog as confirming, awaits the action, then returns to idle and
 * closes if the answer was true.
 */
#include "modules/laboratory/presentation/request_detail/request_decision_dialog.h"

#include "modules/laboratory/presentation/samples/lab_sample_detail_parts.h"
#include "platform/common/async.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>

namespace nuvra::lab {

RequestDecisionDialog::RequestDecisionDialog(RequestDecisionDialogParams params, QWidget* parent)
    : QDialog(parent), params_(std::move(params)) {
    setModal(true);
    setWindowTitle(params_.title);
    setFixedWidth(kWidth);
    auto* column = design::paddedColumn(this, QMargins(24, 20, 24, 16), 12);

    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    auto* icon = new design::IconView(this);
    icon->setIcon(params_.icon, 24, params_.iconColour);
    head->addWidget(icon);
    QLabel* title = labDetailLabel(params_.title, LabTextRole::title, this);
    title->setObjectName(QStringLiteral("lab.request_decision.title"));
    title->setWordWrap(true);
    head->addWidget(title, 1);
    column->addLayout(head);
    column->addWidget(labDivider(this));

    QLabel* message = labDetailLabel(params_.message, LabTextRole::body, this);
    message->setObjectName(QStringLiteral("lab.request_decision.message"));
    message->setWordWrap(true);
    column->addWidget(message);

    // Stays empty here; fields added through form() appear between the message and the buttons.
    form_ = new QVBoxLayout;
    form_->setSpacing(8);
    column->addLayout(form_);

    auto* foot = new QHBoxLayout;
    foot->setSpacing(8);
    foot->addStretch(1);
    cancel_ = new design::NuvraButton(
        {nuvra::tr("btn_cancel", {}, "laboratory"), [this] { reject(); }, design::NuvraButtonVariant::outlined}, this);
    cancel_->setObjectName(QStringLiteral("lab.request_decision.cancel"));
    foot->addWidget(cancel_);
    confirm_ = new design::NuvraButton({}, this);
    confirm_->setObjectName(QStringLiteral("lab.request_decision.confirm"));
    foot->addWidget(confirm_);
    column->addLayout(foot);
    // Gives the confirm button its label, icon and handler, so it must come after the button is
    // created.
    setConfirming(false);
}

// Rebuilds all of the button's parameters each time. The handler is given only when idle, so a
// press during the action has nothing to start.
void RequestDecisionDialog::setConfirming(bool confirming) {
    confirming_ = confirming;
    design::NuvraButtonParams button{params_.confirmLabel, {}, design::NuvraButtonVariant::primary, params_.confirmIcon};
    // The action is not captured here: confirm() reads it at the press, so one set after
    // construction is used.
    if (!confirming) button.onPressed = [this] { fireAndForget(confirm(), QStringLiteral("request decision confirm")); };
    button.isLoading = confirming;
    confirm_->setParams(std::move(button));
}

QCoro::Task<> RequestDecisionDialog::confirm() {
    // With no action set, a press changes nothing and the dialog stays open.
    if (confirming_ || !params_.onConfirm) co_return;
    // The dialog may be deleted while the action is awaited; the pointer then becomes null.
    QPointer<RequestDecisionDialog> self(this);
    setConfirming(true);
    // A copy: the action's captures must outlive this dialog if it closes meanwhile.
    const std::function<QCoro::Task<bool>()> action = params_.onConfirm;
    auto running = action();
    const bool close = co_await std::move(running);
    // Has to come before any use of a member, since this may be gone by now.
    if (!self) co_return;
    // Back to idle first, so a dialog kept open by false can be confirmed again.
    setConfirming(false);
    if (close) accept();
}

}  // namespace nuvra::lab
