#include "platform/dynamic_builder/capabilities/turnaround_capability_plugin.h"

#include "platform/dynamic_builder/formula/formula_number_text.h"

namespace nuvra::dynamic_builder {
namespace {

bool isPositiveWholeNumber(const Json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() > 0;
    return value.is_number_integer() && value.get<std::int64_t>() > 0;
}

}  // namespace

QString TurnaroundCapabilityPlugin::capabilityKey() const { return QStringLiteral("turnaround"); }

QString TurnaroundCapabilityPlugin::tabTitleKey() const { return QStringLiteral("tabTurnaround"); }

MaterialSymbol TurnaroundCapabilityPlugin::icon() const { return {QStringLiteral("timer"), false}; }

QWidget* TurnaroundCapabilityPlugin::buildTabContent(const DynamicDefinitionDTO&, bool, ChangeAction) const { return nullptr; }

QList<DefinitionValidationIssue> TurnaroundCapabilityPlugin::validate(const DynamicDefinitionDTO& definition) const {
    if (!definition.capabilitiesData.is_object()) return {};
    const auto entry = definition.capabilitiesData.find("turnaround");
    if (entry == definition.capabilitiesData.end() || !entry->is_object()) return {};

    const auto value = entry->find("value");
    const auto unit = entry->find("unit");
    const QString unitText = unit == entry->end() ? QString() : jsonTextForm(*unit).toUpper();
    const bool validValue = value != entry->end() && isPositiveWholeNumber(*value);
    const bool validUnit =
        unitText == QLatin1String("MINUTES") || unitText == QLatin1String("HOURS") || unitText == QLatin1String("DAYS");
    if (validValue && validUnit) return {};

    DefinitionValidationIssue issue;
    issue.message = QStringLiteral("Turnaround must be a positive whole number with a valid unit");
    issue.severity = ValidationIssueSeverity::error;
    issue.fieldPath = QStringLiteral("turnaround.value");
    return {issue};
}

}  // namespace nuvra::dynamic_builder
