/*
 * Translates the filter text carried by a link into typed filters, and packs such text into page
 * arguments. Matching is exact and case-sensitive, so "Ready_for_review" gives no result filter.
 */
#include "modules/laboratory/presentation/request_status/lab_command_center_links.h"

namespace nuvra::lab::LabCommandCenterLinks {

LabRequestStatusFilter requestFilter(const QString& filter) {
    return filter == QLatin1String("awaiting_samples") ? LabRequestStatusFilter::awaitingSamples : LabRequestStatusFilter::all;
}

std::optional<LabResultStatus::Value> resultStatus(const QString& filter) {
    if (filter == QLatin1String("ready_for_review")) return LabResultStatus::readyForReview;
    return std::nullopt;
}

QVariantMap args(const QString& filter) { return {{QStringLiteral("filter"), filter}}; }

}  // namespace nuvra::lab::LabCommandCenterLinks
