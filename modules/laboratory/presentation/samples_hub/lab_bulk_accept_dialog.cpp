/*
 * Asks the user to confirm a bulk accept and returns the optional notes as an awaitable answer,
 * with the frame class supplying the fields, the actions and the way the dialog ends.
 */
#include "modules/laboratory/presentation/samples_hub/lab_bulk_accept_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::lab {

LabBulkAcceptDialog::LabBulkAcceptDialog(const QString& description, QWidget* parent)
    : LabSampleDialogFrame(labSampleText("dlg_bulk_accept_title"), QStringLiteral("done_all"), std::nullopt, parent) {
    setObjectName(QStringLiteral("lab.bulk_accept_dialog"));
    description_ = design::plainText(new QLabel(description, this), design::TextWrap::words);
    content()->addWidget(description_);
    design::NuvraTextFieldParams field;
    field.label = labSampleText("lbl_bulk_accept_notes_optional");
    field.minLines = 2;
    field.maxLines = 3;
    notes_ = addTextField(std::move(field));
    accept_ = addAction({labSampleText("btn_accept_sample"), [this] { accept(); }, design::NuvraButtonVariant::primary});
    // Lets the user type notes at once, without clicking into the field.
    setInitialFocus(notes_->editor());
}

// The notes are read from the dialog when the answer is formed. Blank notes still give a
// confirmation, only one without notes, so callers can tell "accepted without a note" from a
// cancel, which gives no confirmation at all.
QCoro::Task<std::optional<LabBulkAcceptConfirmation>> showLabBulkAcceptDialog(QWidget* context, QString description) {
    return labSampleDialogAnswer(new LabBulkAcceptDialog(description, context), [](const LabBulkAcceptDialog& dialog) {
        return std::optional(LabBulkAcceptConfirmation{labTrimmedOrNone(dialog.notesField()->text())});
    });
}

}  // namespace nuvra::lab
