/*
 * Carries the designer's catalog, preview, validation and save calls to the shared repository,
 * adding the stored tenant and facility scope to each. The three calls that carry a binding send
 * it as JSON together with a date window worked out afresh from the clock. The calls are
 * coroutines that hand back the repository's reply, and saving also rejects a reply without an id.
 * The service keeps no result between calls, so their order is up to the caller.
 */
#include "platform/reporting/presentation/controllers/semantic_query_workspace_service.h"

#include "platform/common/error_kinds.h"

namespace nuvra::reporting {

namespace {

constexpr qint64 kBackSeconds = 94'608'000;   // 1,095 days
constexpr qint64 kAheadSeconds = 31'536'000;  // 365 days

}  // namespace

// Both edges are counted from one UTC instant in fixed seconds: 1,095 × 86,400 = 94,608,000. These
// are not calendar years, so when the span back holds a leap day, it starts one day later than the
// same calendar date.
QueryRequestWindow QueryRequestWindow::around(const QDateTime& now) {
    const QDateTime utc = now.toUTC();
    return QueryRequestWindow{utc.addSecs(-kBackSeconds), utc.addSecs(kAheadSeconds)};
}

// A null clock falls back to the shared system clock. A clock passed in is not owned and must
// outlive the service.
SemanticQueryWorkspaceService::SemanticQueryWorkspaceService(std::shared_ptr<StatisticalReportRepository> repository,
                                                             QString tenantId, QString facilityId, Clock* clock)
    : repository_(std::move(repository)),
      scope_{std::move(tenantId), std::move(facilityId)},
      clock_(clock ? clock : &SystemClock::instance()) {}

QueryRequestWindow SemanticQueryWorkspaceService::window() const { return QueryRequestWindow::around(clock_->now()); }

QCoro::Task<StatisticalSemanticCatalog> SemanticQueryWorkspaceService::loadCatalog(QString applicationCode,
                                                                                   QString semanticModelCode) const {
    // The local copy lives in the coroutine frame, so the repository stays alive during the wait
    // even if this service is destroyed first.
    auto repository = repository_;
    auto call = repository->applicationCatalog(scope_, std::move(applicationCode), std::move(semanticModelCode));
    co_return co_await std::move(call);
}

QCoro::Task<StatisticalReportPreview> SemanticQueryWorkspaceService::previewQuery(SemanticQueryBindingV2 binding) const {
    auto repository = repository_;
    const QueryRequestWindow dates = window();
    auto call = repository->previewUnsavedQueryBinding(scope_, binding.toJson(), dates.from, dates.to);
    co_return co_await std::move(call);
}

QCoro::Task<StatisticalQueryValidation> SemanticQueryWorkspaceService::validateQuery(SemanticQueryBindingV2 binding) const {
    auto repository = repository_;
    const QueryRequestWindow dates = window();
    auto call = repository->validateSavedQueryBinding(scope_, binding.toJson(), dates.from, dates.to);
    co_return co_await std::move(call);
}

QCoro::Task<SavedQueryDraftResult> SemanticQueryWorkspaceService::saveQuery(SemanticQueryBindingV2 binding, QString code,
                                                                            std::optional<qint64> expectedRevision,
                                                                            LabelMap names,
                                                                            std::optional<QString> savedQueryId) const {
    auto repository = repository_;
    const QueryRequestWindow dates = window();
    auto call = repository->createSavedQuery(scope_, std::move(savedQueryId), std::move(code), std::move(names), binding.toJson(),
                                             dates.from, dates.to, expectedRevision);
    // The reply is awaited into a local because its id must be checked. The error therefore comes
    // after the repository has answered, and reaches whoever awaits this task.
    SavedQueryDraftResult result = co_await std::move(call);
    if (result.queryUuid.isEmpty()) throw StateError(QStringLiteral("QUERY_SAVE_FAILED"));
    co_return result;
}

}  // namespace nuvra::reporting
