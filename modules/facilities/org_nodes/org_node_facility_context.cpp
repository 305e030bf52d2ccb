/*
 * Works out which facility is selected before and after the facility list arrives; both functions
 * are pure and leave it to the caller to apply the result.
 */
#include "modules/facilities/org_nodes/org_node_facility_context.h"

#include "platform/common/placeholder_ids.h"

namespace nuvra {

FacilitySelection initialFacilitySelection(const QString& ownId, const QString& ownName,
                                           const std::optional<QString>& contextFacilityId) {
    if (!ownId.isEmpty()) return {ownId, ownName};
    if (contextFacilityId && !contextFacilityId->isEmpty() && !isPlaceholderFacilityId(*contextFacilityId)) {
        return {*contextFacilityId, QString()};
    }
    return {};
}

FacilityListOutcome afterFacilitiesLoaded(const FacilitySelection& current, const std::vector<FacilityDTO>& facilities) {
    FacilityListOutcome outcome;
    if (current.id.isEmpty()) {
        if (!facilities.empty()) outcome.select = FacilitySelection{facilities.front().id, facilities.front().name};
        return outcome;
    }
    // A selection that has a name is left alone, even if the list gives another name or lacks the
    // id.
    if (!current.name.isEmpty()) return outcome;
    for (const FacilityDTO& facility : facilities) {
        if (facility.id == current.id) {
            outcome.name = facility.name;
            break;
        }
    }
    // An id not found in the list yields an empty outcome, so the selection stays without a name.
    return outcome;
}

}  // namespace nuvra
