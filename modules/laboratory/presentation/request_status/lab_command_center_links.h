#pragma once

#include "modules/laboratory/presentation/request_status/lab_request_status_presentation_mapper.h"

#include <QString>

namespace nuvra::lab {

// How the command center's links name the hub filters they open.
namespace LabCommandCenterLinks {
// "awaiting_samples" is `awaitingSamples`; anything else is `all`.
LabRequestStatusFilter requestFilter(const QString& filter);
}  // namespace LabCommandCenterLinks

}  // namespace nuvra::lab
