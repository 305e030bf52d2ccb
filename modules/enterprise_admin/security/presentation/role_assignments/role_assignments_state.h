#pragma once

#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"
#include "modules/enterprise_admin/security/models/user_role_assignment_dto.h"
#include "modules/identity/lookups/user_account_lookup_item.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra {

class IdentityAdapter;
class SecurityService;

// The screen state of the scoped role views: one person's assignments (the
// page) or the holders of one role (the dialog). Views render from it and
// show the toasts it asks for; answers that arrive after the state is gone,
// or after a newer load was started, are dropped.
class RoleAssignmentsState : public QObject {
    Q_OBJECT
public:
    enum class Subject { user, role };
    enum class LoadStatus { loading, failed, loaded };

    struct Params {
        Subject subject = Subject::user;
        QString subjectId;  // the user id or the role id
        std::optional<QString> defaultFacilityId;
    };

    RoleAssignmentsState(SecurityService& security, const IdentityAdapter& identity, Params params, QObject* parent = nullptr);

    Subject subject() const { return params_.subject; }
    const QString& subjectId() const { return params_.subjectId; }
    const std::optional<QString>& defaultFacilityId() const { return params_.defaultFacilityId; }

    LoadStatus loadStatus() const { return loadStatus_; }
    const std::vector<UserRoleAssignmentDTO>& assignments() const { return assignments_; }

    // Roles offered by the page.
    const std::vector<EnterpriseRoleDTO>& roles() const { return roles_; }
    bool isRolesLoading() const { return rolesLoading_; }
    bool rolesFailed() const { return rolesFailed_; }
    const std::optional<QString>& selectedRoleId() const { return selectedRoleId_; }
    void selectRole(const QString& roleId);

    // The form: open flag, scope kind and id, and the request in flight.
    bool isFormOpen() const { return formOpen_; }
    void setFormOpen(bool open);
    const QString& scopeType() const { return scopeType_; }
    const std::optional<QString>& scopeId() const { return scopeId_; }
    // The page sets the id of the new kind (organization, default facility,
    // none); the dialog clears it. An empty kind counts as a facility.
    void changeScopeType(const QString& scopeType);
    void setScopeId(std::optional<QString> scopeId);
    bool isAssigning() const { return assigning_; }

    // The dialog's chosen accounts, in choice order, one per id.
    const std::vector<UserAccountLookupItem>& selectedAccounts() const { return selectedAccounts_; }
    void addAccount(const UserAccountLookupItem& account);
    void removeAccount(const QString& accountId);

    // The organization of organization-wide assignments: the frame's current
    // organization only; empty without one.
    QString effectiveOrganizationId() const;
    // The organization name the page shows (empty: none fit to show).
    QString effectiveOrganizationName() const;
    // The platform scope is for the platform administrator only.
    bool mayAssignPlatformScope() const;

    // A new assignments request (user or role) and, for the page, the roles.
    QCoro::Task<> loadData();
    // The page's confirm.
    QCoro::Task<> assignRole();
    // Revokes in order and stops at the first failure. The page reloads
    // whatever the outcome (rows revoked before a failure disappear); the
    // dialog reloads after a success only.
    QCoro::Task<> revokeIds(QStringList ids);
    // The dialog's assign button.
    QCoro::Task<> bulkAssign();

signals:
    void changed();
    // An assignment (single or bulk) went through.
    void assigned();
    void toastRequested(nuvra::design::NuvraSnackBarType type, const QString& message);

private:
    QCoro::Task<> loadRoles();
    // Keeps the form busy while `send` runs. A failure is shown and leaves
    // the form as it was; a success closes it. False unless it succeeded and
    // the state is still there.
    template <typename Send>
    QCoro::Task<bool> sendAssignment(Send send);
    void toast(design::NuvraSnackBarType type, const QString& message) { emit toastRequested(type, message); }

    SecurityService& security_;
    const IdentityAdapter& identity_;
    Params params_;
    LoadStatus loadStatus_ = LoadStatus::loading;
    std::vector<UserRoleAssignmentDTO> assignments_;
    quint64 loadGeneration_ = 0;
    std::vector<EnterpriseRoleDTO> roles_;
    bool rolesLoading_ = true;
    bool rolesFailed_ = false;
    quint64 rolesGeneration_ = 0;
    std::optional<QString> selectedRoleId_;
    bool formOpen_ = false;
    QString scopeType_;
    std::optional<QString> scopeId_;
    bool assigning_ = false;
    std::vector<UserAccountLookupItem> selectedAccounts_;
};

}  // namespace nuvra
