#pragma once

#include "host/engine/engine_export.h"

#include <QPointer>
#include <QSize>
#include <QtGlobal>

#include <memory>
#include <optional>

class QWidget;

namespace nuvra::engine {

class Engine;
class EngineView;

// The engine's view: one widget the host embeds in its window.
class NUVRA_ENGINE_EXPORT View {
public:
    explicit View(EngineView* widget);
    QWidget* nativeWindow() const;

private:
    QPointer<EngineView> widget_;
};

// Owns the engine and its view; destroying it ends both.
class NUVRA_ENGINE_EXPORT ViewController {
public:
    // Takes over the engine. None when the application library or its entry
    // cannot be loaded; the engine then ends here.
    static std::unique_ptr<ViewController> create(int physicalWidth, int physicalHeight, std::unique_ptr<Engine> engine);
    ~ViewController();

    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    Engine* engine() const { return engine_.get(); }
    View* view() const { return view_.get(); }
    QSize physicalSize() const { return physicalSize_; }

    // Produces a new frame; presents a pending first frame when the root exists.
    void forceRedraw();

    // A top-level window message offered first to the engine (Windows);
    // none means not handled.
    std::optional<qintptr> handleTopLevelMessage(void* window, unsigned message, quintptr wparam, qintptr lparam);

private:
    ViewController(QSize physicalSize, std::unique_ptr<Engine> engine);

    QSize physicalSize_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<View> view_;
    QPointer<EngineView> widget_;
};

}  // namespace nuvra::engine
