/*
 * Runs the session between an editor page and its listeners: a bridgeReady event starts a
 * handshake that sends the read-only policy, reads and checks the engine's features, then marks
 * the session ready. Commands pass through a series of local checks before they reach the bridge,
 * and the outcome comes back as a result value. Dirty, statistics and selection events update
 * cached state, with changed emitted when a value differs. The asynchronous methods are
 * coroutines, so the controller can be destroyed while one is suspended; a QPointer taken before
 * the wait guards later use of members.
 */
#include "nuvra_documents/src/runtime/document_studio_controller.h"

#include "nuvra_documents/src/capabilities/document_studio_pins.h"
#include "nuvra_documents/src/contracts/document_studio_schema_validator.h"
#include "platform/common/error_kinds.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>

#include <coroutine>
#include <utility>

namespace nuvra::documents {

namespace {

Q_LOGGING_CATEGORY(lcController, "nuvra.documents.controller")

// One wait that ends once, resumed on a later turn of the event loop.
struct ReadyWait {
    bool done = false;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;

    // The first outcome wins: a timeout after success, or a second changed signal, returns at the
    // top. Resuming through the event queue keeps the waiting coroutine from running inside the
    // signal or timer callback that ended the wait. With no waiter stored yet nothing is queued,
    // since await_ready will see done and skip suspension.
    void end(std::exception_ptr failure) {
        if (done) return;
        done = true;
        error = std::move(failure);
        if (waiter) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [handle = waiter] { handle.resume(); }, Qt::QueuedConnection);
        }
    }
};

struct ReadyWaitAwaiter {
    ReadyWait* wait;
    bool await_ready() const noexcept { return wait->done; }
    void await_suspend(std::coroutine_handle<> handle) { wait->waiter = handle; }
    void await_resume() const noexcept {}
};

// Empty when the payload has no readable seq; both callers then drop the event, because its order
// cannot be judged.
std::optional<qint64> sequenceOf(const Json& payload) { return readInt(payload, "seq"); }

}  // namespace

// The direct connection makes handleBridgeEvent run inside the bridge's emit, so events are
// applied in the order they are emitted. Without edit rights the session starts read-only, and
// setReadOnly refuses to lift that.
DocumentStudioController::DocumentStudioController(bool canEdit, Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock), canEdit_(canEdit), bridge_(std::make_unique<DocumentStudioBridge>(clock)) {
    state_.isReadOnly = !canEdit;
    connect(bridge_.get(), &DocumentStudioBridge::eventReceived, this, &DocumentStudioController::handleBridgeEvent,
            Qt::DirectConnection);
}

DocumentStudioController::~DocumentStudioController() { dispose(); }

// Assigning an equal state emits nothing, so repeated events such as dirtyChanged with the same
// value cause no extra notifications.
void DocumentStudioController::setState(const DocumentStudioState& state) {
    if (state == state_) return;
    state_ = state;
    emit changed();
}

void DocumentStudioController::setDirty(bool dirty) { setState(state_.withDirty(dirty)); }

void DocumentStudioController::setReady() { setState(state_.withStatus(DocumentStudioStatus::ready)); }

// Skips the equality test of setState, so a repeated failure with the same text still notifies
// listeners.
void DocumentStudioController::setError(const QString& message) {
    state_ = state_.withError(message);
    emit changed();
}

void DocumentStudioController::setCanvasUnavailable(const QString& reason) {
    canvasUnavailable_ = true;
    setError(reason);
}

// Does nothing unless setCanvasUnavailable came first. restartOnReady_ makes the next bridgeReady
// count as a restart even when the page-load count has not moved.
void DocumentStudioController::setCanvasRetrying() {
    if (!canvasUnavailable_) return;
    canvasUnavailable_ = false;
    restartOnReady_ = true;
    DocumentStudioState loading = state_.withStatus(DocumentStudioStatus::loading);
    loading.errorMessage.reset();
    setState(loading);
}

// Keeps the newest kMaxDiagnostics entries by dropping from the front. It does not emit changed.
void DocumentStudioController::logDiagnostic(const QString& message) {
    const QString stamp = clock_.now().toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    diagnostics_.append(QLatin1Char('[') + stamp + QStringLiteral("] ") + message);
    while (diagnostics_.size() > kMaxDiagnostics) diagnostics_.removeFirst();
}

void DocumentStudioController::handleBridgeEvent(const DocumentStudioBridgeEvent& event) {
    if (disposed_) return;
    const Json& payload = event.payload;
    if (event.event == QLatin1String("bridgeReady")) {
        // Compares the page that completed the handshake with the current one: initialized on load
        // 1 and now at load 2 means the page was reloaded and holds no session. A repeated
        // bridgeReady for the same page in a ready session does nothing, unless a retry was
        // requested.
        const bool reloaded =
            (initializedPage_ && *initializedPage_ != bridge_->pageLoads()) || std::exchange(restartOnReady_, false);
        if (reloaded) {
            // Forgetting the old page and leaving the ready status come before the new handshake,
            // so executeCommand rejects commands until it finishes.
            initializedPage_.reset();
            setState(state_.withStatus(DocumentStudioStatus::loading));
            startInitialization();
            emit canvasRestarted();
        } else if (state_.status != DocumentStudioStatus::ready) {
            startInitialization();
        }
    } else if (event.event == QLatin1String("dirtyChanged")) {
        if (const auto dirty = readBool(payload, "dirty")) setDirty(*dirty);
    } else if (event.event == QLatin1String("shortcut")) {
        const QString action = readString(payload, "action");
        // Queued so that shortcut handlers run after the bridge's emit has returned. The
        // controller may be disposed before the queued call runs, hence the second test of
        // disposed_.
        QMetaObject::invokeMethod(
            this,
            [this, action] {
                if (!disposed_) emit shortcut(action);
            },
            Qt::QueuedConnection);
    } else if (event.event == QLatin1String("documentStats")) {
        handleDocumentStats(payload);
    } else if (event.event == QLatin1String("selectionChange")) {
        handleSelectionChange(payload);
    }
}

void DocumentStudioController::handleDocumentStats(const Json& payload) {
    const auto seq = sequenceOf(payload);
    // Only rising numbers are accepted: after 7, both 7 and 5 are dropped and 8 is taken.
    if (!seq || *seq <= lastStatsSeq_) return;
    const auto parsed = DocumentStats::tryParse(payload);
    if (!parsed) {
        qCDebug(lcController) << "Discarding malformed documentStats";
        return;
    }
    // Stored after parsing, so a malformed message does not use up its number, and before the
    // equality test, so unchanged statistics still advance the sequence.
    lastStatsSeq_ = *seq;
    if (*parsed == stats_) return;
    stats_ = *parsed;
    emit changed();
}

void DocumentStudioController::handleSelectionChange(const Json& payload) {
    const auto seq = sequenceOf(payload);
    if (!seq || *seq <= lastSelectionSeq_) return;
    EditorSelectionState parsed;
    try {
        // Parsed into a local first; if this throws, selection_ and its sequence number keep their
        // last good values.
        parsed = EditorSelectionState::fromPayload(payload);
    } catch (const std::exception& error) {
        qCDebug(lcController).noquote() << "Discarding corrupt selectionChange:" << errorText(error);
        return;
    }
    lastSelectionSeq_ = *seq;
    if (parsed == selection_) return;
    selection_ = std::move(parsed);
    emit changed();
}

// Each start gets a fresh shared outcome and a higher run number, which lets initializeOnce tell
// whether a newer run has replaced it.
void DocumentStudioController::startInitialization() {
    cachedInit_ = std::make_shared<detail::SharedOutcome<void>>();
    detail::driveInto(initializeOnce(++initRuns_), cachedInit_);
}

// Joins the run in progress instead of starting a second handshake. Success leaves the outcome
// cached, while failure of the latest run clears it, so the next call tries again.
QCoro::Task<> DocumentStudioController::initializeSession() {
    if (!cachedInit_) startInitialization();
    return detail::awaitShared<void>(cachedInit_);
}

QCoro::Task<> DocumentStudioController::initializeOnce(int run) {
    QPointer<DocumentStudioController> self = this;
    // Read before the first wait: if load 3 is replaced by load 4 during the handshake, 3 is what
    // gets recorded, and the next bridgeReady sees the difference.
    const int page = bridge_->pageLoads();
    std::exception_ptr failure;
    try {
        Json payload = Json::object();
        payload["policyReadOnly"] = !canEdit_;
        // Separates the user's choice from policy. With edit rights and a read-only state this
        // sends policy false and user true; without edit rights it sends policy true and user
        // false.
        payload["userRequestedReadOnly"] = state_.isReadOnly && canEdit_;
        auto initialize = bridge_->sendRequest(QStringLiteral("initializeSession"), std::move(payload));
        const DocumentStudioBridgeResponse reply = co_await std::move(initialize);
        if (!self) co_return;
        if (!reply.success) {
            throw StateError(QStringLiteral("Failed to initialize editor policy: ") + reply.error.value_or(QString()));
        }
        auto describe = bridge_->describeCapabilities();
        const std::optional<CanvasEngineFeatureSet> features = co_await std::move(describe);
        if (!self) co_return;
        if (!features) throw StateError(QStringLiteral("Capability handshake returned null response."));
        // Runs before featureSet_ is stored, so an exception here leaves the rejected features
        // unpublished and takes the failure path below.
        DocumentStudioPins::check(*features);
        // Told to the listeners with the status, in one notification.
        featureSet_ = *features;
        initializedPage_ = page;
        setReady();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) std::rethrow_exception(failure);
    // Only the latest run may clear the cache: if run 1 fails while run 2 is pending, run 2's
    // outcome stays for its waiters. Clearing comes before setError because that emits changed,
    // and a listener calling initializeSession from there must get a new run, not the failed one.
    if (run == initRuns_) cachedInit_.reset();
    featureSet_ = CanvasEngineFeatureSet();
    setError(QStringLiteral("Session initialization failed: ") + errorText(failure));
    std::rethrow_exception(failure);
}

// Returns or throws at once when the status is already ready or error; otherwise it waits for
// changed or for kReadyTimeout, whichever comes first.
QCoro::Task<> DocumentStudioController::waitUntilReady() {
    if (state_.status == DocumentStudioStatus::ready) co_return;
    if (state_.status == DocumentStudioStatus::error) {
        throw StateError(state_.errorMessage.value_or(QStringLiteral("Document Studio session is in an error state.")));
    }
    auto wait = std::make_shared<ReadyWait>();
    // changed also fires for dirty, statistics and selection updates, so the status is tested each
    // time and loading simply keeps the wait open.
    const auto check = [this, wait] {
        if (state_.status == DocumentStudioStatus::ready) {
            wait->end(nullptr);
        } else if (state_.status == DocumentStudioStatus::error) {
            wait->end(std::make_exception_ptr(
                StateError(state_.errorMessage.value_or(QStringLiteral("Document Studio session entered an error state.")))));
        }
    };
    const QMetaObject::Connection listener = connect(this, &DocumentStudioController::changed, this, check);
    const Clock::CallId timer = clock_.callAfter(kReadyTimeout, nullptr, [wait] {
        wait->end(std::make_exception_ptr(TimeoutError(QStringLiteral("Document Studio session did not become ready."))));
    });
    check();
    QPointer<DocumentStudioController> self = this;
    co_await ReadyWaitAwaiter{wait.get()};
    clock_.cancelCall(timer);
    if (self) disconnect(listener);
    if (wait->error) std::rethrow_exception(wait->error);
}

QCoro::Task<bool> DocumentStudioController::loadCanonicalDocument(DocumentStudioCanonicalDocument document) {
    return loadDefinition(document.toJson());
}

// A refused load returns false and leaves the dirty flag alone. Exceptions from the bridge are not
// caught here and reach the caller.
QCoro::Task<bool> DocumentStudioController::loadDefinition(Json document) {
    QPointer<DocumentStudioController> self = this;
    auto load = bridge_->sendRequest(QStringLiteral("load"), std::move(document), false);
    const DocumentStudioBridgeResponse reply = co_await std::move(load);
    if (!reply.success) co_return false;
    if (self) setDirty(false);
    co_return true;
}

QCoro::Task<std::optional<Json>> DocumentStudioController::requestSnapshot() {
    auto snapshot = bridge_->sendRequest(QStringLiteral("snapshot"), std::nullopt, state_.isReadOnly);
    const DocumentStudioBridgeResponse reply = co_await std::move(snapshot);
    // A reply without a result, or with one that is not an object, such as an array, counts as no
    // snapshot.
    if (!reply.success || !reply.result || !reply.result->is_object()) co_return std::nullopt;
    co_return *reply.result;
}

QCoro::Task<std::optional<DocumentStudioCanonicalDocument>> DocumentStudioController::requestCanonicalSnapshot() {
    auto snapshot = requestSnapshot();
    const std::optional<Json> document = co_await std::move(snapshot);
    if (!document) co_return std::nullopt;
    co_return DocumentStudioSchemaValidator::validateJson(*document);
}

// The local state changes only after the bridge confirms. A policy violation throws before any
// request and leaves the status untouched, whereas a failed request puts the whole session in the
// error state, which also blocks commands.
QCoro::Task<> DocumentStudioController::setReadOnly(bool readOnly) {
    if (!readOnly && !canEdit_) {
        throw StateError(
            QStringLiteral("ERR_POLICY_READONLY_VIOLATION: Cannot disable read-only mode when restricted by policy."));
    }
    QPointer<DocumentStudioController> self = this;
    std::exception_ptr failure;
    try {
        auto request = bridge_->sendRequest(QStringLiteral("setReadOnly"), Json{{"readOnly", readOnly}});
        const DocumentStudioBridgeResponse reply = co_await std::move(request);
        if (!reply.success) {
            throw StateError(reply.error.value_or(QStringLiteral("Bridge failed to set read-only mode")));
        }
        if (self) setState(state_.withReadOnly(readOnly));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) setError(QStringLiteral("Failed to set read-only mode: ") + errorText(failure));
    std::rethrow_exception(failure);
}

QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioController::printDocument() { return bridge_->printDocument(); }

StudioCommandResult DocumentStudioController::reject(RibbonRejectReason reason, const QString& message) {
    logDiagnostic(message);
    return StudioCommandRejected{reason, message};
}

// The order of the checks decides the reported reason: a mutating command that is unsupported in a
// read-only session is rejected as unsupported, not as read-only. No rejected command reaches the
// bridge.
QCoro::Task<StudioCommandResult> DocumentStudioController::executeCommand(StudioSemanticCommand command) {
    const QString& id = command.command;
    if (state_.status != DocumentStudioStatus::ready) {
        co_return reject(RibbonRejectReason::disabled,
                         QStringLiteral("ERR_SESSION_NOT_READY: Document Studio session is not ready."));
    }
    // Commands that do not mutate pass this check even when the protocol is incompatible.
    if (!featureSet_.isProtocolCompatible() && command.isMutation) {
        co_return reject(RibbonRejectReason::protocolMismatch,
                         QStringLiteral("ERR_PROTOCOL_MISMATCH: Mutating commands are blocked due to protocol mismatch."));
    }
    if (!featureSet_.supportsCommand(id)) {
        co_return reject(RibbonRejectReason::unsupported,
                         QStringLiteral("ERR_ENGINE_UNSUPPORTED: Command \"%1\" is not supported by the engine.").arg(id));
    }
    if (command.isMutation && state_.isReadOnly) {
        co_return reject(RibbonRejectReason::readOnly,
                         QStringLiteral("ERR_READONLY_MUTATION_REJECTED: Command \"%1\" rejected in read-only mode.").arg(id));
    }
    if (command.context) {
        const QString& context = *command.context;
        // Tests the last accepted selectionChange. A context other than these three names is not
        // checked and lets the command through.
        const bool inactive = (context == QLatin1String("table") && !selection_.isTable) ||
                              (context == QLatin1String("image") && !selection_.isImage) ||
                              (context == QLatin1String("control") && !selection_.isControl);
        if (inactive) {
            co_return reject(RibbonRejectReason::invalidContext,
                             QStringLiteral("ERR_CONTEXT_REQUIRED: Command \"%1\" requires active %2 context.").arg(id, context));
        }
    }
    QPointer<DocumentStudioController> self = this;
    std::optional<DocumentStudioBridgeResponse> reply;
    QString bridgeFailure;
    try {
        auto request = bridge_->executeSemanticCommand(command, state_.isReadOnly);
        reply = co_await std::move(request);
    } catch (const std::exception& error) {
        bridgeFailure = errorText(error);
    }
    // An empty reply means the bridge threw; a refusal by the engine arrives as a reply with
    // success false and is handled below.
    if (!reply) {
        if (self) logDiagnostic(bridgeFailure);
        co_return StudioCommandFailed{QStringLiteral("ERR_BRIDGE_EXCEPTION"), bridgeFailure};
    }
    if (reply->success) co_return StudioCommandSuccess{reply->result};
    // With an error text, code and message are both that text; without one they fall back to
    // separate defaults.
    StudioCommandFailed failed{reply->error.value_or(QStringLiteral("ERR_COMMAND_FAILED")),
                               reply->error.value_or(QStringLiteral("Bridge execution failed."))};
    if (self) logDiagnostic(failed.message);
    co_return failed;
}

// Safe to repeat, as the destructor calls it too. Disconnecting before the bridge is disposed
// keeps events emitted during its shutdown from reaching handleBridgeEvent.
void DocumentStudioController::dispose() {
    if (disposed_) return;
    disposed_ = true;
    disconnect(bridge_.get(), nullptr, this, nullptr);
    bridge_->dispose();
}

}  // namespace nuvra::documents
