#pragma once

#include "modules/education/attendance/domain/excuse_request_item.h"

#include <QString>

namespace nuvra::attendance {

struct StatusLabel {
    QString status;  // a badge status: "DANGER", "WARNING", "SUCCESS"
    QString text;
    bool operator==(const StatusLabel&) const = default;
};

// The excuse's decision as the department and the student read it.
StatusLabel excuseBadge(const ExcuseRequestItem& excuse);

}  // namespace nuvra::attendance
