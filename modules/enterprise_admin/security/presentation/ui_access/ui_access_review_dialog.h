#pragma once

#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_rules.h"
#include "platform/design_system/design_forward.h"

#include <QDialog>

#include <QCoro/QCoroTask>

#include <functional>

namespace nuvra::ui_access {

// Lists the unsaved rule changes; confirm closes the dialog, then saves.
class UIAccessMatrixReviewDialog : public QDialog {
    Q_OBJECT
public:
    UIAccessMatrixReviewDialog(std::vector<RuleChange> changes, std::function<void()> onConfirm, QWidget* parent = nullptr);

    // Opens the dialog over `context` and ends when it closes.
    static QCoro::Task<> show(std::vector<RuleChange> changes, QWidget* context, std::function<void()> onConfirm);

    design::NuvraButton* confirmButton() const { return confirm_; }
    design::NuvraButton* cancelButton() const { return cancel_; }

private:
    design::NuvraButton* confirm_;
    design::NuvraButton* cancel_;
};

}  // namespace nuvra::ui_access
