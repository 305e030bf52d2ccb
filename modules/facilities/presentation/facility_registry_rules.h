#pragma once

#include "modules/facilities/models/facility_dto.h"
#include "platform/common/json.h"
#include "platform/design_system/components/tables/table_sort.h"
#include "platform/identity/runtime_context.h"
#include "platform/services/workbench_view_mode.h"

#include <QString>

#include <optional>

namespace nuvra::facilities {

// Content this wide or wider shows the table in the automatic mode.
inline constexpr int kRegistryTableBreakpoint = 900;
inline constexpr int kRegistryPageSize = 10;

// Table or cards for the chosen mode at a content width.
NuvraWorkbenchViewMode effectiveRegistryViewMode(NuvraWorkbenchViewMode chosen, int contentWidth);

// The server ordering of a table sort: "facility_code", "-name"...; none
// for no sort or a column the server cannot order by.
std::optional<QString> registryOrderingFor(const std::optional<design::NuvraTableSort>& sort);

// The organization the registry lists: none without a context, for an
// empty id and for the placeholder organization.
std::optional<QString> registryOrganizationId(const std::optional<RuntimeContext>& context);

// The organization a new facility goes to: the route's only when it is one of
// the person's organizations, else the registry's.
std::optional<QString> wizardOrganizationId(const std::optional<QString>& routeOrganizationId,
                                            const std::optional<RuntimeContext>& context);

struct StatusChip {
    QString text;
    bool primary = false;  // else the secondary colour
};
// "ACTIVE" and "PENDING" translated, any other status as it is.
StatusChip facilityStatusChip(const QString& status);

// The type shown: the type name, else the type code the record carries.
QString facilityTypeText(const FacilityDTO& facility);

// One exported facility: "id", "facility_code", "name", "type", "status".
Json facilityExportRecord(const FacilityDTO& facility);

}  // namespace nuvra::facilities
