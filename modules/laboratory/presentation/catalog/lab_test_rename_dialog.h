#pragma once

#include "modules/laboratory/presentation/samples/lab_sample_dialog_frame.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

namespace nuvra::lab::catalog {

// The Arabic and English names of a test, trimmed; either may be empty, not both.
using LabTestNames = std::pair<QString, QString>;

// Asks for a test's new names, pre-filled with the current ones.
class LabTestRenameDialog final : public LabSampleDialogFrame {
    Q_OBJECT

public:
    LabTestRenameDialog(const QString& nameAr, const QString& nameEn, QWidget* parent = nullptr);

    // The names, or none when the dialog was dismissed.
    static QCoro::Task<std::optional<LabTestNames>> ask(QWidget* context, QString nameAr, QString nameEn);

    design::NuvraTextField* arabicField() const { return arabic_; }
    design::NuvraTextField* englishField() const { return english_; }
    QLabel* errorLabel() const { return error_; }
    design::NuvraButton* renameButton() const { return rename_; }
    const LabTestNames& names() const { return names_; }

    // Closes with the trimmed names, or shows the required-name error.
    void submit();

private:
    design::NuvraTextField* arabic_;
    design::NuvraTextField* english_;
    QLabel* error_;
    design::NuvraButton* rename_;
    LabTestNames names_;
};

}  // namespace nuvra::lab::catalog
