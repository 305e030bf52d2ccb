#pragma once

#include "platform/design_system/design_forward.h"

#include <QDialog>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>

namespace nuvra::permissions {

// The permissions to grant and to revoke before a save. Confirm closes the
// dialog first, then runs `onConfirm` (also with no changes at all).
class RolePermissionsReviewDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kContentWidth = 480;

    RolePermissionsReviewDialog(QStringList additions, QStringList removals, std::function<void()> onConfirm,
                                QWidget* parent = nullptr);

    // Opens the dialog over `context`; the page does not wait for it.
    static QCoro::Task<> show(QStringList additions, QWidget* context, std::function<void()> onConfirm, QStringList removals);

    design::NuvraButton* confirmButton() const { return confirm_; }
    design::NuvraButton* cancelButton() const { return cancel_; }

private:
    design::NuvraButton* confirm_ = nullptr;
    design::NuvraButton* cancel_ = nullptr;
};

}  // namespace nuvra::permissions
