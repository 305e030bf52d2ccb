/*
 * Declares a widget that keeps two grant sets for one selected role, the edited one and the saved
 * one, and derives unsaved changes from comparing them. Loading runs in two stages, roles first
 * and then the matrix of the selected role, each with its own state and generation counter. The
 * private render methods draw from these fields, so code that changes a field has to call one of
 * them afterwards. The accessors give read access to the state and some of the controls.
 */
#pragma once

#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"
#include "modules/enterprise_admin/security/models/security_catalog_dto.h"
#include "modules/enterprise_admin/security/presentation/permissions/permission_matrix_rules.h"

#include <QSet>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QStandardItemModel;
class QTreeView;

namespace nuvra {
class SecurityService;
}

namespace nuvra::design {
class NuvraBadge;
class NuvraButton;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::permissions {

class PermissionCatalogDelegate;

// Grants and revokes the permissions of one security role over the
// organization's catalog (application, resource, action), with filters,
// search, a review of the changes and a save of the whole grant set. System
// roles and "PLATFORM_ADMIN" are read-only.
class RolePermissionsMatrixPage : public QWidget {
    Q_OBJECT
public:
    // Decides which page of states_ is shown; the matrix state matters on screen only once this is
    // loaded.
    enum class RolesState { loading, failed, empty, loaded };
    // absent means there is no role to load a matrix for, which differs from loaded with an empty
    // catalog, though both show the same text.
    enum class MatrixState { loading, failed, loaded, absent };

    explicit RolePermissionsMatrixPage(QString roleId = {}, SecurityService* service = nullptr, QWidget* parent = nullptr);

    RolesState rolesState() const { return rolesState_; }
    MatrixState matrixState() const { return matrixState_; }
    const std::vector<EnterpriseRoleDTO>& roles() const { return roles_; }
    // Empty until a role id is given or the first role list arrives.
    const std::optional<QString>& selectedRoleId() const { return selectedRoleId_; }
    const GrantSet& grantedKeys() const { return granted_; }
    const GrantSet& savedGrantedKeys() const { return saved_; }
    const QSet<QString>& collapsedResources() const { return collapsed_; }
    const QString& statusFilter() const { return statusFilter_; }
    bool isSaving() const { return isSaving_; }
    bool isEditable() const;
    int unsavedCount() const;
    bool hasUnsavedChanges() const { return unsavedCount() > 0; }
    QTreeView* tree() const { return tree_; }
    QStandardItemModel* model() const { return model_; }
    QLineEdit* searchInput() const { return search_; }
    design::NuvraButton* saveButton() const { return save_; }
    design::NuvraButton* reviewButton() const { return review_; }
    QLabel* readOnlyNotice() const { return readOnly_; }

    // A role id from outside: taken only when not empty and new.
    void setRoleId(const QString& roleId);
    void selectRole(const QString& roleId);
    void setStatusFilter(const QString& filter);
    void togglePermission(const QString& code);
    void setResourcePermissions(const QString& resourceKey, bool grant);
    void toggleResourceExpanded(const QString& resourceKey);
    void showReviewChangesDialog();
    // A coroutine that may finish after the page is destroyed, so it checks a QPointer after
    // waiting before it touches a member.
    QCoro::Task<> save();
    QCoro::Task<> loadRoles();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildBody();
    QWidget* buildRolesStates();
    QCoro::Task<> loadMatrix();
    const SecurityCatalogResourceDTO* resourceByKey(const QString& key) const;
    void render();
    void renderList();
    void arrange();

    // Not owned.
    SecurityService& service_;
    // Last id passed in from outside; the role on show is selectedRoleId_, which the user can
    // change separately.
    QString roleId_;
    RolesState rolesState_ = RolesState::loading;
    QString rolesError_;
    std::vector<EnterpriseRoleDTO> roles_;
    MatrixState matrixState_ = MatrixState::absent;
    QString matrixError_;
    std::vector<SecurityCatalogEntryDTO> catalog_;
    std::optional<QString> selectedRoleId_;
    // Working set, changed by each tick; saved_ follows only after a load or a successful save.
    GrantSet granted_;
    GrantSet saved_;
    // Holds the folded resources, not the open ones, so an empty set means all are unfolded.
    QSet<QString> collapsed_;
    QString statusFilter_ = QStringLiteral("ALL");
    bool isSaving_ = false;
    // Each counter rises when its load starts; an answer carrying an older number is dropped.
    quint64 rolesGeneration_ = 0;
    quint64 matrixGeneration_ = 0;

    // Page numbers here and in body_ follow the order in which the build methods add them.
    QStackedWidget* states_ = nullptr;
    QLabel* rolesErrorText_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    design::NuvraDropdown<QString>* roleBox_ = nullptr;
    design::NuvraBadge* unsavedBadge_ = nullptr;
    design::NuvraButton* review_ = nullptr;
    design::NuvraButton* save_ = nullptr;
    QWidget* readOnlyRow_ = nullptr;
    QLabel* readOnly_ = nullptr;
    QLineEdit* search_ = nullptr;
    QWidget* chips_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QLabel* matrixErrorText_ = nullptr;
    QTreeView* tree_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    PermissionCatalogDelegate* delegate_ = nullptr;
    // True only while renderList refills the model, so that item changes made by the fill are not
    // read as user edits.
    bool filling_ = false;
};

}  // namespace nuvra::permissions
