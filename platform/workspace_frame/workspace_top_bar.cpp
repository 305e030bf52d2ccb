/*
 * Holds one bell and one universal bar for the widget's whole life and feeds the bar new
 * parameters on each rebuild. The first `apply` creates the bar; later ones update it in place.
 */
#include "platform/workspace_frame/workspace_top_bar.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QEvent>
#include <QHBoxLayout>

namespace nuvra {

WorkspaceTopBar::WorkspaceTopBar(const QString& bellSlotName, NotificationBellButtonParams bell, QWidget* parent)
    : QWidget(parent) {
    design::flushRow(this);
    bellSlot_ = new QWidget(this);
    bellSlot_->setObjectName(bellSlotName);
    auto* slot = design::flushRow(bellSlot_);
    bell_ = new NotificationBellButton(std::move(bell));
    slot->addWidget(bell_);
}

void WorkspaceTopBar::apply(design::NuvraUniversalTopBarParams params) {
    // The slot is appended on every call because each rebuild passes a fresh parameter set that
    // does not contain it.
    params.actions.push_back(bellSlot_);
    if (!bar_) {
        bar_ = new design::NuvraUniversalTopBar(std::move(params), this);
        layout()->addWidget(bar_);
    } else {
        bar_->setParams(std::move(params));
    }
}

void WorkspaceTopBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange) rebuild();
}

}  // namespace nuvra
