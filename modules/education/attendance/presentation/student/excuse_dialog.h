#pragma once

#include "modules/education/attendance/presentation/student/reason_form_dialog.h"

#include <optional>

namespace nuvra::attendance {

// A reason (never blank) and a note (blank: none), both trimmed.
struct ExcuseEntry {
    QString reason;
    QString note;
};

// The absence excuse of a course: a reason and an optional note.
class ExcuseDialog : public ReasonFormDialog {
    Q_OBJECT
public:
    explicit ExcuseDialog(QWidget* parent = nullptr);

    using QDialog::show;
    // Nothing when cancelled, dismissed or left without a reason.
    static QCoro::Task<std::optional<ExcuseEntry>> show(QWidget* context);

    design::NuvraTextField* reasonField() const { return field(0); }
    design::NuvraTextField* noteField() const { return field(1); }
    design::NuvraButton* submitButton() const { return confirmButton(); }
    ExcuseEntry entry() const;
};

}  // namespace nuvra::attendance
