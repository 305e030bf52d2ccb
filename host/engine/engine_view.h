#pragma once

#include "host/engine/engine_export.h"

#include <QWidget>

namespace nuvra::engine {

class Engine;

// The widget the application's root view lives in.
class NUVRA_ENGINE_EXPORT EngineView : public QWidget {
    Q_OBJECT

public:
    explicit EngineView(Engine* engine);

    // Replaces any earlier root; the view owns the new one.
    void setRoot(QWidget* root);

protected:
    bool event(QEvent* event) override;

private:
    Engine* engine_;
    QWidget* root_ = nullptr;
};

}  // namespace nuvra::engine
