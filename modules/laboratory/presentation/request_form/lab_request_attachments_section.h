/*
 * Ties one attachment picker to the request form's controller; the controller is held by
 * reference, so it must outlive this widget, and picker() gives callers the held pointer.
 */
#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

namespace nuvra::lab {

class LabRequestFormController;

// The request's files through the attachment picker.
class LabRequestAttachmentsSection final : public QWidget {
    Q_OBJECT
public:
    explicit LabRequestAttachmentsSection(LabRequestFormController& controller, QWidget* parent = nullptr);

    void render();
    design::NuvraAttachmentPicker* picker() const { return picker_; }

private:
    LabRequestFormController& controller_;
    design::NuvraAttachmentPicker* picker_;
};

}  // namespace nuvra::lab
