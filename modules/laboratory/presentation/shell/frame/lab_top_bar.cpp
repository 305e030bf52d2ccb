/*
 * Fills the workspace's top bar from LabShellState and the identity runtime. The state's changed
 * signal runs rebuild(), which puts together a complete description of the bar, with back button,
 * trail and avatar menu, and hands it to the base class through apply(). The actions in it mostly
 * call back into the state, while the profile page goes through the platform router and logout
 * through the shared workspace sign-out.
 */
#include "modules/laboratory/presentation/shell/frame/lab_top_bar.h"

#include "modules/laboratory/presentation/shell/frame/lab_breadcrumbs.h"
#include "modules/laboratory/presentation/shell/frame/lab_shell_texts.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/components/navigation/nuvra_user_avatar_menu.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/navigation/page_registry.h"
#include "platform/notifications/ui/notification_bell_button.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/workspace_frame/workspace_sign_out.h"

namespace nuvra::lab {

// A context whose two names are both empty ends at the same fallback as no context at all.
QString labTopBarUserName() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (context) {
        if (!context->identity.displayName.isEmpty()) return context->identity.displayName;
        if (!context->identity.username.isEmpty()) return context->identity.username;
    }
    return QStringLiteral("Lab User");
}

// The "View all" handler uses state_, which is set only after the base class has been built, so it
// must not be called during the base class's construction.
LabTopBar::LabTopBar(LabShellState& state, LabTopBarParams params, QWidget* parent)
    : WorkspaceTopBar(QStringLiteral("labBellSlot"),
                      {.pollInterval = NotificationBellButton::kPollInterval,
                       .onViewAll = [this] { state_.navigateTo(QStringLiteral("platform.notifications")); }},
                      parent),
      state_(state),
      params_(std::move(params)) {
    setObjectName(QStringLiteral("LabTopBar"));
    connect(&state_, &LabShellState::changed, this, &LabTopBar::rebuild);
    // The signal reports later changes only, so the first drawing is started here.
    rebuild();
}

void LabTopBar::rebuild() {
    design::NuvraUniversalTopBarParams bar;
    bar.showSidebarToggle = params_.showMenuButton;
    bar.onToggleSidebar = params_.onOpenMenu;
    bar.sidebarTooltip = labText("lbl_menu");
    bar.canGoBack = state_.canGoBack();
    bar.onBack = [this] { state_.goBack(); };
    bar.backTooltip = labText("tooltip_navigate_back");
    // Empty when the history has no current entry or the entry carries no arguments.
    const QVariantMap args =
        state_.history().current() ? state_.history().current()->args.value_or(QVariantMap()) : QVariantMap();
    const std::vector<LabCrumb> crumbs = resolveLabBreadcrumbs(state_.activePageId(), args);
    for (std::size_t i = 0; i < crumbs.size(); ++i) {
        const LabCrumb& crumb = crumbs[i];
        // The last field is true for the final crumb only: with three crumbs, at i = 2.
        design::NuvraBreadcrumbItem item{labCrumbText(crumb), crumb.icon, {}, i + 1 == crumbs.size()};
        if (crumb.action == LabCrumb::Action::open) {
            // Copied for the handler, because the crumbs are gone once rebuild() returns. A crumb
            // whose action is neither open nor back gets no handler.
            const QString target = crumb.targetPageId;
            item.onTap = [this, target] { state_.navigateTo(target); };
        } else if (crumb.action == LabCrumb::Action::back) {
            item.onTap = [this] { state_.goBack(); };
        }
        bar.breadcrumbs.push_back(std::move(item));
    }

    design::NuvraUserAvatarMenuParams menu;
    menu.userName = labTopBarUserName();
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    // Without a context the role is left empty rather than given a fallback as the name is.
    menu.role = context ? context->authorization.activeRoleId : QString();
    menu.roleLabel = labText("roleLabel");
    menu.avatarUrl = state_.userAvatarUrl();
    menu.avatarBase64 = state_.userAvatarBase64();
    menu.profileLabel = labText("myProfileSettings");
    menu.themeLabel = labText("toggleThemeDebugTooltip");
    menu.languageLabel = labText("changeLanguageTooltip");
    menu.logoutLabel = labText("btnLogout");
    menu.onProfile = [this] { openProfile(); };
    menu.onLogout = [this] { logout(); };
    menu.onContactSupport = [this] { state_.navigateTo(QStringLiteral("platform.support.create")); };
    auto* avatar = new design::NuvraUserAvatarMenu(std::move(menu));
    avatar->setObjectName(QStringLiteral("labUserMenu"));
    bar.userMenu = avatar;

    apply(std::move(bar));
}

void LabTopBar::openProfile() {
    QWidget* page = PageRegistry::instance().build(QStringLiteral("person.profile.settings"), this);
    // When the registry yields no page, the menu entry does nothing.
    if (!page) return;
    fireAndForget(PlatformRoutingService::pushPage(this, page), QStringLiteral("profile page"));
}

void LabTopBar::logout() { signOutOfWorkspace(this, params_.onLogout, QStringLiteral("laboratory logout")); }

}  // namespace nuvra::lab
