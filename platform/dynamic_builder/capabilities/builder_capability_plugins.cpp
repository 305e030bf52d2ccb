/*
 * Gives out one shared list of pointers to the builder's capability plugins, made on the first
 * call and returned by reference on later ones. The order of the list is the order callers see.
 */
#include "platform/dynamic_builder/capabilities/builder_capability_plugins.h"

#include "platform/dynamic_builder/capabilities/formula_capability_plugin.h"
#include "platform/dynamic_builder/capabilities/lifecycle_reminder_capability_plugin.h"
#include "platform/dynamic_builder/capabilities/methodology_capability_plugin.h"
#include "platform/dynamic_builder/capabilities/test_results_capability_plugin.h"
#include "platform/dynamic_builder/capabilities/turnaround_capability_plugin.h"

namespace nuvra::dynamic_builder {

const QList<const DefinitionCapabilityPlugin*>& builderCapabilityPlugins() {
    // Static, since the list holds bare pointers to these objects. They are declared before the
    // list, so they exist when it is filled and are destroyed after it.
    static const TestResultsCapabilityPlugin testResults;
    static const MethodologyCapabilityPlugin methodology;
    static const FormulaCapabilityPlugin formulas;
    static const LifecycleReminderCapabilityPlugin reminders;
    static const TurnaroundCapabilityPlugin turnaround;
    static const QList<const DefinitionCapabilityPlugin*> plugins = {&testResults, &methodology, &formulas, &reminders,
                                                                     &turnaround};
    return plugins;
}

}  // namespace nuvra::dynamic_builder
