#pragma once

#include "modules/organization/data/organization_service.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QStackedWidget;

namespace nuvra::design {
class NuvraButton;
class NuvraTextField;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::organization {

class WizardStepHeader;

// What the wizard sends, from what the user typed (texts trimmed).
CreateOrganizationCommand wizardCommand(const QString& code, const QString& name, const QString& commercialRegister,
                                        const QString& taxNumber, const QString& legalEntityType, const QString& sector,
                                        const QString& description);

// Sets up a new organization in three steps (basic information, tax and
// registry, confirmation) and creates it with one call.
class CreateOrganizationWizardPage : public QWidget {
    Q_OBJECT
public:
    struct Params {
        std::shared_ptr<OrganizationService> service;  // a new one when none
        // Leaves the wizard; by default back in the frame that shows it,
        // else home.
        std::function<void(QWidget* wizard)> onClose;
    };

    explicit CreateOrganizationWizardPage(Params params = {}, QWidget* parent = nullptr);

    int step() const { return step_; }
    bool isSubmitting() const { return submitting_; }
    QString legalEntityType() const { return legalEntityType_; }
    QString sector() const { return sector_; }

    void next();
    void back();
    void close();
    void submit();

    // Back in the frame when it can go back, else home.
    static void leave(QWidget* wizard);

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildBasicStep();
    QWidget* buildRegistryStep();
    QWidget* buildConfirmationStep();
    void showStep(int step);
    void refreshSummary();
    // The drop-downs show the stored legal entity type and sector.
    void showChoices();
    void refreshActions();
    void retranslate();
    QCoro::Task<> runSubmit();

    Params params_;
    int step_ = 1;
    bool submitting_ = false;
    QString legalEntityType_ = QStringLiteral("LLC");
    QString sector_ = QStringLiteral("HEALTHCARE");

    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    WizardStepHeader* steps_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    design::NuvraTextField* code_ = nullptr;
    design::NuvraTextField* name_ = nullptr;
    design::NuvraTextField* description_ = nullptr;
    design::NuvraTextField* register_ = nullptr;
    design::NuvraTextField* tax_ = nullptr;
    design::NuvraDropdown<QString>* entityChoice_ = nullptr;
    design::NuvraDropdown<QString>* sectorChoice_ = nullptr;
    QLabel* entityCaption_ = nullptr;
    QLabel* sectorCaption_ = nullptr;
    std::vector<QLabel*> summaryLabels_;
    std::vector<QLabel*> summaryValues_;
    design::NuvraButton* backButton_ = nullptr;
    design::NuvraButton* cancelButton_ = nullptr;
    design::NuvraButton* nextButton_ = nullptr;
    design::NuvraButton* createButton_ = nullptr;
};

}  // namespace nuvra::organization
