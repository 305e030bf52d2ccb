#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::attendance {

// A facility in which the signed-in user may administer a department or teach.
struct AccessibleFacility {
    QString facilityId;
    QString facilityName;
    bool canManageDepartment = false;

    static AccessibleFacility fromJson(const Json& json);
};

}  // namespace nuvra::attendance
