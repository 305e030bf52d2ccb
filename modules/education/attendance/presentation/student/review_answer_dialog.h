#pragma once

#include "modules/education/attendance/presentation/student/reason_form_dialog.h"

#include <optional>

namespace nuvra::attendance {

// The student's answer to the department's question on a record under review.
class ReviewAnswerDialog : public ReasonFormDialog {
    Q_OBJECT
public:
    explicit ReviewAnswerDialog(QWidget* parent = nullptr);

    using QDialog::show;
    // The trimmed answer; nothing when cancelled, dismissed or left blank.
    static QCoro::Task<std::optional<QString>> show(QWidget* context);

    design::NuvraTextField* answerField() const { return field(0); }
    design::NuvraButton* sendButton() const { return confirmButton(); }
};

}  // namespace nuvra::attendance
