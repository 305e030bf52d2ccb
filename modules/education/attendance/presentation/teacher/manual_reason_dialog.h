#pragma once

#include "modules/education/attendance/presentation/student/reason_form_dialog.h"

#include <optional>

namespace nuvra::attendance {

// Asks why a student marked present through a device is marked absent.
class ManualReasonDialog : public ReasonFormDialog {
    Q_OBJECT
public:
    explicit ManualReasonDialog(const QString& studentName, QWidget* parent = nullptr);

    using QDialog::show;
    // The trimmed reason; nothing when cancelled or dismissed.
    static QCoro::Task<std::optional<QString>> show(QWidget* context, QString studentName);

    design::NuvraTextField* reasonField() const { return field(0); }
    QString reason() const { return texts().constFirst(); }
};

}  // namespace nuvra::attendance
