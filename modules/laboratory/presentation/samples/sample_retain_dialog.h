#pragma once

#include "modules/laboratory/presentation/samples/lab_sample_dialog_frame.h"
#include "modules/laboratory/presentation/samples/sample_action_inputs.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QDate>
#include <QDateTime>

#include <functional>
#include <optional>

namespace nuvra::lab {

// Asks where a sample is stored and until when.
class SampleRetainDialog final : public LabSampleDialogFrame {
    Q_OBJECT

public:
    // `now` gives the local date and time the default and the bounds count from.
    explicit SampleRetainDialog(std::function<QDateTime()> now = {}, QWidget* parent = nullptr);

    design::NuvraTextField* locationField() const { return location_; }
    design::NuvraTextField* notesField() const { return notes_; }
    design::DateField* dateBox() const { return dateBox_; }
    design::NuvraButton* confirmButton() const { return confirm_; }
    QDate retentionDate() const { return date_; }
    const std::optional<SampleRetainInput>& result() const { return result_; }

    // Opens the picker from today to today plus 3650 days at the shown day.
    QCoro::Task<> chooseDate();

private:
    void confirm();
    void showDate();

    QDate today_;
    QDate date_;
    design::NuvraTextField* location_;
    design::DateField* dateBox_;
    design::NuvraTextField* notes_;
    design::NuvraButton* confirm_;
    std::optional<SampleRetainInput> result_;
};

QCoro::Task<std::optional<SampleRetainInput>> showSampleRetainDialog(QWidget* context, std::function<QDateTime()> now = {});

}  // namespace nuvra::lab
