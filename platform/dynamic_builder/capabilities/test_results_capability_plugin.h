#pragma once

#include "platform/dynamic_builder/capabilities/registry_panel_capability_plugin.h"

namespace nuvra::dynamic_builder {

// Results, reference ranges and interpretation under "test_results". It has
// no checks of its own.
class TestResultsCapabilityPlugin : public RegistryPanelCapabilityPlugin {
public:
    TestResultsCapabilityPlugin();
};

}  // namespace nuvra::dynamic_builder
