/*
 * Tests the engine alone and together with its view controller. The engine tests cover path
 * resolution, the order of recorded events and change signals without loading a library. The
 * controller tests load real built libraries and follow a start from creation through the queued
 * entry call to the first frame and teardown. The running engine is a process-wide pointer, so
 * they also check that it is cleared at the end.
 */
#include "host/engine/engine.h"

#include "host/engine/plugin_registrar.h"
#include "host/engine/view_controller.h"
#include "testing/build_file.h"
#include "testing/run_task.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using nuvra::engine::Engine;
using nuvra::engine::Project;
using nuvra::engine::ViewController;

Project projectFor(const QString& library, std::vector<std::string> arguments = {}) {
    Project project;
    project.applicationLibraryPath = library;
    project.entryArguments = std::move(arguments);
    return project;
}

TEST(Engine, NeedsAnApplicationLibrary) { EXPECT_EQ(Engine::create(Project{}), nullptr); }

TEST(Engine, ResolvesRelativePathsAgainstTheProgramsFolder) {
    auto engine = Engine::create(projectFor(QStringLiteral("data/libapp.so")));
    EXPECT_EQ(engine->resolvedPath(QStringLiteral("data/libapp.so")),
              QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/libapp.so")));
    EXPECT_EQ(engine->resolvedPath(QStringLiteral("/abs/x")), QStringLiteral("/abs/x"));
}

TEST(ViewController, IsNotCreatedWhenTheLibraryOrItsEntryIsMissing) {
    struct Case {
        QString library;
        QString entry;
    };
    // The three cases fail at different steps: the file cannot be loaded, the default entry name
    // is not found in a real library, and a name set by the project is not found.
    for (const Case& c : {Case{QStringLiteral("/nonexistent/libapp.so"), QString()},
                          Case{nuvra::testing::buildFile(NUVRA_ENGINE_LIBRARY), QString()},
                          Case{nuvra::testing::buildFile(NUVRA_PLACEHOLDER_APP), QStringLiteral("no_such_entry")}}) {
        SCOPED_TRACE(c.library.toStdString());
        Project project = projectFor(c.library);
        project.entryPointName = c.entry;
        auto engine = Engine::create(project);
        ASSERT_NE(engine, nullptr);
        // The engine is moved away below, so a QPointer is used to see whether it was destroyed.
        QPointer<Engine> watched = engine.get();
        EXPECT_EQ(ViewController::create(800, 600, std::move(engine)), nullptr);
        EXPECT_FALSE(watched);  // an engine no controller took over ends with the wrapper
        EXPECT_EQ(Engine::running(), nullptr);
    }
}

TEST(ViewController, RunsTheEntryLaterWithTheArgumentsAndPresentsOneFirstFrame) {
    // The escaped bytes are the UTF-8 form of the Arabic word compared below, and the trailing
    // empty string checks that an empty argument is kept.
    const std::vector<std::string> arguments{"alpha", "two words", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", ""};
    auto controller = ViewController::create(
        1600, 900, Engine::create(projectFor(nuvra::testing::buildFile(NUVRA_PLACEHOLDER_APP), arguments)));
    ASSERT_NE(controller, nullptr);
    // Borrowed from the controller, so it must not be used after the reset further down.
    Engine* engine = controller->engine();
    EXPECT_EQ(Engine::running(), engine);
    EXPECT_EQ(controller->physicalSize(), QSize(1600, 900));
    // Queued: nothing of the application has run yet.
    EXPECT_EQ(engine->rootView(), nullptr);
    EXPECT_FALSE(engine->events().contains(QStringLiteral("entry started")));

    int frames = 0;
    engine->setNextFrameCallback([&frames] { ++frames; });
    // The queued entry call needs the event loop to run before the root view can exist.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return frames == 1; }));
    EXPECT_EQ(engine->rootView()->property("arguments").toStringList(),
              QStringList({"alpha", "two words", QString::fromUtf8("مرحبا"), ""}));
    EXPECT_EQ(engine->rootView()->parentWidget(), controller->view()->nativeWindow());

    // The callback has been used up, so another redraw must not count a second frame.
    controller->forceRedraw();
    QCoreApplication::processEvents();
    // A second pass delivers events that were posted while the first one ran.
    QCoreApplication::processEvents();
    EXPECT_EQ(frames, 1);

    // A callback set once the root exists runs on the next redraw.
    engine->setNextFrameCallback([&frames] { ++frames; });
    controller->forceRedraw();
    EXPECT_TRUE(nuvra::testing::waitUntil([&] { return frames == 2; }));

    QPointer<QWidget> root = engine->rootView();
    controller.reset();
    // The QPointer turns null when the root is destroyed, which shows that it goes down with the
    // controller.
    EXPECT_FALSE(root);
    EXPECT_EQ(Engine::running(), nullptr);
}

TEST(Engine, RecordsRegistrarsAndAttachmentsInOrder) {
    auto engine = Engine::create(projectFor(QStringLiteral("x")));
    auto* first = engine->registrar(QStringLiteral("a.one"));
    auto* second = engine->registrar(QStringLiteral("a.two"));
    EXPECT_NE(first, second);
    EXPECT_EQ(second->pluginName(), QStringLiteral("a.two"));
    EXPECT_EQ(second->engine(), engine.get());
    // Attached in reverse order of creation, so the log can only match if it follows attachment.
    second->attach();
    first->attach();
    EXPECT_EQ(engine->registrationLog(), QStringList({"a.two", "a.one"}));
    EXPECT_EQ(engine->events(), QStringList({"registrar a.one", "registrar a.two", "attached a.two", "attached a.one"}));
}

TEST(Engine, PublishesBrightnessChangesOnlyWhenTheyChange) {
    auto engine = Engine::create(projectFor(QStringLiteral("x")));
    QSignalSpy spy(engine.get(), &Engine::platformBrightnessChanged);
    // Light is already the initial value, so this sends no signal.
    engine->setPlatformBrightness(nuvra::engine::Brightness::Light);
    EXPECT_EQ(spy.count(), 0);
    engine->setPlatformBrightness(nuvra::engine::Brightness::Dark);
    // Repeating Dark adds nothing, which leaves the count at one.
    engine->setPlatformBrightness(nuvra::engine::Brightness::Dark);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(engine->platformBrightness(), nuvra::engine::Brightness::Dark);
}

}  // namespace
