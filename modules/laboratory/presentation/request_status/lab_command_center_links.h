#pragma once

#include "modules/laboratory/presentation/request_status/lab_request_status_presentation_mapper.h"

#include "modules/laboratory/contracts/tests/lab_test_statuses.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace nuvra::lab {

// How the command center's links name the hub filters they open.
namespace LabCommandCenterLinks {
// "awaiting_samples" is `awaitingSamples`; anything else is `all`.
LabRequestStatusFilter requestFilter(const QString& filter);
// "ready_for_review" is `readyForReview`; anything else is none.
std::optional<LabResultStatus::Value> resultStatus(const QString& filter);
// The page arguments of a hub opened with `filter`.
QVariantMap args(const QString& filter);
}  // namespace LabCommandCenterLinks

}  // namespace nuvra::lab
