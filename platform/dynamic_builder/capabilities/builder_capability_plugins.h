#pragma once

#include "platform/dynamic_builder/contracts/definition_capability_plugin.h"

#include <QList>

namespace nuvra::dynamic_builder {

// The fixed list of the builder's capability plugins, in tab and validation
// order: test results, methodology, formulas, lifecycle reminders,
// turnaround. The plugins are stateless and live as long as the process.
const QList<const DefinitionCapabilityPlugin*>& builderCapabilityPlugins();

}  // namespace nuvra::dynamic_builder
