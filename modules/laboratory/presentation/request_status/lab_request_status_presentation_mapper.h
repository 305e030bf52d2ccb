/*
 * Declares the status and delivery-mode filters for laboratory requests, with the functions that
 * apply and label them. A view can walk the two arrays to offer the choices in order, test
 * requests with the chosen enumerator and label it from that same enumerator.
 */
#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QString>

namespace nuvra::lab {

enum class LabRequestStatusFilter { all, pendingApproval, approved, awaitingSamples, completed, rejected, draft };
enum class LabDeliveryModeFilter { all, customerDelivery, fieldCollection };

// Filled by hand, so a new enumerator must be added here as well. Otherwise code that walks the
// array, such as the status filter test, never reaches it.
inline constexpr LabRequestStatusFilter kLabRequestStatusFilters[] = {
    LabRequestStatusFilter::all,       LabRequestStatusFilter::pendingApproval,
    LabRequestStatusFilter::approved,  LabRequestStatusFilter::awaitingSamples,
    LabRequestStatusFilter::completed, LabRequestStatusFilter::rejected,
    LabRequestStatusFilter::draft};
inline constexpr LabDeliveryModeFilter kLabDeliveryModeFilters[] = {
    LabDeliveryModeFilter::all, LabDeliveryModeFilter::customerDelivery, LabDeliveryModeFilter::fieldCollection};

// Which requests the hub's filters keep, and the texts the views show.
namespace LabRequestStatusPresentationMapper {
bool matchesStatusFilter(const LaboratoryRequestDTO& request, LabRequestStatusFilter filter);
bool matchesDeliveryModeFilter(const LaboratoryRequestDTO& request, LabDeliveryModeFilter filter);
// The intake status, or for an approved request the stage its processing shows.
QString displayStatus(const LaboratoryRequestDTO& request);
// Ignores case, and returns a mode it does not know unchanged.
QString getLocalizedDeliveryMode(const QString& mode);
QString statusFilterLabelKey(LabRequestStatusFilter filter);
QString deliveryModeFilterLabelKey(LabDeliveryModeFilter filter);
QString getLocalizedStatusFilterLabel(LabRequestStatusFilter filter);
QString getLocalizedDeliveryModeFilterLabel(LabDeliveryModeFilter filter);
}  // namespace LabRequestStatusPresentationMapper

}  // namespace nuvra::lab
