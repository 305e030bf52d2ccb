#pragma once

#include "platform/common/json.h"
#include "platform/identity/runtime_context.h"
#include "platform/identity/value_notifier.h"
#include "platform/navigation/view_builder.h"

#include <QCoro/QCoroTask>

#include <QMap>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace nuvra {
class PlatformContextFeed;
}

namespace nuvra {

// What the root view hands to the screens it shows; the screens never
// change the platform context themselves.
struct ScaffoldCallbacks {
    std::function<void(const QString& userId)> onAuthenticated;
    std::function<void(const QString& route)> onNavigate;
    // Completes once the workspace is shown (the launcher stays busy until then).
    std::function<QCoro::Task<>(QString route, QString organizationId, QString facilityId,
                                std::optional<QString> applicationCode)>
        onApplicationLaunched;
    std::function<void()> onRefreshContext;
    std::function<void()> onLogout;
    std::function<void()> onFacilityActivated;
    // The newer platform-context maps while the screen stays.
    const PlatformContextFeed* contextFeed = nullptr;
};

// Makers of the core screens; each returns a new parentless widget, except
// the two a start shows, which are made inside `host` (the page host): a
// finished screen moved into it would be restyled whole under the
// application style sheet. A missing maker shows the home launcher in its place.
struct ScaffoldScreenFactories {
    std::function<QWidget*(QWidget* host, bool showRegistrationInitially, std::function<void(const QString&)> onAuthenticated)>
        signIn;
    std::function<QWidget*(QWidget* host, const Json& context, const ScaffoldCallbacks& callbacks)> homeLauncher;
    std::function<QWidget*(const Json& context, std::function<void()> onFacilityActivated)> facilitySwitcher;
    std::function<QWidget*(const Json& context)> invitationCenter;
    std::function<QWidget*(const Json& context)> profile;
    std::function<QWidget*()> notifications;
    std::function<QWidget*()> notificationSettings;
};

// What a workspace is made from. The context is the typed one the identity
// runtime publishes; a workspace follows its `changed` signal.
struct ScaffoldRouteRequest {
    QWidget* parent = nullptr;
    QString path;
    QMap<QString, QString> query;
    const ValueNotifier<std::optional<RuntimeContext>>* context = nullptr;
    // The platform context map the scaffold holds: branding a workspace
    // cannot read from the runtime context.
    std::optional<Json> platformContext;
    // The application the person launched last, when the context names one.
    std::optional<QString> activeApplicationCode;
    std::function<void()> refresh;
    std::function<void()> logout;
};

// The workspace for a route, or null when the route is not a workspace's.
using ScaffoldRouteBuilder = std::function<QWidget*(const ScaffoldRouteRequest& request)>;

}  // namespace nuvra
