/*
 * Decides which requests a status or delivery filter keeps, which single status a request shows,
 * and which localization keys label the filters. Statuses and modes arrive as plain strings, so
 * the functions that test them upper-case a copy and compare it with upper-case literals. The
 * filter and the label of a delivery mode share the same two mode groups, which keeps them in
 * agreement. Nothing here holds state, and a string no rule knows is returned as it came or kept
 * only by `all`.
 */
#include "modules/laboratory/presentation/request_status/lab_request_status_presentation_mapper.h"

#include "platform/localization/localization_extension.h"

#include <algorithm>
#include <initializer_list>

namespace nuvra::lab::LabRequestStatusPresentationMapper {

namespace {

// An exact, case-sensitive comparison, so callers must upper-case the value first. Nothing is
// trimmed: a status with a leading space matches no option.
bool isOneOf(const QString& value, std::initializer_list<const char*> options) {
    return std::any_of(options.begin(), options.end(), [&](const char* option) { return value == QLatin1String(option); });
}

// The two groups share no name, so a mode passes at most one of the two specific delivery filters.
bool isCustomerDelivery(const QString& mode) { return isOneOf(mode, {"CUSTOMER_DELIVERY", "DIRECT", "COURIER"}); }
bool isFieldCollection(const QString& mode) { return isOneOf(mode, {"FIELD_COLLECTION", "COLLECTION_VISIT", "SAMPLING_TEAM"}); }

QString labText(const QString& key) { return nuvra::tr(key, {}, u"laboratory"); }

}  // namespace

// The filters are not exclusive: a request with APPROVED and NOT_RECEIVED passes both `approved`
// and `awaitingSamples`. Code that counts requests per filter can't add the counts up to a total.
bool matchesStatusFilter(const LaboratoryRequestDTO& request, LabRequestStatusFilter filter) {
    const QString s = request.intakeStatus.toUpper();
    const QString p = request.processingStatus.toUpper();
    switch (filter) {
    case LabRequestStatusFilter::all: return true;
    case LabRequestStatusFilter::pendingApproval:
        return isOneOf(
            s, {"PENDING_APPROVAL", "PENDING_LABORATORY_APPROVAL", "REQUESTED", "SUBMITTED", "PENDING_ORGANIZATION_APPROVAL"});
    case LabRequestStatusFilter::approved:
        // The intake status can stay APPROVED after the work is done, so finished processing has
        // to be excluded here. APPROVED with REPORT_ISSUED fails this test and passes `completed`
        // instead.
        return isOneOf(s, {"APPROVED", "IN_PROGRESS"}) && !isOneOf(p, {"COMPLETED", "REPORT_ISSUED"});
    case LabRequestStatusFilter::awaitingSamples: return s == QLatin1String("APPROVED") && p == QLatin1String("NOT_RECEIVED");
    case LabRequestStatusFilter::completed: return s == QLatin1String("COMPLETED") || isOneOf(p, {"COMPLETED", "REPORT_ISSUED"});
    case LabRequestStatusFilter::rejected: return isOneOf(s, {"REJECTED", "CANCELLED"});
    case LabRequestStatusFilter::draft: return s == QLatin1String("DRAFT");
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets the
    // compiler warn when a new filter is not handled.
    return false;
}

bool matchesDeliveryModeFilter(const LaboratoryRequestDTO& request, LabDeliveryModeFilter filter) {
    const QString m = request.sampleDeliveryMode.toUpper();
    switch (filter) {
    case LabDeliveryModeFilter::all: return true;
    case LabDeliveryModeFilter::customerDelivery: return isCustomerDelivery(m);
    case LabDeliveryModeFilter::fieldCollection: return isFieldCollection(m);
    }
    return false;
}

QString displayStatus(const LaboratoryRequestDTO& request) {
    // Processing counts only once the intake is approved: REJECTED with REPORT_ISSUED still shows
    // REJECTED. The status is returned as stored, so a lower-case pending_approval stays lower
    // case.
    if (request.intakeStatus.toUpper() != QLatin1String("APPROVED")) return request.intakeStatus;
    const QString p = request.processingStatus.toUpper();
    if (isOneOf(p, {"COMPLETED", "REPORT_ISSUED"})) return QStringLiteral("COMPLETED");
    if (p == QLatin1String("IN_PROGRESS")) return QStringLiteral("IN_TESTING");
    if (p == QLatin1String("RECEIVED")) return QStringLiteral("SAMPLES_RECEIVED");
    if (p == QLatin1String("NOT_RECEIVED")) return QStringLiteral("AWAITING_SAMPLES");
    // An approved request whose processing status is not listed above, such as ON_SITE, falls back
    // to its intake status.
    return request.intakeStatus;
}

QString getLocalizedDeliveryMode(const QString& mode) {
    const QString m = mode.toUpper();
    if (isCustomerDelivery(m)) return labText(QStringLiteral("delivery_mode_customer"));
    if (isFieldCollection(m)) return labText(QStringLiteral("delivery_mode_field"));
    // An unknown mode is shown untranslated, so POST stays POST and the text is not lost.
    return mode;
}

QString statusFilterLabelKey(LabRequestStatusFilter filter) {
    switch (filter) {
    case LabRequestStatusFilter::all: return QStringLiteral("filter_all_statuses");
    case LabRequestStatusFilter::pendingApproval: return QStringLiteral("status_pending_approval");
    case LabRequestStatusFilter::approved: return QStringLiteral("status_request_accepted");
    case LabRequestStatusFilter::awaitingSamples: return QStringLiteral("status_awaiting_samples");
    case LabRequestStatusFilter::completed: return QStringLiteral("status_completed");
    case LabRequestStatusFilter::rejected: return QStringLiteral("status_rejected");
    // Leaves the switch for the shared return below, which also gives a value outside the
    // enumerators a key.
    case LabRequestStatusFilter::draft: break;
    }
    return QStringLiteral("status_draft");
}

QString deliveryModeFilterLabelKey(LabDeliveryModeFilter filter) {
    switch (filter) {
    case LabDeliveryModeFilter::all: return QStringLiteral("filter_all_delivery_modes");
    case LabDeliveryModeFilter::customerDelivery: return QStringLiteral("delivery_mode_customer");
    // The last mode uses the final return too, so every path yields a key.
    case LabDeliveryModeFilter::fieldCollection: break;
    }
    return QStringLiteral("delivery_mode_field");
}

QString getLocalizedStatusFilterLabel(LabRequestStatusFilter filter) { return labText(statusFilterLabelKey(filter)); }

QString getLocalizedDeliveryModeFilterLabel(LabDeliveryModeFilter filter) { return labText(deliveryModeFilterLabelKey(filter)); }

}  // namespace nuvra::lab::LabRequestStatusPresentationMapper
