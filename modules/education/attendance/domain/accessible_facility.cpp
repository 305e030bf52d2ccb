#include "modules/education/attendance/domain/accessible_facility.h"

#include "modules/education/attendance/domain/record_fields.h"

namespace nuvra::attendance {

AccessibleFacility AccessibleFacility::fromJson(const Json& json) {
    namespace f = recordfields;
    return AccessibleFacility{f::text(json, "facility_id"), f::text(json, "facility_name"),
                              f::flag(json, "can_manage_department")};
}

}  // namespace nuvra::attendance
