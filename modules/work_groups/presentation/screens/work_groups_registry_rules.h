#pragma once

#include "modules/facilities/models/facility_dto.h"
#include "modules/work_groups/data/work_group_records.h"
#include "platform/design_system/components/tables/table_sort.h"
#include "platform/services/workbench_view_mode.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra::work_groups_registry {

// Which facility the screen shows and which tenant its calls name.
struct FacilityContext {
    QString tenantId = QStringLiteral("tenant-main");
    QString facilityId;
    bool operator==(const FacilityContext&) const = default;
};

// At start: the argument's facility, else the context's unless it is the
// "fac-main-01" placeholder; the context's organization becomes the tenant.
FacilityContext initialContext(const std::optional<QString>& argument, const QString& contextOrganizationId,
                               const QString& contextFacilityId);
// Once the facility list is in: the first facility when none is chosen, and
// the chosen facility's organization as the tenant.
FacilityContext afterFacilitiesLoaded(FacilityContext context, const std::vector<FacilityDTO>& facilities);
// A facility picked in the selector.
FacilityContext afterFacilityChosen(FacilityContext context, const std::vector<FacilityDTO>& facilities, const QString& id);

// The groups shown: search on name, code and description in any letter
// case, then the table sort by character codes (the server order without one).
std::vector<WorkGroupDTO> displayedGroups(const std::vector<WorkGroupDTO>& groups, const QString& search,
                                          const std::optional<design::NuvraTableSort>& sort);

// Cards below 720 logical pixels of window width in the automatic mode.
NuvraWorkbenchViewMode effectiveViewMode(NuvraWorkbenchViewMode mode, int windowWidth);

enum class MenuColor { normal, success, warning, muted, danger };
struct GroupMenuEntry {
    QString value;  // "MEMBERS", "ACTIVATE", "SUSPEND", "ARCHIVE", "DELETE"
    const char* labelKey;
    QString icon;
    MenuColor color;
};
std::vector<GroupMenuEntry> groupMenu(WorkGroupStatus status);

// A confirmation's texts, already translated.
struct Confirmation {
    QString title;
    QString message;
    QString confirmLabel;
    QString cancelLabel;
};
using Translate = std::function<QString(const char* key)>;
Confirmation deleteConfirmation(const QString& groupName, const Translate& tr);
// For "ACTIVATE", "SUSPEND" and "ARCHIVE".
Confirmation statusConfirmation(const QString& code, const QString& groupName, const Translate& tr);
// The success message key of a status change, one per code.
const char* statusSuccessKey(const QString& code);

}  // namespace nuvra::work_groups_registry
