/*
 * Runs a two-step dialog that collects a role's code, name and description and asks the service to
 * create it. The state is the current step, the busy flag and the last error; each change to them
 * is followed by render(), which hands the frame a fresh set of parameters and callbacks. The
 * frame calls back into next(), back() and submit(). On success the dialog doesn't close itself
 * but leaves that to the onCreated callback.
 */
#include "modules/enterprise_admin/security/presentation/create_security_role_wizard.h"

#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/presentation/named_text_field.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/dialogs/nuvra_wizard_dialog.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra {

using security_form::namedTextField;

using invitation_texts::text;
using invitation_texts::wizardParams;

// Only step 0 has required fields. Blanks don't count: code "LAB" with a name of two spaces gives
// false. The description on the next step may stay empty.
bool canGoNextInRoleWizard(int step, const QString& code, const QString& name) {
    if (step != 0) return true;
    return !code.trimmed().isEmpty() && !name.trimmed().isEmpty();
}

namespace {

// The fields come without a parent and belong to the page once they are added to its layout. The
// closing stretch keeps them at the top when the dialog is taller than its content.
QWidget* roleStepPage(const QString& heading, std::initializer_list<QWidget*> fields) {
    auto* page = new QWidget;
    auto* column = design::flushColumn(page, 12);
    auto* title = design::plainText(new QLabel(heading, page), design::TextWrap::words);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    column->addWidget(title);
    for (QWidget* field : fields) column->addWidget(field);
    column->addStretch();
    return page;
}

}  // namespace

CreateSecurityRoleWizard::CreateSecurityRoleWizard(SecurityService& service, std::function<void()> onCreated, QWidget* parent)
    : QDialog(parent), service_(service), onCreated_(std::move(onCreated)) {
    setObjectName(QStringLiteral("createSecurityRoleWizard"));
    setModal(true);
    steps_ = new QStackedWidget;
    // The order of these two calls fixes the stack indexes 0 and 1 that render() selects. Building
    // the steps also sets the input pointers, so it has to come before the connections and the
    // first render().
    steps_->addWidget(buildIdentificationStep());
    steps_->addWidget(buildDescriptionStep());
    frame_ = new design::NuvraWizardDialog({}, steps_, this);
    auto* layout = design::flushColumn(this);
    layout->addWidget(frame_);
    resize(design::NuvraWizardDialog::kMaxWidth, 460);
    // Next follows the typing of the code and the name.
    connect(codeInput_, &QLineEdit::textChanged, this, [this] { render(); });
    connect(nameInput_, &QLineEdit::textChanged, this, [this] { render(); });
    render();
}

QWidget* CreateSecurityRoleWizard::buildIdentificationStep() {
    return roleStepPage(text("roleWizardStep1", "Step 1: Role Identification"),
                        {namedTextField(text("roleCodeLabel", "Role Code (Unique)"),
                                        text("roleCodeHint", "e.g. LAB_ANALYST_OPERATIONS"), "roleWizardCode", codeInput_),
                         namedTextField(text("roleNameLabel", "Role Display Name"),
                                        text("roleNameHint", "e.g. Laboratory Analyst Operator"), "roleWizardName", nameInput_)});
}

QWidget* CreateSecurityRoleWizard::buildDescriptionStep() {
    return roleStepPage(text("roleWizardStep2", "Step 2: Role Description & Governance"),
                        {namedTextField(text("roleDescLabel", "Role Description"),
                                        text("roleDescHint", "Describe capabilities and scope of this role..."),
                                        "roleWizardDescription", descriptionInput_)});
}

void CreateSecurityRoleWizard::next() {
    // Tests the same condition as render() again, so a call that doesn't come from the frame's
    // button can't pass an incomplete first step.
    if (!canGoNextInRoleWizard(currentStep_, codeInput_->text(), nameInput_->text())) return;
    ++currentStep_;
    render();
}

void CreateSecurityRoleWizard::back() {
    if (currentStep_ == 0) return;
    --currentStep_;
    render();
}

QCoro::Task<> CreateSecurityRoleWizard::submit() {
    if (isSubmitting_) co_return;
    // The dialog can be destroyed while the request is running. After the wait this pointer is
    // checked before any member is touched.
    QPointer<CreateSecurityRoleWizard> self(this);
    // Set before the first suspension, so a second submit during the request returns at once.
    isSubmitting_ = true;
    submitError_.reset();
    render();
    try {
        // The service takes description, name and code, the reverse of the form's order. All three
        // are strings, so a mix-up would still compile.
        auto creating = service_.createSecurityRole(descriptionInput_->text().trimmed(), nameInput_->text().trimmed(),
                                                    codeInput_->text().trimmed());
        co_await std::move(creating);
    } catch (const std::exception& failure) {
        if (!self) co_return;
        // Clearing the flag allows another try; the step and the typed text are kept, and the
        // error is shown with them.
        isSubmitting_ = false;
        submitError_ = errorText(failure);
        render();
        co_return;
    }
    if (!self) co_return;
    // Still busy: the dialog is about to go away.
    if (onCreated_) onCreated_();
}

void CreateSecurityRoleWizard::render() {
    // Any step after the first shows the description page.
    steps_->setCurrentIndex(currentStep_ == 0 ? 0 : 1);
    design::NuvraWizardParams params =
        wizardParams("roleCreateTitle", "Create Security Role", currentStep_, kStepCount, isSubmitting_, submitError_);
    params.onBack = [this] { back(); };
    // onNext is left unset while the code or name is blank. The parameters are built anew each
    // time, so a callback from an earlier render doesn't linger.
    if (canGoNextInRoleWizard(currentStep_, codeInput_->text(), nameInput_->text())) params.onNext = [this] { next(); };
    params.onSubmit = [this] { fireAndForget(submit(), QStringLiteral("role create")); };
    frame_->setParams(std::move(params));
}

}  // namespace nuvra
