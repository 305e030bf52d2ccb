// A light/dark switch of the running scaffold with the home launcher showing
// 4 organizations and 40 applications, against one application of the
// style sheet to the same widgets in the same run:
//   theme_switch_ms  one switch, until the window is painted in the new look
//   stylesheet_ms    one style-sheet application, painted the same way
//   ratio            theme_switch_ms / stylesheet_ms (goal: at most 2)
// The scaffold signs in against a loopback back end that serves the context.

#include "apps/common/scaffold/nuvra_app_scaffold.h"
#include "apps/unified/unified_application.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/onboarding/model/home_launcher_controller.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/theme/appearance/appearance_storage.h"
#include "platform/theme/provider/theme_provider.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace nuvra {
namespace {

// Brings up one signed-in scaffold on the home launcher and times two things on its widgets in
// turn: a light/dark switch and a style-sheet application. Scene does the setup once, against a
// local test back end with fixed replies and in-memory stores, and reports through ready() whether
// the launcher came up. The benchmark adds up both times over the same rounds, so their ratio
// compares work on the same widgets under the same conditions. Scene owns widgets, so it has to be
// created after the QApplication and destroyed before it.
constexpr int kOrganizations = 4;
constexpr int kFacilitiesPerOrganization = 2;
// Per facility, so the launcher holds 4 * 2 * 5 = 40 applications, the number Scene waits for.
constexpr int kApplicationsPerFacility = 5;

// Builds the context reply as a tree of organizations, facilities and applications, from the
// inside out, with each finished list moved into its parent.
Json homeContext() {
    Json organizations = Json::array();
    for (int o = 0; o < kOrganizations; ++o) {
        Json facilities = Json::array();
        for (int f = 0; f < kFacilitiesPerOrganization; ++f) {
            Json applications = Json::array();
            for (int a = 0; a < kApplicationsPerFacility; ++a) {
                // Carries all three indexes, as in "as-1-0-3", so no two applications in the tree
                // share an id.
                const std::string id = "as-" + std::to_string(o) + "-" + std::to_string(f) + "-" + std::to_string(a);
                applications.push_back({{"assignment_id", id},
                                        {"application_code", "laboratory"},
                                        {"display_name", "Application " + id},
                                        {"workspace_route", "/laboratory/shell"}});
            }
            const std::string id = "fac-" + std::to_string(o) + "-" + std::to_string(f);
            facilities.push_back({{"id", id},
                                  {"display_name", "Facility " + id},
                                  {"unit_type", "LABORATORY"},
                                  {"applications", std::move(applications)}});
        }
        const std::string id = "org-" + std::to_string(o);
        organizations.push_back({{"id", id},
                                 {"display_name", "Organization " + id},
                                 {"capabilities", {{"can_manage", true}}},
                                 {"facilities", std::move(facilities)}});
    }
    // The current facility "fac-0-0" is the first one built above, and the user "u1" is the one
    // the Scene constructor signs in; both must keep matching if the ids change.
    return Json{{"status", "SUCCESS"},
                {"default_route", "/nuvra/home"},
                {"user", {{"id", "u1"}}},
                {"current_facility", {{"id", "fac-0-0"}}},
                {"available_facilities", Json::array({Json{{"id", "fac-0-0"}}})},
                {"organizations", std::move(organizations)},
                {"runtime_context", {{"identity", {{"user_id", "u1"}, {"display_name", "Dana"}}}}}};
}

// The signed-in scaffold on the home launcher, made once for the run.
class Scene {
public:
    // Made on first use; ended by main while the application still exists.
    static std::unique_ptr<Scene>& holder() {
        // Held by pointer so that main can end the scene at a moment of its choosing; calling
        // holder() alone builds nothing.
        static std::unique_ptr<Scene> scene;
        return scene;
    }
    static Scene& instance() {
        // Plain `new` because the constructor is private, out of reach of std::make_unique.
        if (!holder()) holder().reset(new Scene);
        return *holder();
    }

    bool ready() const { return ready_; }

    // One light/dark switch, until the window has painted it.
    void switchTheme() {
        theme::ThemeProvider& provider = scaffold_->themeProvider();
        const bool wasDark = provider.isDark();
        provider.toggleBrightness();
        // Runs until the provider reports the other brightness, so the switch is measured through
        // to its result and not just to the request.
        testing::waitUntil([&] { return provider.isDark() != wasDark; });
        paint();
    }

    // The same widgets re-polished by one style-sheet application.
    void applyStyleSheet() {
        // Alternates between the sheet and the same sheet with a trailing comment, so the text
        // differs from call to call while the rules stay the same.
        sheetToggle_ = !sheetToggle_;
        qApp->setStyleSheet(sheetToggle_ ? sheet_ + QStringLiteral("\n/* again */") : sheet_);
        paint();
    }

private:
    // The order matters: the back end has to run before its address is known, and its replies, the
    // stores and the session have to be in place before the scaffold is built and asks for them.
    Scene() {
        QStandardPaths::setTestModeEnabled(true);
        backend_.start();
        qputenv("NUVRA_API_ORIGIN", backend_.baseUrl().toString().toUtf8());
        backend_.on("GET", QStringLiteral("/api/v1/identity/context/")).reply(200, homeContext());
        // The projection answers 503, so the context reply is the one source of the 40
        // applications on screen.
        backend_.on("GET", QString::fromLatin1(HomeLauncherController::kProjectionPath)).reply(503, Json::object());
        // Routing, localization and theme share one in-memory store, which starts empty in every
        // run.
        PlatformRoutingService::setPreferenceStore(preferences_);
        PlatformLocalizationEngine::setPreferenceStore(preferences_);
        theme::ThemeDeviceStorage::setStore(preferences_);
        IdentityRuntimeDependencies dependencies;
        dependencies.secureStore = std::make_shared<MemorySecureStore>();
        dependencies.identityBaseUrl = backend_.url(QStringLiteral("/api/v1/identity")).toString();
        PlatformIdentityRuntime::resetForTesting(dependencies);
        testing::runTask(PlatformIdentityRuntime::instance().establishAuthenticatedSession(
            QStringLiteral("a1"), 900, QStringLiteral("dana@example.org"), QStringLiteral("r1"), QStringLiteral("keepMeSignedIn"),
            QStringLiteral("u1")));

        // The cast is unchecked and relies on buildUnifiedScaffold returning a NuvraAppScaffold.
        // The scene takes ownership of it.
        scaffold_.reset(static_cast<NuvraAppScaffold*>(buildUnifiedScaffold({})));
        // A fixed size, so that grab() paints the same area in every round.
        scaffold_->resize(1280, 800);
        scaffold_->show();
        scaffold_->themeProvider().setReducedMotion(true);
        // Needs both the right screen and all 40 visible buttons; a half-filled launcher would
        // make the painting too cheap. If this takes more than 20 seconds, ready() stays false and
        // the benchmark is skipped.
        ready_ = testing::waitUntil(
            [&] {
                return scaffold_->currentScreen() == ScaffoldScreen::homeLauncher &&
                       countOpenButtons() == kOrganizations * kFacilitiesPerOrganization * kApplicationsPerFacility;
            },
            std::chrono::seconds(20));
        sheet_ = qApp->styleSheet();
    }

    int countOpenButtons() const {
        int count = 0;
        for (const QWidget* widget : scaffold_->findChildren<QWidget*>()) {
            // isVisible() also requires the parents to be shown, so buttons on a hidden page do
            // not count.
            if (widget->objectName().startsWith(QLatin1String("btnOpenApp:")) && widget->isVisible()) ++count;
        }
        return count;
    }

    // Delivers the queued events first, so that pending updates are in the picture, then renders
    // the whole window at once with grab(). Both measured paths end here and carry the same
    // painting cost.
    void paint() {
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(scaffold_->grab());
    }

    // Declared first and so destroyed last: the scaffold goes away while the back end it talks to
    // still exists.
    testing::TestBackend backend_;
    std::shared_ptr<MemoryPreferenceStore> preferences_ = std::make_shared<MemoryPreferenceStore>();
    std::unique_ptr<NuvraAppScaffold> scaffold_;
    QString sheet_;
    bool sheetToggle_ = false;
    bool ready_ = false;
};

void BM_ThemeSwitchAgainstStyleSheet(benchmark::State& state) {
    Scene& scene = Scene::instance();
    if (!scene.ready()) {
        state.SkipWithError("the home launcher did not come up");
        return;
    }
    double switchNs = 0;
    double sheetNs = 0;
    int rounds = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        // start() sets the clock back to zero, so the two halves of a round are timed apart.
        clock.start();
        scene.switchTheme();
        switchNs += double(clock.nsecsElapsed());
        clock.start();
        scene.applyStyleSheet();
        sheetNs += double(clock.nsecsElapsed());
        ++rounds;
    }
    // Nanoseconds over rounds to milliseconds: 600,000,000 ns in 20 rounds gives 30 ms.
    state.counters["theme_switch_ms"] = switchNs / rounds / 1e6;
    state.counters["stylesheet_ms"] = sheetNs / rounds / 1e6;
    state.counters["ratio"] = switchNs / sheetNs;
}
// An even number of rounds leaves both the brightness and the sheet toggle as they were at the
// start.
BENCHMARK(BM_ThemeSwitchAgainstStyleSheet)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace nuvra

int main(int argc, char** argv) {
    // Draws off screen when neither a platform nor an X display is set; with DISPLAY present the
    // window opens there. The variable has to be set before QApplication is constructed, which
    // reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Widgets must not outlive the QApplication, and a function static would last until after main
    // returns. If no benchmark ran, the holder is empty and this does nothing.
    nuvra::Scene::holder().reset();
    benchmark::Shutdown();
    return 0;
}
