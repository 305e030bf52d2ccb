/*
 * Lets an administrator view and change the security policies through three switches and a save
 * button. load() reads them into load_ and copies them to policy_, which the switches then mirror
 * and edit; nothing is sent until save() hands a copy of policy_ to runSave(). State changes end
 * in render(), which either updates the existing card or replaces the shown widget. A non-null
 * enforce2fa_ is the sign that a card is there to update.
 */
#include "modules/enterprise_admin/security/presentation/security_policies_page.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/management/presentation/page_parts.h"
#include "modules/enterprise_admin/management/presentation/slot_load.h"
#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/retranslate_hook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

namespace {

using TypeScale = design::ControlTheme::TypeScale;
namespace parts = page_parts;

using invitation_texts::text;

// Builds one row with title and subtitle beside a switch. The switch is handed back through made,
// a reference to the page's own pointer, so that refresh() can reach it later.
QWidget* switchRow(const char* titleKey, const char* subtitleKey, const char* name, design::NuvraSwitch*& made,
                   std::function<void(bool)> onToggle) {
    auto* row = new QWidget;
    auto* line = design::paddedRow(row, QMargins(0, 6, 0, 6));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(parts::label(text(titleKey), &TypeScale::bodyMedium, 600, {}, row));
    QLabel* subtitle = parts::label(text(subtitleKey), &TypeScale::bodySmall, {}, parts::muted(), row);
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);
    line->addLayout(texts, 1);
    made = new design::NuvraSwitch(row);
    made->setObjectName(QString::fromLatin1(name));
    // The visible title is a separate label, so the switch needs the name itself for assistive
    // technology.
    made->setAccessibleName(text(titleKey));
    // The row is the connection's context, so the callback is disconnected when the row is
    // destroyed.
    QObject::connect(made, &design::NuvraSwitch::toggleRequested, row, std::move(onToggle));
    line->addWidget(made, 0, Qt::AlignVCenter);
    return row;
}

}  // namespace

SecurityPoliciesPage::SecurityPoliciesPage(QWidget* parent) : QWidget(parent), layout_(design::flushColumn(this)) {
    setObjectName(QStringLiteral("securityPoliciesPage"));
    // The card is built again in the new language from the switches as set.
    design::watchRetranslate(this, [this] {
        // Clearing the marker forces render() to build a new card; otherwise it would only update
        // the checks and leave the labels in the old language. policy_ is untouched, so unsaved
        // choices survive.
        enforce2fa_ = nullptr;
        render();
    });
    load();
}

// Starts the read, also for the retry button. On success policy_ is replaced before render(), as
// the new card takes its switch positions from there. Without a loaded value policy_ stays as it
// was.
void SecurityPoliciesPage::load() {
    loadIntoSlot<SecurityPolicyDTO>(
        this, load_,
        {.read = [] { return EnterpriseAdminFacade::instance().security().getSecurityPolicies(); },
         .show =
             [this] {
                 // What was read becomes what the switches start from.
                 if (isLoaded()) policy_ = *load_.value();
                 render();
             },
         .failureText = [](const std::exception& failure) { return withoutExceptionPrefix(errorText(failure)); }},
        QStringLiteral("security policies load"));
}

void SecurityPoliciesPage::render() {
    // With a card on screen only its states are updated, so a toggled switch or a pressed save
    // button is not destroyed by its own click.
    if (isLoaded() && shown_ && enforce2fa_) {
        refresh();
        return;
    }
    if (shown_) {
        shown_->hide();
        shown_->deleteLater();
    }
    // Cleared before the new view is chosen, so that a spinner or failure view is never taken for
    // a card; buildCard() sets it again.
    enforce2fa_ = nullptr;
    using Phase = LoadSlot<SecurityPolicyDTO>::Phase;
    switch (load_.phase()) {
    case Phase::done:
        shown_ = buildCard();
        // buildCard() leaves the switches unset, so their positions are applied right after it.
        refresh();
        break;
    case Phase::failed:
        shown_ = parts::failureView(
            QStringLiteral("policies"), load_.error(), text("btnRetry", "إعادة المحاولة"), [this] { load(); }, true);
        break;
    default: shown_ = parts::spinnerView(); break;
    }
    layout_->addWidget(shown_);
}

// Sets the three switch pointers and saveButton_ together, which is why render() needs to test
// only one of them. The returned widget has no parent until render() adds it to the layout.
QWidget* SecurityPoliciesPage::buildCard() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setSpacing(10);
    column->addWidget(parts::label(text("secPolicies"), &TypeScale::titleMedium, 700, {}, body));
    QLabel* subtitle = parts::label(text("secPoliciesSubtitle"), &TypeScale::bodySmall, {}, parts::muted(), body);
    subtitle->setWordWrap(true);
    column->addWidget(subtitle);
    column->addWidget(switchRow("polEnforce2FA", "polEnforce2FASubtitle", "policiesEnforce2fa", enforce2fa_,
                                [this](bool on) { setEnforce2fa(on); }));
    column->addWidget(parts::divider());
    column->addWidget(switchRow("polEnforceIp", "polEnforceIpSubtitle", "policiesEnforceIp", enforceIp_,
                                [this](bool on) { setEnforceIpWhitelist(on); }));
    column->addWidget(parts::divider());
    // This switch turns the logout of inactive sessions on or off. The timeout minutes have no
    // control here and stay in policy_ as read.
    column->addWidget(switchRow("polSessionTimeout", "polSessionTimeoutSubtitle", "policiesAutoLogout", autoLogout_,
                                [this](bool on) { setAutoLogoutInactive(on); }));
    saveButton_ = parts::primaryButton(text("btnSavePolicies"), QStringLiteral("shield"), "policiesSave", [this] { save(); });
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    bar->addWidget(saveButton_);
    column->addLayout(bar);
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    auto* card = new design::NuvraCard(body, params);
    auto* content = new QWidget;
    auto* outer = new QVBoxLayout(content);
    const int margin = int(design::controlThemeFor(this).spacing.lg);
    outer->setContentsMargins(margin, margin, margin, margin);
    outer->addWidget(card);
    // Takes up the spare height, so the card stays at the top.
    outer->addStretch();
    auto* scroll = parts::scrollingColumn(content);
    scroll->setObjectName(QStringLiteral("policiesContent"));
    return scroll;
}

// Needs a built card, as none of the pointers is checked here.
void SecurityPoliciesPage::refresh() {
    enforce2fa_->setChecked(policy_.enforce2fa);
    enforceIp_->setChecked(policy_.enforceIpWhitelist);
    autoLogout_->setChecked(policy_.autoLogoutInactive);
    // Copies the button's current parameters and changes the loading flag alone, so text, icon and
    // callback are kept.
    saveButton_->setParams(saveButton_->params().copyWith({.isLoading = saving_}));
}

// The setters change policy_ first and then let render() move the switch, so the switch shows what
// is stored.
void SecurityPoliciesPage::setEnforce2fa(bool on) {
    policy_.enforce2fa = on;
    render();
}
void SecurityPoliciesPage::setEnforceIpWhitelist(bool on) {
    policy_.enforceIpWhitelist = on;
    render();
}
void SecurityPoliciesPage::setAutoLogoutInactive(bool on) {
    policy_.autoLogoutInactive = on;
    render();
}

void SecurityPoliciesPage::save() {
    // Ignores a second press while a save runs, and any call before a policy has been read, when
    // policy_ holds nothing from the back end.
    if (saving_ || !isLoaded()) return;
    // Set before the coroutine starts, so a repeated call is already refused and the button shows
    // its loading state.
    saving_ = true;
    render();
    fireAndForget(runSave(policy_), QStringLiteral("security policies save"));
}

// The policy is taken by value: the coroutine keeps its own copy, so a switch toggled during the
// save does not alter what is being sent.
QCoro::Task<> SecurityPoliciesPage::runSave(SecurityPolicyDTO policy) {
    // The page may be destroyed while the save is awaited, so this pointer is tested before any
    // member is touched again.
    QPointer<SecurityPoliciesPage> self(this);
    // Carries the error text out of the catch block; empty means that the save succeeded.
    std::optional<QString> failure;
    try {
        auto saving = EnterpriseAdminFacade::instance().security().saveSecurityPolicies(policy);
        co_await std::move(saving);
    } catch (const std::exception& error) {
        failure = withoutExceptionPrefix(errorText(error));
    }
    if (!self) co_return;
    if (failure)
        page_parts::toast(this, design::NuvraSnackBarType::error, *failure);
    else
        page_parts::toast(this, design::NuvraSnackBarType::success, text("msgSaveSuccess"));
    // Reached after success and failure alike, so the button becomes usable again. policy_ is not
    // reset, and a refused change stays on the switches for another try.
    saving_ = false;
    render();
}

}  // namespace nuvra
