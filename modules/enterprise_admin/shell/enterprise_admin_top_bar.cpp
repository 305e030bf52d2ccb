/*
 * Turns the shell state and the params into one full description of the bar and hands it to
 * apply(). The constructor, setParams() and the state's changed signal all lead to the same
 * rebuild(), so nothing is patched in place. The back button and crumbs with the back action share
 * goBack(), which asks about unsaved work first, while crumbs that open a page navigate straight
 * through the state.
 */
#include "modules/enterprise_admin/shell/enterprise_admin_top_bar.h"

#include "modules/enterprise_admin/shell/enterprise_navigation_provider.h"
#include "modules/enterprise_admin/shell/enterprise_shell_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/dialogs/leave_confirmation.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/components/navigation/nuvra_user_avatar_menu.h"
#include "platform/design_system/support/direction.h"
#include "platform/localization/localization_extension.h"
#include "platform/navigation/leave_guard.h"

#include <QPointer>

namespace nuvra {

namespace {

// The first holder with a non-empty text wins, person before user. With person.avatar_url empty
// and user.avatar_url "u.png" the result is "u.png"; a missing holder reads as an empty map and is
// passed over the same way.
std::optional<QString> sessionText(const QVariantMap& info, const char* key) {
    for (const char* holder : {"person", "user"}) {
        const QString value = info.value(QString::fromLatin1(holder)).toMap().value(QString::fromLatin1(key)).toString();
        if (!value.isEmpty()) return value;
    }
    return std::nullopt;
}

}  // namespace

EnterpriseAdminTopBar::EnterpriseAdminTopBar(EnterpriseShellState& state, EnterpriseAdminTopBarParams params, QWidget* parent)
    : WorkspaceTopBar(QStringLiteral("enterpriseBellSlot"), {.pollInterval = NotificationBellButton::kPollInterval}, parent),
      state_(state),
      params_(std::move(params)) {
    setObjectName(QStringLiteral("EnterpriseAdminTopBar"));
    connect(&state_, &EnterpriseShellState::changed, this, &EnterpriseAdminTopBar::rebuild);
    // The base constructor cannot reach this override, so the first bar is built here, once state_
    // and params_ are set.
    rebuild();
}

void EnterpriseAdminTopBar::setParams(EnterpriseAdminTopBarParams params) {
    params_ = std::move(params);
    rebuild();
}

// Unsaved work is asked about before the history moves, as the back keys do;
// one question at a time.
void EnterpriseAdminTopBar::goBack() {
    if (askingToLeave_) return;
    askingToLeave_ = true;
    fireAndForget(askThenGoBack(), QStringLiteral("enterprise back"));
}

QCoro::Task<> EnterpriseAdminTopBar::askThenGoBack() {
    // The bar can be destroyed while the question is open, so the pointer is taken before the wait
    // and checked before any member is touched.
    const QPointer<EnterpriseAdminTopBar> self(this);
    auto asking = design::confirmLeavingUnsavedWork(this);
    const bool leave = co_await std::move(asking);
    if (!self) co_return;
    // Lowered for both answers; otherwise a refusal would block every later back press.
    askingToLeave_ = false;
    if (!leave) co_return;
    LeaveGuard::instance().setActive(false);
    state_.goBack();
}

void EnterpriseAdminTopBar::rebuild() {
    const Qt::LayoutDirection direction = layoutDirection();
    design::NuvraUniversalTopBarParams bar;
    bar.showSidebarToggle = params_.showMenuButton;
    bar.onToggleSidebar = params_.onOpenDrawer;
    bar.sidebarTooltip = design::builtInText(direction, QStringLiteral("القائمة الرئيسية"), QStringLiteral("Main Menu"));
    bar.canGoBack = state_.canGoBack();
    bar.onBack = [this] { goBack(); };
    bar.backTooltip = nuvra::tr("tooltip_navigate_back");
    for (const EnterpriseCrumb& crumb :
         resolveEnterpriseBreadcrumbs(state_.activePageId(), state_.activeRouteArgs(), direction)) {
        design::NuvraBreadcrumbItem item{crumb.label, crumb.icon, {}, crumb.current};
        if (crumb.action == EnterpriseCrumb::Action::open) {
            // Copied for the tap handler, which outlives this loop and the crumb it was read from.
            const QString target = crumb.targetPageId;
            item.onTap = [this, target] { state_.navigateTo(target); };
        } else if (crumb.action == EnterpriseCrumb::Action::back) {
            item.onTap = [this] { goBack(); };
        }
        bar.breadcrumbs.push_back(std::move(item));
    }

    design::NuvraUserAvatarMenuParams menu;
    menu.userName = params_.displayName;
    menu.role = params_.roleText;
    menu.roleLabel = nuvra::tr("roleLabel");
    // Each key is looked up on its own, so the address may come from one holder and the embedded
    // image from the other.
    menu.avatarUrl = sessionText(params_.sessionInfo, "avatar_url");
    menu.avatarBase64 = sessionText(params_.sessionInfo, "avatar_base64");
    menu.onProfile = params_.onProfile;
    menu.profileLabel = nuvra::tr("myProfileSettings");
    menu.themeLabel = design::builtInText(direction, QStringLiteral("تبديل المظهر"), QStringLiteral("Toggle appearance"));
    menu.languageLabel = design::builtInText(direction, QStringLiteral("اللغة"), QStringLiteral("Language"));
    menu.logoutLabel = nuvra::tr("btnLogout");
    menu.onLogout = params_.onLogout;
    menu.onContactSupport = [this] { state_.navigateTo(QStringLiteral("platform.support.create")); };
    auto* avatar = new design::NuvraUserAvatarMenu(std::move(menu));
    avatar->setObjectName(QStringLiteral("enterpriseUserMenu"));
    bar.userMenu = avatar;

    apply(std::move(bar));
}

}  // namespace nuvra
