/*
 * Turns start parameters, a route and the fetched context into a screen or route, as free
 * functions that keep no state. `chooseScaffoldScreen` settles sign-in or loading against
 * `routed`; `resolveScaffoldRoute` yields a route, `splitRoute` cuts it into path and query, and
 * `coreScreenForPath` maps a path to a built-in screen. Context fields are checked for presence
 * and type before use, so a missing or mistyped one counts as absent.
 */
#include "apps/common/scaffold/scaffold_screen_choice.h"

#include <QUrl>
#include <QUrlQuery>

#include <optional>

namespace nuvra {

namespace {

// A missing key, a value that is not a string and an empty string all come back empty, so callers
// need one test.
QString textOf(const Json& map, const char* key) {
    const auto it = map.find(key);
    if (it == map.end() || !it->is_string()) return {};
    return QString::fromStdString(it->get<std::string>());
}

bool nonEmpty(const std::optional<QString>& text) { return text && !text->isEmpty(); }

// The order of `keys` is the priority, and an empty value does not block a later key: with
// `org_id` empty and `org` set to 7, the result is 7.
std::optional<QString> firstOf(const QMap<QString, QString>& query, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const auto it = query.constFind(QString::fromLatin1(key));
        if (it != query.constEnd() && !it->isEmpty()) return *it;
    }
    return std::nullopt;
}

}  // namespace

QString contextStatus(const Json& context) { return context.is_object() ? textOf(context, "status") : QString(); }

bool isSuccessContext(const std::optional<Json>& context) {
    return context && contextStatus(*context) == QLatin1String("SUCCESS");
}

// Integer ids become decimal text, so 42 gives "42" and compares like a string id. Other types,
// such as a fraction or a boolean, give the empty string.
QString contextUserId(const Json& context) {
    if (!context.is_object()) return {};
    const auto user = context.find("user");
    if (user == context.end() || !user->is_object()) return {};
    const auto id = user->find("id");
    if (id == user->end()) return {};
    if (id->is_string()) return QString::fromStdString(id->get<std::string>());
    if (id->is_number_integer()) return QString::number(id->get<qint64>());
    return {};
}

ScaffoldScreen chooseScaffoldScreen(const ScaffoldSituation& situation) {
    const bool signInAsked = situation.requestedScreen && (*situation.requestedScreen == QLatin1String("login") ||
                                                           *situation.requestedScreen == QLatin1String("register"));
    // Tested before `loading`, so a sign-in under way keeps its screen while something loads. With
    // "login" asked but `isAuthenticating` false, the choice falls through to the tests below.
    if (signInAsked && situation.isAuthenticating) return ScaffoldScreen::explicitSignIn;
    if (situation.loading) return ScaffoldScreen::loading;
    if (!situation.context || !situation.context->is_object()) return ScaffoldScreen::signIn;
    const QString status = contextStatus(*situation.context);
    // Any other non-empty status passes, not just SUCCESS; the user id below is then what decides.
    if (status.isEmpty() || status == QLatin1String("UNAUTHENTICATED")) return ScaffoldScreen::signIn;
    if (!nonEmpty(situation.activeUserId)) return ScaffoldScreen::signIn;
    return ScaffoldScreen::routed;
}

bool homeShowsLauncher(const std::optional<Json>& context) {
    if (!context || !context->is_object()) return true;
    const auto current = context->find("current_facility");
    // A chosen facility settles it, however many are available.
    if (current != context->end() && !current->is_null()) return true;
    const auto facilities = context->find("available_facilities");
    const std::size_t count = facilities != context->end() && facilities->is_array() ? facilities->size() : 0;
    QString reason;
    if (const auto route = context->find("route_context"); route != context->end() && route->is_object()) {
        reason = textOf(*route, "reason");
    }
    // With no current facility, two available ones give false and so the switcher. A single one
    // gives true unless the reason names several facilities, so the reason can outweigh the count.
    return count <= 1 && reason != QLatin1String("MULTIPLE_FACILITIES") && reason != QLatin1String("MULTI_FACILITY_SWITCHER");
}

namespace {

bool isHomePath(const QString& path) { return path == QLatin1String("/platform/launcher") || path == QLatin1String(kHomeRoute); }

// The scaffold's own screens other than home, by path.
std::optional<ScaffoldScreen> ownScreenForPath(const QString& path) {
    if (path == QLatin1String("/platform/invitations") || path == QLatin1String("/invitations")) {
        return ScaffoldScreen::invitationCenter;
    }
    if (path == QLatin1String("/facility/switcher")) return ScaffoldScreen::facilitySwitcher;
    if (path == QLatin1String("/user/profile") || path == QLatin1String("/profile")) return ScaffoldScreen::profile;
    if (path == QLatin1String("/notifications")) return ScaffoldScreen::notifications;
    if (path == QLatin1String("/settings/notifications")) return ScaffoldScreen::notificationSettings;
    return std::nullopt;
}

}  // namespace

// Must recognise the same paths as `coreScreenForPath`; both share the two helpers above, so a new
// screen path belongs in `ownScreenForPath`.
bool isCoreScreenPath(const QString& path) {
    return path.isEmpty() || path == QLatin1String("/") || isHomePath(path) || ownScreenForPath(path).has_value();
}

ScaffoldScreen coreScreenForPath(const QString& path, const std::optional<Json>& context) {
    // Home is the one case that depends on the context; the other paths map to a fixed screen, and
    // an unmatched path gets the launcher.
    if (isHomePath(path)) return homeShowsLauncher(context) ? ScaffoldScreen::homeLauncher : ScaffoldScreen::facilitySwitcher;
    return ownScreenForPath(path).value_or(ScaffoldScreen::homeLauncher);
}

bool showsOfflineBanner(bool offlineMode, const std::optional<Json>& context) {
    if (offlineMode) return true;
    if (!context || !context->is_object()) return false;
    const auto cached = context->find("offline_cached");
    // Only a real boolean true counts; the text "true" or the number 1 does not.
    return cached != context->end() && cached->is_boolean() && cached->get<bool>();
}

// Each step overwrites the one before, so the weakest source comes first: initial route, screen,
// application code, explicit route. With screen "lab" and code "education.teacher" the result is
// `/teacher`; adding a non-empty route makes that the result. An unknown screen or code leaves the
// route as it was.
QString resolveScaffoldRoute(const Json& context, const QString& initialRoute, const RouteRequest& request) {
    QString route = initialRoute;
    if (contextStatus(context) != QLatin1String("SUCCESS")) return route;
    if (request.screen) {
        static const QMap<QString, QString> screens{{"enterprise-admin", "/enterprise/admin"},
                                                    {"create-organization", "/organization/create"},
                                                    {"profile", "/user/profile"},
                                                    {"user-profile", "/user/profile"},
                                                    {"invitations", "/platform/invitations"},
                                                    {"invitation", "/platform/invitations"},
                                                    {"laboratory", "/laboratory/shell"},
                                                    {"lab", "/laboratory/shell"}};
        if (const auto it = screens.constFind(*request.screen); it != screens.constEnd()) route = *it;
    }
    if (nonEmpty(request.applicationCode)) {
        const QString& code = *request.applicationCode;
        // The exact education codes have to be compared before the general "education" prefix,
        // which would otherwise claim the teacher and student codes as well.
        if (code.startsWith(QLatin1String("laboratory"))) {
            route = QStringLiteral("/laboratory/shell");
        } else if (code == QLatin1String("education.department")) {
            route = QStringLiteral("/department");
        } else if (code == QLatin1String("education.teacher")) {
            route = QStringLiteral("/teacher");
        } else if (code == QLatin1String("education.student")) {
            route = QStringLiteral("/student");
        } else if (code.startsWith(QLatin1String("education"))) {
            route = QStringLiteral("/department");
        }
    }
    if (nonEmpty(request.route)) route = *request.route;
    return route;
}

bool deepLinkForcesSignIn(const Json& context, const RouteRequest& request) {
    if (contextStatus(context) == QLatin1String("SUCCESS")) return false;
    // Presence is enough here, so a parameter given with an empty value counts too.
    return request.screen.has_value() || request.route.has_value() || request.applicationCode.has_value();
}

RouteParts splitRoute(const QString& route, const QMap<QString, QString>& startQuery) {
    RouteParts parts{route, startQuery};
    const QUrl url(route, QUrl::StrictMode);
    // A route that does not parse is kept whole as the path, with the start query unchanged.
    if (!url.isValid()) return parts;
    parts.path = url.path();
    // `insert` replaces, so the route's own values win: start values org=3 and tab=1 with the
    // route `/a?org=7` give path `/a`, org=7 and tab=1. A key repeated in the route keeps its last
    // value.
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) parts.query.insert(key, value);
    return parts;
}

std::optional<QString> queryOrganizationId(const QMap<QString, QString>& query) {
    // The longest name wins when several are given; `queryFacilityId` follows the same pattern.
    return firstOf(query, {"organization_id", "org_id", "org"});
}

std::optional<QString> queryFacilityId(const QMap<QString, QString>& query) {
    return firstOf(query, {"facility_id", "fac_id", "facility"});
}

}  // namespace nuvra
