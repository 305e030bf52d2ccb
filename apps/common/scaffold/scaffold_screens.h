#pragma once

#include "platform/common/json.h"
#include "platform/navigation/view_builder.h"

#include <QCoro/QCoroTask>

#include <QMap>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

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
};

// Makers of the core screens; each returns a new parentless widget. A
// missing maker shows the home launcher in its place.
struct ScaffoldScreenFactories {
    std::function<QWidget*(bool showRegistrationInitially, std::function<void(const QString&)> onAuthenticated)>
        signIn;
    std::function<QWidget*(const Json& context, const ScaffoldCallbacks& callbacks)> homeLauncher;
    std::function<QWidget*(const Json& context, std::function<void()> onFacilityActivated)> facilitySwitcher;
    std::function<QWidget*(const Json& context)> invitationCenter;
    std::function<QWidget*(const Json& context)> profile;
    std::function<QWidget*()> notifications;
    std::function<QWidget*()> notificationSettings;
};

// The workspace for a route, or null when the route is not a workspace's.
using ScaffoldRouteBuilder =
    std::function<QWidget*(QWidget* parent, const QString& path, const std::optional<Json>& platformContext,
                           const QMap<QString, QString>& query, std::function<void()> refresh,
                           std::function<void()> logout)>;

}  // namespace nuvra
