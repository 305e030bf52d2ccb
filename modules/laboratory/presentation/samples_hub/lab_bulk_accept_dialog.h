#pragma once

#include "modules/laboratory/presentation/samples/lab_sample_dialog_frame.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra::lab {

struct LabBulkAcceptConfirmation {
    std::optional<QString> notes;  // trimmed; none when blank
};

// Confirms accepting many samples at once, with optional notes.
class LabBulkAcceptDialog final : public LabSampleDialogFrame {
    Q_OBJECT

public:
    LabBulkAcceptDialog(const QString& description, QWidget* parent = nullptr);

    design::NuvraTextField* notesField() const { return notes_; }
    design::NuvraButton* acceptButton() const { return accept_; }
    QLabel* descriptionLabel() const { return description_; }

private:
    QLabel* description_;
    design::NuvraTextField* notes_;
    design::NuvraButton* accept_;
};

// None when cancelled or dismissed.
QCoro::Task<std::optional<LabBulkAcceptConfirmation>> showLabBulkAcceptDialog(QWidget* context, QString description);

}  // namespace nuvra::lab
