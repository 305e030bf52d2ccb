/*
 * Lays out the three intake buttons and switches them between a row and a stack as the width
 * changes. place rebuilds the layout only when IntakeArrangement reports a change, then calls
 * setSubmitting so the buttons' parameters match the new arrangement. setSubmitting is thus both
 * the public busy switch and the one place where button parameters are built.
 */
#include "modules/laboratory/presentation/intake/intake_actions_footer.h"

#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/clear_layout.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace nuvra::lab {

IntakeActionsFooter::IntakeActionsFooter(std::function<void()> onCancel, std::function<void(bool)> onSubmit, QWidget* parent)
    : QWidget(parent),
      onCancel_(std::move(onCancel)),
      onSubmit_(std::move(onSubmit)),
      cancel_(new design::NuvraButton),
      saveOnly_(new design::NuvraButton),
      saveAndPrint_(new design::NuvraButton),
      layout_(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
    setObjectName(QStringLiteral("intakeActionsFooter"));
    cancel_->setObjectName(QStringLiteral("intakeCancel"));
    saveOnly_->setObjectName(QStringLiteral("intakeSaveOnly"));
    saveAndPrint_->setObjectName(QStringLiteral("intakeSaveAndPrint"));
    layout_->setContentsMargins(0, 8, 0, 0);
    layout_->setSpacing(8);
    setSubmitting(false);
    // arrangement_ already starts as true, yet the first choice still lays out; without this call
    // the buttons would be in no layout until a resize.
    place(true);
}

void IntakeActionsFooter::setSubmitting(bool submitting) {
    submitting_ = submitting;
    // Stacked buttons fill the width, while buttons in a row keep their own size.
    const bool expanded = !arrangement_.chosen();
    const auto paramsOf = [&](const char* key, design::NuvraButtonVariant variant, const char* icon, std::function<void()> action,
                              bool showsBusy) {
        design::NuvraButtonParams params;
        params.label = intakeText(QString::fromLatin1(key));
        params.variant = variant;
        params.icon = QString::fromLatin1(icon);
        params.isExpanded = expanded;
        // Both save buttons show the busy state whichever was pressed; cancel never does.
        params.isLoading = submitting && showsBusy;
        // While submitting, none of the three buttons gets an action, so neither a second save nor
        // a cancel can start from here.
        if (!submitting) params.onPressed = std::move(action);
        return params;
    };
    cancel_->setParams(paramsOf("btn_cancel", design::NuvraButtonVariant::secondary, "", onCancel_, false));
    saveOnly_->setParams(paramsOf(
        "btn_save_only", design::NuvraButtonVariant::secondary, "check", [this] { onSubmit_(false); }, true));
    saveAndPrint_->setParams(paramsOf(
        "btn_save_and_print", design::NuvraButtonVariant::primary, "print", [this] { onSubmit_(true); }, true));
}

void IntakeActionsFooter::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place(intakeFooterInRow(event->size().width()));
}

void IntakeActionsFooter::place(bool row) {
    if (!arrangement_.choose(row)) return;
    // The widgets are kept because the same three buttons go back into the layout below.
    design::clearLayout(layout_, design::TakenWidgets::kept);
    if (row) {
        layout_->setDirection(QBoxLayout::LeftToRight);
        // The leading stretch takes the spare width and pushes the buttons to the end side.
        layout_->addStretch(1);
        for (QWidget* button : {cancel_, saveOnly_, saveAndPrint_}) layout_->addWidget(button);
    } else {
        layout_->setDirection(QBoxLayout::TopToBottom);
        for (QWidget* button : {saveAndPrint_, saveOnly_, cancel_}) layout_->addWidget(button);
    }
    // Expansion depends on the arrangement just chosen, so the parameters are set again with the
    // remembered busy state.
    setSubmitting(submitting_);
}

}  // namespace nuvra::lab
