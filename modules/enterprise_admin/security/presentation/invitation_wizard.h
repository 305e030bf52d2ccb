/*
 * Keeps the state of an invitation while it is being put together, along with the widgets that
 * show it. The answers are held in optionals that start empty, except for the expiry, which starts
 * at 7 days. The e-mail check and the submission are coroutines, each with its own running flag,
 * because the event loop can deliver other input while one of them is suspended.
 */
#pragma once

#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_rules.h"
#include "modules/facilities/models/facility_dto.h"
#include "platform/common/json.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/design_forward.h"

#include <QDialog>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace nuvra {

class EnterpriseInvitationsController;
class SecurityService;

// The five-step invitation dialog: the e-mail with its user check, the
// facility, the role, the expiry and a review. The lists are those the
// registry held when it opened.
class InvitationWizardDialog : public QDialog {
    Q_OBJECT
public:
    InvitationWizardDialog(const EnterpriseInvitationsController& registry, QWidget* parent = nullptr);

    // Opens the dialog and completes with true once an invitation was made.
    QCoro::Task<bool> run();

    int step() const { return step_; }
    design::NuvraWizardDialog* frame() const { return frame_; }
    QLineEdit* emailEdit() const { return email_; }
    QLabel* registeredPanel() const { return registeredPanel_; }
    QWidget* unregisteredPanel() const { return unregisteredPanel_; }
    // The reference points into the dialog, so it is valid only while the dialog lives, and its
    // content can change under the holder.
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    bool isChecking() const { return isCheckingEmail_; }
    void chooseFacility(const QString& id);
    void chooseRole(const QString& id);
    void chooseExpirationDays(int days);
    // The review's value lines, in order.
    QStringList reviewValues() const;

    void handleNext();
    void back();
    QCoro::Task<> submit();

private:
    QWidget* buildEmailStep();
    // `box` is a reference to a pointer, so a member such as `facilityBox_` or `roleBox_` can be
    // passed in and receive the dropdown.
    QWidget* buildChoiceStep(design::NuvraDropdown<QString>*& box, const QString& label);
    QWidget* buildExpirationStep();
    QWidget* buildReviewStep();
    void onTextChanged();
    bool checkIsCurrent() const;
    // Taken by value because a coroutine keeps its own copy of such a parameter, so the text
    // survives a suspension even if the field is edited meanwhile.
    QCoro::Task<> checkEmail(QString email);
    void render();

    // Held by reference, so the service must outlive the dialog.
    SecurityService& security_;
    QString organizationId_;
    std::vector<FacilityDTO> facilities_;
    role_assignments::OfferedRoles offered_;
    std::vector<EnterpriseRoleDTO> roles_;

    // Counted from zero: the five steps are 0 to 4.
    int step_ = 0;
    std::optional<FacilityDTO> selectedFacility_;
    std::optional<EnterpriseRoleDTO> selectedRole_;
    int expirationDays_ = 7;
    bool isSubmitting_ = false;
    bool isCheckingEmail_ = false;
    std::optional<QString> lookupEmail_;
    // Has three states: empty means no answer is held, which must be told apart from a held false.
    std::optional<bool> isRegistered_;
    std::optional<Json> lookupUser_;
    std::optional<QString> errorMessage_;

    design::NuvraWizardDialog* frame_ = nullptr;
    QStackedWidget* steps_ = nullptr;
    QLineEdit* email_ = nullptr;
    QLabel* checking_ = nullptr;
    QLabel* registeredPanel_ = nullptr;
    QWidget* registeredBox_ = nullptr;
    QWidget* unregisteredPanel_ = nullptr;
    design::NuvraDropdown<QString>* facilityBox_ = nullptr;
    design::NuvraDropdown<QString>* roleBox_ = nullptr;
    QButtonGroup* days_ = nullptr;
    std::vector<QLabel*> reviewValues_;
};

}  // namespace nuvra
