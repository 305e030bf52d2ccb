/*
 * Asks for a required rejection reason and closes with the trimmed text, sending nothing to a
 * server itself.
 */
#include "modules/laboratory/presentation/samples/sample_rejection_dialog.h"

namespace nuvra::lab {

SampleRejectionDialog::SampleRejectionDialog(QWidget* parent)
    : LabSampleDialogFrame(labSampleText("btn_reject_sample"), {}, std::nullopt, parent) {
    setObjectName(QStringLiteral("lab.sample_rejection_dialog"));
    design::NuvraTextFieldParams field;
    field.hint = labSampleText("lbl_rejection_reason");
    field.maxLines = 2;
    field.minLines = 2;
    reason_ = addTextField(std::move(field));
    labClearErrorOnTyping(reason_);
    confirm_ = addAction({labSampleText("btn_reject_sample"), [this] { confirm(); }, design::NuvraButtonVariant::primary});
    setInitialFocus(reason_->editor());
}

// Blank text leaves result_ empty, marks the field and keeps the dialog open. For example, "broken
// " is stored as "broken", while "  " is refused.
void SampleRejectionDialog::confirm() {
    result_ = labTrimmedOrNone(reason_->text());
    if (!result_) {
        labSetFieldError(reason_, labSampleText("validation_required"));
        return;
    }
    accept();
}

QCoro::Task<std::optional<QString>> showSampleRejectionDialog(QWidget* context) {
    return labSampleDialogAnswer(new SampleRejectionDialog(context));
}

}  // namespace nuvra::lab
