/*
 * Keeps one process-wide overlay flag in a function-local static object and signals its changes.
 */
#include "platform/workspace_frame/document_studio_bridge.h"

namespace nuvra {

DocumentStudioBridge& DocumentStudioBridge::instance() {
    static DocumentStudioBridge bridge;
    return bridge;
}

void DocumentStudioBridge::setGlobalOverlayActive(bool active) {
    DocumentStudioBridge& bridge = instance();
    // A repeated value emits nothing; listeners already read the new value during the signal.
    if (bridge.active_ == active) return;
    bridge.active_ = active;
    emit bridge.globalOverlayActiveChanged(active);
}

bool DocumentStudioBridge::globalOverlayActive() { return instance().active_; }

}  // namespace nuvra
