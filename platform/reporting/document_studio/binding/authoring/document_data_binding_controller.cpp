/*
 * Keeps a document's query catalogue, binding list and selection in step with the canvas bridge
 * and tells listeners through changed(). Catalogue loads are numbered, so a result applies only if
 * no later load or context change came after its start. Bindings arrive from a caller through
 * setCanonicalBindings or from bridge events through applyReport; both replace the whole list and
 * then drop a selection that is no longer in it. The coroutines that use members after an await
 * hold a QPointer and test it together with disposed_, since either can change while they are
 * suspended.
 */
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/common/error_kinds.h"
#include "platform/common/error_text.h"
#include "platform/reporting/document_studio/binding/authoring/document_binding_runtime_reconciler.h"
#include "platform/reporting/repositories/saved_queries_changed_notice.h"

#include <QSet>

#include <stdexcept>

namespace nuvra::reporting {

using documents::memberTextForm;

namespace {

// Kept out of the coroutine: GCC mishandles braced lists and literal keys there.
std::optional<ChartDraftFrame> chartDraftFrameOf(const documents::DocumentStudioBridgeResponse& response) {
    if (!response.success || !response.result || !response.result->is_object()) return std::nullopt;
    const Json& result = *response.result;
    ChartDraftFrame frame;
    frame.src = memberTextForm(result, "src");
    if (frame.src.isEmpty()) return std::nullopt;
    // An absent size keeps the frame's default, but one that is present and not a number rejects
    // the whole frame. A result with a src and only width 800 gives 800 by 300.
    for (const auto& [key, into] : {std::pair{"width", &frame.width}, std::pair{"height", &frame.height}}) {
        const auto it = result.find(key);
        if (it == result.end()) continue;
        if (!it->is_number()) return std::nullopt;
        *into = it->get<double>();
    }
    return frame;
}

}  // namespace

DocumentDataBindingController::DocumentDataBindingController(documents::DocumentStudioBridge& bridge,
                                                             DocumentStudioAuthoringCatalogueService& catalogueService,
                                                             QObject* parent)
    : QObject(parent), bridge_(&bridge), catalogueService_(catalogueService) {
    connect(&bridge, &documents::DocumentStudioBridge::eventReceived, this, &DocumentDataBindingController::handleEvent);
    connect(&SavedQueriesChangedNotice::instance(), &SavedQueriesChangedNotice::savedQueriesChanged, this,
            &DocumentDataBindingController::onSavedQueriesChanged);
}

DocumentDataBindingController::~DocumentDataBindingController() = default;

void DocumentDataBindingController::dispose() {
    if (disposed_) return;
    disposed_ = true;
    // The bridge is held by QPointer and may already be gone, hence the test. Calls still
    // suspended are not cancelled here; they find disposed_ set when they resume.
    if (bridge_) disconnect(bridge_, nullptr, this, nullptr);
    disconnect(&SavedQueriesChangedNotice::instance(), nullptr, this, nullptr);
}

void DocumentDataBindingController::setContext(const QString& tenantId, const QString& facilityId) {
    // The stored values are optionals, so the first call compares unset with set and counts as a
    // change. A repeat with the same ids keeps the loaded catalogue.
    const bool changedContext = tenantId_ != tenantId || facilityId_ != facilityId || applicationCode_ != kApplicationCode;
    tenantId_ = tenantId;
    facilityId_ = facilityId;
    applicationCode_ = kApplicationCode;
    if (changedContext) dropCatalogue();
}

QCoro::Task<> DocumentDataBindingController::loadCatalogue(std::optional<QString> tenantId, std::optional<QString> facilityId,
                                                           std::optional<QString> applicationCode, bool forceRefresh) {
    if (!tenantId) tenantId = tenantId_;
    if (!facilityId) facilityId = facilityId_;
    if (!applicationCode) applicationCode = applicationCode_;
    // Without a tenant and a facility the call ends before any state changes: no error is set and
    // a running load keeps its generation.
    if (!tenantId || !facilityId) co_return;
    tenantId_ = tenantId;
    facilityId_ = facilityId;
    if (applicationCode) applicationCode_ = applicationCode;
    catalogueLoading_ = true;
    lastError_.reset();
    // The number must be taken before the await. If this load is 4 and another starts meanwhile,
    // the counter reads 5 and the result of 4 is discarded, whichever finishes first.
    const quint64 generation = ++catalogueGeneration_;
    emit changed();
    QPointer<DocumentDataBindingController> self = this;
    std::optional<DocumentStudioAuthoringCatalogue> loaded;
    std::optional<QString> failure;
    try {
        loaded = co_await catalogueService_.load(applicationCode.value_or(QString()), *facilityId, forceRefresh, *tenantId);
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    // self is tested first because the members may no longer exist. A superseded load leaves
    // without clearing catalogueLoading_, since that flag now belongs to the newer load or was
    // already reset by dropCatalogue.
    if (!self || disposed_ || generation != catalogueGeneration_) co_return;
    if (loaded) {
        catalogue_ = std::move(*loaded);
        catalogueLoaded_ = true;
    } else {
        // A failed load leaves catalogue_ and catalogueLoaded_ as they were, so an earlier
        // catalogue stays readable beside the error.
        lastError_ = failure;
    }
    catalogueLoading_ = false;
    emit changed();
}

void DocumentDataBindingController::dropCatalogue() {
    catalogue_ = {};
    catalogueLoaded_ = false;
    // A load still running was made for the context or user just left.
    catalogueLoading_ = false;
    // Moving the counter on makes a suspended load fail its generation check, so it cannot refill
    // the catalogue just emptied.
    ++catalogueGeneration_;
}

QCoro::Task<> DocumentDataBindingController::ensureCatalogueLoaded() {
    if (catalogueLoaded_ || catalogueLoading_) co_return;
    co_await loadCatalogue();
}

QCoro::Task<> DocumentDataBindingController::reloadCatalogue() {
    if (!tenantId_ || !facilityId_) co_return;
    // The cached entry is dropped and the load is also forced. The old catalogue_ stays readable
    // until the new one replaces it.
    catalogueService_.invalidate(applicationCode_.value_or(QString()), *facilityId_, *tenantId_);
    catalogueLoaded_ = false;
    co_await loadCatalogue(std::nullopt, std::nullopt, std::nullopt, true);
}

void DocumentDataBindingController::invalidateCatalogueCache() {
    if (!tenantId_ || !facilityId_) return;
    catalogueService_.invalidate(applicationCode_.value_or(QString()), *facilityId_, *tenantId_);
    catalogueLoaded_ = false;
}

// The cache drops its own entries; a loaded catalogue of that scope is
// marked so the next mutation or ensureCatalogueLoaded() loads afresh.
void DocumentDataBindingController::onSavedQueriesChanged(const QString& tenantId, const QString& facilityId) {
    if (tenantId_ == tenantId && facilityId_ == facilityId) catalogueLoaded_ = false;
}

// The whole list is checked before bindings_ is assigned, so a throw at the last entry still
// leaves the previous list and selection in place.
void DocumentDataBindingController::setCanonicalBindings(const QList<DocumentStudioReportBinding>& bindings) {
    QSet<QString> seen;
    for (const DocumentStudioReportBinding& binding : bindings) {
        if (!binding.bindingSpec()) {
            throw std::invalid_argument(
                QStringLiteral("Canonical binding %1 is missing bindingSpec.").arg(binding.id()).toStdString());
        }
        const QString objectId = memberTextForm(*binding.bindingSpec(), "objectId").trimmed();
        const QString specVersion = memberTextForm(*binding.bindingSpec(), "specVersion");
        // One id must appear three times: as the binding's id, as its canvas control id and as
        // objectId in the spec. Only objectId is trimmed first, so " a1 " there matches id "a1".
        if (binding.id().isEmpty() || binding.canvasControlId() != binding.id() || objectId != binding.id() ||
            specVersion != u"1.0") {
            throw std::invalid_argument(
                QStringLiteral("Canonical binding identity/spec violation: %1.").arg(binding.id()).toStdString());
        }
        if (seen.contains(binding.id())) {
            throw std::invalid_argument(QStringLiteral("Duplicate canonical binding id: %1.").arg(binding.id()).toStdString());
        }
        seen.insert(binding.id());
    }
    bindings_ = bindings;
    if (selectedObjectId_ && !seen.contains(*selectedObjectId_)) selectedObjectId_.reset();
    emit changed();
}

std::optional<DocumentStudioReportBinding> DocumentDataBindingController::selectedBinding() const {
    if (!selectedObjectId_) return std::nullopt;
    for (const DocumentStudioReportBinding& binding : bindings_) {
        if (binding.id() == *selectedObjectId_) return binding;
    }
    // Reached when the selected object has no entry in bindings_, which can happen because
    // updateSelection and handleEvent store an id without looking it up.
    return std::nullopt;
}

void DocumentDataBindingController::updateSelection(const documents::EditorSelectionState& selection) {
    // Selecting anything other than a report object clears the selection here.
    const std::optional<QString> next = selection.isReportObject ? selection.controlId : std::nullopt;
    if (next == selectedObjectId_) return;
    selectedObjectId_ = next;
    emit changed();
}

void DocumentDataBindingController::handleEvent(const documents::DocumentStudioBridgeEvent& event) {
    if (event.event != u"reportObjectCommand") {
        applyReport(event);
        return;
    }
    const auto command = event.payload.find("command");
    const auto objectId = event.payload.find("objectId");
    if (command == event.payload.end() || !command->is_string() || objectId == event.payload.end() || !objectId->is_string()) {
        return;
    }
    const QString id = QString::fromStdString(objectId->get<std::string>());
    // The selection is set and announced before the handler runs, so a handler that calls
    // selectedBinding() gets the object the command is about.
    selectedObjectId_ = id;
    emit changed();
    if (onReportObjectCommand_) onReportObjectCommand_(QString::fromStdString(command->get<std::string>()), id);
}

void DocumentDataBindingController::applyReport(const documents::DocumentStudioBridgeEvent& event) {
    std::optional<QList<DocumentStudioReportBinding>> reported;
    try {
        reported = DocumentBindingRuntimeReconciler::parse(event);
    } catch (const std::exception&) {
        // A report that cannot be parsed changes only the error; the last good list and the
        // selection stay.
        lastError_ = QStringLiteral("REPORT_OBJECT_RECONCILIATION_INVALID");
        emit changed();
        return;
    }
    // No value means there is no list to apply, so even an earlier error is kept.
    if (!reported) return;
    bindings_ = *reported;
    if (selectedObjectId_) {
        const bool kept = std::any_of(bindings_.cbegin(), bindings_.cend(),
                                      [&](const DocumentStudioReportBinding& b) { return b.id() == *selectedObjectId_; });
        if (!kept) selectedObjectId_.reset();
    }
    // lastError_ is shared with loadCatalogue, so an accepted report also clears a catalogue
    // error.
    lastError_.reset();
    emit changed();
}

QCoro::Task<std::optional<ChartDraftFrame>> DocumentDataBindingController::describeChartDraft(Json bindingSpec,
                                                                                              Json displayConfig,
                                                                                              Json fieldMappings,
                                                                                              QString savedQueryRef) {
    if (!bridge_) co_return std::nullopt;
    const QPointer<DocumentDataBindingController> self = this;
    documents::DocumentStudioBridgeResponse response;
    bool answered = true;
    try {
        response = co_await bridge_->describeChart(savedQueryRef, fieldMappings, bindingSpec, displayConfig);
    } catch (const std::exception&) {
        answered = false;
    }
    // This stands after the catch block so that the disposed error reaches the caller instead of
    // being turned into an empty result. It also runs when the bridge call failed.
    requireLive(self);
    if (!answered) co_return std::nullopt;
    co_return chartDraftFrameOf(response);
}

// Static and given the QPointer, so it can be called after the controller is deleted; the null
// test must come before disposed_ is read.
void DocumentDataBindingController::requireLive(const QPointer<DocumentDataBindingController>& self) {
    if (!self || self->disposed_) throw StateError(QStringLiteral("DOCUMENT_BINDING_CONTROLLER_DISPOSED"));
}

void requireBridgeSuccess(const documents::DocumentStudioBridgeResponse& response, const QString& code) {
    if (response.success) return;
    // The bridge's own error text wins over the generic one. With none, the code INSERT_CHART
    // gives DOCUMENT_STUDIO_BRIDGE_INSERT_CHART_FAILED.
    if (response.error && !response.error->isEmpty()) throw StateError(*response.error);
    throw StateError(QStringLiteral("DOCUMENT_STUDIO_BRIDGE_%1_FAILED").arg(code));
}

}  // namespace nuvra::reporting
