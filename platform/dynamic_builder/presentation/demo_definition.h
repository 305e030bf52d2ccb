#pragma once

#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

namespace nuvra::dynamic_builder {

// A filled laboratory test definition (fields, a formula, reference ranges,
// one required document) for the builder's stand-alone page.
DynamicDefinitionDTO demoDefinition(const QDateTime& now);

}  // namespace nuvra::dynamic_builder
