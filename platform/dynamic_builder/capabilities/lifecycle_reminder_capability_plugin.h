#pragma once

#include "platform/dynamic_builder/capabilities/registry_panel_capability_plugin.h"

namespace nuvra::dynamic_builder {

// Milestones and reminder rules under "lifecycle_reminders". It has no
// checks of its own.
class LifecycleReminderCapabilityPlugin : public RegistryPanelCapabilityPlugin {
public:
    LifecycleReminderCapabilityPlugin();
};

}  // namespace nuvra::dynamic_builder
