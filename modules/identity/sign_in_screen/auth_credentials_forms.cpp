/*
 * Builds the login and register forms and binds their fields to the screen's inputs_. buildField
 * makes each field and stores edits through a pointer, so the members hold the typed text without
 * anyone reading the widgets. Password fields also pass through applySecret, which handles showing
 * and hiding. Both forms end in a gradient button that starts authenticateEmail, with false from
 * login and true from register, unless busy_ is set. The pointers live on in callbacks, so what
 * they point to must outlive the fields.
 */
#include "modules/identity/sign_in_screen/production_auth_screen.h"

#include "modules/identity/sign_in_screen/auth_view_helpers.h"
#include "modules/identity/sign_in_screen/gradient_action_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace nuvra {

using namespace auth_view;

namespace {

// Session modes with their translation keys, in the order the selector lists them. The selector
// stores each mode by name, so sessionModeName and sessionModeFromName must agree for a choice to
// take effect.
const std::vector<std::pair<SessionMode, const char*>>& sessionModeChoices() {
    static const std::vector<std::pair<SessionMode, const char*>> choices{
        {SessionMode::keepMeSignedIn, "sessionModeKeepMeSignedIn"},
        {SessionMode::rememberIdentityOnly, "sessionModeRememberIdentityOnly"},
        {SessionMode::thisDeviceOnly, "sessionModeThisDeviceOnly"},
        {SessionMode::sharedDevice, "sessionModeSharedDevice"}};
    return choices;
}

}  // namespace

// Makes a field that starts from *value, so a rebuilt form shows what was typed before. value must
// not be null. visible is used only when secret is true, so plain fields pass nullptr.
design::NuvraTextField* ProductionAuthScreen::buildField(QWidget* parent, const QString& objectName, const QString& labelKey,
                                                         const QString& hintKey, QString* value, bool secret, bool* visible,
                                                         QStringList autofill) {
    design::NuvraTextFieldParams params;
    params.label = translated(labelKey);
    params.hint = translated(hintKey);
    params.initialValue = *value;
    params.autofillHints = std::move(autofill);
    // Captures the raw pointer, not the text. A member of inputs_ works because it lives as long
    // as the screen; the address of a local variable would dangle.
    params.onChanged = [value](const QString& text) { *value = text; };
    auto* field = new design::NuvraTextField(params, parent);
    field->setObjectName(objectName);
    if (secret) applySecret(field, visible);
    return field;
}

// Sets masking and the eye icon from *visible, starting from the field's current parameters so its
// label and handlers survive. Each run installs a new tap action that flips the flag and calls
// this method again. With *visible false the text is masked under the crossed-out eye; one tap
// makes it true and the text readable.
void ProductionAuthScreen::applySecret(design::NuvraTextField* field, bool* visible) {
    design::NuvraTextFieldParams next = field->params();
    next.obscureText = !*visible;
    next.suffixIcon = *visible ? iconOr(QStringLiteral("visibility_rounded"), QStringLiteral("lock"))
                               : iconOr(QStringLiteral("visibility_off_rounded"), QStringLiteral("lock"));
    // The queued call below may run after the field has been deleted, for instance when the form
    // is rebuilt. The guard then reads as null, whereas a raw pointer would dangle.
    QPointer<design::NuvraTextField> guard(field);
    next.onSuffixTap = [this, guard, visible] {
        // From the event loop: the tapped action is replaced by the update.
        QMetaObject::invokeMethod(
            this,
            [this, guard, visible] {
                // With the field gone the flag stays as it was, so a late tap does not change how
                // the next field starts.
                if (!guard) return;
                *visible = !*visible;
                applySecret(guard, visible);
            },
            Qt::QueuedConnection);
    };
    field->setParams(next);
}

QWidget* ProductionAuthScreen::buildLoginTab(QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* form = new QWidget(parent);
    form->setObjectName(QStringLiteral("auth_login_form"));
    auto* rows = design::flushColumn(form, 12);

    auto* email = buildField(form, QStringLiteral("auth_login_email"), QStringLiteral("labelEmail"), QStringLiteral("hintEmail"),
                             &inputs_.loginEmail, false, nullptr, {QStringLiteral("username"), QStringLiteral("email")});
    auto* password =
        buildField(form, QStringLiteral("auth_login_password"), QStringLiteral("labelPassword"), QStringLiteral("hintPassword"),
                   &inputs_.loginPassword, true, &loginPasswordVisible_, {QStringLiteral("password")});
    {
        // The handlers are added to a copy of the existing parameters. Starting from a fresh set
        // would drop the label, the text binding and, for the password, the visibility tap. Enter
        // in the email field moves to the password, and Enter there signs in.
        auto params = email->params();
        params.keyboardType = design::NuvraKeyboardType::emailAddress;
        params.textInputAction = design::NuvraTextInputAction::next;
        // The email field keeps this handler and may outlive the password field, so it holds a
        // guarded pointer and checks it before moving the focus.
        QPointer<design::NuvraTextField> next(password);
        params.onSubmitted = [next](const QString&) {
            if (next && next->lineEdit()) next->lineEdit()->setFocus();
        };
        email->setParams(params);
        auto secret = password->params();
        secret.textInputAction = design::NuvraTextInputAction::done;
        // Enter does not go through the login button, so it needs its own busy_ check to avoid
        // starting a second sign-in during the first.
        secret.onSubmitted = [this](const QString&) {
            if (!busy_) start(authenticateEmail(false), QStringLiteral("authenticateEmail"));
        };
        password->setParams(secret);
    }
    loginEmail_ = email;
    rows->addWidget(email);
    rows->addWidget(password);

    auto* caption = plainLabel(translated("lblSessionModeTitle"), QStringLiteral("auth_session_mode_title"), form);
    caption->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(theme.textSecondary)));
    rows->addWidget(caption);
    sessionModeSelector_ = new QComboBox(form);
    sessionModeSelector_->setObjectName(QStringLiteral("auth_session_mode"));
    sessionModeSelector_->setMinimumHeight(40);
    for (const auto& [mode, key] : sessionModeChoices()) {
        sessionModeSelector_->addItem(translated(key), sessionModeName(mode));
        // The entry just added is the last one, so count() - 1 is its index: a stored
        // thisDeviceOnly is third in the list and selects index 2.
        if (mode == sessionMode_) sessionModeSelector_->setCurrentIndex(sessionModeSelector_->count() - 1);
    }
    // Connected only after the list is filled. Adding the first entry to an empty combo box
    // selects it and emits this signal, which would overwrite the stored sessionMode_ with the
    // first choice before the loop could match it.
    connect(sessionModeSelector_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when nothing is selected, and there is no item data to read then.
        if (index < 0) return;
        // A name that does not map back to a mode leaves the current choice in place.
        sessionMode_ = sessionModeFromName(sessionModeSelector_->itemData(index).toString()).value_or(sessionMode_);
    });
    rows->addWidget(sessionModeSelector_);

    loginButton_ = buildGradientActionButton(
        iconOr(QStringLiteral("login_rounded"), QStringLiteral("arrow_forward_rounded")), translated("btnLogin"),
        [this] { start(authenticateEmail(false), QStringLiteral("authenticateEmail")); }, form);
    loginButton_->setObjectName(QStringLiteral("auth_login_button"));
    rows->addWidget(loginButton_);
    return form;
}

// Every child gets form as its parent, not the parent argument, so parent may be null and the
// finished page can be moved elsewhere as a whole.
QWidget* ProductionAuthScreen::buildRegisterTab(QWidget* parent) {
    auto* form = new QWidget(parent);
    form->setObjectName(QStringLiteral("auth_register_form"));
    auto* rows = design::flushColumn(form, 12);
    // Puts two fields on one row, and the equal stretch gives them equal shares of the width.
    auto pair = [&](QWidget* a, QWidget* b) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(a, 1);
        row->addWidget(b, 1);
        rows->addLayout(row);
    };
    pair(buildField(form, QStringLiteral("auth_register_first_name"), QStringLiteral("labelFirstName"),
                    QStringLiteral("hintFirstName"), &inputs_.firstName, false, nullptr, {QStringLiteral("givenName")}),
         buildField(form, QStringLiteral("auth_register_second_name"), QStringLiteral("labelSecondName"),
                    QStringLiteral("hintSecondName"), &inputs_.secondName, false, nullptr, {QStringLiteral("middleName")}));
    pair(buildField(form, QStringLiteral("auth_register_third_name"), QStringLiteral("labelThirdName"),
                    QStringLiteral("hintThirdName"), &inputs_.thirdName, false, nullptr, {}),
         buildField(form, QStringLiteral("auth_register_surname"), QStringLiteral("labelSurname"), QStringLiteral("hintSurname"),
                    &inputs_.surname, false, nullptr, {QStringLiteral("familyName")}));
    auto* email =
        buildField(form, QStringLiteral("auth_register_email"), QStringLiteral("labelEmail"), QStringLiteral("hintEmail"),
                   &inputs_.registerEmail, false, nullptr, {QStringLiteral("email"), QStringLiteral("username")});
    auto params = email->params();
    params.keyboardType = design::NuvraKeyboardType::emailAddress;
    email->setParams(params);
    rows->addWidget(email);
    // This field and the confirmation each have their own visibility flag, so showing one leaves
    // the other masked.
    rows->addWidget(buildField(form, QStringLiteral("auth_register_password"), QStringLiteral("labelPassword"),
                               QStringLiteral("hintPassword"), &inputs_.registerPassword, true, &registerPasswordVisible_,
                               {QStringLiteral("newPassword")}));
    // The rule is said before anything is sent, not only when it is broken.
    auto* passwordRule = plainLabel(translated("passwordRuleHint"), QStringLiteral("auth_register_password_rule"), form);
    passwordRule->setWordWrap(true);
    passwordRule->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(design::controlThemeFor(this).textSecondary)));
    rows->addWidget(passwordRule);
    rows->addWidget(buildField(form, QStringLiteral("auth_register_confirm_password"), QStringLiteral("labelConfirmPassword"),
                               QStringLiteral("hintConfirmPassword"), &inputs_.registerConfirmation, true, &confirmationVisible_,
                               {QStringLiteral("newPassword")}));
    rows->addWidget(buildField(form, QStringLiteral("auth_register_phone"), QStringLiteral("personPhone"),
                               QStringLiteral("personHintPhone"), &inputs_.phone, false, nullptr,
                               {QStringLiteral("telephoneNumber")}));
    registerButton_ = buildGradientActionButton(
        iconOr(QStringLiteral("person_add_rounded"), QStringLiteral("add")), translated("btnRegister"),
        [this] { start(authenticateEmail(true), QStringLiteral("authenticateEmail")); }, form);
    registerButton_->setObjectName(QStringLiteral("auth_register_button"));
    rows->addWidget(registerButton_);
    return form;
}

// Wraps onPressed so that it runs only while busy_ is false, which is why the callers' actions
// carry no check of their own. The flag is read at click time, not when the button is built.
// onPressed must hold a callable, because calling an empty std::function throws.
GradientActionButton* ProductionAuthScreen::buildGradientActionButton(const QString& icon, const QString& label,
                                                                      std::function<void()> onPressed, QWidget* parent) {
    auto* button = new GradientActionButton(icon, label, parent);
    connect(button, &QAbstractButton::clicked, this, [this, onPressed = std::move(onPressed)] {
        if (!busy_) onPressed();
    });
    return button;
}

// ----- render ------------------------------------------------------------

}  // namespace nuvra
