#pragma once

#include "platform/reporting/models/preview_results.h"
#include "platform/reporting/models/report_generation_result.h"
#include "platform/reporting/models/runnable_report_records.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace nuvra::reporting {

// A field left out keeps its value. The clearable ones nest an optional:
// the outer says "given", the inner is the new value, none included.
struct ReportExecutionHubChanges {
    std::optional<QList<RunnableReportSummary>> reports;
    std::optional<std::optional<RunnableReportDetail>> detail;
    std::optional<std::optional<ReportPreviewResult>> preview;
    std::optional<std::optional<ReportGenerationResult>> generation;
    std::optional<bool> loading;
    std::optional<bool> loadingDetail;
    std::optional<bool> previewing;
    std::optional<bool> generating;
    std::optional<QString> search;
    std::optional<std::optional<QString>> errorCode;
    std::optional<QDateTime> dateFrom;
    std::optional<QDateTime> dateTo;
    std::optional<QString> language;
};

// Spelled out, since `= std::nullopt` on a clearable field would mean "keep".
template <typename T>
std::optional<std::optional<T>> cleared() {
    return std::optional<T>{};
}

// What the report execution hub shows; replaced whole on every change.
struct ReportExecutionHubState {
    QList<RunnableReportSummary> reports;
    std::optional<RunnableReportDetail> detail;
    std::optional<ReportPreviewResult> preview;
    std::optional<ReportGenerationResult> generation;
    bool loading = true;
    bool loadingDetail = false;
    bool previewing = false;
    bool generating = false;
    QString search;
    std::optional<QString> errorCode;
    QDateTime dateFrom;
    QDateTime dateTo;
    QString language = QStringLiteral("ar");

    // The period is the 30 days up to `nowUtc`.
    static ReportExecutionHubState initial(const QDateTime& nowUtc);

    ReportExecutionHubState copyWith(const ReportExecutionHubChanges& changes) const;
    QList<RunnableReportSummary> visibleReports() const;
};

}  // namespace nuvra::reporting
