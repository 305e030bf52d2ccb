#include "platform/dynamic_builder/capabilities/test_results_capability_plugin.h"

namespace nuvra::dynamic_builder {

QString TestResultsCapabilityPlugin::capabilityKey() const { return QStringLiteral("test_results"); }

QString TestResultsCapabilityPlugin::tabTitleKey() const { return QStringLiteral("tabResultsAndInterpretation"); }

MaterialSymbol TestResultsCapabilityPlugin::icon() const { return {QStringLiteral("biotech"), false}; }

QWidget* TestResultsCapabilityPlugin::buildTabContent(const DynamicDefinitionDTO&, bool, ChangeAction) const { return nullptr; }

}  // namespace nuvra::dynamic_builder
