#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::sandbox::laboratory {

// The visit after its task `task_uuid` moved to `new_status`: one stage
// forward or back to any earlier stage. ON_SITE puts the visit in progress
// and COMPLETED completes it. Throws ApiError 400 for a code that is not a
// stage, 404 for a task not on the visit and 409 INVALID_TRANSITION for any
// other move.
Json transitionVisitTask(const Json& visit, const Json& body, const QString& userId, const QString& now);

}  // namespace nuvra::sandbox::laboratory
