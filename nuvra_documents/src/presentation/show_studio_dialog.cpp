/*
 * Ties the bridge's modal flag to the scope's lifetime; the guarded pointer lets a scope outlive
 * the bridge without touching it.
 */
#include "nuvra_documents/src/presentation/show_studio_dialog.h"

namespace nuvra::documents {

StudioModalScope::StudioModalScope(DocumentStudioController& controller) : bridge_(&controller.bridge()) {
    bridge_->setModalActive(true);
}

StudioModalScope::~StudioModalScope() {
    if (bridge_) bridge_->setModalActive(false);
}

}  // namespace nuvra::documents
