/*
 * Turns the loosely typed arguments of a page change into the map the registry takes, and keeps
 * the original value until it is taken once.
 */
#include "modules/facilities/integration/facilities_navigation_adapter.h"

#include "modules/facilities/models/facility_records.h"
#include "platform/navigation/page_registry.h"

namespace nuvra::facilities {

std::optional<QVariantMap> NavigationAdapter::argumentsMap(const std::optional<QVariant>& arguments) {
    if (!arguments || !arguments->isValid()) return std::nullopt;
    // Types are matched exactly, without conversion, so a plain text "r1" ends up in the last
    // branch as roleId "r1".
    if (arguments->metaType() == QMetaType::fromType<FacilityDetailsArguments>()) {
        return QVariantMap{{QStringLiteral("id"), arguments->value<FacilityDetailsArguments>().facilityId}};
    }
    if (arguments->metaType() == QMetaType::fromType<QVariantMap>()) return arguments->toMap();
    return QVariantMap{{QStringLiteral("roleId"), arguments->toString()}, {QStringLiteral("data"), *arguments}};
}

void NavigationAdapter::navigateTo(const QString& pageId, std::optional<QVariant> arguments) {
    // Stored before the registry call, so a page built during it finds these arguments; a call
    // without any clears older ones.
    lastArguments_ = arguments;
    registry_.navigate(pageId, argumentsMap(arguments));
}

std::optional<QVariant> NavigationAdapter::takeLastArguments() { return std::exchange(lastArguments_, std::nullopt); }

}  // namespace nuvra::facilities
