#pragma once

#include "modules/laboratory/presentation/samples/lab_sample_dialog_frame.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra::lab {

// Asks for the free-text reason a sample is rejected for.
class SampleRejectionDialog final : public LabSampleDialogFrame {
    Q_OBJECT

public:
    explicit SampleRejectionDialog(QWidget* parent = nullptr);

    design::NuvraTextField* reasonField() const { return reason_; }
    design::NuvraButton* confirmButton() const { return confirm_; }
    // The trimmed reason once confirmed.
    const std::optional<QString>& result() const { return result_; }

private:
    void confirm();

    design::NuvraTextField* reason_;
    design::NuvraButton* confirm_;
    std::optional<QString> result_;
};

// The trimmed reason, or none when cancelled or dismissed.
QCoro::Task<std::optional<QString>> showSampleRejectionDialog(QWidget* context);

}  // namespace nuvra::lab
