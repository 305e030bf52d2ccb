/*
 * Forwards the module's identity questions to the platform runtime and keeps no copy of the
 * context.
 */
#include "modules/facilities/integration/facilities_identity_adapter.h"

#include "platform/identity/platform_identity_runtime.h"

namespace nuvra::facilities {

QString IdentityAdapter::currentOrganizationId() const {
    const auto& context = runtime_.currentContext();
    // A missing context gives a null QString, so callers need only test isEmpty().
    return context ? context->execution.organizationId : QString();
}

QString IdentityAdapter::currentFacilityId() const {
    const auto& context = runtime_.currentContext();
    return context ? context->execution.facilityId : QString();
}

QCoro::Task<RuntimeContext> IdentityAdapter::switchFacility(QString facilityId) {
    return runtime_.switchContext(std::move(facilityId), std::nullopt);
}

}  // namespace nuvra::facilities
