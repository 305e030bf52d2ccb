/*
 * Holds the state of the report hub and runs its requests against the repository: listing, detail,
 * preview, generation, download, rename and delete. State changes go through update(), which
 * applies a set of changes and emits changed(). Because an answer can arrive after the user has
 * moved on, the listing and the selection each have a counter: a request notes its number at the
 * start, and an answer whose number is out of date isn't stored. Coroutines also hold a QPointer
 * to the controller and their own share of the repository, so either can outlast its owner during
 * a wait. After dispose(), update() neither changes the state nor emits.
 */
#include "platform/reporting/presentation/execution_hub/report_execution_hub_controller.h"

#include "platform/common/async.h"
#include "platform/reporting/presentation/execution_hub/report_execution_hub_rules.h"
#include "platform/reporting/repositories/reporting_exceptions.h"

#include <QPointer>

namespace nuvra::reporting {

namespace rules = ReportExecutionHubRules;

namespace {
// The outer optional says that the error field is to be changed, the inner one holds its new
// value. A plain empty optional would mean that the field stays as it is.
std::optional<std::optional<QString>> code(const char* errorCode) {
    return std::optional<QString>(QString::fromLatin1(errorCode));
}
}  // namespace

// The clock serves only to build the initial state and isn't kept. load() runs up to its first
// wait inside this constructor, so the first changed() is emitted before a caller can connect;
// read the state once after construction.
ReportExecutionHubController::ReportExecutionHubController(QString tenantId, QString facilityId,
                                                           std::shared_ptr<StatisticalReportRepository> repository,
                                                           const Clock& clock, QObject* parent)
    : QObject(parent),
      tenantId_(std::move(tenantId)),
      facilityId_(std::move(facilityId)),
      repository_(std::move(repository)),
      state_(ReportExecutionHubState::initial(clock.now())) {
    fireAndForget(load(), QStringLiteral("report hub load"));
}

void ReportExecutionHubController::update(const ReportExecutionHubChanges& changes) {
    if (disposed_) return;
    state_ = state_.copyWith(changes);
    emit changed();
}

void ReportExecutionHubController::fail(const char* errorCode) { update({.errorCode = code(errorCode)}); }

// The old list stays in the state while the new one loads. With two overlapping loads, tickets 1
// and 2, the answer to the first finds loads_ at 2 and is dropped, whichever order they finish in.
QCoro::Task<> ReportExecutionHubController::load() {
    const int ticket = ++loads_;
    update({.loading = true, .errorCode = cleared<QString>()});
    QPointer<ReportExecutionHubController> self(this);
    const auto repository = repository_;
    try {
        auto listing = repository->runnableReports(scope());
        QList<RunnableReportSummary> reports = co_await std::move(listing);
        if (!self || ticket != self->loads_) co_return;
        update({.reports = std::move(reports), .loading = false});
    } catch (...) {
        // A stale failure must be dropped too, or it would end the loading mark of the newer
        // request and show an error for it.
        if (!self || ticket != self->loads_) co_return;
        update({.loading = false, .errorCode = code("report_hub_load_failed")});
    }
}

void ReportExecutionHubController::setSearch(const QString& text) { update({.search = text}); }

void ReportExecutionHubController::setLanguage(const QString& languageCode) { update({.language = languageCode}); }

// Both results belong to the period they were asked for, so they are cleared with it; the selected
// report stays. The bounds are stored in UTC.
void ReportExecutionHubController::setPeriod(const QDateTime& from, const QDateTime& to) {
    update({.preview = cleared<ReportPreviewResult>(),
            .generation = cleared<ReportGenerationResult>(),
            .dateFrom = from.toUTC(),
            .dateTo = to.toUTC()});
}

// The previous detail and its results are cleared before the request, so they don't stand beside a
// newly chosen report while it loads. The busy marks of a running preview or generation aren't
// touched, as those requests reset their own.
QCoro::Task<> ReportExecutionHubController::selectReport(RunnableReportSummary report) {
    const int ticket = ++selections_;
    update({.detail = cleared<RunnableReportDetail>(),
            .preview = cleared<ReportPreviewResult>(),
            .generation = cleared<ReportGenerationResult>(),
            .loadingDetail = true,
            .errorCode = cleared<QString>()});
    QPointer<ReportExecutionHubController> self(this);
    const auto repository = repository_;
    try {
        auto fetching = repository->runnableReportDetail(scope(), report.reportUuid);
        RunnableReportDetail detail = co_await std::move(fetching);
        // An answer for a report no longer selected would show the wrong one.
        if (!self || ticket != self->selections_) co_return;
        update({.detail = std::optional<RunnableReportDetail>(std::move(detail)), .loadingDetail = false});
    } catch (...) {
        if (!self || ticket != self->selections_) co_return;
        update({.loadingDetail = false, .errorCode = code("report_hub_detail_failed")});
    }
}

void ReportExecutionHubController::clearSelection() {
    // Makes any detail still on its way out of date. That request will then skip its own update,
    // which is why loadingDetail has to be reset here.
    ++selections_;
    update({.detail = cleared<RunnableReportDetail>(),
            .preview = cleared<ReportPreviewResult>(),
            .generation = cleared<ReportGenerationResult>(),
            .loadingDetail = false,
            .errorCode = cleared<QString>()});
}

// Shared course of preview and generation: busy and answer are member pointers that pick which
// fields of the changes to set. The selection counter is read but not raised, so both can run side
// by side for one report. The request is held by value, which keeps its captures alive until the
// answer is in.
template <class Result>
QCoro::Task<> ReportExecutionHubController::answerForSelection(
    std::function<QCoro::Task<Result>()> request, std::optional<bool> ReportExecutionHubChanges::*busy,
    std::optional<std::optional<Result>> ReportExecutionHubChanges::*answer, const char* failureKey) {
    const int ticket = selections_;
    ReportExecutionHubChanges starting{.errorCode = cleared<QString>()};
    starting.*busy = true;
    update(starting);
    ReportExecutionHubChanges idle;
    idle.*busy = false;
    QPointer<ReportExecutionHubController> self(this);
    try {
        auto asking = request();
        Result result = co_await std::move(asking);
        if (!self) co_return;
        // The answer is kept for an unchanged selection only, but the busy mark is reset either
        // way; otherwise a switch of report during a preview would block previews from then on.
        if (ticket == self->selections_) idle.*answer = std::optional<Result>(std::move(result));
        // The answer and the end of the busy mark go out in one change, so no listener sees an
        // idle state that still lacks the result.
        self->update(idle);
    } catch (...) {
        if (!self) co_return;
        self->update(idle);
        if (ticket == self->selections_) self->fail(failureKey);
    }
}

QCoro::Task<> ReportExecutionHubController::preview() {
    // A second call during a running preview returns here without a request, as does a call with
    // no detail loaded.
    if (!state_.detail || state_.previewing) co_return;
    const QString reportUuid = state_.detail->summary.reportUuid;
    const Json parameters = rules::periodParameters(state_.dateFrom, state_.dateTo);
    // The request captures copies of what it needs, so it doesn't reach back into the controller.
    auto previewing = answerForSelection<ReportPreviewResult>(
        [repository = repository_, scope = scope(), reportUuid, parameters] {
            return repository->previewRunnableReport(scope, reportUuid, parameters);
        },
        &ReportExecutionHubChanges::previewing, &ReportExecutionHubChanges::preview, "report_hub_preview_failed");
    co_await std::move(previewing);
}

QCoro::Task<> ReportExecutionHubController::generate() {
    if (!state_.detail || state_.generating) co_return;
    const QString reportUuid = state_.detail->summary.reportUuid;
    // The language is fixed at the start, so switching it during the generation doesn't affect
    // this document.
    const QString language = state_.language;
    const Json parameters = rules::periodParameters(state_.dateFrom, state_.dateTo);
    auto generating = answerForSelection<ReportGenerationResult>(
        [repository = repository_, scope = scope(), reportUuid, language, parameters] {
            return repository->generateRunnableReport(scope, reportUuid, language, parameters);
        },
        &ReportExecutionHubChanges::generating, &ReportExecutionHubChanges::generation, "report_hub_generate_failed");
    co_await std::move(generating);
}

QCoro::Task<std::optional<QByteArray>> ReportExecutionHubController::downloadGenerated(QString format) {
    const auto artifact = state_.generation ? state_.generation->artifacts().find(format)
                                            : QMap<QString, ReportExecutionArtifact>::const_iterator{};
    // The missing generation must be tested first: the iterator is then a default one and must not
    // be compared. A format the generation didn't produce ends the same way, with an error and no
    // bytes.
    if (!state_.generation || artifact == state_.generation->artifacts().cend()) {
        fail("report_hub_download_failed");
        co_return std::nullopt;
    }
    // Copied before the wait, since a new period or selection clears the generation and would
    // leave the iterator dangling.
    const QString fileUuid = artifact->fileUuid;
    QPointer<ReportExecutionHubController> self(this);
    const auto repository = repository_;
    try {
        auto downloading = repository->downloadArtifact(tenantId_, fileUuid);
        QByteArray bytes = co_await std::move(downloading);
        co_return std::optional<QByteArray>(std::move(bytes));
    } catch (...) {
        if (self) self->fail("report_hub_download_failed");
        co_return std::nullopt;
    }
}

// Reads the asset right before the change, so the caller's function can pass on the revision and
// hash just read. A ReportChangedException gets its own error code; other failures get the
// caller's. The scope and the asset live in this coroutine, so the references given to the change
// stay valid until it completes.
QCoro::Task<bool> ReportExecutionHubController::changeTemplate(QString reportUuid, TemplateChange change,
                                                               const char* failureKey) {
    QPointer<ReportExecutionHubController> self(this);
    const auto repository = repository_;
    const ReportingScope where = scope();
    try {
        auto reading = repository->fetchDocumentStudioAsset(where, reportUuid);
        const DocumentStudioAsset asset = co_await std::move(reading);
        auto changing = change(*repository, where, asset);
        co_await std::move(changing);
    } catch (const ReportChangedException&) {
        if (self) self->fail("report_hub_changed");
        co_return false;
    } catch (...) {
        if (self) self->fail(failureKey);
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> ReportExecutionHubController::deleteReport(RunnableReportSummary report) {
    QPointer<ReportExecutionHubController> self(this);
    auto deleting = changeTemplate(
        report.reportUuid,
        [uuid = report.reportUuid](StatisticalReportRepository& repository, const ReportingScope& where,
                                   const DocumentStudioAsset& asset) {
            return repository.deactivateDocumentStudioAsset(where, uuid, asset.revision, asset.definitionHash);
        },
        "report_hub_delete_failed");
    if (!co_await std::move(deleting)) co_return false;
    // The deletion has already succeeded, so the answer is true even if the controller is gone;
    // just the refresh is left out.
    if (!self || self->disposed_) co_return true;
    self->clearSelection();
    // A failed reload shows as its own error in the state and doesn't turn the deletion into a
    // failure.
    co_await self->load();
    co_return true;
}

// After the change the list is reloaded, and if the renamed report is the selected one, it is
// selected again, because its detail still carries the old name. That also clears its preview and
// generation. If the new list no longer has the report, the old detail stays.
QCoro::Task<bool> ReportExecutionHubController::renameReport(RunnableReportSummary report, QString name, QString description) {
    QPointer<ReportExecutionHubController> self(this);
    DocumentStudioAssetChanges changes;
    changes.name = rules::inAllLanguages(name);
    changes.description = rules::inAllLanguages(description);  // sent also when empty
    auto renaming = changeTemplate(
        report.reportUuid,
        [uuid = report.reportUuid, changes](StatisticalReportRepository& repository, const ReportingScope& where,
                                            const DocumentStudioAsset& asset) {
            return repository.updateDocumentStudioAsset(where, uuid, asset.revision, asset.definitionHash, changes);
        },
        "report_hub_rename_failed");
    if (!co_await std::move(renaming)) co_return false;
    if (!self || self->disposed_) co_return true;
    co_await self->load();
    if (!self || self->disposed_) co_return true;
    const auto& detail = self->state_.detail;
    if (!detail || detail->summary.reportUuid != report.reportUuid) co_return true;
    for (const RunnableReportSummary& renamed : self->state_.reports) {
        if (renamed.reportUuid != report.reportUuid) continue;
        co_await self->selectReport(renamed);
        // Selecting waits on the repository, and the list may be replaced meanwhile, so the loop
        // must not go on. The summary itself was passed by value.
        break;
    }
    co_return true;
}

// Running requests aren't cancelled; their answers simply no longer reach the state.
void ReportExecutionHubController::dispose() { disposed_ = true; }

}  // namespace nuvra::reporting
