/*
 * Runs the application inside a top-level window. onCreate() builds the controller and its engine
 * from the project, applies the stored settings, registers the plugins, embeds the view and leaves
 * showing the window to the first frame. Later theme and animation changes are stored and, while a
 * controller exists, passed on to its engine.
 */
#include "host/host_window.h"

#include "host/engine/engine.h"
#include "host/plugin_registrant.h"
#include "host/window_geometry.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace nuvra::host {

HostWindow::HostWindow(engine::Project project, std::unique_ptr<SystemThemeSource> themeSource,
                       std::unique_ptr<TitleBarTheme> titleBar)
    : TopLevelWindow(std::move(themeSource), std::move(titleBar)), project_(std::move(project)) {}

HostWindow::~HostWindow() { controller_.reset(); }

bool HostWindow::onCreate() {
    if (!TopLevelWindow::onCreate()) {
        return false;
    }
    // ViewController::create() refuses a width or height of zero or less, so an empty size ends in
    // the same message as a library that fails to load.
    const QSize physical = scaledWindowRect(QPoint(), clientArea().size(), creationDpi()).size();
    controller_.reset();
    controller_ = engine::ViewController::create(physical.width(), physical.height(), engine::Engine::create(project_));
    if (!controller_) {
        std::fputs("Failed to create view controller.\n", stderr);
        std::fflush(stderr);
        return false;
    }
    engine::Engine* engine = controller_->engine();
    if (!engine || !controller_->view() || !controller_->view()->nativeWindow()) {
        return false;
    }
    // Settings that arrived before the engine existed were only stored, so they are handed over
    // here.
    engine->setPlatformBrightness(dark_ ? engine::Brightness::Dark : engine::Brightness::Light);
    engine->setDisableAnimations(reduceAnimations_);
    connect(engine, &engine::Engine::entryFailed, this, &HostWindow::applicationFailed);
    registerNativePlugins(*engine);
    setContent(controller_->view()->nativeWindow());
    // Set before forceRedraw(), which may present a pending first frame.
    engine->setNextFrameCallback([this] { showWindow(); });
    controller_->forceRedraw();
    return true;
}

void HostWindow::onDestroy() {
    // The controller deletes the embedded view, so it goes while the window around it still
    // stands.
    controller_.reset();
    TopLevelWindow::onDestroy();
}

void HostWindow::onSystemThemeApplied(bool dark) {
    dark_ = dark;
    if (controller_ && controller_->engine()) {
        controller_->engine()->setPlatformBrightness(dark ? engine::Brightness::Dark : engine::Brightness::Light);
    }
}

void HostWindow::onSystemAnimationsRead(bool reduce) {
    reduceAnimations_ = reduce;
    if (controller_ && controller_->engine()) {
        controller_->engine()->setDisableAnimations(reduce);
    }
}

#ifdef Q_OS_WIN
bool HostWindow::offerNativeMessage(void* message, qintptr* result) {
    if (!controller_) {
        return false;
    }
    const auto* msg = static_cast<const MSG*>(message);
    const auto handled = controller_->handleTopLevelMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // This tests whether there is a result, not its value: a message answered with 0 still counts
    // as handled.
    if (handled) {
        *result = *handled;
        return true;
    }
    return false;
}

void HostWindow::onSystemFontsChanged() {
    if (controller_ && controller_->engine()) {
        controller_->engine()->reloadSystemFonts();
    }
}
#endif

}  // namespace nuvra::host
