/*
 * Lets a capability without checks of its own leave validate() out.
 */
#include "platform/dynamic_builder/contracts/definition_capability_plugin.h"

namespace nuvra::dynamic_builder {

QList<DefinitionValidationIssue> DefinitionCapabilityPlugin::validate(const DynamicDefinitionDTO&) const { return {}; }

}  // namespace nuvra::dynamic_builder
