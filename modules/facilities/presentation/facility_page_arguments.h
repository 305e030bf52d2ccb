#pragma once

#include "modules/facilities/models/facility_records.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace nuvra::facilities {

// What a facilities page builder reads from its arguments: the route's when
// it has some, else the navigation adapter's last ones.
std::optional<QVariant> pageArguments(const std::optional<QVariant>& routeArguments,
                                      const std::optional<QVariant>& lastArguments);

// The arguments a frame keeps in its history, as a builder reads them: a
// bare value the frame wrapped as {"roleId", "data"} is unwrapped again.
std::optional<QVariant> routeArguments(const std::optional<QVariantMap>& kept);

// The details page: a FacilityDetailsArguments as it is; a map's "id", else
// "facilityId"; a text as the id; anything else an empty id.
FacilityDetailsArguments detailsArguments(const std::optional<QVariant>& arguments);

struct NodesArguments {
    QString facilityId;
    QString facilityName;
};
// The units page: a FacilityDetailsArguments gives its id; a map
// "facilityId" else "id" and "facilityName" else "name"; else neither.
NodesArguments nodesArguments(const std::optional<QVariant>& arguments);

// The portal studio entry: a FacilityDetailsArguments or a map's
// "facilityId" else "id"; anything else (a bare text too) none.
std::optional<QString> portalStudioFacilityId(const std::optional<QVariant>& arguments);

// The work-launch page: as the portal studio entry, and a text is the id.
std::optional<QString> workLaunchFacilityId(const std::optional<QVariant>& arguments);

}  // namespace nuvra::facilities
