#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::dynamic_attributes {

struct DynamicAttributeSettings {
    bool noEntityTargets = false;  // the entity list answers empty (the client's built-ins then apply)

    // NUVRA_SANDBOX_NO_ENTITY_TARGETS=1 empties the entity list.
    static DynamicAttributeSettings fromEnvironment();
};

// /api/v1/dynamic_attributes/definitions/ (read), its entities/, and the
// workspace draft/ and publish/ writes, with the demo definitions.
void registerDynamicAttributeEndpoints(SandboxServer& server, DynamicAttributeSettings settings = {});

}  // namespace nuvra::sandbox::dynamic_attributes

namespace nuvra::sandbox {
using dynamic_attributes::DynamicAttributeSettings;
using dynamic_attributes::registerDynamicAttributeEndpoints;
}  // namespace nuvra::sandbox
