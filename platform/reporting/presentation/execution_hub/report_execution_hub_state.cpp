/*
 * Derives each state of the hub from the one before it. A state is copied rather than edited in
 * place: copyWith starts from the whole present value and overwrites just the fields the changes
 * carry, so several fields move together in one step.
 */
#include "platform/reporting/presentation/execution_hub/report_execution_hub_state.h"

#include "platform/reporting/presentation/execution_hub/report_execution_hub_rules.h"

namespace nuvra::reporting {

namespace {
// For a clearable field T is itself an optional, so a given but empty inner value passes the test
// and erases the field.
template <typename T>
void take(T& field, const std::optional<T>& given) {
    if (given) field = *given;
}
}  // namespace

ReportExecutionHubState ReportExecutionHubState::initial(const QDateTime& nowUtc) {
    ReportExecutionHubState state;
    state.dateTo = nowUtc.toUTC();
    // For 31 March 10:00 UTC this gives 1 March 10:00.
    state.dateFrom = state.dateTo.addSecs(-ReportExecutionHubRules::kInitialPeriodSeconds);
    return state;
}

ReportExecutionHubState ReportExecutionHubState::copyWith(const ReportExecutionHubChanges& changes) const {
    ReportExecutionHubState next = *this;
    take(next.reports, changes.reports);
    take(next.detail, changes.detail);
    take(next.preview, changes.preview);
    take(next.generation, changes.generation);
    take(next.loading, changes.loading);
    take(next.loadingDetail, changes.loadingDetail);
    take(next.previewing, changes.previewing);
    take(next.generating, changes.generating);
    take(next.search, changes.search);
    take(next.errorCode, changes.errorCode);
    take(next.dateFrom, changes.dateFrom);
    take(next.dateTo, changes.dateTo);
    take(next.language, changes.language);
    return next;
}

QList<RunnableReportSummary> ReportExecutionHubState::visibleReports() const {
    return ReportExecutionHubRules::visibleReports(reports, search);
}

}  // namespace nuvra::reporting
