/*
 * Assembles the sign-in card and fills its row of provider buttons. buildSeparatedAuthView creates
 * the column of title, tabs, error banner, forms and provider area once, and keeps the changeable
 * parts in members. renderProviders can then run repeatedly, replacing the provider area's content
 * according to providersLoading_, providers_ and busy_, with providerButtonParams describing each
 * button. Switching tabs only records tab_ and calls renderState.
 */
#include "modules/identity/sign_in_screen/production_auth_screen.h"

#include "modules/identity/sign_in_screen/auth_view_helpers.h"
#include "modules/identity/sign_in_screen/sign_in_form_rules.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace nuvra {

using namespace auth_view;

// Returns the card with the provider area still empty and the lock icon without a picture, so a
// render has to follow. The order of the steps matters, because the tab signal and the error
// banner depend on members assigned along the way.
QWidget* ProductionAuthScreen::buildSeparatedAuthView(QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QString language = PlatformLocalizationEngine::currentLanguage();
    auto* body = new QWidget;
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    params.margin = QMargins(0, 16, 0, 16);
    params.padding = QMargins(24, 16, 24, 16);
    // The card takes the body while it is still empty.
    auto* card = new design::NuvraCard(body, params, parent);
    card->setObjectName(QStringLiteral("auth_sign_in_card"));
    auto* rows = new QVBoxLayout(body);
    cardRows_ = rows;
    lockIcon_ = new QLabel(body);
    lockIcon_->setObjectName(QStringLiteral("auth_lock_icon"));
    rows->addWidget(lockIcon_, 0, Qt::AlignHCenter);
    auto* title = plainLabel(translated("appTitle"), QStringLiteral("auth_title"), body);
    title->setAlignment(Qt::AlignCenter);
    title_ = title;
    rows->addWidget(title);
    auto* subtitle = plainLabel(nuvra::tr(u"loginSubtitle", {}, u"platform.identity"), QStringLiteral("auth_subtitle"), body);
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(theme.textSecondary)));
    rows->addWidget(subtitle);

    tabBar_ = new QTabBar(body);
    tabBar_->setObjectName(QStringLiteral("auth_tabs"));
    tabBar_->setExpanding(true);
    tabBar_->setDrawBase(false);
    // Login is tab 0 and register is tab 1, the same order in which the pages are added to forms_
    // below, so tab_ can index both. A change to one order needs the same change in the other.
    tabBar_->addTab(
        design::themedIcon(iconOr(QStringLiteral("login_rounded"), QStringLiteral("person_rounded")), 18, theme.primary),
        translated("tabLogin"));
    tabBar_->addTab(design::themedIcon(iconOr(QStringLiteral("person_add_rounded"), QStringLiteral("add")), 18, theme.primary),
                    translated("tabRegister"));
    // Restored before the signal is connected. The first addTab already makes tab 0 current and
    // emits currentChanged, which would reset a stored tab_ of 1 to 0. An early signal would also
    // call renderState before the banner, forms and provider area of this card exist.
    tabBar_->setCurrentIndex(tab_);
    connect(tabBar_, &QTabBar::currentChanged, this, [this](int index) {
        tab_ = index;
        renderState();
    });
    rows->addWidget(tabBar_);

    errorBanner_ = new QWidget(body);
    errorBanner_->setObjectName(QStringLiteral("auth_error_banner"));
    errorBanner_->setAttribute(Qt::WA_StyledBackground, true);
    // A theme without an error container colour gets a lightened version of its error colour as
    // the fill.
    const QColor errorFill = theme.errorContainer.value_or(theme.error.lighter(185));
    // The rule names the banner by its object name, so the border and fill do not spread to the
    // icon and text inside it.
    errorBanner_->setStyleSheet(QStringLiteral("#auth_error_banner{background:%1;border:1px solid %2;border-radius:8px;}")
                                    .arg(colorCss(errorFill), colorCss(theme.error)));
    auto* bannerRow = design::paddedRow(errorBanner_, QMargins(12, 10, 12, 10));
    bannerRow->addWidget(iconLabel(QStringLiteral("error_outline_rounded"), 20, theme.error, errorBanner_), 0, Qt::AlignTop);
    errorText_ = plainLabel(QString(), QStringLiteral("auth_error_text"), errorBanner_);
    errorText_->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(theme.error)));
    bannerRow->addWidget(errorText_, 1);
    rows->addWidget(errorBanner_);
    // Hands the stored message over again once the banner and its text label exist, so a rebuilt
    // card starts from the current error state.
    setError(errorMessage_);

    forms_ = new QStackedWidget(body);
    forms_->setObjectName(QStringLiteral("auth_forms"));
    forms_->addWidget(buildLoginTab(forms_));
    // The page hidden at first is made outside the stack and moved in: made
    // inside it, its fields showed collapsed when the tab was first chosen.
    forms_->addWidget(buildRegisterTab(nullptr));
    rows->addWidget(forms_);

    rows->addWidget(divider(theme.outlineVariant, body));
    auto* oauthTitle = plainLabel(translated("oauthTitle"), QStringLiteral("auth_oauth_title"), body);
    oauthTitle->setAlignment(Qt::AlignCenter);
    oauthTitle->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(theme.textSecondary)));
    rows->addWidget(oauthTitle);
    providerArea_ = new QWidget(body);
    providerArea_->setObjectName(QStringLiteral("auth_providers"));
    // renderProviders casts this layout to FlowLayout without a check, so the area must keep
    // exactly this type of layout.
    auto* flow = new design::FlowLayout(providerArea_, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(providerArea_);

    auto* noteRow = new QHBoxLayout;
    noteRow->addStretch(1);
    noteRow->addWidget(iconLabel(iconOr(QStringLiteral("verified_user_rounded"), QStringLiteral("check_circle_outline_rounded")),
                                 16, theme.success, body));
    auto* note = plainLabel(securityNote(language), QStringLiteral("auth_security_note"), body);
    // The note stays on one line, and the stretches on both sides keep it centred together with
    // its icon.
    note->setWordWrap(false);
    note->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(theme.textSecondary)));
    noteRow->addWidget(note);
    noteRow->addStretch(1);
    rows->addLayout(noteRow);
    return card;
}

// Rebuilds the provider area from scratch and shows one of three things: a loading bar, a notice
// or the buttons. Loading is tested first, so an empty list is not reported as having no providers
// while it is still being fetched. Before the card is built it does nothing.
void ProductionAuthScreen::renderProviders() {
    if (!providerArea_) return;
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QString language = PlatformLocalizationEngine::currentLanguage();
    auto* flow = static_cast<design::FlowLayout*>(providerArea_->layout());
    // The old widgets are hidden now and deleted later, so a render that starts inside a provider
    // button's own click does not destroy that button while it is still running.
    design::clearLayout(flow, design::TakenWidgets::hiddenThenDeletedLater);
    // The list points at the buttons just taken out, so it has to be emptied with them or it would
    // keep dangling pointers.
    providerButtons_.clear();
    if (providersLoading_) {
        auto* progress = new QProgressBar(providerArea_);
        progress->setObjectName(QStringLiteral("auth_providers_loading"));
        // A range of 0 to 0 turns the bar into a moving busy indicator with no percentage.
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setFixedSize(120, 4);
        flow->addWidget(progress);
    } else if (providers_.isEmpty()) {
        auto* none = plainLabel(translated("msgNoOAuthProviders"), QStringLiteral("auth_no_providers"), providerArea_);
        none->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(theme.textSecondary)));
        flow->addWidget(none);
    } else {
        for (const OAuthProviderInfo& provider : providers_) {
            auto* button = new design::NuvraButton(providerButtonParams(provider), providerArea_);
            // Each button's object name ends in its provider code, so a code of "abc" gives
            // "auth_provider_abc".
            button->setObjectName(QStringLiteral("auth_provider_") + provider.providerCode);
            flow->addWidget(button);
            providerButtons_.append(button);
        }
    }
}

// Describes the button for one provider. Its action is set only when the screen is idle and the
// provider is active. busy_ is read at the time of the call, so a button's look follows a change
// of busy_ only once new parameters are made for it.
design::NuvraButtonParams ProductionAuthScreen::providerButtonParams(const OAuthProviderInfo& provider) {
    design::NuvraButtonParams params;
    params.label = providerButtonLabel(provider, PlatformLocalizationEngine::currentLanguage());
    params.variant = design::NuvraButtonVariant::outlined;
    params.icon = iconOr(QStringLiteral("security_rounded"), QStringLiteral("admin_panel_settings_rounded"));
    // A button without an action is drawn disabled.
    if (!busy_ && provider.isActive) {
        // The code and client id are copied because provider refers to an entry of providers_,
        // which may be replaced while the button still exists.
        const QString code = provider.providerCode;
        const QString clientId = provider.clientId;
        params.onPressed = [this, code, clientId] {
            // busy_ is checked again on the press, since another sign-in may have started after
            // these parameters were made.
            if (!busy_) start(authenticateOAuth(code, clientId), QStringLiteral("authenticateOAuth"));
        };
    }
    return params;
}

}  // namespace nuvra
