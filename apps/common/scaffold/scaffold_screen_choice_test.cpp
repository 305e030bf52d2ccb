/*
 * Pins how the platform context, the sign-in state and the requested route decide what the root
 * view shows. Rows of plain values go straight to free functions, so no widget is built, and a
 * trace names the failing row. The tests follow the decision from the screen and offline banner,
 * through core paths and route resolution, to query splitting and the fixed texts.
 */
#include "apps/common/scaffold/scaffold_screen_choice.h"

#include "apps/common/scaffold/scaffold_texts.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// A null status gives an object without the key, which is a different case from having no context
// at all.
Json contextWith(const char* status) {
    Json context = Json::object();
    if (status) context["status"] = status;
    return context;
}

// The screen and the banner are expected apart because a cached context without a user raises the
// banner over the sign-in screen.
struct ChoiceRow {
    const char* name;
    std::optional<const char*> status;  // none: no context at all; nullptr: no status
    bool hasUser;
    bool offlineCached;
    std::optional<QString> requestedScreen;
    bool isAuthenticating;
    bool loading;
    ScaffoldScreen shown;
    bool banner;
};

// The rows fix the precedence. While authenticating, a requested login or register wins even over
// loading and a signed-in user; loading comes next. After that SUCCESS without a user id still
// shows sign-in, while ERROR with one is routed.
TEST(ScaffoldScreenChoice, ContextTokenCacheAndRequestedScreenDecideWhatIsShown) {
    const std::vector<ChoiceRow> rows{
        {"starting", std::nullopt, false, false, {}, false, true, ScaffoldScreen::loading, false},
        {"no context", std::nullopt, false, false, {}, false, false, ScaffoldScreen::signIn, false},
        {"unauthenticated", "UNAUTHENTICATED", false, false, {}, false, false, ScaffoldScreen::signIn, false},
        {"no status", nullptr, true, false, {}, false, false, ScaffoldScreen::signIn, false},
        {"success without a user", "SUCCESS", false, false, {}, false, false, ScaffoldScreen::signIn, false},
        {"signed in", "SUCCESS", true, false, {}, false, false, ScaffoldScreen::routed, false},
        {"error with a user", "ERROR", true, false, {}, false, false, ScaffoldScreen::routed, false},
        {"cached context", "SUCCESS", true, true, {}, false, false, ScaffoldScreen::routed, true},
        {"cached without a user", "SUCCESS", false, true, {}, false, false, ScaffoldScreen::signIn, true},
        {"explicit login", "SUCCESS", true, false, QStringLiteral("login"), true, true, ScaffoldScreen::explicitSignIn, false},
        {"explicit register", std::nullopt, false, false, QStringLiteral("register"), true, false, ScaffoldScreen::explicitSignIn,
         false},
        {"login after logout", "SUCCESS", true, false, QStringLiteral("login"), false, false, ScaffoldScreen::routed, false},
        {"other screen while loading", "SUCCESS", true, false, QStringLiteral("profile"), true, true, ScaffoldScreen::loading,
         false},
    };
    for (const ChoiceRow& row : rows) {
        SCOPED_TRACE(row.name);
        ScaffoldSituation situation;
        // Tests whether the optional holds something, not whether the pointer is set. The "no
        // status" row holds a null pointer, so it enters here and gets an empty object, while
        // std::nullopt leaves the context unset.
        if (row.status) {
            Json context = contextWith(*row.status);
            if (row.offlineCached) context["offline_cached"] = true;
            situation.context = context;
        }
        if (row.hasUser) situation.activeUserId = QStringLiteral("u1");
        situation.requestedScreen = row.requestedScreen;
        situation.isAuthenticating = row.isAuthenticating;
        situation.loading = row.loading;
        EXPECT_EQ(chooseScaffoldScreen(situation), row.shown);
        // Passing false leaves the context's cached flag to raise the banner; the check after the
        // loop raises it by the argument alone, without a context.
        EXPECT_EQ(showsOfflineBanner(false, situation.context), row.banner);
    }
    EXPECT_TRUE(showsOfflineBanner(true, std::nullopt));
}

// A home path shows the launcher unless a facility has still to be picked: two are available with
// no current one, or the route context gives the switcher as its reason. The switcher's own path
// shows it even for a single facility.
TEST(ScaffoldScreenChoice, CorePathsAndTheFacilityRuleOfTheHomeRoute) {
    const Json single{{"available_facilities", Json::array({Json{{"id", "f1"}}})}};
    const Json two{{"available_facilities", Json::array({Json{{"id", "f1"}}, Json{{"id", "f2"}}})}};
    Json twoWithCurrent = two;
    twoWithCurrent["current_facility"] = Json{{"id", "f1"}};
    const Json askedToChoose{{"route_context", {{"reason", "MULTI_FACILITY_SWITCHER"}}}};
    struct Row {
        const char* path;
        Json context;
        ScaffoldScreen shown;
    };
    // The last row sends two facilities with no current one down an unknown path and still gets
    // the launcher, so the facility rule does not reach the fallback.
    const std::vector<Row> rows{
        {"/nuvra/home", single, ScaffoldScreen::homeLauncher},
        {"/nuvra/home", two, ScaffoldScreen::facilitySwitcher},
        {"/platform/launcher", twoWithCurrent, ScaffoldScreen::homeLauncher},
        {"/nuvra/home", askedToChoose, ScaffoldScreen::facilitySwitcher},
        {"/nuvra/home", Json::object(), ScaffoldScreen::homeLauncher},
        {"/invitations", Json::object(), ScaffoldScreen::invitationCenter},
        {"/platform/invitations", Json::object(), ScaffoldScreen::invitationCenter},
        {"/facility/switcher", single, ScaffoldScreen::facilitySwitcher},
        {"/profile", Json::object(), ScaffoldScreen::profile},
        {"/user/profile", Json::object(), ScaffoldScreen::profile},
        {"/notifications", Json::object(), ScaffoldScreen::notifications},
        {"/settings/notifications", Json::object(), ScaffoldScreen::notificationSettings},
        {"/somewhere/else", two, ScaffoldScreen::homeLauncher},
    };
    for (const Row& row : rows) {
        // The path alone would not identify a row, since /nuvra/home occurs four times with
        // different contexts.
        SCOPED_TRACE(std::string(row.path) + " " + row.context.dump());
        EXPECT_EQ(coreScreenForPath(QString::fromLatin1(row.path), row.context), row.shown);
    }
}

// The context's route is the starting point and the request may replace it. The code `laboratory`
// beats the screen `profile` and gives /laboratory/shell, but the unmatched code `lab` leaves
// /user/profile standing. Signed out, the request is ignored and /auth stays.
TEST(ScaffoldScreenChoice, RouteResolutionAppliesScreenThenApplicationThenRoute) {
    Json success{{"status", "SUCCESS"}};
    struct Row {
        const char* name;
        Json context;
        QString initial;
        RouteRequest request;
        QString route;
    };
    // The request's braces fill screen, application code and route, in that order. `education.x`
    // shows the fallback of its family, /department, while teacher and student have routes of
    // their own.
    const std::vector<Row> rows{
        {"context route", success, "/laboratory/shell", {}, "/laboratory/shell"},
        {"route parameter wins", success, "/laboratory/shell", {std::nullopt, std::nullopt, "/my-work"}, "/my-work"},
        {"launched laboratory",
         success,
         "/nuvra/home",
         {std::nullopt, "laboratory.construction", std::nullopt},
         "/laboratory/shell"},
        {"teacher", success, "/nuvra/home", {std::nullopt, "education.teacher", std::nullopt}, "/teacher"},
        {"student", success, "/nuvra/home", {std::nullopt, "education.student", std::nullopt}, "/student"},
        {"other education", success, "/nuvra/home", {std::nullopt, "education.x", std::nullopt}, "/department"},
        {"unknown application", success, "/nuvra/home", {std::nullopt, "finance", std::nullopt}, "/nuvra/home"},
        {"screen", success, "/nuvra/home", {"invitation", std::nullopt, std::nullopt}, "/platform/invitations"},
        {"screen kept for other codes", success, "/nuvra/home", {"profile", "lab", std::nullopt}, "/user/profile"},
        {"application beats screen", success, "/nuvra/home", {"profile", "laboratory", std::nullopt}, "/laboratory/shell"},
        {"signed out ignores all", Json{{"status", "UNAUTHENTICATED"}}, "/auth", {"profile", "laboratory", "/x"}, "/auth"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(resolveScaffoldRoute(row.context, row.initial, row.request), row.route);
    }
    // Both a signed-out context and a route in the request are needed; the next two checks drop
    // one of them at a time.
    EXPECT_TRUE(deepLinkForcesSignIn(Json{{"status", "UNAUTHENTICATED"}}, {std::nullopt, std::nullopt, "/my-work"}));
    EXPECT_FALSE(deepLinkForcesSignIn(Json{{"status", "UNAUTHENTICATED"}}, {}));
    EXPECT_FALSE(deepLinkForcesSignIn(success, {std::nullopt, std::nullopt, "/my-work"}));
}

// The route's own query is laid over the starting one: `tab` changes from all to open, `x` is
// added and `lang` survives.
TEST(ScaffoldScreenChoice, SplitsTheRouteAndOverlaysItsQuery) {
    const QMap<QString, QString> start{{"lang", "ar"}, {"tab", "all"}};
    const RouteParts parts = splitRoute(QStringLiteral("/laboratory/requests?tab=open&x=1"), start);
    EXPECT_EQ(parts.path, QStringLiteral("/laboratory/requests"));
    EXPECT_EQ(parts.query.value("tab"), QStringLiteral("open"));
    EXPECT_EQ(parts.query.value("x"), QStringLiteral("1"));
    EXPECT_EQ(parts.query.value("lang"), QStringLiteral("ar"));
    EXPECT_EQ(splitRoute(QStringLiteral("/nuvra/home"), {}).path, QStringLiteral("/nuvra/home"));

    EXPECT_EQ(queryOrganizationId({{"org", "42"}}), QStringLiteral("42"));
    // With both keys present `org_id` wins over `org`.
    EXPECT_EQ(queryOrganizationId({{"org_id", "7"}, {"org", "42"}}), QStringLiteral("7"));
    EXPECT_EQ(queryFacilityId({{"fac_id", "f"}}), QStringLiteral("f"));
    EXPECT_FALSE(queryFacilityId({}).has_value());
}

// `de` has no texts of its own and stands for the fallback to English.
TEST(ScaffoldTexts, FixedTextsByLanguage) {
    EXPECT_EQ(offlineBannerTexts("tr").message, QStringLiteral("Şu anda çevrimdışı modda çalışılıyor"));
    EXPECT_EQ(offlineBannerTexts("ar").reconnect, QStringLiteral("إعادة الاتصال"));
    EXPECT_EQ(offlineBannerTexts("de").message, QStringLiteral("Working Offline (Last Signed-in User)"));
    EXPECT_EQ(closeApplicationTexts("en").title, QStringLiteral("Close the app?"));
    EXPECT_EQ(closeApplicationTexts("ku").close, QStringLiteral("داخستن"));
    EXPECT_EQ(closeApplicationTexts("tr").cancel, QStringLiteral("İptal"));
}

}  // namespace
}  // namespace nuvra
