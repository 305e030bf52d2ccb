#pragma once

#include "platform/design_system/design_forward.h"

#include <QDialog>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QLineEdit;
class QStackedWidget;

namespace nuvra {

class SecurityService;

// Next on the first step needs a code and a name that are not only blanks.
bool canGoNextInRoleWizard(int step, const QString& code, const QString& name);

// The two-step dialog that creates a custom security role: code and name,
// then an optional description. The role's permissions are edited later in
// its matrix.
class CreateSecurityRoleWizard : public QDialog {
    Q_OBJECT
public:
    static constexpr int kStepCount = 2;

    // `onCreated` runs after the back end made the role (the registry closes
    // the dialog there and reloads).
    CreateSecurityRoleWizard(SecurityService& service, std::function<void()> onCreated, QWidget* parent = nullptr);

    int step() const { return currentStep_; }
    bool isSubmitting() const { return isSubmitting_; }
    const std::optional<QString>& submitError() const { return submitError_; }
    design::NuvraWizardDialog* frame() const { return frame_; }
    QLineEdit* codeInput() const { return codeInput_; }
    QLineEdit* nameInput() const { return nameInput_; }
    QLineEdit* descriptionInput() const { return descriptionInput_; }

    void next();
    void back();
    QCoro::Task<> submit();

private:
    QWidget* buildIdentificationStep();
    QWidget* buildDescriptionStep();
    void render();

    SecurityService& service_;
    std::function<void()> onCreated_;
    int currentStep_ = 0;
    bool isSubmitting_ = false;
    std::optional<QString> submitError_;
    design::NuvraWizardDialog* frame_ = nullptr;
    QStackedWidget* steps_ = nullptr;
    QLineEdit* codeInput_ = nullptr;
    QLineEdit* nameInput_ = nullptr;
    QLineEdit* descriptionInput_ = nullptr;
};

}  // namespace nuvra
