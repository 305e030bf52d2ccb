/*
 * Runs document previews and publishes their progress as one state object. previewFull,
 * previewSelected and refresh each prepare an Inputs value and pass it to execute, which asks the
 * coordinator for values, converts them to JSON and sends them to the bridge. Each run takes a new
 * generation number, and after every wait a run compares its number with the state, so an
 * overtaken run cannot overwrite a newer one. remembered_ holds the last inputs for refresh until
 * stop() clears them.
 */
#include "platform/reporting/document_studio/presentation/document_studio_preview_controller.h"

#include "nuvra_documents/src/runtime/document_studio_bridge.h"
#include "platform/common/error_kinds.h"
#include "platform/localization/platform_localization_engine.h"

#include <QPointer>

#include <stdexcept>

namespace nuvra::reporting {

using documents::DocumentStudioReportBinding;

namespace {

Json listJson(const QList<Json>& items) {
    Json list = Json::array();
    for (const Json& item : items) list.push_back(item);
    return list;
}

// Stands in for the value of a binding that failed, so one failure travels beside the good values
// instead of ending the batch. The marker key sets it apart from ordinary data, and a missing code
// or key gets a general default.
Json errorObject(const DocumentObjectPreviewProjection& projection) {
    Json error = Json::object();
    error["__nuvraPreviewError"] = true;
    error["code"] = toStdString(projection.code.value_or(QStringLiteral("DOCUMENT_PREVIEW_FAILED")));
    error["localizationKey"] = toStdString(projection.localizationKey.value_or(QStringLiteral("document_preview_failed")));
    return error;
}

// A missing error and an empty one both give the fallback, so the exception always carries some
// text.
QString failureText(const documents::DocumentStudioBridgeResponse& response, const char* fallback) {
    return response.error && !response.error->isEmpty() ? *response.error : QString::fromLatin1(fallback);
}

void requireBindings(const QList<DocumentStudioReportBinding>& bindings) {
    if (bindings.isEmpty()) throw StateError(QStringLiteral("DOCUMENT_PREVIEW_NO_BINDINGS"));
}

}  // namespace

// Gives one entry per projection, keyed by its id: an error object if it failed, the bare value
// for a scalar, the rows for a table and the series for any other kind.
Json resolvedPreviewValues(const DocumentPreviewBatchResult& batch) {
    Json values = Json::object();
    for (const auto& [id, projection] : batch.projections) {
        Json& entry = values[toStdString(id)];
        if (!projection.succeeded) {
            entry = errorObject(projection);
        } else if (projection.kind == documents::ReportObjectKind::scalar) {
            entry = projection.value;
        } else {
            entry = listJson(projection.kind == documents::ReportObjectKind::table ? projection.rows : projection.series);
        }
    }
    return values;
}

// The running flag must be given every time; any other member keeps its value unless the change
// names it. copyWith(false) therefore ends a run and leaves scope, batch and generation alone.
DocumentStudioPreviewState DocumentStudioPreviewState::copyWith(bool running, Changes changes) const {
    DocumentStudioPreviewState next = *this;
    next.isRunning = running;
    if (changes.isActive) next.isActive = *changes.isActive;
    if (changes.generation) next.generation = *changes.generation;
    if (changes.scope) next.scope = *changes.scope;
    if (changes.batch) next.batch = std::move(*changes.batch);
    return next;
}

DocumentStudioPreviewController::DocumentStudioPreviewController(documents::DocumentStudioBridge& bridge,
                                                                 DocumentPreviewCoordinator& coordinator, QString tenantId,
                                                                 QString facilityId, QObject* parent)
    : QObject(parent),
      bridge_(bridge),
      coordinator_(coordinator),
      tenantId_(std::move(tenantId)),
      facilityId_(std::move(facilityId)) {}

// False before the first run and after stop(), because there are no remembered dates or bindings
// then.
bool DocumentStudioPreviewController::canRefresh() const {
    return !state_.isRunning && remembered_.from && remembered_.to && !remembered_.bindings.isEmpty();
}

// The new state is stored before the signal goes out, so listeners that read it back see the new
// one.
void DocumentStudioPreviewController::replaceState(DocumentStudioPreviewState state) {
    state_ = std::move(state);
    emit changed();
}

// Both dates must be set, as they are dereferenced without a check; execute has compared them by
// then. The language is read for each request, so a refresh after a language change asks in the
// new language.
DocumentPreviewRequest DocumentStudioPreviewController::requestFor(const Inputs& inputs, qint64 generation) const {
    return DocumentPreviewRequest{.tenantId = tenantId_,
                                  .facilityId = facilityId_,
                                  .from = *inputs.from,
                                  .to = *inputs.to,
                                  .generation = generation,
                                  .bindings = inputs.bindings,
                                  .schemas = inputs.catalogue.schemasByQueryRef,
                                  .parameterValues = inputs.parameterValues,
                                  .languageCode = PlatformLocalizationEngine::currentLanguage(),
                                  .bindingOverrides = inputs.bindingOverrides};
}

QCoro::Task<> DocumentStudioPreviewController::previewFull(OrderedMap<Json> bindingOverrides,
                                                           QList<DocumentStudioReportBinding> bindings,
                                                           DocumentStudioAuthoringCatalogue catalogue, QDateTime from,
                                                           QDateTime to, DocumentPreviewParameterValues parameterValues) {
    // This is a coroutine, so the exception is kept in the task and reaches the caller when the
    // task is awaited.
    requireBindings(bindings);
    Inputs inputs{std::move(bindingOverrides), std::move(bindings), std::move(catalogue), std::nullopt, from, to,
                  std::move(parameterValues)};
    auto executing = execute(std::move(inputs), DocumentStudioPreviewScope::full);
    co_await std::move(executing);
}

QCoro::Task<> DocumentStudioPreviewController::previewSelected(OrderedMap<Json> bindingOverrides,
                                                               QList<DocumentStudioReportBinding> bindings,
                                                               DocumentStudioAuthoringCatalogue catalogue, QDateTime from,
                                                               QDateTime to, DocumentPreviewParameterValues parameterValues,
                                                               std::optional<QString> selectedObjectId) {
    if (!selectedObjectId || selectedObjectId->trimmed().isEmpty()) {
        throw StateError(QStringLiteral("DOCUMENT_PREVIEW_SELECTION_REQUIRED"));
    }
    QList<DocumentStudioReportBinding> picked;
    for (const DocumentStudioReportBinding& binding : bindings) {
        if (binding.id() == *selectedObjectId) picked.append(binding);
    }
    // Exactly one binding must match: an unknown id finds none, a duplicated id finds two, and
    // both are refused. The id is compared as given; trimming serves only to detect a blank one.
    if (picked.size() != 1) throw StateError(QStringLiteral("DOCUMENT_PREVIEW_SELECTION_INVALID"));
    Inputs inputs{std::move(bindingOverrides), std::move(picked), std::move(catalogue), std::move(selectedObjectId), from, to,
                  std::move(parameterValues)};
    auto executing = execute(std::move(inputs), DocumentStudioPreviewScope::selected);
    co_await std::move(executing);
}

QCoro::Task<> DocumentStudioPreviewController::refresh() {
    if (!canRefresh()) throw StateError(QStringLiteral("DOCUMENT_PREVIEW_REFRESH_UNAVAILABLE"));
    // A copy, because execute overwrites remembered_ with what it receives.
    Inputs inputs = remembered_;
    if (state_.scope == DocumentStudioPreviewScope::selected) {
        inputs.bindings.removeIf([&](const DocumentStudioReportBinding& binding) {
            // Without a remembered id every binding is dropped, and execute then reports that
            // there are none.
            return !remembered_.selectedObjectId || binding.id() != *remembered_.selectedObjectId;
        });
    }
    auto executing = execute(std::move(inputs), state_.scope);
    co_await std::move(executing);
}

QCoro::Task<> DocumentStudioPreviewController::execute(Inputs inputs, DocumentStudioPreviewScope scope) {
    // Both checks come before anything is changed, so a refused request leaves the state, the
    // remembered inputs and a run in progress as they were.
    requireBindings(inputs.bindings);
    // The start must lie strictly before the end; two equal instants are refused too.
    if (!(*inputs.from < *inputs.to)) throw std::invalid_argument("DOCUMENT_PREVIEW_INVALID_DATE_RANGE");
    const qint64 generation = state_.generation + 1;
    // Remembered before the first wait, so a run that fails later can still be repeated with
    // refresh().
    remembered_ = inputs;
    replaceState(state_.copyWith(true, {.generation = generation, .scope = scope}));

    QPointer<DocumentStudioPreviewController> self(this);
    std::exception_ptr failure;
    try {
        DocumentPreviewRequest request = requestFor(inputs, generation);
        auto executing = coordinator_.executePreview(std::move(request));
        DocumentPreviewBatchResult result = co_await std::move(executing);
        // The controller may be gone after the wait, so self is tested before state_ is read. If
        // run 5 returns after run 6 has started, the state says 6 and run 5 ends quietly without
        // touching it.
        if (!self || result.cancelled || state_.generation != generation) co_return;
        if (result.projections.isEmpty()) {
            // The empty batch is published and the run ended before the throw. The cleanup below
            // then finds isRunning already false and does not signal a second time.
            replaceState(state_.copyWith(false, {.isActive = false, .batch = std::move(result)}));
            throw StateError(QStringLiteral("DOCUMENT_PREVIEW_NO_RESOLVED_VALUES"));
        }
        Json values = resolvedPreviewValues(result);
        auto showing = bridge_.previewReportBindings(std::move(values));
        const documents::DocumentStudioBridgeResponse response = co_await std::move(showing);
        if (!self) co_return;
        if (!response.success) throw StateError(failureText(response, "DOCUMENT_PREVIEW_BRIDGE_FAILED"));
        // Checked again because another run or stop() may have come in while the bridge was
        // working. The preview counts as active only after the bridge has reported success.
        if (state_.generation == generation) {
            replaceState(state_.copyWith(false, {.isActive = true, .batch = std::move(result)}));
        }
    } catch (...) {
        // Kept for later so that the state can be put right before the caller sees the original
        // exception.
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // Clears the running flag only if the controller still exists and this run is still the
    // current one; otherwise the flag belongs to a newer run.
    if (self && state_.generation == generation && state_.isRunning) replaceState(state_.copyWith(false));
    std::rethrow_exception(failure);
}

QCoro::Task<> DocumentStudioPreviewController::stop() {
    QPointer<DocumentStudioPreviewController> self(this);
    auto leaving = bridge_.exitPreviewMode();
    const documents::DocumentStudioBridgeResponse response = co_await std::move(leaving);
    if (!self) co_return;
    // Nothing has been changed yet, so if the bridge refuses to leave preview mode, the state and
    // the remembered inputs stay as they were.
    if (!response.success) throw StateError(failureText(response, "DOCUMENT_PREVIEW_EXIT_FAILED"));
    coordinator_.stopPreview();
    remembered_ = Inputs{};
    DocumentStudioPreviewState reset;
    // Everything else returns to its defaults, but the number moves on. Stopping at generation 4
    // gives 5, so a run numbered 4 that is still waiting finds itself outdated and cannot bring
    // the preview back.
    reset.generation = state_.generation + 1;
    replaceState(std::move(reset));
}

}  // namespace nuvra::reporting
