#pragma once

#include "platform/design_system/components/buttons/nuvra_button.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace nuvra::lab {

struct RequestDecisionDialogParams {
    QString title;
    QString message;
    QString icon;
    QColor iconColour;
    QString confirmLabel;
    QString confirmIcon;
    // True closes the dialog; false keeps it open with what was typed.
    std::function<QCoro::Task<bool>()> onConfirm;
};

// The frame of the intake decisions: the icon and title, a divider, the
// message, the form and the foot with cancel and confirm. While the
// confirm action runs the confirm button is disabled, so one click sends
// one decision.
class RequestDecisionDialog final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 490;

    RequestDecisionDialog(RequestDecisionDialogParams params, QWidget* parent);

    // The action is set once the form's fields exist.
    void setOnConfirm(std::function<QCoro::Task<bool>()> action) { params_.onConfirm = std::move(action); }

    QVBoxLayout* form() const { return form_; }
    design::NuvraButton* confirmButton() const { return confirm_; }
    design::NuvraButton* cancelButton() const { return cancel_; }
    bool isConfirming() const { return confirming_; }

private:
    QCoro::Task<> confirm();
    void setConfirming(bool confirming);

    RequestDecisionDialogParams params_;
    QVBoxLayout* form_;
    design::NuvraButton* cancel_;
    design::NuvraButton* confirm_;
    bool confirming_ = false;
};

}  // namespace nuvra::lab
