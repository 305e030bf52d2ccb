#pragma once

#include "platform/common/json.h"

#include <QMap>
#include <QString>

#include <optional>

namespace nuvra {

inline constexpr char kHomeRoute[] = "/nuvra/home";

// What fills the root view.
enum class ScaffoldScreen {
    explicitSignIn,  // asked for by the start parameter `screen`
    loading,
    signIn,
    routed,  // the route builder's workspace, else one of the core screens
    homeLauncher,
    facilitySwitcher,
    invitationCenter,
    profile,
    notifications,
    notificationSettings,
};

// What the scaffold knows when it chooses the screen.
struct ScaffoldSituation {
    std::optional<QString> requestedScreen;
    bool isAuthenticating = false;
    bool loading = false;
    std::optional<Json> context;
    std::optional<QString> activeUserId;
};

// Sign-in, loading or the route (first match wins).
ScaffoldScreen chooseScaffoldScreen(const ScaffoldSituation& situation);

// The core screen for a path the route builder does not know.
// Whether a path names one of the scaffold's own screens (home included).
bool isCoreScreenPath(const QString& path);
ScaffoldScreen coreScreenForPath(const QString& path, const std::optional<Json>& context);

// The launcher unless the person has to pick one of several facilities first.
bool homeShowsLauncher(const std::optional<Json>& context);

bool showsOfflineBanner(bool offlineMode, const std::optional<Json>& context);

// The start parameters that shape route resolution.
struct RouteRequest {
    std::optional<QString> screen;
    std::optional<QString> applicationCode;
    std::optional<QString> route;
};

// The route to show for a fetched context, after the start parameters and
// the launched application have had their say.
QString resolveScaffoldRoute(const Json& context, const QString& initialRoute, const RouteRequest& request);

// A deep link that needs a session first turns on the sign-in.
bool deepLinkForcesSignIn(const Json& context, const RouteRequest& request);

bool isSuccessContext(const std::optional<Json>& context);
QString contextStatus(const Json& context);
// The context's user id as text ("" when none).
QString contextUserId(const Json& context);

// The path of a route and the query that goes with it: the start
// parameters overlaid with the route's own.
struct RouteParts {
    QString path;
    QMap<QString, QString> query;
};
RouteParts splitRoute(const QString& route, const QMap<QString, QString>& startQuery);

// The organization and facility asked for at start.
std::optional<QString> queryOrganizationId(const QMap<QString, QString>& query);
std::optional<QString> queryFacilityId(const QMap<QString, QString>& query);

}  // namespace nuvra
