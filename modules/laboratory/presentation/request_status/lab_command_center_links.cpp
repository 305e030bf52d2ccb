#include "modules/laboratory/presentation/request_status/lab_command_center_links.h"

namespace nuvra::lab::LabCommandCenterLinks {

LabRequestStatusFilter requestFilter(const QString& filter) {
    return filter == QLatin1String("awaiting_samples") ? LabRequestStatusFilter::awaitingSamples : LabRequestStatusFilter::all;
}

}  // namespace nuvra::lab::LabCommandCenterLinks
