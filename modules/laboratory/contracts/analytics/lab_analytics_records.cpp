/*
 * Turns parsed JSON answers into the analytics and command-center records, and throws as soon as a
 * value breaks the strict reading rules. A field table ties a JSON key to a record member and to
 * the rule that reads it, and the fromJson methods run these tables through readRecord. Nested
 * records and lists come back to the fromJson of their own type, so one bad number deep inside a
 * list fails the outermost read and no partial snapshot is returned. Some methods add steps after
 * a table, for keys that have no member or whose names are not known beforehand.
 */
#include "modules/laboratory/contracts/analytics/lab_analytics_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

namespace nuvra::lab {

namespace {

// Returns a copy of the object under key. Absence counts as an empty object, so an answer without
// "summary" still yields a whole summary of defaults, while {"summary":[]} throws with the key in
// the message.
Json nested(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return Json::object();
    if (!member->is_object()) throw LabRecordReadError(std::string(key) + " must be an object");
    return *member;
}

// A nested record read by its own fromJson; missing or null reads as {}.
template <typename T>
T nestedRecord(const Json& json, std::string_view key, const T&) {
    // T comes from the unnamed last parameter, which has the member's type. Its value is ignored,
    // so defaults come from T::fromJson reading {} and not from the enclosing record.
    return T::fromJson(nested(json, key));
}

template <typename T>
std::vector<T> strictRecords(const Json& json, std::string_view key, const std::vector<T>&) {
    // The vector parameter serves only to deduce the element type. Under the strict rule
    // {"series":{}} and {"series":[1]} both throw, and an element's own bad field ends the read
    // too.
    return recordList<T>(json, key, ListRule::strict, &T::fromJson);
}

// For plain double members: a missing or null number gives the fallback, while a value of another
// kind still throws inside strictReal, so text is not silently turned into 0.
double realOr(const Json& json, std::string_view key, const double& fallback) { return strictReal(json, key).value_or(fallback); }

// Lenient about content, unlike the number rules: "soon" gives the epoch instead of an error. The
// fallback is ignored because a fresh point's period is an invalid QDateTime, and the epoch is
// returned in its place.
QDateTime periodOf(const Json& json, std::string_view key, const QDateTime&) {
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0).toLocalTime();
    const auto text = optionalText(json, key);
    if (!text) return epoch;
    QDateTime parsed = QDateTime::fromString(*text, Qt::ISODateWithMs);
    // The second try reads the text as a date alone and sets it at local midnight. An invalid date
    // makes an invalid QDateTime, which the next line replaces with the epoch.
    if (!parsed.isValid()) parsed = QDateTime(QDate::fromString(*text, Qt::ISODate), QTime(0, 0));
    return parsed.isValid() ? parsed : epoch;
}

// Members that no screen reads are still checked after the table.
using Summary = LabAnalyticsSummaryDTO;
// The real members are optional, so a missing or null rate stays distinct from a measured 0.
// Counts go through numberCount, which drops the fraction: 4.9 is kept as 4.
constexpr auto kSummaryFields =
    jsonFields(jsonField("request_count", &Summary::requestCount, fieldrule::numberCount),
               jsonField("completed_test_count", &Summary::completedTestCount, fieldrule::numberCount),
               jsonField("median_tat_hours", &Summary::medianTatHours, fieldrule::strictReal),
               jsonField("p90_tat_hours", &Summary::p90TatHours, fieldrule::strictReal),
               jsonField("sla_compliance_rate", &Summary::slaComplianceRate, fieldrule::strictReal),
               jsonField("sample_rejection_rate", &Summary::sampleRejectionRate, fieldrule::strictReal));

using Point = LabAnalyticsPointDTO;
// An empty element {} is still a point, with the epoch and zero counts, so the list keeps the
// length the server sent.
constexpr auto kPointFields =
    jsonFields(jsonField("period", &Point::period, periodOf), jsonField("requests", &Point::requests, fieldrule::numberCount),
               jsonField("received_samples", &Point::receivedSamples, fieldrule::numberCount),
               jsonField("completed_tests", &Point::completedTests, fieldrule::numberCount));

using Category = LabAnalyticsCategoryDTO;
constexpr auto kCategoryFields = jsonFields(jsonField("status", &Category::status, fieldrule::text),
                                            jsonField("count", &Category::count, fieldrule::numberCount));

using TestPerformance = LabTestPerformanceDTO;
// An absent median_tat_hours stays empty, whereas an absent completed_count reads as 0.
constexpr auto kTestPerformanceFields = jsonFields(
    jsonField("code", &TestPerformance::code, fieldrule::text), jsonField("name_ar", &TestPerformance::nameAr, fieldrule::text),
    jsonField("name_en", &TestPerformance::nameEn, fieldrule::text),
    jsonField("completed_count", &TestPerformance::completedCount, fieldrule::numberCount),
    jsonField("median_tat_hours", &TestPerformance::medianTatHours, fieldrule::strictReal));

// The comparison map sits between the summary and the lists.
using Snapshot = LabAnalyticsSnapshotDTO;
// Passing nestedRecord sends "summary" through LabAnalyticsSummaryDTO::fromJson, including its
// extra check of received_sample_count.
constexpr auto kSnapshotHeadFields =
    jsonFields(jsonField("as_of", &Snapshot::asOf, fieldrule::text), jsonField("summary", &Snapshot::summary, nestedRecord));
// Kept apart from the head so that fromJson can run it on the same snapshot after the map. When an
// answer has several faults, this order decides which one is reported.
constexpr auto kSnapshotListFields = jsonFields(jsonField("series", &Snapshot::series, strictRecords),
                                                jsonField("status_distribution", &Snapshot::statusDistribution, strictRecords),
                                                jsonField("test_performance", &Snapshot::testPerformance, strictRecords));

using OperationalKpi = LabOperationalKpiDTO;
// Absence is legal, so a key misspelt in this table raises no error: its count would simply stay
// at 0.
constexpr auto kOperationalKpiFields = jsonFields(
    jsonField("as_of", &OperationalKpi::asOf, fieldrule::text),
    jsonField("organization_approval_pending_requests", &OperationalKpi::organizationApprovalPendingRequests,
              fieldrule::numberCount),
    jsonField("approved_requests_pending_sample", &OperationalKpi::approvedRequestsPendingSample, fieldrule::numberCount),
    jsonField("samples_awaiting_reception_count", &OperationalKpi::samplesAwaitingReceptionCount, fieldrule::numberCount),
    jsonField("samples_rejected_count", &OperationalKpi::samplesRejectedCount, fieldrule::numberCount),
    jsonField("scheduled_work_items_count", &OperationalKpi::scheduledWorkItemsCount, fieldrule::numberCount),
    jsonField("pending_work_items_count", &OperationalKpi::pendingWorkItemsCount, fieldrule::numberCount),
    jsonField("in_progress_work_items_count", &OperationalKpi::inProgressWorkItemsCount, fieldrule::numberCount),
    jsonField("measured_work_items_count", &OperationalKpi::measuredWorkItemsCount, fieldrule::numberCount),
    jsonField("overdue_work_items_count", &OperationalKpi::overdueWorkItemsCount, fieldrule::numberCount),
    jsonField("results_awaiting_verification_count", &OperationalKpi::resultsAwaitingVerificationCount, fieldrule::numberCount),
    jsonField("corrected_results_count", &OperationalKpi::correctedResultsCount, fieldrule::numberCount));

using Turnaround = LabTurnaroundTimeKpiDTO;
// These members are plain doubles, hence realOr where the summary uses strictReal. An average the
// server leaves out becomes 0 and cannot be told from a real 0 afterwards.
constexpr auto kTurnaroundFields =
    jsonFields(jsonField("collection_to_reception_avg_hours", &Turnaround::collectionToReceptionAvgHours, realOr),
               jsonField("reception_to_acceptance_avg_hours", &Turnaround::receptionToAcceptanceAvgHours, realOr),
               jsonField("acceptance_to_measurement_avg_hours", &Turnaround::acceptanceToMeasurementAvgHours, realOr),
               jsonField("scheduled_to_measurement_avg_hours", &Turnaround::scheduledToMeasurementAvgHours, realOr),
               jsonField("result_entry_to_verification_avg_hours", &Turnaround::resultEntryToVerificationAvgHours, realOr));

using StagePerformance = LabStagePerformanceDTO;
// rejected_count has no row because the record has no member for it; fromJson checks it
// separately.
constexpr auto kStagePerformanceFields =
    jsonFields(jsonField("stage_code", &StagePerformance::stageCode, fieldrule::text),
               jsonField("stage_name_ar", &StagePerformance::stageNameAr, fieldrule::text),
               jsonField("stage_name_en", &StagePerformance::stageNameEn, fieldrule::text),
               jsonField("scheduled_count", &StagePerformance::scheduledCount, fieldrule::numberCount),
               jsonField("pending_count", &StagePerformance::pendingCount, fieldrule::numberCount),
               jsonField("in_progress_count", &StagePerformance::inProgressCount, fieldrule::numberCount),
               jsonField("measured_count", &StagePerformance::measuredCount, fieldrule::numberCount),
               jsonField("verified_count", &StagePerformance::verifiedCount, fieldrule::numberCount),
               jsonField("overdue_count", &StagePerformance::overdueCount, fieldrule::numberCount),
               jsonField("avg_execution_delay_hours", &StagePerformance::avgExecutionDelayHours, realOr));

using Trend = LabKpiTrendDTO;
// An answer without trend_direction keeps the member's initial "FLAT". The percentage is taken as
// sent and is not computed from the period values.
constexpr auto kTrendFields = jsonFields(jsonField("current_period_value", &Trend::currentPeriodValue, fieldrule::numberCount),
                                         jsonField("change_percent", &Trend::changePercent, realOr),
                                         jsonField("trend_direction", &Trend::trendDirection, fieldrule::text));

using CommandCenter = LabCommandCenterSnapshotDTO;
constexpr auto kCommandCenterFields = jsonFields(jsonField("operational_kpis", &CommandCenter::operationalKpis, nestedRecord),
                                                 jsonField("turnaround_times", &CommandCenter::turnaroundTimes, nestedRecord),
                                                 jsonField("stage_performance", &CommandCenter::stagePerformance, strictRecords),
                                                 jsonField("trends", &CommandCenter::trends, nestedRecord));

}  // namespace

LabAnalyticsSummaryDTO LabAnalyticsSummaryDTO::fromJson(const Json& json) {
    LabAnalyticsSummaryDTO summary = readRecord<LabAnalyticsSummaryDTO>(json, kSummaryFields);
    // Called for its exception alone: {"received_sample_count":"1"} fails the read although a good
    // value is dropped. Without this line such an answer would pass.
    numberCount(json, "received_sample_count", 0);
    return summary;
}

LabAnalyticsPointDTO LabAnalyticsPointDTO::fromJson(const Json& json) {
    return readRecord<LabAnalyticsPointDTO>(json, kPointFields);
}

LabAnalyticsCategoryDTO LabAnalyticsCategoryDTO::fromJson(const Json& json) {
    return readRecord<LabAnalyticsCategoryDTO>(json, kCategoryFields);
}

LabTestPerformanceDTO LabTestPerformanceDTO::fromJson(const Json& json) {
    return readRecord<LabTestPerformanceDTO>(json, kTestPerformanceFields);
}

LabAnalyticsSnapshotDTO LabAnalyticsSnapshotDTO::fromJson(const Json& json) {
    LabAnalyticsSnapshotDTO snapshot = readRecord<LabAnalyticsSnapshotDTO>(json, kSnapshotHeadFields);
    // The named copy is needed: items() refers to the object it is called on, and a temporary used
    // directly in the loop header could be destroyed before the loop ran.
    const Json comparison = nested(json, "comparison_percent");
    for (const auto& [measure, value] : comparison.items()) {
        // The keys come from the server, so no table can list them. Null is stored as an empty
        // optional: {"requests":12,"samples":null} gives two entries, one holding 12 and one
        // empty.
        snapshot.comparisonPercent.insert(toQString(measure), strictReal(comparison, measure));
    }
    // Fills the remaining members of the existing snapshot in place; readRecord would return a new
    // one without the head and the map.
    readJsonFields(json, snapshot, kSnapshotListFields);
    return snapshot;
}

LabOperationalKpiDTO LabOperationalKpiDTO::fromJson(const Json& json) {
    return readRecord<LabOperationalKpiDTO>(json, kOperationalKpiFields);
}

LabTurnaroundTimeKpiDTO LabTurnaroundTimeKpiDTO::fromJson(const Json& json) {
    return readRecord<LabTurnaroundTimeKpiDTO>(json, kTurnaroundFields);
}

LabStagePerformanceDTO LabStagePerformanceDTO::fromJson(const Json& json) {
    LabStagePerformanceDTO stage = readRecord<LabStagePerformanceDTO>(json, kStagePerformanceFields);
    // Checked and dropped. Stages are read from a strict list, so text here fails the whole
    // command-center answer.
    numberCount(json, "rejected_count", 0);
    return stage;
}

LabKpiTrendDTO LabKpiTrendDTO::fromJson(const Json& json) {
    LabKpiTrendDTO trend = readRecord<LabKpiTrendDTO>(json, kTrendFields);
    // Neither of these two values reaches the record, but each must still be a number, null or
    // missing for the trend to be accepted.
    numberCount(json, "previous_period_value", 0);
    strictReal(json, "change_absolute");
    return trend;
}

LabCommandCenterSnapshotDTO LabCommandCenterSnapshotDTO::fromJson(const Json& json) {
    return readRecord<LabCommandCenterSnapshotDTO>(json, kCommandCenterFields);
}

}  // namespace nuvra::lab
