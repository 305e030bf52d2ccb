/*
 * Hosts the application's root view in a layout and reports to the engine when it is placed into a
 * parent.
 */
#include "host/engine/engine_view.h"

#include "host/engine/engine.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QEvent>
#include <QVBoxLayout>

namespace nuvra::engine {

EngineView::EngineView(Engine* engine) : engine_(engine) {
    setObjectName(QStringLiteral("nuvra_engine_view"));
    design::flushColumn(this, 0);
}

void EngineView::setRoot(QWidget* root) {
    // Without this check, setting the same root again would schedule it for deletion.
    if (root == root_) {
        return;
    }
    if (root_) {
        // Deletion waits for the event loop, so a root may be replaced from within its own
        // handler.
        root_->deleteLater();
    }
    root_ = root;
    layout()->addWidget(root);
    // The view is only a container: the keyboard focus belongs inside the root.
    setFocusProxy(root);
}

bool EngineView::event(QEvent* event) {
    // ParentChange also arrives when the parent is removed, hence the second test.
    if (event->type() == QEvent::ParentChange && parentWidget()) {
        engine_->noteEvent(QStringLiteral("view embedded"));
    }
    return QWidget::event(event);
}

}  // namespace nuvra::engine
