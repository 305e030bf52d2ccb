#include "platform/dynamic_builder/capabilities/lifecycle_reminder_capability_plugin.h"

namespace nuvra::dynamic_builder {

QString LifecycleReminderCapabilityPlugin::capabilityKey() const { return QStringLiteral("lifecycle_reminders"); }

QString LifecycleReminderCapabilityPlugin::tabTitleKey() const { return QStringLiteral("tabMilestonesAndReminders"); }

MaterialSymbol LifecycleReminderCapabilityPlugin::icon() const { return {QStringLiteral("alarm_on"), false}; }

QWidget* LifecycleReminderCapabilityPlugin::buildTabContent(const DynamicDefinitionDTO&, bool, ChangeAction) const {
    return nullptr;
}

}  // namespace nuvra::dynamic_builder
