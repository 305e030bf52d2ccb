/*
 * Ties four capability keys to factories that make the matching tabs. Registration builds no
 * panel: each lambda creates a new one when it is called with a change callback, and passes that
 * callback on so edits reach the builder. The keys come from the DTO classes, so a tab and the
 * data it edits share one spelling.
 */
#include "platform/dynamic_builder/capability_panels/capability_panel_registration.h"

#include "platform/dynamic_builder/capability_panels/dynamic_lifecycle_reminder_panel.h"
#include "platform/dynamic_builder/capability_panels/dynamic_methodology_panel.h"
#include "platform/dynamic_builder/capability_panels/dynamic_test_results_panel.h"
#include "platform/dynamic_builder/capability_panels/dynamic_turnaround_panel.h"
#include "platform/dynamic_builder/models/capabilities/lifecycle_reminder_rule_dto.h"
#include "platform/dynamic_builder/models/capabilities/methodology_capability_dto.h"
#include "platform/dynamic_builder/models/capabilities/test_results_capability_dto.h"
#include "platform/dynamic_builder/models/capabilities/turnaround_capability_dto.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel_registry.h"

namespace nuvra::dynamic_builder {

void registerCapabilityPanels(const Clock* clock) {
    using ChangeAction = DynamicBuilderPanel::ChangeAction;
    auto& registry = DynamicBuilderPanelRegistry::instance();
    // The lambda captures the pointer, not the clock, and reads it when a panel is made, which can
    // be long after this function has returned. A null pointer is passed on as it is.
    registry.registerPanel(QString::fromLatin1(TestResultsCapabilityDTO::kCapabilityKey),
                           [clock](ChangeAction onChanged) { return new DynamicTestResultsPanel(std::move(onChanged), clock); });
    registry.registerPanel(QString::fromLatin1(MethodologyCapabilityDTO::kCapabilityKey),
                           [clock](ChangeAction onChanged) { return new DynamicMethodologyPanel(std::move(onChanged), clock); });
    // This panel and the turnaround panel take no clock, so their factories capture nothing.
    registry.registerPanel(QString::fromLatin1(LifecycleReminderRuleDTO::kCapabilityKey),
                           [](ChangeAction onChanged) { return new DynamicLifecycleReminderPanel(std::move(onChanged)); });
    registry.registerPanel(QString::fromLatin1(TurnaroundCapabilityDTO::kCapabilityKey),
                           [](ChangeAction onChanged) { return new DynamicTurnaroundPanel(std::move(onChanged)); });
}

}  // namespace nuvra::dynamic_builder
