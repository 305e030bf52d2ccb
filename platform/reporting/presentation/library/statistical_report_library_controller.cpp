/*
 * Holds the state of the report library and publishes every change through update(), which
 * replaces the whole state and emits changed(). Each operation copies the current state, edits the
 * copy and hands it over, so listeners never see a half-made change. Loading is a coroutine that
 * may overlap with other loads or outlive the controller, and it checks for both after waiting.
 */
#include "platform/reporting/presentation/library/statistical_report_library_controller.h"

#include "platform/common/error_text.h"
#include "platform/reporting/presentation/library/report_library_rules.h"

#include <QPointer>

namespace nuvra::reporting {

QList<DocumentStudioAsset> StatisticalReportLibraryState::visibleReports() const {
    return ReportLibraryRules::visibleReports(reports, searchQuery, statusFilter);
}

StatisticalReportLibraryController::StatisticalReportLibraryController(QString tenantId, QString facilityId,
                                                                       std::shared_ptr<StatisticalReportRepository> repository,
                                                                       QObject* parent)
    : QObject(parent), tenantId_(std::move(tenantId)), facilityId_(std::move(facilityId)), repository_(std::move(repository)) {}

void StatisticalReportLibraryController::update(StatisticalReportLibraryState next) {
    // After dispose() the state is frozen and no signal is sent, even if a pending load still
    // finishes.
    if (disposed_) return;
    state_ = std::move(next);
    emit changed();
}

QCoro::Task<> StatisticalReportLibraryController::load() {
    // Numbers the loads so that only the newest may publish. If a retry raises loads_ to 2 while
    // load 1 is waiting, load 1 resumes with ticket 1, sees the mismatch and leaves the state
    // alone.
    const int ticket = ++loads_;
    StatisticalReportLibraryState loading = state_;
    loading.loading = true;
    loading.error.reset();
    update(loading);
    if (tenantId_.trimmed().isEmpty() || facilityId_.trimmed().isEmpty()) {
        StatisticalReportLibraryState unavailable = state_;
        unavailable.contextUnavailable = true;
        unavailable.loading = false;
        unavailable.reports.clear();
        update(std::move(unavailable));
        co_return;
    }
    // The controller can be destroyed while the coroutine is suspended. The guarded pointer then
    // turns null and is tested before any member is read, and the local shared pointer keeps the
    // repository alive for the call.
    QPointer<StatisticalReportLibraryController> self(this);
    const auto repository = repository_;
    try {
        auto listing = repository->listDocumentStudioAssets(ReportingScope{tenantId_, facilityId_});
        QList<DocumentStudioAsset> reports = co_await std::move(listing);
        // Overlapping loads (a retry during a load): the newest one decides.
        if (!self || ticket != loads_) co_return;
        // Copied again after the wait rather than reusing the earlier copy, so a search, filter or
        // selection changed during the load is kept.
        StatisticalReportLibraryState loaded = state_;
        loaded.reports = std::move(reports);
        loaded.loading = false;
        loaded.contextUnavailable = false;
        loaded.error.reset();
        update(std::move(loaded));
    } catch (...) {
        if (!self || ticket != loads_) co_return;
        // Reports from an earlier successful load stay in place beside the error.
        StatisticalReportLibraryState failed = state_;
        failed.loading = false;
        failed.error = errorText(std::current_exception());
        update(std::move(failed));
    }
}

void StatisticalReportLibraryController::setSearchQuery(const QString& text) {
    // An unchanged value returns early, so listeners get no needless changed() signal.
    if (text == state_.searchQuery) return;
    StatisticalReportLibraryState next = state_;
    next.searchQuery = text;
    update(std::move(next));
}

void StatisticalReportLibraryController::setStatusFilter(const QString& value) {
    if (value == state_.statusFilter) return;
    StatisticalReportLibraryState next = state_;
    next.statusFilter = value;
    update(std::move(next));
}

void StatisticalReportLibraryController::selectReport(const DocumentStudioAsset& asset) {
    StatisticalReportLibraryState next = state_;
    next.selected = asset;
    next.error.reset();
    update(std::move(next));
}

void StatisticalReportLibraryController::closeDetail() {
    StatisticalReportLibraryState next = state_;
    next.selected.reset();
    update(std::move(next));
}

void StatisticalReportLibraryController::dispose() { disposed_ = true; }

}  // namespace nuvra::reporting
