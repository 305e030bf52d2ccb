/*
 * Tests the window inside the test process, with the engine running the placeholder application
 * and fakes for the system theme and the title bar. The window takes ownership of the fakes, so
 * they write through pointers into a counter and a list kept by the fixture. Each test makes a
 * window, calls create() and waits where a result arrives only later.
 */
#include "host/host_window.h"

#include "host/engine/engine.h"
#include "host/host_project.h"
#include "testing/build_file.h"
#include "testing/run_task.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using nuvra::engine::Brightness;
using nuvra::host::HostWindow;
using nuvra::host::SystemThemeSource;
using nuvra::host::TitleBarTheme;

// Counts the requests and answers none by itself; a test calls answer() to choose when the
// system's setting arrives and what it is.
class FakeThemeSource : public SystemThemeSource {
public:
    explicit FakeThemeSource(int* requests) : requests_(requests) {}
    void request() override { ++*requests_; }
    void answer(bool dark) { emit darkModeRead(dark); }

private:
    int* requests_;
};

struct TitleBarCall {
    QWidget* window;
    bool dark;
};

class FakeTitleBar : public TitleBarTheme {
public:
    explicit FakeTitleBar(std::vector<TitleBarCall>* calls) : calls_(calls) {}
    void apply(QWidget* window, bool dark) override { calls_->push_back({window, dark}); }

private:
    std::vector<TitleBarCall>* calls_;
};

nuvra::engine::Project placeholderProject(std::vector<std::string> arguments = {}) {
    auto project = nuvra::host::projectFromDataFolder(QStringLiteral("data"), std::move(arguments));
    // Keeps the paths of a normal project and replaces only the library, so the test does not
    // depend on a data folder beside it.
    project.applicationLibraryPath = nuvra::testing::buildFile(NUVRA_PLACEHOLDER_APP);
    return project;
}

class HostWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<HostWindow> makeWindow(nuvra::engine::Project project) {
        auto source = std::make_unique<FakeThemeSource>(&requests);
        // Kept before the move, because the window owns the source afterwards; the pointer must
        // not be used once the window is gone.
        themeSource = source.get();
        return std::make_unique<HostWindow>(std::move(project), std::move(source),
                                            std::make_unique<FakeTitleBar>(&titleBarCalls));
    }

    // These belong to the fixture and so outlive the window that each test holds as a local.
    int requests = 0;
    FakeThemeSource* themeSource = nullptr;
    std::vector<TitleBarCall> titleBarCalls;
};

TEST_F(HostWindowTest, StaysHiddenUntilTheApplicationsFirstFrame) {
    auto window = makeWindow(placeholderProject({"one", "two words"}));
    ASSERT_TRUE(window->create(QStringLiteral("nuvra_frontend_workspace"), QPoint(10, 10), QSize(1280, 720)));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("nuvra_frontend_workspace"));
    EXPECT_EQ(window->geometry(), QRect(10, 10, 1280, 720));

    auto* engine = window->controller()->engine();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return window->isVisible(); }));
    ASSERT_NE(engine->rootView(), nullptr);
    EXPECT_EQ(engine->rootView()->property("arguments").toStringList(), QStringList({"one", "two words"}));
    EXPECT_EQ(engine->rootView()->window(), window.get());

    // Every plugin is attached before the view is embedded, the entry runs
    // after that, and the frame that shows the window comes last.
    const QStringList events = engine->events();
    // indexOf gives -1 for an event that is missing, which would count as the earliest. "view
    // embedded" is therefore checked to exist first; "entry started" must then come after it and
    // so exists too.
    const auto at = [&](const char* event) { return events.indexOf(QString::fromLatin1(event)); };
    ASSERT_EQ(engine->registrationLog().size(), 10);
    ASSERT_GE(at("view embedded"), 0);
    EXPECT_LT(at("attached nuvra.webview"), at("view embedded"));
    EXPECT_LT(at("view embedded"), at("entry started"));
    EXPECT_LT(at("root view installed"), at("first frame"));
    EXPECT_EQ(events.last(), QStringLiteral("first frame"));
    // Together with the line above, this rules out a second first frame and anything logged after
    // it.
    EXPECT_EQ(events.count(QStringLiteral("first frame")), 1);
}

TEST_F(HostWindowTest, TitleBarAndPlatformBrightnessFollowTheSystemSetting) {
    auto window = makeWindow(placeholderProject());
    ASSERT_TRUE(window->create(QStringLiteral("t"), QPoint(10, 10), QSize(640, 480)));
    EXPECT_EQ(requests, 1);
    // No answer yet: a failed read changes nothing.
    EXPECT_TRUE(titleBarCalls.empty());
    auto* engine = window->controller()->engine();
    // Light is what the window passes on while no answer has come, since its stored setting starts
    // as not dark.
    EXPECT_EQ(engine->platformBrightness(), Brightness::Light);

    themeSource->answer(true);
    // Nothing waits between the answer and these checks, so title bar and engine must both be
    // updated before answer() returns.
    ASSERT_EQ(titleBarCalls.size(), 1u);
    EXPECT_EQ(titleBarCalls[0].window, window.get());
    EXPECT_TRUE(titleBarCalls[0].dark);
    EXPECT_EQ(engine->platformBrightness(), Brightness::Dark);

    // A later change reported by the system is applied again.
    themeSource->answer(false);
    ASSERT_EQ(titleBarCalls.size(), 2u);
    EXPECT_FALSE(titleBarCalls[1].dark);
    EXPECT_EQ(engine->platformBrightness(), Brightness::Light);
}

TEST_F(HostWindowTest, FailsWithTheControllerMessageWhenTheLibraryIsMissing) {
    auto project = placeholderProject();
    project.applicationLibraryPath = QStringLiteral("data/no-such-libapp.so");
    auto window = makeWindow(project);
    ::testing::internal::CaptureStderr();
    const bool created = window->create(QStringLiteral("t"), QPoint(10, 10), QSize(640, 480));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(created);
    // onCreate() stores the null result of ViewController::create(), so a failed window has no
    // controller left to ask.
    EXPECT_EQ(window->controller(), nullptr);
    EXPECT_NE(err.find("Failed to create view controller.\n"), std::string::npos) << err;
    // Lets events already queued run, so that a show posted during the failed create() would be
    // noticed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(HostWindowTest, ClosingReleasesTheControllerAndTheApplicationsView) {
    auto window = makeWindow(placeholderProject());
    ASSERT_TRUE(window->create(QStringLiteral("t"), QPoint(10, 10), QSize(640, 480)));
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return window->isVisible(); }));
    // A QPointer turns null when its widget is deleted, which shows that the application's root
    // really ended and was not merely hidden. The checks follow close() directly, so the release
    // may not be put off to a later event.
    QPointer<QWidget> root = window->controller()->engine()->rootView();
    ASSERT_TRUE(root);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(window->controller(), nullptr);
    EXPECT_FALSE(root);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(HostWindowTest, AFailingEntryIsReportedToTheHost) {
    for (const char* mode : {"return", "throw", "report"}) {
        SCOPED_TRACE(mode);
        qputenv("NUVRA_PLACEHOLDER_FAIL", mode);
        auto window = makeWindow(placeholderProject());
        QStringList reasons;
        // Connected before create(), so a failure reported early is not missed.
        QObject::connect(window.get(), &HostWindow::applicationFailed, [&reasons](const QString& reason) { reasons << reason; });
        // create() succeeds even in the failing modes: the library and its entry load, and the
        // failure arrives afterwards as a signal.
        ASSERT_TRUE(window->create(QStringLiteral("t"), QPoint(10, 10), QSize(640, 480)));
        EXPECT_TRUE(nuvra::testing::waitUntil([&] { return !reasons.isEmpty(); }));
        qunsetenv("NUVRA_PLACEHOLDER_FAIL");
    }
}

}  // namespace
