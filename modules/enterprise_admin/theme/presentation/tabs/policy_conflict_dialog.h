#pragma once

#include "modules/enterprise_admin/theme/presentation/tabs/policy_assignment_rules.h"
#include "platform/design_system/design_forward.h"

#include <QDialog>

namespace nuvra {

// Local edits beside the server's stored policy after a refused write; each
// action closes the dialog with its own result code.
class PolicyConflictDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kKeepEdits = 10;
    static constexpr int kReloadServer = 11;
    static constexpr int kOverwriteServer = 12;

    PolicyConflictDialog(const std::vector<PolicyConflictRow>& rows, QWidget* parent = nullptr);

    design::NuvraButton* keepButton() const { return keep_; }
    design::NuvraButton* reloadButton() const { return reload_; }
    design::NuvraButton* overwriteButton() const { return overwrite_; }

private:
    design::NuvraButton* keep_;
    design::NuvraButton* reload_;
    design::NuvraButton* overwrite_;
};

}  // namespace nuvra
