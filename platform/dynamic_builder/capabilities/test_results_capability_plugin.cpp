/*
 * Supplies fixed values: the capability key and the tab's strings go straight to the base class,
 * which does the rest.
 */
#include "platform/dynamic_builder/capabilities/test_results_capability_plugin.h"

namespace nuvra::dynamic_builder {

TestResultsCapabilityPlugin::TestResultsCapabilityPlugin()
    : RegistryPanelCapabilityPlugin(QStringLiteral("test_results"), QStringLiteral("tabResultsAndInterpretation"),
                                    {QStringLiteral("biotech"), false}) {}

}  // namespace nuvra::dynamic_builder
