// The binding controller following the signed-in identity.
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"

#include "platform/identity/platform_identity_runtime.h"

namespace nuvra::reporting {

void DocumentDataBindingController::followIdentity(PlatformIdentityRuntime& runtime) {
    // A catalogue lists one user's usable queries; nobody else may be offered it.
    const auto forget = [this] {
        if (disposed_) return;
        dropCatalogue();
        emit changed();
    };
    connect(&runtime, &PlatformIdentityRuntime::sessionCleared, this, forget);
    connect(&runtime, &PlatformIdentityRuntime::signedInUserChanged, this, forget);
}

}  // namespace nuvra::reporting
