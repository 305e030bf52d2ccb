/*
 * Declares the value records that hold an analytics snapshot and a command-center snapshot, with
 * fromJson as the way in from JSON. The two snapshot records own their parts by value, so a copy
 * carries the whole tree with it. Member initializers matter to reading, since they are what a
 * record shows when a key is missing. Members typed std::optional keep "not sent" apart from 0;
 * plain numbers do not.
 */
#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra::lab {

// Server-computed snapshots, read strictly: a number field holding anything
// but a number or null, a nested record that is no object, or a list that is
// no list of objects throws LabRecordReadError and fails the whole read.

struct LabAnalyticsSummaryDTO {
    qint64 requestCount = 0;
    qint64 completedTestCount = 0;
    // Empty when the server sends null or nothing, so test for a value before using it. This
    // applies to the rates below as well.
    std::optional<double> medianTatHours;
    std::optional<double> p90TatHours;
    std::optional<double> slaComplianceRate;
    std::optional<double> sampleRejectionRate;

    static LabAnalyticsSummaryDTO fromJson(const Json& json);
};

struct LabAnalyticsPointDTO {
    QDateTime period;  // the epoch when missing or not a date
    qint64 requests = 0;
    qint64 receivedSamples = 0;
    qint64 completedTests = 0;

    static LabAnalyticsPointDTO fromJson(const Json& json);
};

struct LabAnalyticsCategoryDTO {
    QString status;
    qint64 count = 0;

    static LabAnalyticsCategoryDTO fromJson(const Json& json);
};

struct LabTestPerformanceDTO {
    QString code;
    QString nameAr;
    QString nameEn;
    qint64 completedCount = 0;
    std::optional<double> medianTatHours;

    static LabTestPerformanceDTO fromJson(const Json& json);
};

struct LabAnalyticsSnapshotDTO {
    QString asOf;
    LabAnalyticsSummaryDTO summary;
    // A key can be present with an empty value, which means the server sent null for it.
    // QMap::value() gives an empty optional for an unknown key too, so contains() is needed to
    // tell the two apart.
    QMap<QString, std::optional<double>> comparisonPercent;
    std::vector<LabAnalyticsPointDTO> series;
    std::vector<LabAnalyticsCategoryDTO> statusDistribution;
    std::vector<LabTestPerformanceDTO> testPerformance;

    static LabAnalyticsSnapshotDTO fromJson(const Json& json);
};

struct LabOperationalKpiDTO {
    QString asOf;
    qint64 organizationApprovalPendingRequests = 0;
    qint64 approvedRequestsPendingSample = 0;
    qint64 samplesAwaitingReceptionCount = 0;
    qint64 samplesRejectedCount = 0;
    qint64 scheduledWorkItemsCount = 0;
    qint64 pendingWorkItemsCount = 0;
    qint64 inProgressWorkItemsCount = 0;
    qint64 measuredWorkItemsCount = 0;
    qint64 overdueWorkItemsCount = 0;
    qint64 resultsAwaitingVerificationCount = 0;
    qint64 correctedResultsCount = 0;

    static LabOperationalKpiDTO fromJson(const Json& json);
};

struct LabTurnaroundTimeKpiDTO {
    // In this record 0 means either a zero that was sent or an average that was not.
    double collectionToReceptionAvgHours = 0;
    double receptionToAcceptanceAvgHours = 0;
    double acceptanceToMeasurementAvgHours = 0;
    double scheduledToMeasurementAvgHours = 0;
    double resultEntryToVerificationAvgHours = 0;

    static LabTurnaroundTimeKpiDTO fromJson(const Json& json);
};

struct LabStagePerformanceDTO {
    QString stageCode;
    QString stageNameAr;
    QString stageNameEn;
    qint64 scheduledCount = 0;
    qint64 pendingCount = 0;
    qint64 inProgressCount = 0;
    qint64 measuredCount = 0;
    qint64 verifiedCount = 0;
    qint64 overdueCount = 0;
    double avgExecutionDelayHours = 0;

    static LabStagePerformanceDTO fromJson(const Json& json);
};

struct LabKpiTrendDTO {
    qint64 currentPeriodValue = 0;
    double changePercent = 0;
    // Stands when the answer names no direction, so FLAT does not prove that the server reported a
    // flat trend.
    QString trendDirection = QStringLiteral("FLAT");

    static LabKpiTrendDTO fromJson(const Json& json);
};

struct LabCommandCenterSnapshotDTO {
    LabOperationalKpiDTO operationalKpis;
    LabTurnaroundTimeKpiDTO turnaroundTimes;
    std::vector<LabStagePerformanceDTO> stagePerformance;
    LabKpiTrendDTO trends;

    static LabCommandCenterSnapshotDTO fromJson(const Json& json);
};

}  // namespace nuvra::lab
