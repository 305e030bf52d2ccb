#pragma once

#include "modules/laboratory/presentation/samples/lab_sample_dialog_frame.h"
#include "modules/laboratory/presentation/samples/sample_action_inputs.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <optional>

namespace nuvra::lab {

// Asks why and on what document a sample is disposed of.
class SampleDisposeDialog final : public LabSampleDialogFrame {
    Q_OBJECT

public:
    // The reason codes in the order of the drop-down; the first is preselected.
    static const QStringList kReasonCodes;

    explicit SampleDisposeDialog(QWidget* parent = nullptr);

    design::DropdownView* reasonList() const { return reasons_; }
    // Shown only while the reason is "OTHER".
    design::NuvraTextField* otherReasonField() const { return otherReason_; }
    design::NuvraTextField* documentField() const { return document_; }
    design::NuvraTextField* notesField() const { return notes_; }
    design::NuvraButton* confirmButton() const { return confirm_; }
    const QString& reasonCode() const { return reason_; }
    const std::optional<SampleDisposeInput>& result() const { return result_; }

private:
    void choose(int index);
    void confirm();

    QString reason_;
    design::DropdownView* reasons_;
    design::NuvraTextField* otherReason_;
    design::NuvraTextField* document_;
    design::NuvraTextField* notes_;
    design::NuvraButton* confirm_;
    std::optional<SampleDisposeInput> result_;
};

QCoro::Task<std::optional<SampleDisposeInput>> showSampleDisposeDialog(QWidget* context);

}  // namespace nuvra::lab
