#pragma once

#include <QDialog>
#include <QString>

#include <QCoro/QCoroTask>

class QScrollArea;
class QVBoxLayout;
class QStackedWidget;

namespace nuvra {

class Clock;
class NuvraFacilityAutocomplete;
class NuvraOrganizationAutocomplete;
class NuvraUserAccountAutocomplete;
class RoleAssignmentsState;

namespace design {
class FlowLayout;
class NuvraButton;
class NuvraTextField;
template <typename T>
class NuvraDropdown;
}  // namespace design

// The people holding one security role: revoke a holding, or give the role
// to several accounts at once within one scope.
class RoleAssignedUsersDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 800;
    static constexpr int kListMaxHeight = 350;

    // Opens the dialog over `context` and completes when it closes.
    // A non-empty `grantRefusal` (the back end's reason code) hides the
    // assignment form and says why.
    static QCoro::Task<> show(QWidget* context, QString roleCode, QString roleId, QString roleName, QString grantRefusal = {});

    // `clock` (the system clock when none) decides which holdings expired.
    RoleAssignedUsersDialog(QString roleId, QString roleCode, QString roleName, QWidget* parent = nullptr,
                            Clock* clock = nullptr);
    ~RoleAssignedUsersDialog() override;

    RoleAssignmentsState& state() const { return *state_; }
    void refuseGrants(const QString& reasonCode);
    // The scope kinds offered, in order.
    QStringList offeredScopeTypes() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildForm();
    QWidget* buildScopeTargets();
    void showScopeType();
    void clearTargets();
    void render();
    void renderChips();

    QString roleId_;
    QString roleCode_;
    QString roleName_;
    Clock* clock_;
    RoleAssignmentsState* state_;
    bool started_ = false;
    QString shownScopeType_;

    design::NuvraButton* toggle_ = nullptr;
    QWidget* form_ = nullptr;
    QLabel* grantRefusal_ = nullptr;
    design::NuvraDropdown<QString>* scopeChooser_ = nullptr;
    QStackedWidget* targets_ = nullptr;
    NuvraFacilityAutocomplete* facilityField_ = nullptr;
    NuvraOrganizationAutocomplete* organizationField_ = nullptr;
    design::NuvraTextField* unitField_ = nullptr;
    NuvraUserAccountAutocomplete* userField_ = nullptr;
    QWidget* chipsBox_ = nullptr;
    design::FlowLayout* chips_ = nullptr;
    design::NuvraButton* assign_ = nullptr;
    QVBoxLayout* listArea_ = nullptr;
    QScrollArea* listScroll_ = nullptr;
    QWidget* list_ = nullptr;
};

}  // namespace nuvra
