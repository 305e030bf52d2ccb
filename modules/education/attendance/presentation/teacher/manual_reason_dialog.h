#pragma once

#include <QCoro/QCoroTask>

#include <QDialog>

#include <optional>

namespace nuvra::design {
class NuvraButton;
class NuvraTextField;
}  // namespace nuvra::design

namespace nuvra::attendance {

// Asks why a student marked present through a device is marked absent.
class ManualReasonDialog : public QDialog {
    Q_OBJECT
public:
    explicit ManualReasonDialog(const QString& studentName, QWidget* parent = nullptr);

    using QDialog::show;
    // The trimmed reason; nothing when cancelled or dismissed.
    static QCoro::Task<std::optional<QString>> show(QWidget* context, QString studentName);

    design::NuvraTextField* reasonField() const { return reason_; }
    design::NuvraButton* confirmButton() const { return confirm_; }
    QString reason() const;

private:
    design::NuvraTextField* reason_;
    design::NuvraButton* confirm_;
};

}  // namespace nuvra::attendance
