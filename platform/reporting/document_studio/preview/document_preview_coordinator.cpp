/*
 * Runs a preview batch in two phases: groupBindings first rejects bindings that cannot run and
 * collects the rest by execution key, then executePreview awaits one call per group and projects
 * the answer onto its bindings. Rejections and query failures become projections in the same
 * result, so one bad binding does not end the batch. Two generation numbers are the shared state:
 * latestGeneration_ tells a running batch that it was overtaken, and inFlightGeneration_ refuses a
 * duplicate. Calls run one after another, and overtaking is checked between them.
 */
#include "platform/reporting/document_studio/preview/document_preview_coordinator.h"

#include "nuvra_documents/src/contracts/document_studio_binding_validator.h"
#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "platform/common/api_path.h"
#include "platform/common/error_kinds.h"
#include "platform/reporting/document_studio/preview/document_preview_execution_key.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QLoggingCategory>

#include <vector>

namespace nuvra::reporting {

Q_LOGGING_CATEGORY(lcDocumentPreview, "nuvra.reporting.document_studio.preview")

using documents::DocumentStudioReportBinding;

// The pointers refer to elements of the request's bindings list. That list must neither change nor
// go away while groups exist; executePreview ensures this by owning the request in its coroutine
// frame.
struct DocumentPreviewCoordinator::Group {
    DocumentPreviewExecutionKey key;
    QList<const DocumentStudioReportBinding*> bindings;
};

namespace {

// A reference that cannot be one path segment names no query: it is never sent.
bool isUsableReference(const QString& reference) {
    if (reference.isEmpty()) return false;
    try {
        (void)ApiPath::segment(reference);
        // ".." is an example that segment rejects by throwing; the built segment itself is not
        // needed here.
        return true;
    } catch (const InvalidPathSegment&) {
        return false;
    }
}

void putFailure(DocumentPreviewBatchResult& result, const DocumentStudioReportBinding& binding, const QString& code,
                const QString& key) {
    result.projections.set(binding.id(), DocumentPreviewProjectionService::projectFailure(binding, code, key));
}

// Brings the unsaved preview's answer, which comes in blocks, into the shape of a saved query's
// answer. Just the first block is used, and every status other than error is reported as SUCCESS.
SavedQueryPreviewResult firstBlockResult(const StatisticalReportPreview& preview) {
    SavedQueryPreviewResult result;
    if (!preview.blockResults.isEmpty()) result.data = preview.blockResults.entries().front().second;
    result.status =
        result.data.status == StatisticalBlockResultStatus::error ? QStringLiteral("ERROR") : QStringLiteral("SUCCESS");
    return result;
}

}  // namespace

// Keeps a reference, so the repository must outlive the coordinator and its running tasks.
DocumentPreviewCoordinator::DocumentPreviewCoordinator(StatisticalReportRepository& repository) : repository_(repository) {}

void DocumentPreviewCoordinator::stopPreview() {
    // Raising the number is what stops a running batch: with generation 4 running it becomes 5,
    // and the batch sees 4 < 5 before its next query. The next accepted request therefore needs
    // generation 5 or higher.
    ++latestGeneration_;
    inFlightGeneration_.reset();
}

void DocumentPreviewCoordinator::finishGeneration(qint64 generation) {
    // Clears the slot only if it still belongs to this batch. A newer batch may have taken it
    // while this one was awaiting, and its mark has to survive.
    if (inFlightGeneration_ == generation) inFlightGeneration_.reset();
}

// request and group are held by reference across the await, so the caller has to keep both alive
// until the task ends.
QCoro::Task<SavedQueryPreviewResult> DocumentPreviewCoordinator::previewBinding(const DocumentPreviewRequest& request,
                                                                                const Group& group, const Json& queryBinding) {
    const QString reference = group.key.savedQueryRef();
    auto calling =
        repository_.previewUnsavedQueryBinding(ReportingScope{request.tenantId, request.facilityId}, queryBinding,
                                               group.key.from(), group.key.to(), request.parameterValues.forQuery(reference));
    const StatisticalReportPreview preview = co_await std::move(calling);
    co_return firstBlockResult(preview);
}

QCoro::Task<SavedQueryPreviewResult> DocumentPreviewCoordinator::run(const DocumentPreviewRequest& request, const Group& group) {
    const QString reference = group.key.savedQueryRef();
    // Overrides are looked up by the trimmed reference, so their keys must be trimmed too.
    // Parameter values are sent either way.
    if (const Json* override = request.bindingOverrides.find(reference)) {
        auto previewing = previewBinding(request, group, *override);
        co_return co_await std::move(previewing);
    }
    auto calling = repository_.previewQuery(ReportingScope{request.tenantId, request.facilityId}, reference, group.key.from(),
                                            group.key.to(), request.parameterValues.forQuery(reference));
    co_return co_await std::move(calling);
}

std::vector<DocumentPreviewCoordinator::Group> DocumentPreviewCoordinator::groupBindings(const DocumentPreviewRequest& request,
                                                                                         DocumentPreviewBatchResult& result) {
    std::vector<Group> groups;
    for (const DocumentStudioReportBinding& binding : request.bindings) {
        // Trimmed before it is used as a key, so " q " and "q" share one group and one call.
        const QString reference = binding.savedQueryRef().trimmed();
        if (!isUsableReference(reference)) {
            // Written at once, during grouping, which is why these failures precede all query
            // results in the projections.
            putFailure(result, binding, QStringLiteral("MISSING_QUERY_VERSION"),
                       QStringLiteral("document_preview_missing_query"));
            continue;
        }
        const auto schema = request.schemas.constFind(reference);
        if (schema == request.schemas.constEnd()) {
            putFailure(result, binding, QStringLiteral("QUERY_VERSION_SCHEMA_NOT_FOUND"),
                       QStringLiteral("document_preview_schema_not_found"));
            continue;
        }
        try {
            documents::DocumentStudioBindingValidator::validateBinding(binding, true, &*schema);
        } catch (const documents::DocumentStudioValidationException&) {
            // mapError gets the exception being handled, so this call has to stay inside the
            // handler; outside it, std::current_exception() returns null.
            const DocumentPreviewError error = DocumentPreviewProjectionService::mapError(std::current_exception());
            putFailure(result, binding, error.code, error.localizationKey);
            continue;
        }
        // Period and generation are the same for the whole batch, and the fingerprint is taken per
        // reference, so within one batch it is the reference that separates groups.
        DocumentPreviewExecutionKey key(reference, QString(), QString(), request.from, request.to, request.generation,
                                        request.parameterValues.fingerprint(reference));
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.key == key; });
        // insert returns an iterator to the new group. The old one cannot be kept, because growing
        // the vector may move its elements.
        if (group == groups.end()) group = groups.insert(groups.end(), Group{std::move(key), {}});
        group->bindings.append(&binding);
    }
    return groups;
}

// Takes the request by value so that it lives in the coroutine frame; the groups' pointers and the
// schema pointer stay valid across the awaits even if the caller drops its own copy.
QCoro::Task<DocumentPreviewBatchResult> DocumentPreviewCoordinator::executePreview(DocumentPreviewRequest request) {
    const qint64 generation = request.generation;
    // Strictly less: a request with the latest generation may run again once the earlier one has
    // finished. An older one returns without projections and leaves the state untouched.
    if (generation < latestGeneration_) {
        DocumentPreviewBatchResult cancelled;
        cancelled.cancelled = true;
        co_return cancelled;
    }
    if (inFlightGeneration_ == generation) {
        throw StateError(QStringLiteral("A preview refresh is already in-flight for generation %1.").arg(generation));
    }
    // There is no await between the checks above and these two assignments, so no other batch on
    // this thread can slip in between.
    inFlightGeneration_ = generation;
    latestGeneration_ = generation;

    DocumentPreviewBatchResult result;
    std::vector<Group> groups;
    try {
        groups = groupBindings(request, result);
    } catch (...) {
        // Without this, the generation would stay marked as in flight and a retry with the same
        // number would be refused.
        finishGeneration(generation);
        throw;
    }

    for (const Group& group : groups) {
        // Checked before each call, not after the answer: a result that arrives after a stop is
        // still projected, but the next query is not sent.
        if (generation < latestGeneration_) break;
        const QString reference = group.key.savedQueryRef();
        // groupBindings lets through only references that have a schema, so the lookup finds an
        // existing entry and inserts nothing.
        const documents::CompiledOutputSchema* schema = &request.schemas[reference];
        std::exception_ptr failure;
        try {
            auto running = run(request, group);
            const SavedQueryPreviewResult answer = co_await std::move(running);
            for (const DocumentStudioReportBinding* binding : group.bindings) {
                result.projections.set(binding->id(), DocumentPreviewProjectionService::projectSuccess(
                                                          *binding, request.languageCode, schema, answer));
            }
        } catch (...) {
            // Covers projecting as well as the call. If projecting the second of three bindings
            // throws, the loop below marks all three as failed, including the one already
            // projected.
            failure = std::current_exception();
        }
        if (failure) {
            const DocumentPreviewError error = DocumentPreviewProjectionService::mapError(failure);
            qCCritical(lcDocumentPreview).noquote()
                << QStringLiteral("Preview of query ") + reference + QStringLiteral(" failed (") + error.code + QLatin1Char(')');
            for (const DocumentStudioReportBinding* binding : group.bindings) {
                putFailure(result, *binding, error.code, error.localizationKey);
            }
        }
    }
    // Evaluated after the last answer too, so a stop during the final query gives a cancelled
    // result that still holds its projections.
    result.cancelled = generation < latestGeneration_;
    finishGeneration(generation);
    co_return result;
}

}  // namespace nuvra::reporting
