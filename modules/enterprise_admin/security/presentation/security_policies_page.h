#pragma once

#include "modules/enterprise_admin/management/presentation/load_slot.h"
#include "modules/enterprise_admin/security/models/security_policy_dto.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <QCoro/QCoroTask>

class QVBoxLayout;

namespace nuvra {

// The organization's security policies: two-factor and IP allow-list
// enforcement and the automatic logout. Saving needs a read that succeeded:
// a failed read is not taken for the organization's real policies.
class SecurityPoliciesPage : public QWidget {
    Q_OBJECT
public:
    explicit SecurityPoliciesPage(QWidget* parent = nullptr);

    void load();
    void save();

    // The switches as set; the time-out as read.
    const SecurityPolicyDTO& policy() const { return policy_; }
    bool isSaving() const { return saving_; }
    bool isLoaded() const { return load_.phase() == LoadSlot<SecurityPolicyDTO>::Phase::done; }

    void setEnforce2fa(bool on);
    void setEnforceIpWhitelist(bool on);
    void setAutoLogoutInactive(bool on);

private:
    QCoro::Task<> runSave(SecurityPolicyDTO policy);
    void render();
    void refresh();
    QWidget* buildCard();

    LoadSlot<SecurityPolicyDTO> load_;
    SecurityPolicyDTO policy_ = SecurityPolicyDTO::serviceDefault();
    bool saving_ = false;
    QVBoxLayout* layout_;
    QWidget* shown_ = nullptr;
    design::NuvraSwitch* enforce2fa_ = nullptr;
    design::NuvraSwitch* enforceIp_ = nullptr;
    design::NuvraSwitch* autoLogout_ = nullptr;
    design::NuvraButton* saveButton_ = nullptr;
};

}  // namespace nuvra
