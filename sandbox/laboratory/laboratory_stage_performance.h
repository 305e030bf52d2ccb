#pragma once

#include "platform/common/json.h"

#include <QDateTime>

#include <vector>

namespace nuvra::sandbox::laboratory {

// One row per execution stage of `tests` (their "stages" work items), in the order the
// stages first appear: the stage's code and names, its work items counted by status
// (scheduled, pending, in progress, measured, verified, rejected) and overdue at `now`,
// and the average hours the overdue ones are past their due time. A stage whose items
// are all cancelled is listed with zeros.
Json stagePerformanceOf(const std::vector<Json>& tests, const QDateTime& now);

}  // namespace nuvra::sandbox::laboratory
