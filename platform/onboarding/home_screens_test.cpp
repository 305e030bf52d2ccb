/*
 * Drives the home launcher, facility switcher, invitation center, top bar and card grid as real
 * widgets against a test backend with canned HTTP replies. A typical test registers its replies,
 * builds a screen on a JSON context, clicks or types, and then checks widgets found by object
 * name, routes recorded through callbacks, or the toast. A held reply freezes a screen in its busy
 * state until it is released. Routing and identity state is shared by the whole process, so the
 * fixture resets it before and after a test. A derived fixture adds an API origin, an image loader
 * and a log sink.
 */
#include "platform/onboarding/application_grid_layout.h"
#include "platform/onboarding/facility_switcher_screen.h"
#include "platform/onboarding/invitation_center_screen.h"
#include "platform/onboarding/nuvra_home_hero_header.h"
#include "platform/onboarding/nuvra_home_launcher_screen.h"
#include "platform/onboarding/nuvra_home_logo_tile.h"
#include "platform/onboarding/nuvra_home_top_bar.h"

#include "core/config/nuvra_app_config.h"
#include "platform/design_system/support/image_loader.h"
#include "platform/logging/log_service.h"
#include "platform/logging/memory_log_sink.h"

#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/components/navigation/nuvra_user_avatar_menu.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/notifications/notification_endpoints.h"
#include "platform/notifications/ui/notification_bell_button.h"
#include "platform/notifications/ui/notification_panel_overlay.h"
#include "platform/onboarding/onboarding_test_support.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/routing/service/quillon_home.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QBuffer>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace nuvra {
namespace {

using testing::waitUntil;

const QString kProjection = QString::fromLatin1(HomeLauncherController::kProjectionPath);
const QString kLaunch = QString::fromLatin1(HomeLauncherController::kLaunchPath);

// The route is the same for each application; the tests tell them apart by id, and by the code
// that the search and the workspace filter look at.
Json app(const char* id, const char* code) {
    return Json{{"assignment_id", id},
                {"application_code", code},
                {"display_name", std::string("App ") + id},
                {"workspace_route", "/laboratory/shell"}};
}

// An organization can be managed unless the test says otherwise, which decides where creating a
// facility leads.
Json org(const char* id, const char* name, Json facilities, bool manage = true) {
    return Json{
        {"id", id}, {"display_name", name}, {"capabilities", {{"can_manage", manage}}}, {"facilities", std::move(facilities)}};
}

Json facility(const char* id, const char* name, const char* unit, Json apps) {
    return Json{{"id", id}, {"display_name", name}, {"unit_type", unit}, {"applications", std::move(apps)}};
}

// Holds the backend, a parent window for the screens and the records their callbacks write to.
// Members are destroyed in reverse order, so the window takes any screens left on it down before
// the backend goes.
class HomeScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Started first, because the identity address below is built from the backend's own
        // address.
        backend.start();
        PlatformRoutingService::resetForTesting();
        PlatformRoutingService::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        IdentityRuntimeDependencies dependencies;
        dependencies.secureStore = std::make_shared<MemorySecureStore>();
        dependencies.identityBaseUrl = backend.url(QStringLiteral("/api/v1/identity")).toString();
        PlatformIdentityRuntime::resetForTesting(dependencies);
        // The host sits on the window that parents the screens, so a toast raised by a screen can
        // be read back through current().
        toasts = new design::NuvraToastHost(&window);
        window.resize(1100, 800);
    }
    void TearDown() override {
        // A test's callback may capture its local variables, so it must not stay registered once
        // the test has ended.
        setGoHomeCallback({});
        PlatformRoutingService::resetForTesting();
        PlatformIdentityRuntime::resetForTesting();
    }

    PlatformApiClient client() { return onboarding_test::clientOn(backend.baseUrl()); }

    // A launcher on `context`, with the projection answering `projection`.
    NuvraHomeLauncherScreen* launcher(const Json& context, const Json& projection = Json("no projection"),
                                      std::function<bool(const Json&)> opensApplication = {}) {
        // The default projection is a JSON string, not an object, and stands for "none": the
        // backend then answers 503 and the launcher has just its context to show.
        if (projection.is_object())
            backend.on("GET", kProjection).reply(200, projection);
        else
            backend.on("GET", kProjection).reply(503, Json::object());
        NuvraHomeLauncherScreenParams params;
        params.platformContext = context;
        params.apiClient = client();
        params.opensApplication = std::move(opensApplication);
        params.onNavigate = [this](const QString& route) { routes.push_back(route); };
        // The arguments are taken by value, so the coroutine's frame holds its own copies of them.
        params.onApplicationLaunched = [this](QString route, QString, QString, std::optional<QString>) -> QCoro::Task<> {
            launched.push_back(route);
            co_return;
        };
        // The window owns the screen. A test that builds several may delete one early, but need
        // not.
        auto* screen = new NuvraHomeLauncherScreen(params, &window);
        screen->resize(window.size());
        // Waits for the first projection load to end, whether it succeeds or fails, so that no
        // late answer changes the cards under a test's checks.
        EXPECT_TRUE(waitUntil([&] { return !screen->controller().isLoading(); }));
        return screen;
    }

    // Matches by the start of the name: "btnOpenApp:" finds the button of any application,
    // "btnOpenApp:a3" that of one. Visibility is judged relative to root, so it works though most
    // tests never show the window.
    template <typename T>
    std::vector<T*> visible(QWidget* root, const QString& prefix) {
        std::vector<T*> out;
        for (T* w : root->findChildren<T*>()) {
            if (w->objectName().startsWith(prefix) && w->isVisibleTo(root)) out.push_back(w);
        }
        return out;
    }

    testing::TestBackend backend;
    QWidget window;
    design::NuvraToastHost* toasts = nullptr;
    std::vector<QString> routes;
    std::vector<QString> launched;
};

// One organization with two assignments has no search box; a third assignment brings it. Two
// organizations bring it even with no assignment at all, so either condition is enough.
TEST_F(HomeScreensTest, SearchBoxAppearsForMoreThanOneOrganizationOrMoreThanTwoAssignments) {
    struct Row {
        Json organizations;
        bool shown;
    };
    const std::vector<Row> rows = {
        {Json::array(
             {org("o1", "One", Json::array({facility("f1", "F", "LAB", Json::array({app("a1", "x"), app("a2", "y")}))}))}),
         false},
        {Json::array(
             {org("o1", "One",
                  Json::array({facility("f1", "F", "LAB", Json::array({app("a1", "x"), app("a2", "y"), app("a3", "z")}))}))}),
         true},
        {Json::array({org("o1", "One", Json::array()), org("o2", "Two", Json::array())}), true},
    };
    for (const Row& row : rows) {
        auto* screen = launcher(Json{{"organizations", row.organizations}});
        // Asks whether the box itself was hidden, since isVisible() would be false for any widget
        // in a window that is not shown.
        EXPECT_EQ(!screen->searchBox()->isHidden(), row.shown) << row.organizations.dump();
        delete screen;
    }
}

// Types one query after another into the same screen and checks which cards and open buttons
// remain, then does the same on a launcher without organizations.
TEST_F(HomeScreensTest, SearchPrunesCardsAndShowsTheEmptyStates) {
    const Json context{
        {"organizations",
         Json::array(
             {org("o1", "Alpha",
                  Json::array({facility("f1", "North", "LABORATORY", Json::array({app("a1", "laboratory"), app("a2", "hr")})),
                               facility("f2", "South", "SCHOOL", Json::array({app("a3", "education")}))})),
              org("o2", "Beta", Json::array({facility("f3", "East", "OFFICE", Json::array({app("a4", "crm")}))}))})}};
    auto* screen = launcher(context);
    EXPECT_EQ(visible<QWidget>(screen, "homeOrgCard:").size(), 2u);
    // Searching hides and shows the cards made once; none is made again.
    const QList<QWidget*> made = screen->findChildren<QWidget*>();
    // Guarded pointers turn null when their widget is destroyed, so the end of the test can tell a
    // kept widget from one made again.
    std::vector<QPointer<QWidget>> kept(made.begin(), made.end());
    // "school" matches the unit type of the facility South, so Alpha stays with its one
    // application a3, while North and the whole of Beta are hidden.
    QTest::keyClicks(screen->searchBox(), "school");
    EXPECT_EQ(screen->searchQuery(), "school");
    ASSERT_EQ(visible<QWidget>(screen, "homeOrgCard:").size(), 1u);
    EXPECT_EQ(visible<QWidget>(screen, "homeOrgCard:o1").size(), 1u);
    EXPECT_EQ(visible<design::NuvraButton>(screen, "btnOpenApp:").size(), 1u);
    EXPECT_EQ(visible<design::NuvraButton>(screen, "btnOpenApp:a3").size(), 1u);
    // Typing adds to what is there, so the query is now "schoolzzz", which matches nothing.
    QTest::keyClicks(screen->searchBox(), "zzz");
    EXPECT_EQ(visible<QWidget>(screen, "emptyNoSearchResults").size(), 1u);
    EXPECT_TRUE(visible<QWidget>(screen, "homeOrgCard:").empty());
    // With the old text selected, the next keys replace it instead of adding to it.
    screen->searchBox()->selectAll();
    // "crm" is an application code, so the match comes from a4 alone, deep inside Beta.
    QTest::keyClicks(screen->searchBox(), "crm");
    EXPECT_EQ(visible<design::NuvraButton>(screen, "btnOpenApp:").size(), 1u);
    EXPECT_EQ(visible<design::NuvraButton>(screen, "btnOpenApp:a4").size(), 1u);
    EXPECT_TRUE(visible<QWidget>(screen, "emptyNoSearchResults").empty());
    // Select all and delete empties the box through key events, and an empty query brings back the
    // four applications.
    QTest::keyClick(screen->searchBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(screen->searchBox(), Qt::Key_Backspace);
    EXPECT_EQ(visible<design::NuvraButton>(screen, "btnOpenApp:").size(), 4u);
    // An equal count rules out added widgets, and the guarded pointers below rule out one that was
    // destroyed and replaced.
    EXPECT_EQ(screen->findChildren<QWidget*>().size(), made.size());
    EXPECT_TRUE(std::all_of(kept.begin(), kept.end(), [](const QPointer<QWidget>& w) { return !w.isNull(); }));

    // With no organizations to search in, the screen goes on saying so, instead of blaming the
    // query for the empty result.
    auto* empty = launcher(Json{{"organizations", Json::array()}});
    QTest::keyClicks(empty->searchBox(), "abc");
    EXPECT_EQ(visible<QWidget>(empty, "emptyNoOrganizations").size(), 1u);
    EXPECT_TRUE(visible<QWidget>(empty, "emptyNoSearchResults").empty());
}

// Gives the context and the projection different organizations and invitations, so each check
// shows which of the two a part of the screen was drawn from.
TEST_F(HomeScreensTest, ProjectionReplacesTheContextData) {
    const Json context{{"organizations", Json::array({org("ctx", "From context", Json::array())})},
                       {"pending_invitations", Json::array()}};
    // The summary's count of 5 disagrees on purpose with the single organization listed, which
    // shows that a numeric count from the summary wins over counting.
    const Json projection{
        {"schema_version", 2},
        {"summary", {{"organization_count", 5}, {"facility_count", "7"}}},
        {"organizations", Json::array({org("p1", "From projection", Json::array({facility("f1", "F", "LAB", Json::array())}))})},
        {"invitations", Json::array({Json{{"id", "i1"}}})}};
    auto* screen = launcher(context, projection);
    EXPECT_EQ(visible<QWidget>(screen, "homeOrgCard:p1").size(), 1u);
    EXPECT_TRUE(visible<QWidget>(screen, "homeOrgCard:ctx").empty());
    const auto pills = visible<SummaryStatPill>(screen, "summary");
    ASSERT_EQ(pills.size(), 3u);
    // Keyed by object name, so the checks do not depend on the order of the pills.
    std::map<QString, QString> values;
    for (auto* pill : pills) values[pill->objectName()] = pill->valueText();
    EXPECT_EQ(values["summaryOrganizations"], "5");
    EXPECT_EQ(values["summaryFacilities"], "1");  // a text count is ignored
    // The summary has no count of applications, and the one facility lists none.
    EXPECT_EQ(values["summaryApplications"], "0");
    // The context has an empty list of invitations, so the banner can only come from the
    // projection's one.
    ASSERT_EQ(visible<QWidget>(screen, "homeInvitationsBanner").size(), 1u);
    auto* review = visible<design::NuvraButton>(screen, "btnReviewAndAccept").front();
    review->click();
    EXPECT_EQ(routes.back(), "/platform/invitations");
    const auto invitations = visible<design::NuvraButton>(screen, "btnInvitations");
    ASSERT_EQ(invitations.size(), 1u);
    EXPECT_EQ(invitations[0]->params().label, homeInvitationsButtonText(1));
}

// The context knows a username and the projection a display name. The projection's name is shown,
// and a newer context with another username does not push it out.
TEST_F(HomeScreensTest, TheTopBarNamesThePersonOfTheNewestData) {
    const Json context{{"user", {{"username", "dana"}}}, {"organizations", Json::array()}};
    auto* screen = launcher(context, Json{{"schema_version", 2}, {"user", {{"displayName", "Dana Karim"}}}});
    EXPECT_EQ(screen->topBar()->userMenu()->params().userName, QStringLiteral("Dana Karim"));
    Json renamed = context;
    renamed["user"]["username"] = "dana.k";
    screen->setPlatformContext(renamed);
    EXPECT_EQ(screen->topBar()->userMenu()->params().userName, QStringLiteral("Dana Karim")) << "the projection's name stands";
}

// The number is added in brackets only when there is something to count; with zero the plain label
// stands.
TEST_F(HomeScreensTest, InvitationsButtonText) {
    EXPECT_EQ(homeInvitationsButtonText(0), nuvra::tr(u"btnInvitations"));
    EXPECT_EQ(homeInvitationsButtonText(3), nuvra::tr(u"btnInvitations") + QStringLiteral(" (3)"));
}

// Holds the launch reply so the busy state can be examined for as long as the checks need, then
// releases it and follows the launch to its end.
TEST_F(HomeScreensTest, WhileALaunchRunsEveryOpenButtonIsDisabledAndOnlyTheLaunchedOneSpins) {
    const Json context{
        {"organizations",
         Json::array({org("o1", "Alpha",
                          Json::array({facility("f1", "North", "LAB", Json::array({app("a1", "laboratory"), app("a2", "hr")}))})),
                      org("o2", "Beta", Json::array({facility("f2", "East", "OFFICE", Json::array({app("a3", "crm")}))}))})}};
    auto* screen = launcher(context);
    // The reply names a route other than the one in the application's own data, which shows below
    // that the server's answer decides what opens.
    auto& route = backend.on("POST", kLaunch).reply(200, Json{{"workspace_route", "/hr"}}).hold();
    visible<design::NuvraButton>(screen, "btnOpenApp:a2").front()->click();
    // Once the backend holds the request, the launch is under way and cannot finish before
    // release().
    ASSERT_TRUE(waitUntil([&] { return route.heldCount() == 1; }));
    const auto buttons = visible<design::NuvraButton>(screen, "btnOpenApp:");
    ASSERT_EQ(buttons.size(), 3u);
    for (auto* button : buttons) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        // All three buttons are disabled, across both organizations, but the loading mark is on a2
        // alone.
        EXPECT_EQ(button->params().isLoading, button->objectName() == "btnOpenApp:a2");
    }
    // A click on a disabled button does nothing; the single request counted below confirms that no
    // second launch began.
    buttons[0]->click();
    route.release();
    ASSERT_TRUE(waitUntil([&] { return !launched.empty(); }));
    EXPECT_EQ(launched, std::vector<QString>{"/hr"});
    EXPECT_EQ(backend.requestsTo("POST", kLaunch).size(), 1u);
    // The buttons are looked up again, so the check holds whether the launch kept the old ones or
    // made new ones.
    for (auto* button : visible<design::NuvraButton>(screen, "btnOpenApp:")) EXPECT_TRUE(button->isEnabled());
}

// The filter refuses applications with the code "hr". That leaves a1 in North and nothing in
// South, whose only application is refused.
TEST_F(HomeScreensTest, OnlyApplicationsThatOpenAWorkspaceAreOffered) {
    const Json context{
        {"organizations",
         Json::array({org("o1", "Alpha",
                          Json::array({facility("f1", "North", "LAB", Json::array({app("a1", "laboratory"), app("a2", "hr")})),
                                       facility("f2", "South", "OFFICE", Json::array({app("a3", "hr")}))}))})}};
    auto* screen = launcher(context, Json("no projection"),
                            [](const Json& application) { return application.value("application_code", "") != "hr"; });
    std::vector<QString> offered;
    for (auto* button : visible<design::NuvraButton>(screen, "btnOpenApp:")) offered.push_back(button->objectName());
    EXPECT_EQ(offered, std::vector<QString>{"btnOpenApp:a1"});
    // A facility left with nothing to open says so.
    EXPECT_EQ(visible<QLabel>(screen, "emptyNoAssignedApps").size(), 1u);
}

// Refuses the launch with 403. The toast shows the interface's own text for that status, not the
// "no" sent in the reply.
TEST_F(HomeScreensTest, ALaunchFailureShowsItsToast) {
    auto* screen =
        launcher(Json{{"organizations",
                       Json::array({org("o1", "A", Json::array({facility("f1", "F", "LAB", Json::array({app("a1", "x")}))}))})}});
    backend.on("POST", kLaunch).reply(403, Json{{"code", "DENIED"}, {"message", "no"}});
    visible<design::NuvraButton>(screen, "btnOpenApp:a1").front()->click();
    // The failure arrives through the event loop, some time after the click.
    ASSERT_TRUE(waitUntil([&] { return toasts->current() != nullptr; }));
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::error);
    EXPECT_EQ(toasts->current()->message(), nuvra::tr(u"errorLaunch403"));
}

// Goes through the cases by the number of organizations the user can manage: none leads to
// creating an organization, one goes straight to its new facility, and several ask which one.
TEST_F(HomeScreensTest, CreateFacilityByManageableOrganizations) {
    auto* none = launcher(Json{{"organizations", Json::array({org("o1", "A", Json::array(), false)})}});
    none->handleCreateFacility();
    EXPECT_EQ(routes.back(), "/organization/create");

    // Two organizations, but o2 cannot be managed, so there is no choice to make and o1 is taken.
    auto* one =
        launcher(Json{{"organizations", Json::array({org("o1", "A", Json::array()), org("o2", "B", Json::array(), false)})}});
    one->handleCreateFacility();
    EXPECT_EQ(routes.back(), "/facility/create?org_id=o1");

    // Emptied so that the check below can prove no route was added.
    routes.clear();
    // The one organization that can be managed has no id. No route can name it, so nothing is
    // opened.
    auto* emptyId = launcher(Json{{"organizations", Json::array({Json{{"capabilities", {{"can_manage", true}}}}})}});
    emptyId->handleCreateFacility();
    EXPECT_TRUE(routes.empty());

    auto* several =
        launcher(Json{{"organizations", Json::array({org("o1", "A", Json::array()), org("o2", "B", Json::array())})}});
    several->handleCreateFacility();
    ASSERT_NE(several->organizationChooser(), nullptr);
    EXPECT_EQ(several->organizationChooser()->width(), 360);
    several->organizationChooser()->findChild<design::NuvraButton*>(QStringLiteral("chooseOrg:o2"))->click();
    // The chosen route comes after the chooser has closed, so the test waits for it instead of
    // checking at once.
    ASSERT_TRUE(waitUntil([&] { return !routes.empty(); }));
    EXPECT_EQ(routes.back(), "/facility/create?org_id=o2");
    several->handleCreateFacility();
    several->organizationChooser()->findChild<design::NuvraButton*>(QStringLiteral("chooseOrgCancel"))->click();
    // Gives a route wrongly opened by the cancel a chance to arrive; the count must stay at the
    // one from the first choice.
    QCoreApplication::processEvents();
    EXPECT_EQ(routes.size(), 1u);
}

// Neither Alpha nor Beta contains "gam". When a newer context adds Gamma, the query still stands
// and is applied to the new cards, so Gamma alone shows.
TEST_F(HomeScreensTest, ANewerContextShowsInPlaceAndKeepsTheSearch) {
    auto* screen =
        launcher(Json{{"organizations", Json::array({org("o1", "Alpha", Json::array()), org("o2", "Beta", Json::array())})}});
    QTest::keyClicks(screen->searchBox(), "gam");
    EXPECT_TRUE(visible<QWidget>(screen, "homeOrgCard:").empty());
    screen->setPlatformContext(Json{
        {"organizations",
         Json::array({org("o1", "Alpha", Json::array()), org("o2", "Beta", Json::array()), org("o3", "Gamma", Json::array())})}});
    EXPECT_EQ(screen->searchBox()->text(), QStringLiteral("gam"));
    const auto shown = visible<QWidget>(screen, "homeOrgCard:");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->objectName(), QStringLiteral("homeOrgCard:o3"));
}

// Loads the projection a second time with nothing new to show. The card and the header must be the
// very same widgets afterwards, not equal copies.
TEST_F(HomeScreensTest, AReloadThatBringsTheSameOrganizationsKeepsTheirCardsAndTheHeader) {
    auto* screen = launcher(Json{{"organizations", Json::array({org("o1", "Alpha", Json::array())})}});
    const auto before = visible<QWidget>(screen, "homeOrgCard:o1");
    ASSERT_EQ(before.size(), 1u);
    // The guarded pointer makes it possible to ask whether the card was destroyed without touching
    // freed memory.
    const QPointer<QWidget> card = before.front();
    const auto headers = visible<QWidget>(screen, "homeHeroHeader");
    ASSERT_EQ(headers.size(), 1u);
    const QPointer<QWidget> header = headers.front();
    testing::runTask(screen->controller().loadProjection());
    // Widgets given to deleteLater() live until their deferred delete is handled. Forcing it here
    // stops a discarded card from passing as a kept one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Stops the test here if the card is gone, before the pointer is compared.
    ASSERT_FALSE(card.isNull());
    const auto after = visible<QWidget>(screen, "homeOrgCard:o1");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after.front(), card.data());
    ASSERT_FALSE(header.isNull());
    EXPECT_EQ(visible<QWidget>(screen, "homeHeroHeader"), std::vector<QWidget*>{header.data()});
}

// The counterpart of the test above: a second organization changes the count in the header, so the
// old header has to be destroyed and the new one has to show 2.
TEST_F(HomeScreensTest, TheHeaderIsMadeAgainWhenWhatItShowsChanges) {
    auto* screen = launcher(Json{{"organizations", Json::array({org("o1", "Alpha", Json::array())})}});
    const QPointer<QWidget> header = visible<QWidget>(screen, "homeHeroHeader").front();
    screen->setPlatformContext(
        Json{{"organizations", Json::array({org("o1", "Alpha", Json::array()), org("o2", "Beta", Json::array())})}});
    // Until its deferred delete runs, a replaced header would still exist and the guarded pointer
    // would not be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(header.isNull());
    std::map<QString, QString> values;
    for (auto* pill : visible<SummaryStatPill>(screen, "summary")) values[pill->objectName()] = pill->valueText();
    EXPECT_EQ(values[QStringLiteral("summaryOrganizations")], QStringLiteral("2"));
}

// Opens the management page of an organization with a plain id, one with a space and one full of
// query characters, and checks the exact route.
TEST_F(HomeScreensTest, OrganizationCardActions) {
    // Ids go into the route encoded: none can add a parameter or cut the query.
    const struct {
        const char* id;
        const char* route;
    } rows[] = {
        {"o1", "/enterprise/admin?org_id=o1"},
        {"o 1", "/enterprise/admin?org_id=o%201"},
        {"a&org_id=b#c", "/enterprise/admin?org_id=a%26org_id%3Db%23c"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        auto* screen = launcher(
            Json{{"organizations", Json::array({org(row.id, "A", Json::array({facility("f1", "F", "LAB", Json::array())}))})},
                 {"current_facility", {{"id", "f1"}}}});
        visible<design::NuvraButton>(screen, "btnManageOrg").front()->click();
        EXPECT_EQ(routes.back(), QString::fromUtf8(row.route));
        EXPECT_EQ(visible<QWidget>(screen, "badgeActiveNow").size(), 1u);
        EXPECT_EQ(visible<QLabel>(screen, "emptyNoAssignedApps").size(), 1u);
        delete screen;
    }
}

// Cards of one facility section at a given width: the number of distinct
// columns they land in.
int columnsLaidOut(int width) {
    QWidget host;
    auto* layout = new ApplicationGridLayout(4, 8, &host);
    // Six cards fill two rows even at three columns, so each column a width allows is used and
    // counted.
    for (int i = 0; i < 6; ++i) {
        auto* card = new QWidget;
        card->setMinimumHeight(40);
        layout->addWidget(card);
    }
    // The height comes from the layout's own measure for this width, as a parent widget would ask
    // for it.
    layout->setGeometry(QRect(0, 0, width, layout->heightForWidth(width)));
    // Cards in the same column share their x, so the number of different values is the number of
    // columns.
    std::set<int> xs;
    for (int i = 0; i < layout->count(); ++i) xs.insert(layout->itemAt(i)->geometry().x());
    return int(xs.size());
}

TEST(ApplicationGridLayoutTest, ColumnsAtTheBreakpoints) {
    // The widths lie on both sides of each change: 599 and 600 for the second column, 959 and 960
    // for the third.
    for (const auto& [width, columns] : std::vector<std::pair<int, int>>{{599, 1}, {600, 2}, {959, 2}, {960, 3}}) {
        EXPECT_EQ(columnsLaidOut(width), columns) << width;
    }
    QWidget host;
    auto* layout = new ApplicationGridLayout(4, 8, &host);
    for (int i = 0; i < 3; ++i) layout->addWidget(new QWidget);
    layout->setGeometry(QRect(0, 0, 960, 200));
    // Three columns have two gaps of 8, so a card gets (960 - 16) / 3 = 314 in whole pixels, and
    // the second starts at 314 + 8 = 322.
    EXPECT_EQ(layout->itemAt(0)->geometry().width(), (960 - 16) / 3);
    EXPECT_EQ(layout->itemAt(1)->geometry().x(), (960 - 16) / 3 + 8);
}

// --- facility switcher -----------------------------------------------------

TEST_F(HomeScreensTest, SwitcherDisablesEverySelectButtonWhileActivating) {
    PlatformIdentityRuntime::instance().setActiveUserId(QStringLiteral("u1"));
    int activated = 0;
    FacilitySwitcherScreenParams params;
    // The second membership has no type and no role, to show what the subtitle does with missing
    // parts.
    params.platformContext = Json{{"memberships", Json::array({Json{{"facility_id", "f1"},
                                                                    {"facility_name", "Lab"},
                                                                    {"facility_type", "LABORATORY"},
                                                                    {"role", "ADMIN"},
                                                                    {"is_owner", true}},
                                                               Json{{"facility_id", "f2"}, {"facility_name", "School"}}})}};
    params.apiClient = client();
    params.onFacilityActivated = [&] { ++activated; };
    auto* screen = new FacilitySwitcherScreen(params, &window);
    auto labels = visible<QLabel>(screen, "facilitySubtitle");
    ASSERT_EQ(labels.size(), 2u);
    // With the type missing, the separator comes first in the text.
    EXPECT_TRUE(labels[1]->text().startsWith(QStringLiteral(" • ")));

    auto& route = backend.on("POST", QString::fromLatin1(FacilitySwitcherController::kActivatePath))
                      .reply(200, Json{{"status", "ACTIVATED"}})
                      .hold();
    visible<design::NuvraButton>(screen, "facilitySelect:f1").front()->click();
    // From here the activation is held open, so the three checks that follow see the screen in the
    // middle of it.
    ASSERT_TRUE(waitUntil([&] { return route.heldCount() == 1; }));
    EXPECT_EQ(visible<QWidget>(screen, "facilityActivating").size(), 1u);
    const auto buttons = visible<design::NuvraButton>(screen, "facilitySelect:");
    // The button of f1 has given way to the spinner, so the one left is that of f2, and it is
    // disabled.
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_FALSE(buttons[0]->isEnabled());
    route.release();
    ASSERT_TRUE(waitUntil([&] { return activated == 1; }));
    EXPECT_EQ(PlatformRoutingService::activeFacilityId(), QStringLiteral("f1"));
    // After the activation the tiles are drawn again, with their buttons ready for another choice.
    for (auto* button : visible<design::NuvraButton>(screen, "facilitySelect:")) EXPECT_TRUE(button->isEnabled());
}

// A reply of 200 is not enough: its status has to say that the facility was activated. Here it
// says DENIED, so an error toast appears and no facility becomes active.
TEST_F(HomeScreensTest, SwitcherRefusalShowsAToastAndEmptyStates) {
    PlatformIdentityRuntime::instance().setActiveUserId(QStringLiteral("u1"));
    backend.on("POST", QString::fromLatin1(FacilitySwitcherController::kActivatePath)).reply(200, Json{{"status", "DENIED"}});
    FacilitySwitcherScreenParams params;
    params.platformContext = Json{{"memberships", Json::array({Json{{"facility_id", "f1"}, {"facility_name", "Lab"}}})}};
    params.apiClient = client();
    auto* screen = new FacilitySwitcherScreen(params, &window);
    visible<design::NuvraButton>(screen, "facilitySelect:f1").front()->click();
    ASSERT_TRUE(waitUntil([&] { return toasts->current() != nullptr; }));
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::error);
    EXPECT_FALSE(PlatformRoutingService::activeFacilityId());

    // A context without memberships and one where they are a text instead of a list both end in
    // the empty state.
    for (const Json& context : {Json::object(), Json{{"memberships", "x"}}}) {
        FacilitySwitcherScreenParams none;
        none.platformContext = context;
        none.apiClient = client();
        auto* empty = new FacilitySwitcherScreen(none, &window);
        EXPECT_EQ(visible<QWidget>(empty, "facilityNoFacilities").size(), 1u);
    }
}

// --- invitation center -----------------------------------------------------

TEST_F(HomeScreensTest, InvitationCenterAnswersAndReturnsHome) {
    int wentHome = 0;
    setGoHomeCallback([&] { ++wentHome; });
    InvitationCenterScreenParams params;
    params.platformContext =
        Json{{"pending_invitations",
              Json::array({Json{{"id", "inv-1"}, {"organization_name", "Org"}}, Json{{"facility_name", "No id"}}})}};
    params.apiClient = client();
    auto* screen = new InvitationCenterScreen(params, &window);
    EXPECT_EQ(visible<QLabel>(screen, "invitationCount").front()->text(), QStringLiteral("2 ") + nuvra::tr(u"invitationCount"));
    EXPECT_FALSE(visible<design::NuvraButton>(screen, "invitationAccept:").back()->isEnabled());
    EXPECT_FALSE(visible<design::NuvraButton>(screen, "invitationDecline:").back()->isEnabled());

    auto& route =
        backend.on("POST", QStringLiteral("/api/v1/organizations/invitations/inv-1/accept-for-me/")).replyEmpty(204).hold();
    visible<design::NuvraButton>(screen, "invitationAccept:inv-1").front()->click();
    ASSERT_TRUE(waitUntil([&] { return route.heldCount() == 1; }));
    // The reply is held, so the busy state lasts until the release below.
    EXPECT_TRUE(screen->controller().isBusy());
    EXPECT_TRUE(visible<QWidget>(screen, "invitationBusy").front()->isVisibleTo(screen));
    route.release();
    ASSERT_TRUE(waitUntil([&] { return wentHome == 1; }));
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::success);
    // The toast's text is compared with a fixed Arabic sentence, not with one looked up by key.
    EXPECT_EQ(toasts->current()->message(), QStringLiteral("تم قبول الدعوة بنجاح والانضمام للمنشأة"));

    // Registered after the accept has finished; the invitation is still on the screen, so its
    // decline button can be pressed.
    backend.on("POST", QStringLiteral("/api/v1/organizations/invitations/inv-1/decline-for-me/"))
        .reply(409, Json{{"message", "answered"}});
    visible<design::NuvraButton>(screen, "invitationDecline:inv-1").front()->click();
    // The success toast may still be showing, so the wait is for the type to change and not just
    // for a toast.
    ASSERT_TRUE(waitUntil([&] { return toasts->current()->type() == design::NuvraSnackBarType::error; }));
    EXPECT_TRUE(toasts->current()->message().startsWith(QStringLiteral("فشل في رفض الدعوة: ")));
    EXPECT_EQ(wentHome, 1);
    // Neither answer takes an invitation out of the list this screen holds.
    EXPECT_EQ(screen->invitations().size(), 2u);
}

// Invitations that are missing, or given as one object instead of a list, count as none.
TEST_F(HomeScreensTest, InvitationCenterEmptyState) {
    for (const Json& context : {Json::object(), Json{{"pending_invitations", {{"id", "x"}}}}}) {
        InvitationCenterScreenParams params;
        params.platformContext = context;
        params.apiClient = client();
        auto* screen = new InvitationCenterScreen(params, &window);
        EXPECT_EQ(visible<QWidget>(screen, "invitationNoInvitations").size(), 1u);
        EXPECT_EQ(visible<QLabel>(screen, "invitationCount").front()->text(),
                  QStringLiteral("0 ") + nuvra::tr(u"invitationCount"));
    }
}

// The switcher and the invitation center take a new theme and a new language in place.
TEST_F(HomeScreensTest, SwitcherAndInvitationCenterFollowThemeAndLanguage) {
    // The language is changed several times below; a store in memory keeps those choices out of
    // the user's own settings.
    PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
    const QString startLanguage = PlatformLocalizationEngine::currentLanguage();
    const struct {
        const char* titleKey;
        const char* mutedLabel;  // a label drawn in the theme's muted colour
        // A function instead of a ready screen, because the language and the theme have to be set
        // before the screen is built.
        std::function<QWidget*()> make;
    } rows[] = {
        {"facilitySwitcherTitle", "facilitySubtitle",
         [&]() -> QWidget* {
             FacilitySwitcherScreenParams params;
             params.platformContext = Json{{"memberships", Json::array({Json{{"facility_id", "f1"}, {"facility_name", "Lab"}}})}};
             params.apiClient = client();
             return new FacilitySwitcherScreen(params, &window);
         }},
        {"invitationTitle", "invitationCount",
         [&]() -> QWidget* {
             InvitationCenterScreenParams params;
             params.platformContext = Json{{"pending_invitations", Json::array({Json{{"id", "inv-1"}}})}};
             params.apiClient = client();
             return new InvitationCenterScreen(params, &window);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.titleKey);
        testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("ar")));
        // Fixes the theme to the light one, so the first colour check does not depend on the
        // system's appearance.
        design::setControlThemeSource([](const QWidget*) { return design::ControlTheme::builtInLight(); });
        QWidget* screen = row.make();
        // Gives a label only when exactly one is visible. If a rebuild left the old page beside
        // the new one, there would be two and the result would be null.
        const auto shown = [&](const char* name) {
            const auto labels = visible<QLabel>(screen, QString::fromLatin1(name));
            return labels.size() == 1 ? labels.front() : nullptr;
        };
        ASSERT_NE(shown(row.mutedLabel), nullptr);
        EXPECT_EQ(shown(row.mutedLabel)->palette().color(QPalette::WindowText), design::ControlTheme::builtInLight().muted);
        // Kept as a text, since the label itself may be destroyed when the screen is rebuilt.
        const QString arabicTitle = shown("screenTitle")->text();

        const design::ControlTheme dark = design::ControlTheme::builtInDark();
        // If the two themes shared this colour, the check after the switch would pass without any
        // repainting.
        ASSERT_NE(dark.muted, design::ControlTheme::builtInLight().muted);
        design::setControlThemeSource([dark](const QWidget*) { return dark; });
        // The new source is set first and announced second, so that screens rebuilding on the
        // signal already read the dark theme.
        emit design::ControlThemeNotifier::instance()->changed();
        QCoreApplication::processEvents();
        ASSERT_NE(shown(row.mutedLabel), nullptr);
        EXPECT_EQ(shown(row.mutedLabel)->palette().color(QPalette::WindowText), dark.muted);

        testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
        // The event is sent by hand to the screen itself, which rebuilds its page in
        // changeEvent().
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(screen, &change);
        QCoreApplication::processEvents();
        ASSERT_NE(shown("screenTitle"), nullptr);
        EXPECT_EQ(shown("screenTitle")->text(), nuvra::tr(QString::fromLatin1(row.titleKey)));
        // Guards against a title that merely equals its key's text because both languages have the
        // same one.
        EXPECT_NE(shown("screenTitle")->text(), arabicTitle);
        delete screen;
    }
    // The theme source and the language belong to the whole process and would otherwise reach the
    // tests that run later.
    design::setControlThemeSource({});
    testing::runTask(PlatformLocalizationEngine::setLanguage(startLanguage));
}

// --- views -----------------------------------------------------------------

QByteArray pngBytes() {
    // Four by four pixels are enough: the tests ask whether an image is shown, not what it looks
    // like.
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Adds what the logo and portal views read from outside the widgets: the API origin from the
// environment, the shared image loader and the log. Each is pointed at the test's own backend or
// sink and put back afterwards.
class HomeViewsTest : public HomeScreensTest {
protected:
    void SetUp() override {
        // The base comes first, because the origin and the image loader need the address of a
        // running backend.
        HomeScreensTest::SetUp();
        previousOrigin = qgetenv(kApiOriginVariable);
        qputenv(kApiOriginVariable, backend.baseUrl().toString().toUtf8());
        design::ImageLoader::setShared(std::make_shared<design::NetworkImageLoader>(backend.baseUrl()));
        LogService::resetForTesting();
        LogService::addSink(logs);
    }
    void TearDown() override {
        design::ImageLoader::setShared(nullptr);
        LogService::resetForTesting();
        // A null value means the variable was not set at all, which differs from set but empty; so
        // it is removed instead of being set to an empty text.
        if (previousOrigin.isNull())
            qunsetenv(kApiOriginVariable);
        else
            qputenv(kApiOriginVariable, previousOrigin);
        // The base goes last, undoing the set-up in reverse order.
        HomeScreensTest::TearDown();
    }
    // Looks for a part of a message, so a test need not know the reason that follows it.
    bool logged(const QString& part) const {
        for (const auto& entry : logs->entries()) {
            if (entry.message.contains(part)) return true;
        }
        return false;
    }

    QByteArray previousOrigin;
    std::shared_ptr<MemoryLogSink> logs = std::make_shared<MemoryLogSink>();
};

// Takes the tile through the sources a logo may have: data held in the address itself, a local
// file, none at all, and a path on the backend that exists or does not.
TEST_F(HomeViewsTest, LogoTileImagesAndFallbacks) {
    const QString png = QString::fromLatin1(pngBytes().toBase64());
    // Data in the address needs no request, so the image is there as soon as the tile is built.
    NuvraHomeLogoTile inMemory(QStringLiteral("business"), Json(toStdString(QStringLiteral("data:image/png;base64,") + png)), 42);
    EXPECT_TRUE(inMemory.showsImage());

    // The address claims to hold a PNG, but the data is no image. The tile falls back and the log
    // names the address.
    NuvraHomeLogoTile notAnImage(QStringLiteral("business"), Json("data:image/png;base64,QUJD"), 42);
    EXPECT_FALSE(notAnImage.showsImage());
    EXPECT_TRUE(logged(QStringLiteral("[HOME_LAUNCHER] logo not shown (data:image/png;base64,QUJD): ")));

    // A file address is not shown as a logo. The last check of the test adds that its path was not
    // requested from the backend either.
    NuvraHomeLogoTile local(QStringLiteral("business"), Json("file:///etc/hostname"), 42);
    NuvraHomeLogoTile none(QStringLiteral("business"), Json(nullptr), 42);
    EXPECT_FALSE(local.showsImage());
    EXPECT_FALSE(none.showsImage());

    backend.on("GET", "/media/logo.png").replyRaw(200, pngBytes(), "image/png");
    // A bare path is resolved against the backend's address and loaded over the network, so the
    // image arrives later.
    NuvraHomeLogoTile fromOrigin(QStringLiteral("business"), Json("/media/logo.png"), 42);
    ASSERT_TRUE(waitUntil([&] { return fromOrigin.showsImage(); }));
    EXPECT_EQ(backend.requestsTo("GET", "/media/logo.png").size(), 1u);

    backend.on("GET", "/media/missing.png").reply(404, Json::object());
    NuvraHomeLogoTile missing(QStringLiteral("business"), Json("/media/missing.png"), 42);
    // The tile shows no image before the reply or after it, so the log entry is what tells that
    // the 404 has been handled.
    ASSERT_TRUE(waitUntil([&] { return logged(QStringLiteral("logo not shown (/media/missing.png)")); }));
    EXPECT_FALSE(missing.showsImage());
    EXPECT_EQ(backend.requestsTo("GET", "/etc/hostname").size(), 0u);
}

TEST_F(HomeViewsTest, PortalOpensOnlyAWebAddressOnTheOrigin) {
    // Records the addresses it is given, so the test can read them without starting a browser.
    auto opener = std::make_shared<RecordingExternalOpener>();
    backend.on("GET", kProjection).reply(503, Json::object());
    NuvraHomeLauncherScreenParams params;
    params.platformContext = Json{
        {"organizations",
         Json::array({org(
             "o1", "A",
             Json::array(
                 {Json{{"id", "f1"}, {"portal", {{"available", true}, {"slug", "lab one"}}}, {"applications", Json::array()}},
                  Json{{"id", "f2"}, {"portal", {{"available", "yes"}, {"slug", "x"}}}}}))})}};
    params.apiClient = client();
    params.opener = opener;
    NuvraHomeLauncherScreen screen(params, &window);
    const auto buttons = visible<design::NuvraButton>(&screen, "btnFacilityPortal");
    ASSERT_EQ(buttons.size(), 1u);
    buttons[0]->click();
    ASSERT_EQ(opener->openedUrls.size(), 1u);
    // The space in the slug is encoded as %20, and the address starts with the backend's own
    // origin.
    EXPECT_EQ(opener->openedUrls[0].toString(QUrl::FullyEncoded), backend.baseUrl().toString() + "/portal/lab%20one/");
}

// Counts projection requests to tell the refreshes apart: the first comes with the screen, the
// second from the bar's button and the third from the pull. The last two also call the context
// refresh.
TEST_F(HomeViewsTest, TopBarActions) {
    int refreshed = 0, loggedOut = 0;
    backend.on("GET", kProjection).reply(200, Json{{"organizations", Json::array()}});
    NuvraHomeLauncherScreenParams params;
    params.apiClient = client();
    params.onNavigate = [this](const QString& route) { routes.push_back(route); };
    params.onRefreshContext = [&] { ++refreshed; };
    params.onLogout = [&] { ++loggedOut; };
    NuvraHomeLauncherScreen screen(params, &window);
    // Waits for the screen's own first load, so that the next request can be put down to the
    // button.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kProjection, 1));
    screen.topBar()->bar()->refreshButton()->click();
    EXPECT_EQ(refreshed, 1);
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kProjection, 2));
    testing::runTask(screen.refreshByPull());
    EXPECT_EQ(refreshed, 2);
    EXPECT_EQ(backend.requestsTo("GET", kProjection).size(), 3u);
    // Home has nowhere to go back to and no sidebar, so one control is disabled and the other
    // hidden.
    EXPECT_FALSE(screen.topBar()->bar()->backButton()->isEnabled());
    EXPECT_FALSE(screen.topBar()->bar()->sidebarToggle()->isVisibleTo(screen.topBar()));
    screen.topBar()->userMenu()->choose(QStringLiteral("logout"));
    EXPECT_EQ(loggedOut, 1);
    screen.topBar()->userMenu()->choose(QStringLiteral("profile"));
    EXPECT_EQ(routes.back(), "/profile");
    EXPECT_EQ(screen.topBar()->height(), NuvraHomeTopBar::kHeight);
}

// Checks the bell inside the real top bar: its client, count, place and polling, what its panel
// opens, and that it survives a change of language.
TEST_F(HomeViewsTest, TopBarHoldsTheNotificationBell) {
    backend.on("GET", kProjection).reply(200, Json{{"organizations", Json::array()}});
    backend.on("GET", QString::fromLatin1(NotificationEndpoints::kUnreadCount))
        .reply(200, Json{{"success", true}, {"data", {{"unread_count", 4}}}});
    backend.on("GET", QString::fromLatin1(NotificationEndpoints::kSummary))
        .reply(200, Json{{"success", true}, {"data", {{"unread_count", 4}, {"results", Json::array()}}}});
    NuvraHomeLauncherScreenParams params;
    params.apiClient = client();
    params.onNavigate = [this](const QString& route) { routes.push_back(route); };
    auto* screen = new NuvraHomeLauncherScreen(params, &window);
    screen->resize(window.size());
    // Showing the window makes the layouts run, which gives the bell and the user menu real
    // positions to compare.
    window.show();
    NotificationBellButton* bell = screen->topBar()->bell();
    ASSERT_NE(bell, nullptr);
    // What the bar holds, row by row.
    struct Row {
        const char* what;
        bool holds;
    };
    // A braced list is evaluated from first to last, so the request is awaited before the count it
    // brings, and the rest is read after both.
    const std::vector<Row> rows = {
        {"over the launcher's client",
         backend.waitForRequestsTo("GET", QString::fromLatin1(NotificationEndpoints::kUnreadCount), 1)},
        {"shows the count", waitUntil([&] { return bell->displayedCount() == 4; })},
        {"the bell sits in the bar", screen->topBar()->bar()->isAncestorOf(bell)},
        {"before the user menu", bell->x() < screen->topBar()->userMenu()->x()},
        {"polls every 30 s", bell->params().pollInterval == std::chrono::seconds(30)},
    };
    for (const Row& row : rows) EXPECT_TRUE(row.holds) << row.what;

    // "View all" in its panel is the bar's notifications action.
    bell->open();
    NotificationPanelOverlay* overlay = nullptr;
    // The condition also stores the overlay it finds, so the pointer is set once the wait
    // succeeds.
    ASSERT_TRUE(waitUntil([&] { return (overlay = window.findChild<NotificationPanelOverlay*>()) != nullptr; }));
    overlay->panel()->viewAll();
    EXPECT_EQ(routes, std::vector<QString>({"/notifications"}));

    // A new language builds a new bar around the same bell.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(screen->topBar(), &change);
    QCoreApplication::processEvents();
    // The same object, not a new bell with the same count, and it now sits inside the newly built
    // bar.
    EXPECT_EQ(screen->topBar()->bell(), bell);
    EXPECT_TRUE(screen->topBar()->bar()->isAncestorOf(bell));
    // Deleted here, with pending events run afterwards, so that the screen is gone while the
    // window and the backend still exist.
    delete screen;
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace nuvra
