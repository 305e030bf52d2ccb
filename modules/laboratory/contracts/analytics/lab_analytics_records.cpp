#include "modules/laboratory/contracts/analytics/lab_analytics_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

namespace nuvra::lab {

namespace {

Json nested(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return Json::object();
    if (!member->is_object()) throw LabRecordReadError(std::string(key) + " must be an object");
    return *member;
}

template <typename T>
std::vector<T> strictRecords(const Json& json, std::string_view key) {
    return recordList<T>(json, key, ListRule::strict, &T::fromJson);
}

double realOr(const Json& json, std::string_view key, double fallback) { return strictReal(json, key).value_or(fallback); }

QDateTime periodOf(const Json& json) {
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0).toLocalTime();
    const auto text = optionalText(json, "period");
    if (!text) return epoch;
    QDateTime parsed = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!parsed.isValid()) parsed = QDateTime(QDate::fromString(*text, Qt::ISODate), QTime(0, 0));
    return parsed.isValid() ? parsed : epoch;
}

}  // namespace

LabAnalyticsSummaryDTO LabAnalyticsSummaryDTO::fromJson(const Json& json) {
    LabAnalyticsSummaryDTO summary;
    summary.requestCount = numberCount(json, "request_count", 0);
    summary.completedTestCount = numberCount(json, "completed_test_count", 0);
    summary.medianTatHours = strictReal(json, "median_tat_hours");
    summary.p90TatHours = strictReal(json, "p90_tat_hours");
    summary.slaComplianceRate = strictReal(json, "sla_compliance_rate");
    summary.sampleRejectionRate = strictReal(json, "sample_rejection_rate");
    numberCount(json, "received_sample_count", 0);
    return summary;
}

LabAnalyticsPointDTO LabAnalyticsPointDTO::fromJson(const Json& json) {
    LabAnalyticsPointDTO point;
    point.period = periodOf(json);
    point.requests = numberCount(json, "requests", 0);
    point.receivedSamples = numberCount(json, "received_samples", 0);
    point.completedTests = numberCount(json, "completed_tests", 0);
    return point;
}

LabAnalyticsCategoryDTO LabAnalyticsCategoryDTO::fromJson(const Json& json) {
    return {text(json, "status"), numberCount(json, "count", 0)};
}

LabTestPerformanceDTO LabTestPerformanceDTO::fromJson(const Json& json) {
    LabTestPerformanceDTO row;
    row.code = text(json, "code");
    row.nameAr = text(json, "name_ar");
    row.nameEn = text(json, "name_en");
    row.completedCount = numberCount(json, "completed_count", 0);
    row.medianTatHours = strictReal(json, "median_tat_hours");
    return row;
}

LabAnalyticsSnapshotDTO LabAnalyticsSnapshotDTO::fromJson(const Json& json) {
    LabAnalyticsSnapshotDTO snapshot;
    snapshot.asOf = text(json, "as_of");
    snapshot.summary = LabAnalyticsSummaryDTO::fromJson(nested(json, "summary"));
    const Json comparison = nested(json, "comparison_percent");
    for (const auto& [measure, value] : comparison.items()) {
        snapshot.comparisonPercent.insert(toQString(measure), strictReal(comparison, measure));
    }
    snapshot.series = strictRecords<LabAnalyticsPointDTO>(json, "series");
    snapshot.statusDistribution = strictRecords<LabAnalyticsCategoryDTO>(json, "status_distribution");
    snapshot.testPerformance = strictRecords<LabTestPerformanceDTO>(json, "test_performance");
    return snapshot;
}

LabOperationalKpiDTO LabOperationalKpiDTO::fromJson(const Json& json) {
    LabOperationalKpiDTO kpis;
    kpis.asOf = text(json, "as_of");
    kpis.organizationApprovalPendingRequests = numberCount(json, "organization_approval_pending_requests", 0);
    kpis.approvedRequestsPendingSample = numberCount(json, "approved_requests_pending_sample", 0);
    kpis.samplesAwaitingReceptionCount = numberCount(json, "samples_awaiting_reception_count", 0);
    kpis.samplesRejectedCount = numberCount(json, "samples_rejected_count", 0);
    kpis.scheduledWorkItemsCount = numberCount(json, "scheduled_work_items_count", 0);
    kpis.pendingWorkItemsCount = numberCount(json, "pending_work_items_count", 0);
    kpis.inProgressWorkItemsCount = numberCount(json, "in_progress_work_items_count", 0);
    kpis.measuredWorkItemsCount = numberCount(json, "measured_work_items_count", 0);
    kpis.overdueWorkItemsCount = numberCount(json, "overdue_work_items_count", 0);
    kpis.resultsAwaitingVerificationCount = numberCount(json, "results_awaiting_verification_count", 0);
    kpis.correctedResultsCount = numberCount(json, "corrected_results_count", 0);
    return kpis;
}

LabTurnaroundTimeKpiDTO LabTurnaroundTimeKpiDTO::fromJson(const Json& json) {
    LabTurnaroundTimeKpiDTO times;
    times.collectionToReceptionAvgHours = realOr(json, "collection_to_reception_avg_hours", 0);
    times.receptionToAcceptanceAvgHours = realOr(json, "reception_to_acceptance_avg_hours", 0);
    times.acceptanceToMeasurementAvgHours = realOr(json, "acceptance_to_measurement_avg_hours", 0);
    times.scheduledToMeasurementAvgHours = realOr(json, "scheduled_to_measurement_avg_hours", 0);
    times.resultEntryToVerificationAvgHours = realOr(json, "result_entry_to_verification_avg_hours", 0);
    return times;
}

LabStagePerformanceDTO LabStagePerformanceDTO::fromJson(const Json& json) {
    LabStagePerformanceDTO stage;
    stage.stageCode = text(json, "stage_code");
    stage.stageNameAr = text(json, "stage_name_ar");
    stage.stageNameEn = text(json, "stage_name_en");
    stage.scheduledCount = numberCount(json, "scheduled_count", 0);
    stage.pendingCount = numberCount(json, "pending_count", 0);
    stage.inProgressCount = numberCount(json, "in_progress_count", 0);
    stage.measuredCount = numberCount(json, "measured_count", 0);
    stage.verifiedCount = numberCount(json, "verified_count", 0);
    stage.overdueCount = numberCount(json, "overdue_count", 0);
    stage.avgExecutionDelayHours = realOr(json, "avg_execution_delay_hours", 0);
    numberCount(json, "rejected_count", 0);
    return stage;
}

LabKpiTrendDTO LabKpiTrendDTO::fromJson(const Json& json) {
    LabKpiTrendDTO trend;
    trend.currentPeriodValue = numberCount(json, "current_period_value", 0);
    trend.changePercent = realOr(json, "change_percent", 0);
    trend.trendDirection = text(json, "trend_direction", trend.trendDirection);
    numberCount(json, "previous_period_value", 0);
    strictReal(json, "change_absolute");
    return trend;
}

LabCommandCenterSnapshotDTO LabCommandCenterSnapshotDTO::fromJson(const Json& json) {
    LabCommandCenterSnapshotDTO snapshot;
    snapshot.operationalKpis = LabOperationalKpiDTO::fromJson(nested(json, "operational_kpis"));
    snapshot.turnaroundTimes = LabTurnaroundTimeKpiDTO::fromJson(nested(json, "turnaround_times"));
    snapshot.stagePerformance = strictRecords<LabStagePerformanceDTO>(json, "stage_performance");
    snapshot.trends = LabKpiTrendDTO::fromJson(nested(json, "trends"));
    return snapshot;
}

}  // namespace nuvra::lab
