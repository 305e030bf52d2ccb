/*
 * Fills the avatar menu from the identity runtime's current context and carries out its profile
 * and logout entries. Each redraw derives name, role and picture afresh and replaces the menu's
 * whole parameter set, callbacks included. It runs once at construction, then whenever the context
 * or the layout direction changes. Both entries have a preferred way and a fallback through the
 * routing service.
 */
#include "modules/education/attendance/presentation/education_user_menu.h"

#include "platform/common/async.h"
#include "platform/design_system/components/navigation/nuvra_user_avatar_menu.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QEvent>
#include <QHBoxLayout>

namespace nuvra::attendance {

namespace {

// Returns the trimmed text: " TEACHER " gives "TEACHER", and "   " gives nullopt.
std::optional<QString> unlessBlank(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

}  // namespace

EducationMenuIdentity educationMenuIdentity(const std::optional<RuntimeContext>& context, Qt::LayoutDirection direction) {
    EducationMenuIdentity shown;
    if (context) {
        // A display name of "   " with the username " sara.k " shows "sara.k". The result may
        // still be empty when both are blank.
        shown.name = unlessBlank(context->identity.displayName).value_or(context->identity.username.trimmed());
        shown.role = unlessBlank(context->authorization.activeRoleId);
        shown.avatarUrl = unlessBlank(context->identity.avatarUrl);
    }
    // One check covers both a missing context and a context with two blank names, so the shown
    // name does not stay empty.
    if (shown.name.isEmpty()) shown.name = design::builtInText(direction, QStringLiteral("المستخدم"), QStringLiteral("User"));
    return shown;
}

EducationUserMenu::EducationUserMenu(std::function<void()> onLogout, QWidget* parent)
    : QWidget(parent), onLogout_(std::move(onLogout)) {
    setObjectName(QStringLiteral("educationUserMenu"));
    auto* layout = design::flushRow(this);
    avatar_ = new design::NuvraUserAvatarMenu({}, this);
    avatar_->setObjectName(QStringLiteral("educationAvatarMenu"));
    layout->addWidget(avatar_);
    // With this widget as the receiver, Qt drops the connection when the widget is destroyed,
    // although the notifier belongs to a shared instance.
    connect(&PlatformIdentityRuntime::instance().currentContextNotifier, &NotifierSignal::changed, this,
            &EducationUserMenu::redraw);
    // The signal reports later changes only, so the present context is drawn here. avatar_ must
    // already exist, because redraw writes to it.
    redraw();
}

void EducationUserMenu::redraw() {
    const EducationMenuIdentity shown =
        educationMenuIdentity(PlatformIdentityRuntime::instance().currentContext(), layoutDirection());
    design::NuvraUserAvatarMenuParams params;
    params.userName = shown.name;
    params.role = shown.role;
    params.avatarUrl = shown.avatarUrl;
    params.onProfile = [this] { openProfile(); };
    params.onLogout = [this] { logout(); };
    avatar_->setParams(std::move(params));
}

void EducationUserMenu::openProfile() {
    // The registry is asked on every call, so a page registered after this menu was built is still
    // found. Null means there is none to show, and the route is used instead.
    QWidget* page = PageRegistry::instance().build(QString::fromUtf16(kProfileSettingsPageId), this);
    if (page != nullptr) {
        fireAndForget(PlatformRoutingService::pushPage(this, page), QStringLiteral("education profile page"));
        return;
    }
    fireAndForget(PlatformRoutingService::navigateTo(this, QString::fromUtf16(kProfileRoute)),
                  QStringLiteral("education profile route"));
}

void EducationUserMenu::logout() {
    // With an action set, nothing here ends the session; that is left to the action.
    if (onLogout_) {
        onLogout_();
        return;
    }
    fireAndForget(PlatformRoutingService::clearSessionAndNavigateToLogin(this), QStringLiteral("education logout"));
}

void EducationUserMenu::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The built-in name depends on the direction, so it has to be chosen again when the direction
    // changes.
    if (event->type() == QEvent::LayoutDirectionChange) redraw();
}

}  // namespace nuvra::attendance
