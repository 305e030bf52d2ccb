#pragma once

#include "modules/laboratory/presentation/samples/lab_sample_dialog_frame.h"
#include "modules/laboratory/presentation/samples/sample_action_inputs.h"

#include <QCoro/QCoroTask>

#include <optional>

class QCheckBox;

namespace nuvra::lab {

// Confirms that a sample is used up in testing; offers the destructive
// override only to users who may authorise it.
class SampleConsumeDialog final : public LabSampleDialogFrame {
    Q_OBJECT

public:
    explicit SampleConsumeDialog(bool canAuthorizeDestructive, QWidget* parent = nullptr);

    // None when the override is not offered.
    QCheckBox* authorizationBox() const { return authorization_; }
    design::NuvraTextField* notesField() const { return notes_; }
    design::NuvraButton* confirmButton() const { return confirm_; }
    const std::optional<SampleConsumeInput>& result() const { return result_; }

private:
    void confirm();

    QCheckBox* authorization_ = nullptr;
    design::NuvraTextField* notes_;
    design::NuvraButton* confirm_;
    std::optional<SampleConsumeInput> result_;
};

QCoro::Task<std::optional<SampleConsumeInput>> showSampleConsumeDialog(QWidget* context, bool canAuthorizeDestructive);

}  // namespace nuvra::lab
