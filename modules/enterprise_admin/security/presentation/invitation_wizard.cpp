/*
 * Runs a five-step dialog that collects an email, a facility, a role and a lifetime, then creates
 * the invitation. The widgets are built once in the constructor; after that, handlers change the
 * state members and call render(), which writes the whole state back into the widgets. The email
 * check and the submission are coroutines that test a QPointer after each await, since the dialog
 * may be gone by then. A successful submission accepts the dialog, which makes run() return true.
 */
#include "modules/enterprise_admin/security/presentation/invitation_wizard.h"

#include "modules/enterprise_admin/security/presentation/enterprise_invitations_controller.h"
#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/presentation/invitation_wizard_rules.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_rules.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_texts.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/dialogs/nuvra_wizard_dialog.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra {

using invitation_texts::text;
using invitation_texts::wizardParams;
using namespace invitation_wizard;

namespace {

QLabel* wrappedLabel(const QString& shown, QWidget* parent) {
    auto* label = design::plainText(new QLabel(shown, parent), design::TextWrap::words);
    return label;
}

// The colour is named by a pointer to a theme member and looked up each time the hook runs, so the
// label takes the theme of that moment instead of the one it was created under.
QLabel* coloured(QLabel* label, QColor design::ControlTheme::*colour, bool bold = false) {
    design::watchRestyle(label, [label, colour, bold] {
        label->setStyleSheet(
            QStringLiteral("color:%1;%2")
                .arg((design::controlThemeFor(label).*colour).name(), bold ? QStringLiteral("font-weight:bold;") : QString()));
    });
    return label;
}

// Forward points to the reading direction's end.
QString forwardIcon() {
    // In a right-to-left layout forward is to the left, hence the "back" arrow.
    return QString::fromLatin1(QGuiApplication::layoutDirection() == Qt::RightToLeft ? "arrow_back" : "arrow_forward");
}

QString roleLabel(const EnterpriseRoleDTO& role) { return role.name + QStringLiteral(" (") + role.code + u')'; }

// The page starts without a parent and takes over `body`; the stacked widget it is added to then
// owns the page. The stretch keeps a short body at the top.
QWidget* invitationStepPage(const QString& title, QWidget* body) {
    auto* page = new QWidget;
    auto* column = design::flushColumn(page);
    auto* heading = wrappedLabel(title, page);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    column->addWidget(heading);
    column->addWidget(body);
    column->addStretch();
    return page;
}

}  // namespace

// `roles_` is initialised from `offered_`, and members are initialised in the order of their
// declaration, so `offered_` must stay declared before it.
InvitationWizardDialog::InvitationWizardDialog(const EnterpriseInvitationsController& registry, QWidget* parent)
    : QDialog(parent),
      security_(registry.security()),
      organizationId_(registry.organizationId()),
      facilities_(registry.facilities()),
      offered_(role_assignments::offeredRoles(registry.roles(), role_assignments::GrantWay::invitation)),
      roles_(offered_.roles) {
    setObjectName(QStringLiteral("invitationWizard"));
    setModal(true);
    steps_ = new QStackedWidget;
    // The order of these calls fixes the indexes that `step_` selects: 0 email, 1 facility, 2
    // role, 3 expiration, 4 review. Moving or adding a step also means adjusting kStepCount, the
    // range in handleNext() and the jumps to step 1.
    steps_->addWidget(buildEmailStep());
    steps_->addWidget(buildChoiceStep(facilityBox_, text("invFacilityLabel", "Facility")));
    steps_->addWidget(buildChoiceStep(roleBox_, text("invRoleLabel", "Security Role")));
    steps_->addWidget(buildExpirationStep());
    steps_->addWidget(buildReviewStep());
    // The frame starts with empty parameters; the render() at the end supplies title, labels and
    // callbacks. That call has to come last, because it uses widgets from every step.
    frame_ = new design::NuvraWizardDialog({}, steps_, this);
    auto* layout = design::flushColumn(this);
    layout->addWidget(frame_);
    resize(design::NuvraWizardDialog::kMaxWidth, 560);
    render();
}

// Below the field sit a "checking" notice, a card for a registered user and a panel for an
// unregistered one. All are created here, and render() decides which of them is visible.
QWidget* InvitationWizardDialog::buildEmailStep() {
    // Either answer about the email goes on to the facility step.
    const auto continueButton = [this](const QString& label, QWidget* parent) {
        design::NuvraButtonParams go;
        go.label = label;
        go.icon = forwardIcon();
        // The jump needs no check of its own: the button sits in a panel that render() shows only
        // while the answer matches the typed email.
        go.onPressed = [this] {
            step_ = 1;
            render();
        };
        return new design::NuvraButton(go, parent);
    };
    auto* body = new QWidget;
    auto* column = design::flushColumn(body);
    design::NuvraTextFieldParams field;
    field.label = text("invEmailLabel", "User Email Address");
    field.hint = text("invEmailHint", "name@example.com");
    auto* emailField = new design::NuvraTextField(field, body);
    email_ = emailField->lineEdit();
    email_->setObjectName(QStringLiteral("invitationWizardEmail"));
    // render() never writes to this field, so calling it from the change handler cannot loop.
    connect(email_, &QLineEdit::textChanged, this, [this] { onTextChanged(); });
    column->addWidget(emailField);
    checking_ = coloured(wrappedLabel(text("invEmailChecking", "جاري التحقق من تسجيل المستخدم..."), body),
                         &design::ControlTheme::primary);
    column->addWidget(checking_);

    // Created without a parent; the card made from it below takes it in, and render() relies on
    // that parent to hide both together.
    registeredBox_ = new QWidget;
    auto* registered = new QVBoxLayout(registeredBox_);
    registered->addWidget(coloured(wrappedLabel(text("invUserRegistered", "مستخدم مسجل في منصة نوفرا"), registeredBox_),
                                   &design::ControlTheme::success, true));
    registered->addWidget(wrappedLabel(text("invConfirmedUser", "هوية المستخدم المؤكدة:"), registeredBox_));
    registeredPanel_ = wrappedLabel(QString(), registeredBox_);
    registeredPanel_->setObjectName(QStringLiteral("invitationWizardRegisteredName"));
    QFont bold = registeredPanel_->font();
    bold.setBold(true);
    registeredPanel_->setFont(bold);
    registered->addWidget(registeredPanel_);
    registered->addWidget(continueButton(text("lblNext", "Next"), registeredBox_), 0, Qt::AlignLeading);
    column->addWidget(new design::NuvraCard(registeredBox_));

    unregisteredPanel_ = new QWidget;
    unregisteredPanel_->setObjectName(QStringLiteral("invitationWizardUnregistered"));
    auto* unregistered = new QVBoxLayout(unregisteredPanel_);
    unregistered->addWidget(
        coloured(wrappedLabel(text("invUserNotRegistered", "البريد الإلكتروني غير مسجل في نوفرا"), unregisteredPanel_),
                 &design::ControlTheme::warning, true));
    unregistered->addWidget(wrappedLabel(text("invUserNotRegisteredDesc",
                                              "هذا البريد الإلكتروني غير مسجل حالياً. يمكنك متابعة المعالج لإرسال بريد إلكتروني "
                                              "ودعوة المستخدم للتسجيل في منصة نوفرا."),
                                         unregisteredPanel_));
    unregistered->addWidget(continueButton(text("invContinueUnregistered", "متابعة وإرسال دعوة تسجيل"), unregisteredPanel_), 0,
                            Qt::AlignLeading);
    column->addWidget(unregisteredPanel_);
    return invitationStepPage(text("invStep1Title", "Step 1: Target Person Email"), body);
}

// Serves both the facility and the role step. `box` is a reference to the member pointer, so the
// new dropdown is stored straight into the dialog; its options come later from render().
QWidget* InvitationWizardDialog::buildChoiceStep(design::NuvraDropdown<QString>*& box, const QString& label) {
    design::NuvraDropdown<QString>::Params params;
    params.label = label;
    box = new design::NuvraDropdown<QString>(params, [](const QString& v) { return v; });
    // The addresses of the pointers are compared, not the dropdowns, so the caller must pass the
    // member itself; anything other than `facilityBox_` is built as the role step.
    const bool facility = &box == &facilityBox_;
    box->setObjectName(facility ? QStringLiteral("invitationWizardFacility") : QStringLiteral("invitationWizardRole"));
    if (facility) return invitationStepPage(text("invStep2Title", "Step 2: Target Facility"), box);
    // The roles an invitation may not carry are left out; say why.
    auto* choice = new QWidget;
    auto* column = design::flushColumn(choice);
    column->addWidget(box);
    auto* withheld = design::plainText(new QLabel(role_assignments::texts::withheldRoles(offered_.withheldReasons), choice),
                                       design::TextWrap::words);
    withheld->setObjectName(QStringLiteral("invitationWizardWithheldRoles"));
    // Decided once, as render() does not touch this label; without any reasons it would only leave
    // a gap.
    withheld->setVisible(!offered_.withheldReasons.isEmpty());
    column->addWidget(withheld);
    return invitationStepPage(text("invStep3Title", "Step 3: Select Security Role"), choice);
}

// The number of days doubles as the button's id, so a click on "3 Days" arrives as
// chooseExpirationDays(3) without any mapping.
QWidget* InvitationWizardDialog::buildExpirationStep() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    days_ = new QButtonGroup(body);
    const std::pair<int, QString> choices[] = {{1, text("invExpiration1Day", "1 Day")},
                                               {3, text("invExpiration3Days", "3 Days")},
                                               {7, text("invExpiration7Days", "7 Days (Standard)")},
                                               {14, text("invExpiration14Days", "14 Days")}};
    for (const auto& [days, label] : choices) {
        auto* radio = new QRadioButton(label, body);
        // The initial `expirationDays_` has to be one of 1, 3, 7 or 14, or no radio button starts
        // out checked.
        radio->setChecked(days == expirationDays_);
        days_->addButton(radio, days);
        column->addWidget(radio);
    }
    // idClicked comes from clicks and not from setChecked(), so chooseExpirationDays() can check a
    // button without calling itself again.
    connect(days_, &QButtonGroup::idClicked, this, [this](int days) { chooseExpirationDays(days); });
    return invitationStepPage(text("invStep4Title", "Step 4: Invitation Expiration"), body);
}

// The value labels are collected in the order of `labels`, and render() fills them by index: 0
// email, 1 facility, 2 role, 3 expiry. A new row must be added in both places.
QWidget* InvitationWizardDialog::buildReviewStep() {
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    const QString labels[] = {text("invReviewEmail", "Email"), text("invReviewFacility", "Facility"),
                              text("invReviewRole", "Role"), text("invReviewExpires", "Expires in")};
    for (const QString& label : labels) {
        // The row layout has no parent until addLayout() below, so its labels are given `rows` as
        // theirs directly.
        auto* row = design::paddedRow(nullptr, QMargins(0, 4, 0, 4));
        auto* name = wrappedLabel(label, rows);
        name->setWordWrap(false);
        QFont font = name->font();
        font.setWeight(QFont::DemiBold);
        name->setFont(font);
        row->addWidget(name);
        row->addStretch();
        auto* value = wrappedLabel(QString(), rows);
        value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        row->addWidget(value, 1);
        reviewValues_.push_back(value);
        column->addLayout(row);
    }
    return invitationStepPage(text("invStep5Title", "Step 5: Review & Confirm"), new design::NuvraCard(rows));
}

QCoro::Task<bool> InvitationWizardDialog::run() {
    auto opening = design::openDialog(this);
    const int result = co_await std::move(opening);
    // Only the local result is read after the await, so this line does not depend on the dialog
    // still existing.
    co_return result == QDialog::Accepted;
}

bool InvitationWizardDialog::checkIsCurrent() const {
    return lookupEmail_ && *lookupEmail_ == email_->text().trimmed() && isRegistered_.has_value();
}

void InvitationWizardDialog::onTextChanged() {
    // Once the text differs from the checked email, its answer and the error no longer apply.
    // Before any check the stored email counts as empty, so typing also clears an "invalid email"
    // message. Going back to an address checked earlier needs a new check.
    if (email_->text().trimmed() != lookupEmail_.value_or(QString())) {
        lookupEmail_.reset();
        isRegistered_.reset();
        lookupUser_.reset();
        errorMessage_.reset();
    }
    render();
}

// An id that is not in the list leaves the earlier choice standing.
void InvitationWizardDialog::chooseFacility(const QString& id) {
    for (const FacilityDTO& f : facilities_) {
        if (f.id == id) selectedFacility_ = f;
    }
    render();
}

// Searches only the roles offered for invitations, so a withheld role cannot be selected even by
// its id.
void InvitationWizardDialog::chooseRole(const QString& id) {
    for (const EnterpriseRoleDTO& r : roles_) {
        if (r.id == id) selectedRole_ = r;
    }
    render();
}

void InvitationWizardDialog::chooseExpirationDays(int days) {
    expirationDays_ = days;
    // After a click the button is already checked; this keeps the radios in step when the method
    // is called directly.
    if (QAbstractButton* button = days_->button(days)) button->setChecked(true);
    render();
}

void InvitationWizardDialog::back() {
    if (step_ == 0) return;
    // The choices and the email answer are kept, so going forward again with the same address
    // needs no second check.
    --step_;
    errorMessage_.reset();
    render();
}

// Steps 1 to 3 simply advance, because render() attaches this handler only when canGoNext()
// agrees. The email step has three outcomes: an invalid address shows an error, an address with a
// current answer moves on, and any other starts the check and stays. A new address thus takes one
// press to check and another, here or in the answer's panel, to continue.
void InvitationWizardDialog::handleNext() {
    if (step_ >= 1 && step_ <= 3) {
        ++step_;
        render();
        return;
    }
    if (step_ != 0) return;
    const QString email = email_->text().trimmed();
    if (!isValidEmail(email)) {
        errorMessage_ = text("invInvalidEmail", "يرجى إدخال عنوان بريد إلكتروني صالح.");
        render();
        return;
    }
    if (checkIsCurrent()) {
        step_ = 1;
        errorMessage_.reset();
        render();
        return;
    }
    fireAndForget(checkEmail(email), QStringLiteral("invitation user check"));
}

// The email is taken by value because the coroutine still needs it after the await, when the field
// may hold other text.
QCoro::Task<> InvitationWizardDialog::checkEmail(QString email) {
    QPointer<InvitationWizardDialog> self(this);
    isCheckingEmail_ = true;
    errorMessage_.reset();
    // Drawn before the request starts, so the notice and the busy state show while it runs.
    render();
    try {
        auto checking = security_.checkUserEmail(email);
        const Json answer = co_await std::move(checking);
        // An answer that comes after the dialog was closed or destroyed is dropped. `self` must be
        // tested first, as isVisible() already reads the dialog.
        if (!self || !isVisible()) co_return;
        isCheckingEmail_ = false;
        // Stores the address that was asked about, not the field's present text. If the user typed
        // on meanwhile, checkIsCurrent() stays false and the answer is not shown for the wrong
        // address.
        lookupEmail_ = email;
        const Json* registered = findMember(answer, "registered");
        // A missing or non-boolean "registered" counts as not registered, which leads to the panel
        // that offers a registration invitation.
        isRegistered_ = registered && registered->is_boolean() && registered->get<bool>();
        const Json* user = findMember(answer, "user");
        // `user` points into `answer`, which ends with this block, so the object is copied.
        lookupUser_ = user && user->is_object() ? std::optional<Json>(*user) : std::nullopt;
    } catch (const std::exception& error) {
        if (!self) co_return;
        isCheckingEmail_ = false;
        // No answer is stored on failure, so the next press of Next asks again.
        errorMessage_ = errorText(error);
    }
    render();
}

QCoro::Task<> InvitationWizardDialog::submit() {
    // render() attaches onSubmit at every step, so this test is what stops a submission before
    // both choices are made.
    if (!selectedFacility_ || !selectedRole_) co_return;
    QPointer<InvitationWizardDialog> self(this);
    isSubmitting_ = true;
    errorMessage_.reset();
    render();
    // Without a current organization, the facility's own.
    const QString organization =
        organizationId_.isEmpty() ? selectedFacility_->organizationId.value_or(QString()) : organizationId_;
    try {
        auto creating = security_.createInvitation(email_->text().trimmed(), selectedFacility_->id, organization,
                                                   selectedRole_->id, expirationDays_);
        co_await std::move(creating);
        if (!self) co_return;
        accept();
    } catch (const std::exception& error) {
        if (!self) co_return;
        // Reset only on failure, where the dialog stays open with all choices for another try.
        // After a success it remains busy while closing, which leaves no room for a second
        // invitation.
        isSubmitting_ = false;
        errorMessage_ = errorText(error);
        render();
    }
}

// Read from the labels themselves, so the result is what the last render() put on the review step.
QStringList InvitationWizardDialog::reviewValues() const {
    QStringList values;
    for (const QLabel* value : reviewValues_) values << value->text();
    return values;
}

// Writes the complete state into the widgets, whichever step is showing, so a handler need not
// know what its change affects. It can run at any time once all the steps are built.
void InvitationWizardDialog::render() {
    const QString email = email_->text().trimmed();
    const bool current = checkIsCurrent();
    checking_->setVisible(isCheckingEmail_);
    // A registered answer without a user object shows neither panel. checkIsCurrent() holds all
    // the same, so handleNext() can still move on.
    const bool registered = current && *isRegistered_ && lookupUser_;
    // Hides the parent that the box received from its card, so that no empty frame is left behind.
    registeredBox_->parentWidget()->setVisible(registered);
    if (registered) {
        QString shown = registeredName(*lookupUser_);
        const QString username = readText(*lookupUser_, "username");
        // The username goes on a second line, such as "Sara" with "@sara" below it.
        if (!username.isEmpty()) shown += QStringLiteral("\n@") + username;
        registeredPanel_->setText(shown);
    }
    unregisteredPanel_->setVisible(current && !*isRegistered_);

    using Option = design::NuvraDropdownOption<QString>;
    design::NuvraDropdown<QString>::Params facility;
    facility.label = text("invFacilityLabel", "Facility");
    for (const FacilityDTO& f : facilities_) facility.options.push_back(Option{f.id, f.name});
    // Without a selection the value keeps its default, so no facility is chosen on the user's
    // behalf.
    if (selectedFacility_) facility.value = selectedFacility_->id;
    facility.onChanged = [this](const QString& id) { chooseFacility(id); };
    facilityBox_->setParams(std::move(facility));
    design::NuvraDropdown<QString>::Params role;
    role.label = text("invRoleLabel", "Security Role");
    for (const EnterpriseRoleDTO& r : roles_) role.options.push_back(Option{r.id, roleLabel(r)});
    if (selectedRole_) role.value = selectedRole_->id;
    role.onChanged = [this](const QString& id) { chooseRole(id); };
    roleBox_->setParams(std::move(role));

    const QString name = lookupUser_ ? reviewName(*lookupUser_) : QString();
    reviewValues_[0]->setText(reviewEmail(name, email));
    reviewValues_[1]->setText(selectedFacility_ ? selectedFacility_->name : QStringLiteral("—"));
    reviewValues_[2]->setText(selectedRole_ ? roleLabel(*selectedRole_) : QStringLiteral("—"));
    // The number fills the "days" placeholder of the translation; the last argument, for instance
    // "7 Days", is the fallback.
    reviewValues_[3]->setText(eaTr(QStringLiteral("invDaysFormat"), {{QStringLiteral("days"), QString::number(expirationDays_)}},
                                   QString::number(expirationDays_) + QStringLiteral(" Days")));

    steps_->setCurrentIndex(step_);
    const bool busy = isSubmitting_ || isCheckingEmail_;
    design::NuvraWizardParams params =
        wizardParams("invCreateWizardTitle", "Create Facility Invitation", step_, kStepCount, busy, errorMessage_);
    params.onBack = [this] { back(); };
    // The parameters are new on each call, so a Next callback from an earlier state does not
    // linger: when the rules refuse, onNext stays unset.
    if (canGoNext({step_, email, selectedFacility_.has_value(), selectedRole_.has_value(), busy})) {
        params.onNext = [this] { handleNext(); };
    }
    params.onSubmit = [this] { fireAndForget(submit(), QStringLiteral("invitation create")); };
    frame_->setParams(std::move(params));
}

}  // namespace nuvra
