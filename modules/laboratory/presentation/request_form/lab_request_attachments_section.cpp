/*
 * Ties the attachment picker to the form's state in both directions. A change in the picker is
 * copied into the state through the controller, and render pushes the state back when the two
 * differ. Both directions compare and carry the list as one JSON array.
 */
#include "modules/laboratory/presentation/request_form/lab_request_attachments_section.h"

#include "modules/laboratory/presentation/request_form/lab_form_layout.h"
#include "modules/laboratory/presentation/request_form/lab_request_form_controller.h"
#include "platform/design_system/components/files/nuvra_attachment_picker.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

Json listOf(const std::vector<Json>& attachments) { return Json(attachments); }

design::NuvraAttachmentPickerParams pickerParams(const std::vector<Json>& attachments,
                                                 std::function<void(const Json&)> onChanged) {
    design::NuvraAttachmentPickerParams params;
    params.attachments = listOf(attachments);
    params.onChanged = std::move(onChanged);
    params.hint = labFormText(QStringLiteral("hint_request_attachments"));
    params.allowMultiple = true;
    params.allowedExtensions = {QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                QStringLiteral("png"), QStringLiteral("doc"), QStringLiteral("docx")};
    return params;
}

}  // namespace

LabRequestAttachmentsSection::LabRequestAttachmentsSection(LabRequestFormController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("labRequestAttachmentsSection"));
    picker_ = new design::NuvraAttachmentPicker(pickerParams(controller_.state().attachments, [this](const Json& list) {
        std::vector<Json> copy;
        // Anything but an array leaves the copy empty, which clears the attachments in the state.
        if (list.is_array()) copy.assign(list.begin(), list.end());
        // The callback borrows the local copy by reference, so update has to run it before
        // returning.
        controller_.update([&](LabRequestCreateScreenState& state) { state.attachments = std::move(copy); });
    }));
    labFillWithFormSection(this, "section_attachments", QStringLiteral("attach_file"), picker_);
}

void LabRequestAttachmentsSection::render() {
    const Json shown = listOf(controller_.state().attachments);
    // After a user's edit the state already equals the picker's list, so stopping here avoids
    // resetting the picker with its own value.
    if (picker_->params().attachments == shown) return;
    // Starting from the current parameters keeps the change callback, hint and allowed extensions;
    // just the list is replaced.
    design::NuvraAttachmentPickerParams params = picker_->params();
    params.attachments = shown;
    picker_->setParams(std::move(params));
}

}  // namespace nuvra::lab
