#include "host/engine/view_controller.h"

#include "host/engine/engine.h"
#include "host/engine/engine_view.h"

#include <utility>

namespace nuvra::engine {

View::View(EngineView* widget) : widget_(widget) {}

QWidget* View::nativeWindow() const { return widget_; }

std::unique_ptr<ViewController> ViewController::create(int physicalWidth, int physicalHeight, std::unique_ptr<Engine> engine) {
    if (!engine || physicalWidth <= 0 || physicalHeight <= 0) {
        return nullptr;
    }
    if (!engine->startApplication()) {
        return nullptr;
    }
    return std::unique_ptr<ViewController>(new ViewController(QSize(physicalWidth, physicalHeight), std::move(engine)));
}

ViewController::ViewController(QSize physicalSize, std::unique_ptr<Engine> engine)
    : physicalSize_(physicalSize), engine_(std::move(engine)) {
    widget_ = new EngineView(engine_.get());
    view_ = std::make_unique<View>(widget_);
    engine_->attachView(widget_);
}

ViewController::~ViewController() {
    // The view may already sit in a window; it ends here, with the
    // application's root inside it, before the engine does.
    delete widget_.data();
    view_.reset();
    engine_.reset();
}

void ViewController::forceRedraw() {
    if (widget_) {
        widget_->update();
    }
    engine_->schedulePresentation();
}

std::optional<qintptr> ViewController::handleTopLevelMessage(void*, unsigned, quintptr, qintptr) {
    // Qt delivers the view's own events; nothing at the top level is the engine's.
    return std::nullopt;
}

}  // namespace nuvra::engine
