/*
 * Hands the lifecycle_reminders key, its tab title key and its icon to the panel-backed base
 * class.
 */
#include "platform/dynamic_builder/capabilities/lifecycle_reminder_capability_plugin.h"

namespace nuvra::dynamic_builder {

LifecycleReminderCapabilityPlugin::LifecycleReminderCapabilityPlugin()
    : RegistryPanelCapabilityPlugin(QStringLiteral("lifecycle_reminders"), QStringLiteral("tabMilestonesAndReminders"),
                                    {QStringLiteral("alarm_on"), false}) {}

}  // namespace nuvra::dynamic_builder
