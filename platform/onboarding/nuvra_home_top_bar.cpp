/*
 * Wraps the universal top bar for the home screen and supplies its breadcrumb, refresh action,
 * user menu and notification bell. The bar and the user menu are thrown away and built again when
 * the language changes, while the bell and the caller's actions are kept and handed to the new
 * bar. params_ is the lasting state that build() reads, so user changes are written there as well
 * as to the live menu.
 */
#include "platform/onboarding/nuvra_home_top_bar.h"

#include "platform/design_system/components/navigation/nuvra_breadcrumb.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/components/navigation/nuvra_user_avatar_menu.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/localization/localization_extension.h"
#include "platform/notifications/notification_center_service.h"
#include "platform/notifications/ui/notification_bell_button.h"
#include "platform/onboarding/model/home_formatters.h"

#include <QEvent>
#include <QVBoxLayout>

namespace nuvra {

NuvraHomeTopBar::NuvraHomeTopBar(NuvraHomeTopBarParams params, PlatformApiClient apiClient, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), apiClient_(std::move(apiClient)) {
    setObjectName(QStringLiteral("homeTopBar"));
    setFixedHeight(kHeight);
    // build() adds the bar through layout(), so the column has to exist first.
    design::flushColumn(this);
    NotificationBellButtonParams bell;
    // The service gets the client from the member, since the constructor argument has already been
    // moved from.
    bell.center = std::make_shared<NotificationCenterService>(NotificationCenterService::Options{apiClient_, std::nullopt});
    bell.pollInterval = NotificationBellButton::kPollInterval;
    bell.onViewAll = [this] {
        if (params_.onOpenNotifications) params_.onOpenNotifications();
    };
    bell_ = new NotificationBellButton(std::move(bell), this);
    // The bell joins the actions before build(), which passes the whole list to the bar. From then
    // on it survives a language change like the caller's own actions.
    params_.actions.push_back(bell_);
    build();
}

void NuvraHomeTopBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A language event can arrive before the first build, when there is no bar to replace.
    if (event->type() != QEvent::LanguageChange || bar_ == nullptr) return;
    // The actions belong to their owners; they move to the new bar.
    for (QWidget* action : params_.actions) action->setParent(this);
    // deleteLater waits for the event loop, so the old bar is hidden now to keep it from showing
    // beside the new one.
    bar_->hide();
    bar_->deleteLater();
    build();
}

design::NuvraUserAvatarMenuParams NuvraHomeTopBar::menuParams() {
    design::NuvraUserAvatarMenuParams menu;
    menu.userName = params_.displayName;
    const MenuAvatar avatar = menuAvatarFrom(params_.avatarUrl);
    menu.avatarUrl = avatar.url;
    menu.avatarBase64 = avatar.base64;
    menu.profileLabel = nuvra::tr(u"btnProfileSettings");
    menu.themeLabel = nuvra::tr(u"btnToggleTheme");
    menu.languageLabel = nuvra::tr(u"btnChangeLanguage");
    menu.logoutLabel = nuvra::tr(u"logout");
    menu.onProfile = [this] {
        if (params_.onOpenProfile) params_.onOpenProfile();
    };
    menu.onLogout = [this] {
        if (params_.onLogout) params_.onLogout();
    };
    return menu;
}

// Refreshes the menu in place and leaves the bar alone. Equal values return early, which makes
// repeated calls cheap.
void NuvraHomeTopBar::setUser(const QString& displayName, const std::optional<QString>& avatarUrl) {
    if (displayName == params_.displayName && avatarUrl == params_.avatarUrl) return;
    params_.displayName = displayName;
    params_.avatarUrl = avatarUrl;
    if (userMenu_ != nullptr) userMenu_->setParams(menuParams());
}

void NuvraHomeTopBar::build() {
    // Each build replaces the pointer, so a value from userMenu() should not be kept across a
    // language change.
    userMenu_ = new design::NuvraUserAvatarMenu(menuParams());
    userMenu_->setObjectName(QStringLiteral("homeUserMenu"));

    design::NuvraUniversalTopBarParams bar;
    bar.canGoBack = false;
    bar.showSidebarToggle = false;
    bar.breadcrumbs = {design::NuvraBreadcrumbItem{nuvra::tr(u"homeTitle"), QStringLiteral("hub_outlined"), {}, true}};
    bar.onRefresh = [this] {
        if (params_.onRefresh) params_.onRefresh();
    };
    bar.refreshTooltip = nuvra::tr(u"tooltipRefresh");
    bar.actions = params_.actions;
    bar.userMenu = userMenu_;
    // Made inside the bar it shows in, so it is not restyled by a move.
    bar_ = new design::NuvraUniversalTopBar(bar, this);
    layout()->addWidget(bar_);
}

QSize NuvraHomeTopBar::sizeHint() const { return {QWidget::sizeHint().width(), kHeight}; }

}  // namespace nuvra
