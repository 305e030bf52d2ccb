/*
 * Runs the application library inside the host process. Starting loads the library and queues the
 * entry call; the application then installs its root view, which is passed to the engine view.
 * Once root, view and a frame callback are all present, a queued step runs the callback a single
 * time. Milestones along the way are appended to an event list, and later failures leave through a
 * signal.
 */
#include "host/engine/engine.h"

#include "host/engine/engine_view.h"
#include "host/engine/font_database_warmup.h"
#include "host/engine/plugin_registrar.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <exception>
#include <iostream>
#include <utility>

namespace nuvra::engine {

namespace {
// The most recently constructed engine; a newer one takes the place of an older one that still
// exists.
Engine* runningEngine = nullptr;
}

void resyncOutputStreams() {
    std::ios::sync_with_stdio(true);
    std::fflush(stdout);
    std::fflush(stderr);
}

// A ratio of 1.5 gives 144, and a null screen counts as 96.
double monitorDpi(const QScreen* screen) {
    // Logical DPI is meaningless under virtual displays; the device pixel
    // ratio is what scales the window.
    return screen ? screen->devicePixelRatio() * 96.0 : 96.0;
}

std::unique_ptr<Engine> Engine::create(Project project) {
    if (project.applicationLibraryPath.isEmpty()) {
        qWarning("engine: the project names no application library");
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Engine>(new Engine(std::move(project)));
}

Engine::Engine(Project project) : project_(std::move(project)) {
    // The pointers refer to strings inside project_, so its argument list must not change after
    // this. The extra slot is for the closing null.
    argv_.reserve(project_.entryArguments.size() + 1);
    for (const auto& argument : project_.entryArguments) {
        argv_.push_back(argument.c_str());
    }
    argv_.push_back(nullptr);
    runningEngine = this;
}

Engine::~Engine() {
    // Destroying an older engine must not clear the pointer to a newer one.
    if (runningEngine == this) {
        runningEngine = nullptr;
    }
}

Engine* Engine::running() { return runningEngine; }

QString Engine::resolvedPath(const QString& path) const {
    // An empty path stays empty; resolving it would turn "not set" into the program's folder.
    if (path.isEmpty() || QDir::isAbsolutePath(path)) {
        return path;
    }
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(path);
}

PluginRegistrar* Engine::registrar(const QString& pluginName) {
    noteEvent(QStringLiteral("registrar ") + pluginName);
    // Held through unique_ptr so that pointers already handed out stay valid when the vector
    // grows. The same name asked for twice gives two registrars.
    registrars_.push_back(std::make_unique<PluginRegistrar>(this, pluginName));
    return registrars_.back().get();
}

void Engine::setNextFrameCallback(std::function<void()> callback) {
    // Replaces a callback that has not run yet; the earlier one is then never called.
    nextFrame_ = std::move(callback);
    schedulePresentation();
}

void Engine::reloadSystemFonts() {
    // Qt offers no rescan of installed fonts; re-setting the application
    // font makes every widget pick up changed system font settings.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        app->setFont(QGuiApplication::font());
    }
}

void Engine::runApp(QWidget* root) {
    if (!root) {
        return;
    }
    // Remembered even without a view, so that attachView can install it later.
    root_ = root;
    if (view_) {
        view_->setRoot(root);
    }
    noteEvent(QStringLiteral("root view installed"));
    schedulePresentation();
}

void Engine::setPlatformBrightness(Brightness brightness) {
    if (brightness == brightness_) {
        return;
    }
    brightness_ = brightness;
    emit platformBrightnessChanged(brightness);
}

void Engine::setDisableAnimations(bool disable) {
    if (disable == disableAnimations_) {
        return;
    }
    disableAnimations_ = disable;
    emit accessibilityFeaturesChanged();
}

void Engine::reportEntryFailure(const QString& reason) {
    noteEvent(QStringLiteral("entry failed"));
    emit entryFailed(reason);
}

void Engine::noteEvent(const QString& event) { events_.append(event); }

void Engine::notePluginAttached(const QString& pluginName) {
    registrations_.append(pluginName);
    noteEvent(QStringLiteral("attached ") + pluginName);
}

void Engine::attachView(EngineView* view) {
    view_ = view;
    if (root_) {
        view_->setRoot(root_);
    }
}

bool Engine::startApplication() {
    // Once started, a further call neither loads the library again nor queues a second entry call.
    if (started_) {
        return true;
    }
    // Read while the loader maps and relocates the library.
    startFontDatabaseWarmup();
    QLibrary library(resolvedPath(project_.applicationLibraryPath));
    // The application's objects and coroutine frames must never outlive its code.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        qWarning("engine: cannot load the application library: %s", qUtf8Printable(library.errorString()));
        return false;
    }
    const QByteArray name = project_.entryPointName.isEmpty() ? QByteArray(kDefaultEntryPoint) : project_.entryPointName.toUtf8();
    auto entry = reinterpret_cast<NuvraAppEntry>(library.resolve(name.constData()));
    if (!entry) {
        qWarning("engine: the application library has no entry %s", name.constData());
        return false;
    }
    // Set only after the entry was found, so a failed attempt can be repeated.
    started_ = true;
    // Queued, so that the host registers its plugins before the application runs.
    QMetaObject::invokeMethod(
        this, [this, entry] { callEntry(entry); }, Qt::QueuedConnection);
    return true;
}

void Engine::callEntry(NuvraAppEntry entry) {
    noteEvent(QStringLiteral("entry started"));
    QString failure;
    try {
        // The count leaves out the closing null pointer. Index 0 is the first project argument; no
        // program name is added here.
        const int result = entry(static_cast<int>(project_.entryArguments.size()), argv_.data());
        if (result != 0) {
            failure = QStringLiteral("the entry answered %1").arg(result);
        }
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("the entry threw an unknown exception");
    }
    // Exceptions are caught above so that they do not pass into the event loop, and end here as
    // the same report as a nonzero answer.
    if (!failure.isEmpty()) {
        reportEntryFailure(failure);
    }
}

void Engine::schedulePresentation() {
    if (root_ && view_ && nextFrame_) {
        // Queued, so that the root view is laid out before the frame counts.
        QMetaObject::invokeMethod(
            this, [this] { presentFrame(); }, Qt::QueuedConnection);
    }
}

void Engine::presentFrame() {
    // Checked again because the call was queued: the root or view may be gone by now, or an
    // earlier queued call may have used up the callback.
    if (!root_ || !view_ || !nextFrame_) {
        return;
    }
    // Emptied before the call, so the callback can set a new one without it being overwritten
    // afterwards.
    auto callback = std::exchange(nextFrame_, nullptr);
    noteEvent(QStringLiteral("first frame"));
    callback();
}

}  // namespace nuvra::engine
