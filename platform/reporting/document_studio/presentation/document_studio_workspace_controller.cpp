/*
 * Holds the workspace state behind the studio page and moves the canvas's document to and from the
 * server. State changes go through update(), which swaps in a new state and emits changed(). Long
 * operations are coroutines that check after a wait whether the controller still exists, then
 * settle the state before they pass on an error. Loading stores the template's revision and hash,
 * and the next save sends them back so the server can refuse it if someone else saved in between.
 */
#include "platform/reporting/document_studio/presentation/document_studio_workspace_controller.h"

#include "nuvra_documents/src/contracts/document_studio_schema_validator.h"
#include "platform/common/error_kinds.h"

#include <exception>

namespace nuvra::reporting {

using documents::DocumentStudioCanonicalDocument;
using documents::DocumentStudioSchemaValidator;

namespace {

using Mode = DocumentStudioAuthoringMode;
using View = DocumentStudioWorkspaceView;

DocumentStudioWorkspaceChanges busyChange(bool busy) {
    DocumentStudioWorkspaceChanges changes;
    changes.isBusy = busy;
    return changes;
}

// An empty reportUuid keeps the current one, as an update needs. clearBusy drops the busy flag in
// the same state change that brings the new revision; loadAsset passes false because
// keepEditsAsCopyAndReload holds the flag around it.
DocumentStudioWorkspaceChanges templateChange(std::optional<QString> reportUuid, qint64 revision, QString definitionHash,
                                              DocumentStudioCanonicalDocument snapshot, bool clearBusy) {
    DocumentStudioWorkspaceChanges changes;
    if (clearBusy) changes.isBusy = false;
    if (reportUuid) changes.reportUuid = replaceWith<QString>(std::move(reportUuid));
    changes.revision = revision;
    changes.definitionHash = std::move(definitionHash);
    changes.lastSavedSnapshot = replaceWith<DocumentStudioCanonicalDocument>(std::move(snapshot));
    return changes;
}

// An empty mode or modeBeforePreview leaves that field as it is. Forgetting the remembered mode
// takes replaceWith around an empty optional.
DocumentStudioWorkspaceChanges transitionChange(bool transitioning, std::optional<Mode> mode,
                                                WorkspaceReplacement<Mode> modeBeforePreview) {
    DocumentStudioWorkspaceChanges changes;
    changes.isModeTransitioning = transitioning;
    changes.authoringMode = mode;
    changes.modeBeforePreview = std::move(modeBeforePreview);
    return changes;
}

}  // namespace

// Takes the starting mode from the studio's read-only flag and loads nothing; a given reportUuid
// still needs loadAsset to fetch its document. The repository is held by reference and must
// outlive this object.
DocumentStudioWorkspaceController::DocumentStudioWorkspaceController(DocumentDataBindingController& bindingController,
                                                                     documents::DocumentStudioController& studioController,
                                                                     QString facilityId, std::optional<QString> reportUuid,
                                                                     StatisticalReportRepository& repository, QString tenantId,
                                                                     QObject* parent)
    : QObject(parent),
      bindingController_(&bindingController),
      studioController_(&studioController),
      repository_(repository),
      tenantId_(std::move(tenantId)),
      facilityId_(std::move(facilityId)),
      state_(DocumentStudioWorkspaceState::initial(studioController.state().isReadOnly, std::move(reportUuid))) {
    connect(&studioController.bridge(), &documents::DocumentStudioBridge::eventReceived, this,
            [this](const documents::DocumentStudioBridgeEvent& event) {
                const Json* dirty =
                    event.payload.is_object() && event.payload.contains("dirty") ? &event.payload["dirty"] : nullptr;
                // Reports of dirty as false and payloads of another shape aren't counted, so the
                // counter goes up with edits and never down.
                if (event.event == QLatin1String("dirtyChanged") && dirty != nullptr && dirty->is_boolean() && dirty->get<bool>())
                    ++dirtyMarks_;
            });
}

bool DocumentStudioWorkspaceController::canSave() const {
    return !state_.isBusy && !state_.isModeTransitioning && !bindingController_->isRepairRequired() &&
           state_.authoringMode == Mode::design;
}

// Unlike canSave, this lets a busy workspace through, and it asks the studio's own read-only flag
// as well as the mode.
bool DocumentStudioWorkspaceController::canMutateData() const {
    return !state_.isModeTransitioning && !bindingController_->isRepairRequired() && state_.authoringMode == Mode::design &&
           !studioReadOnly();
}

// Emits even when the new state equals the old, so setters that must stay quiet on a repeat
// compare first, as setBusy does.
void DocumentStudioWorkspaceController::update(const DocumentStudioWorkspaceChanges& changes) {
    state_ = state_.copyWith(changes);
    emit changed();
}

QString DocumentStudioWorkspaceController::repairMessage() const {
    return bindingController_->repairReason().value_or(QStringLiteral("DOCUMENT_REPAIR_REQUIRED"));
}

// Call this after the canvas has accepted the document. Doing it earlier would leave a refused
// document's bindings beside the old content and clear a repair state that still holds.
void DocumentStudioWorkspaceController::adoptBindings(const DocumentStudioCanonicalDocument& document) {
    bindingController_->setCanonicalBindings(document.bindings());
    bindingController_->clearRepairState();
}

void DocumentStudioWorkspaceController::setBusy(bool busy) {
    if (state_.isBusy != busy) update(busyChange(busy));
}

void DocumentStudioWorkspaceController::setFullscreen(bool fullscreen) {
    if (state_.isFullscreen == fullscreen) return;
    DocumentStudioWorkspaceChanges changes;
    changes.isFullscreen = fullscreen;
    update(changes);
}

void DocumentStudioWorkspaceController::setSidePaneOpen(bool open) {
    DocumentStudioWorkspaceChanges changes;
    changes.isSidePaneOpen = open;
    update(changes);
}

void DocumentStudioWorkspaceController::setView(View view) {
    DocumentStudioWorkspaceChanges changes;
    changes.view = view;
    update(changes);
}

void DocumentStudioWorkspaceController::openQueryBuilder() {
    DocumentStudioWorkspaceChanges changes;
    changes.previousView = replaceWith<View>(state_.view);
    changes.view = View::queryBuilder;
    changes.hasOpenedQueryBuilder = true;
    update(changes);
}

void DocumentStudioWorkspaceController::closeQueryBuilder() {
    if (state_.view != View::queryBuilder) return;
    DocumentStudioWorkspaceChanges changes;
    changes.view = state_.previousView.value_or(View::editor);
    changes.previousView = replaceWith<View>(std::nullopt);
    update(changes);
}

void DocumentStudioWorkspaceController::closeQueryManagement() {
    if (state_.view == View::queryManagement) setView(View::editor);
}

// The first matching cause picks the code: a document needing repair while in preview reports the
// repair, and the last test is left with the read-only cases. The refusal is stored in the task,
// so callers must await it to see the exception.
QCoro::Task<> DocumentStudioWorkspaceController::ensureDataMutationAllowed() {
    if (bindingController_->isRepairRequired()) throw StateError(repairMessage());
    if (state_.isModeTransitioning) throw StateError(QStringLiteral("DOCUMENT_MODE_TRANSITION_IN_PROGRESS"));
    if (state_.authoringMode == Mode::preview) throw StateError(QStringLiteral("DOCUMENT_PREVIEW_MUTATION_REJECTED"));
    if (!canMutateData()) throw StateError(QStringLiteral("DOCUMENT_READONLY_MUTATION_REJECTED"));
    co_return;
}

QCoro::Task<> DocumentStudioWorkspaceController::setReadOnly(bool readOnly) {
    if (state_.authoringMode == Mode::preview || state_.isModeTransitioning)
        throw StateError(QStringLiteral("DOCUMENT_MODE_TRANSITION_REQUIRED"));
    // The controller can be deleted while the studio answers, so this weak pointer is tested
    // before members are touched again. The other waiting methods here do the same.
    QPointer<DocumentStudioWorkspaceController> self(this);
    co_await studioController_->setReadOnly(readOnly);
    if (!self) co_return;
    DocumentStudioWorkspaceChanges changes;
    changes.authoringMode = readOnly ? Mode::readOnly : Mode::design;
    update(changes);
}

QCoro::Task<> DocumentStudioWorkspaceController::enterPreview(PreviewStep action) {
    if (state_.isModeTransitioning || state_.authoringMode == Mode::preview) co_return;
    if (bindingController_->isRepairRequired()) throw StateError(repairMessage());
    const Mode before = state_.authoringMode;
    update(transitionChange(true, std::nullopt, replaceWith<Mode>(before)));
    // On failure the old mode returns and the remembered one is cleared. On success the remembered
    // mode is kept for exitPreview: when preview was entered from read-only, leaving it goes back
    // to read-only.
    auto changing = changeMode(std::move(action), transitionChange(false, before, replaceWith<Mode>(std::nullopt)),
                               transitionChange(false, Mode::preview, std::nullopt));
    co_await std::move(changing);
}

QCoro::Task<> DocumentStudioWorkspaceController::exitPreview(PreviewStep stop) {
    if (state_.authoringMode != Mode::preview || state_.isModeTransitioning) co_return;
    const Mode target = state_.modeBeforePreview.value_or(studioReadOnly() ? Mode::readOnly : Mode::design);
    update(transitionChange(true, std::nullopt, std::nullopt));
    // If the step fails, the mode stays preview and the remembered mode is kept, so leaving can be
    // tried again.
    auto changing = changeMode(std::move(stop), transitionChange(false, std::nullopt, std::nullopt),
                               transitionChange(false, target, replaceWith<Mode>(std::nullopt)));
    co_await std::move(changing);
}

QCoro::Task<> DocumentStudioWorkspaceController::changeMode(PreviewStep step, DocumentStudioWorkspaceChanges failed,
                                                            DocumentStudioWorkspaceChanges done) {
    QPointer<DocumentStudioWorkspaceController> self(this);
    std::exception_ptr failure;
    try {
        co_await step();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        update(failed);
        std::rethrow_exception(failure);
    }
    update(done);
}

QCoro::Task<> DocumentStudioWorkspaceController::loadAsset(QString reportUuid) {
    QPointer<DocumentStudioWorkspaceController> self(this);
    const DocumentStudioAsset asset = co_await repository_.fetchDocumentStudioAsset(scope(), reportUuid);
    if (!self) co_return;
    // Validated before the canvas is touched, so a definition that fails here leaves the document,
    // bindings and state as they were.
    const DocumentStudioCanonicalDocument document = DocumentStudioSchemaValidator::validateJson(asset.definition);
    co_await studioController_->waitUntilReady();
    if (!self) co_return;
    const bool accepted = co_await studioController_->loadCanonicalDocument(document);
    if (!self) co_return;
    if (!accepted) throw StateError(QStringLiteral("DOCUMENT_LOAD_REJECTED"));
    adoptBindings(document);
    update(templateChange(reportUuid, asset.revision, asset.definitionHash, document, false));
}

QCoro::Task<std::optional<DocumentStudioCanonicalDocument>> DocumentStudioWorkspaceController::captureCanonicalDocument() {
    QPointer<DocumentStudioWorkspaceController> self(this);
    const std::optional<DocumentStudioCanonicalDocument> snapshot = co_await studioController_->requestCanonicalSnapshot();
    if (!self || !snapshot) co_return std::nullopt;
    // The binding controller's list is the truth, never the canvas's copy.
    const Json json = snapshot->copyWith(bindingController_->canonicalBindings()).toJson();
    co_return DocumentStudioSchemaValidator::validateJson(json);
}

QCoro::Task<> DocumentStudioWorkspaceController::save(DocumentStudioWorkspaceSave details) {
    // Same conditions as canSave except the busy flag, so a caller that raised it beforehand can
    // still save. The codes below rank repair first, then preview; during the switch into preview
    // the mode is still design, which gives DOCUMENT_SAVE_UNAVAILABLE.
    if (state_.isModeTransitioning || bindingController_->isRepairRequired() || state_.authoringMode != Mode::design) {
        if (bindingController_->isRepairRequired()) throw StateError(repairMessage());
        if (state_.authoringMode == Mode::preview) throw StateError(QStringLiteral("DOCUMENT_SAVE_BLOCKED_IN_PREVIEW"));
        throw StateError(QStringLiteral("DOCUMENT_SAVE_UNAVAILABLE"));
    }
    QPointer<DocumentStudioWorkspaceController> self(this);
    const std::optional<DocumentStudioCanonicalDocument> captured = co_await captureCanonicalDocument();
    if (!self) co_return;
    if (!captured) throw StateError(QStringLiteral("DOCUMENT_SNAPSHOT_INVALID"));
    const quint64 marksAtCapture = dirtyMarks_;
    update(busyChange(true));
    // A copy, or a document with no server id, is created. An update sends just the definition, so
    // the code, name and description in details go unused there.
    const bool updating = !details.asCopy && state_.reportUuid && !state_.reportUuid->isEmpty();
    std::exception_ptr failure;
    DocumentStudioWorkspaceChanges saved;
    try {
        if (updating) {
            DocumentStudioAssetChanges changes;
            changes.definition = captured->toJson();
            const DocumentStudioMutationResult result = co_await repository_.updateDocumentStudioAsset(
                scope(), *state_.reportUuid, state_.revision, state_.definitionHash, changes);
            saved = templateChange(std::nullopt, result.revision, result.definitionHash, *captured, true);
        } else {
            const DocumentStudioAsset created = co_await repository_.createDocumentStudioAsset(
                scope(), details.code, details.name, details.description, captured->toJson());
            // The created template becomes the current one, also for a copy, so the next save
            // updates it.
            saved = templateChange(created.reportUuid, created.revision, created.definitionHash, *captured, true);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        update(busyChange(false));
        std::rethrow_exception(failure);
    }
    update(saved);
    // If the count was 3 at capture and is 4 now, an edit was reported during the request and may
    // not be in the saved document, so the flag stays.
    if (dirtyMarks_ == marksAtCapture) studioController_->setDirty(false);
}

QCoro::Task<> DocumentStudioWorkspaceController::keepEditsAsCopyAndReload(DocumentStudioWorkspaceSave copy) {
    if (!state_.reportUuid || state_.reportUuid->isEmpty()) throw StateError(QStringLiteral("DOCUMENT_SAVE_UNAVAILABLE"));
    const QString original = *state_.reportUuid;
    QPointer<DocumentStudioWorkspaceController> self(this);
    // The edits must be taken before loadAsset replaces the canvas's document.
    const std::optional<DocumentStudioCanonicalDocument> captured = co_await captureCanonicalDocument();
    if (!self) co_return;
    if (!captured) throw StateError(QStringLiteral("DOCUMENT_SNAPSHOT_INVALID"));
    update(busyChange(true));
    std::exception_ptr failure;
    try {
        // Creating comes first: if it fails, the reload is skipped and the edits stay on the
        // canvas. The created asset isn't put into the state, so the workspace stays on the
        // original template. If the reload fails instead, the copy already exists on the server.
        QCoro::Task<DocumentStudioAsset> creating =
            repository_.createDocumentStudioAsset(scope(), copy.code, copy.name, copy.description, captured->toJson());
        co_await std::move(creating);
        if (self) co_await loadAsset(original);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    update(busyChange(false));
    if (failure) std::rethrow_exception(failure);
}

// Puts back the document of the last load or save, and its bindings if the canvas accepts it.
// Revision and hash don't change, so the next save still expects the same server version. A
// refusal comes back as false, where loadAsset throws.
QCoro::Task<bool> DocumentStudioWorkspaceController::restoreLastSnapshot() {
    if (!state_.lastSavedSnapshot) co_return false;
    const DocumentStudioCanonicalDocument snapshot = *state_.lastSavedSnapshot;
    QPointer<DocumentStudioWorkspaceController> self(this);
    co_await studioController_->waitUntilReady();
    if (!self) co_return false;
    const bool accepted = co_await studioController_->loadCanonicalDocument(snapshot);
    if (!self) co_return false;
    if (accepted) adoptBindings(snapshot);
    co_return accepted;
}

}  // namespace nuvra::reporting
