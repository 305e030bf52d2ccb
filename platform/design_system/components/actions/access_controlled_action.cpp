/*
 * Shows or hides a wrapped widget according to the installed access context. Construction and each
 * changed() signal lead to refresh(), which asks decide() and applies the answer to visibility and
 * size limits, so the child, the wrapper and allowed_ change together.
 */
#include "platform/design_system/components/actions/access_controlled_action.h"

#include "platform/design_system/support/access_context.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QVBoxLayout>

namespace nuvra::design {

AccessControlledAction::AccessControlledAction(QString screenCode, QString actionCode, QWidget* child, QWidget* parent)
    : QWidget(parent), screenCode_(std::move(screenCode)), actionCode_(std::move(actionCode)), child_(child) {
    setUp();
}

AccessControlledAction* AccessControlledAction::forScreen(QString screenCode, QWidget* child, QWidget* parent) {
    // The constructor takes an action code, so it first decides for an empty action. Clearing the
    // code turns the question into one about the screen, and the second refresh() replaces that
    // first answer.
    auto* action = new AccessControlledAction(std::move(screenCode), QString(), child, parent);
    action->actionCode_.reset();
    action->refresh();
    return action;
}

void AccessControlledAction::setUp() {
    auto* layout = design::flushColumn(this);
    if (child_) layout->addWidget(child_);
    // The connection ends with this widget.
    connect(&AccessContext::current(), &AccessContext::changed, this, [this] { refresh(); });
    refresh();
}

bool AccessControlledAction::decide(const QString& screenCode, const std::optional<QString>& actionCode) {
    const AccessContext& context = AccessContext::current();
    if (!context.hasContext()) return false;
    return actionCode ? context.canPerformAction(screenCode, *actionCode) : context.canSeeScreen(screenCode);
}

void AccessControlledAction::refresh() {
    allowed_ = decide(screenCode_, actionCode_);
    // Denied: an empty box of size 0 x 0.
    if (child_) child_->setVisible(allowed_);
    if (parentWidget() || !allowed_) {
        setVisible(allowed_);
    } else {
        // Not yet placed: show with the parent it gets, never as a window.
        setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    }
    if (!allowed_) {
        setFixedSize(0, 0);
    } else {
        // The denied state pinned both minimum and maximum to zero, so both limits must be lifted
        // or the control would stay at size 0 when allowed again.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    updateGeometry();
}

}  // namespace nuvra::design
