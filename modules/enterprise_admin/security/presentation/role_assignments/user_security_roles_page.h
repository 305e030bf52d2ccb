#pragma once

#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/design_forward.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra {

class Clock;
class NuvraFacilityAutocomplete;
class RoleAssignmentsState;

namespace role_assignments {
class ScopeRow;
}

// One user's scoped security roles: the list of current assignments and a
// form that assigns one more role at a facility, the current organization
// or a unit. Inside the enterprise frame back steps back in the frame's
// history; pushed as a full page it closes the page.
class UserSecurityRolesPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 900;

    // `clock` (the system clock when none) decides which assignments expired.
    UserSecurityRolesPage(QString userId, QString userDisplayName, std::optional<QString> defaultFacilityId,
                          QWidget* parent = nullptr, Clock* clock = nullptr);
    ~UserSecurityRolesPage() override;

    const QString& userId() const { return userId_; }
    const QString& userDisplayName() const { return userDisplayName_; }
    const std::optional<QString>& defaultFacilityId() const { return defaultFacilityId_; }
    RoleAssignmentsState& state() const { return *state_; }

    // Pushed as a full page: back deletes the page, which closes it in the host.
    void markPushed() { pushed_ = true; }
    // Back: the frame's history, else closing the pushed page.
    void close();

    role_assignments::ScopeRow* scopeRow() const { return scopeRow_; }
    // The organization name shown for an organization scope.
    QString shownOrganizationName() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildForm();
    QWidget* buildScopeTargets();
    void render();
    void renderRoleChooser();
    void showFacility(const std::optional<QString>& facilityId);
    design::NuvraDropdown<QString>::Params scopeParams();

    QString userId_;
    QString userDisplayName_;
    std::optional<QString> defaultFacilityId_;
    Clock* clock_;
    RoleAssignmentsState* state_;
    bool pushed_ = false;
    bool started_ = false;
    QString shownScopeType_;

    design::NuvraButton* toggle_ = nullptr;
    QWidget* form_ = nullptr;
    design::NuvraSpinner* rolesSpinner_ = nullptr;
    QWidget* rolesFailure_ = nullptr;
    design::NuvraDropdown<QString>* roleChooser_ = nullptr;
    QLabel* withheldRoles_ = nullptr;
    design::NuvraDropdown<QString>* scopeChooser_ = nullptr;
    role_assignments::ScopeRow* scopeRow_ = nullptr;
    QStackedWidget* targets_ = nullptr;
    NuvraFacilityAutocomplete* facilityField_ = nullptr;
    QLabel* organizationName_ = nullptr;
    design::NuvraTextField* unitField_ = nullptr;
    design::NuvraButton* confirm_ = nullptr;
    QVBoxLayout* listArea_ = nullptr;
    QWidget* list_ = nullptr;
};

}  // namespace nuvra
