#pragma once

#include <QCoro/QCoroTask>

#include <QDialog>

#include <optional>

namespace nuvra::design {
class NuvraButton;
class NuvraTextField;
}  // namespace nuvra::design

namespace nuvra::attendance {

// A reason (never blank) and a note (blank: none), both trimmed.
struct ExcuseEntry {
    QString reason;
    QString note;
};

// The absence excuse of a course: a reason and an optional note.
class ExcuseDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExcuseDialog(QWidget* parent = nullptr);

    using QDialog::show;
    // Nothing when cancelled, dismissed or left without a reason.
    static QCoro::Task<std::optional<ExcuseEntry>> show(QWidget* context);

    design::NuvraTextField* reasonField() const { return reason_; }
    design::NuvraTextField* noteField() const { return note_; }
    design::NuvraButton* submitButton() const { return submit_; }
    ExcuseEntry entry() const;

private:
    design::NuvraTextField* reason_;
    design::NuvraTextField* note_;
    design::NuvraButton* submit_;
};

}  // namespace nuvra::attendance
