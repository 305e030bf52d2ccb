#pragma once

#include "platform/identity/runtime_context.h"

#include <QString>

#include <QCoro/QCoroTask>

namespace nuvra {
class PlatformIdentityRuntime;
}

namespace nuvra::facilities {

// The signed-in user's organization and facility as the facilities module
// sees them; reads the runtime's current context each time.
class IdentityAdapter {
public:
    explicit IdentityAdapter(PlatformIdentityRuntime& runtime) : runtime_(runtime) {}

    // Empty when there is no context or no id.
    QString currentOrganizationId() const;
    QString currentFacilityId() const;
    // The runtime's error passes to the caller unchanged.
    QCoro::Task<RuntimeContext> switchFacility(QString facilityId);

private:
    PlatformIdentityRuntime& runtime_;
};

}  // namespace nuvra::facilities
