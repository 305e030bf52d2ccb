/*
 * Sends requests to the canvas page, resumes the coroutine waiting for each reply, and passes
 * checked events on to listeners. sendRequest first refuses what may not go out, then records a
 * PendingReply and a timer under the request id, calls the sender and suspends. A reply, a timeout
 * and dispose() all end in PendingReply::complete, which stores the outcome and queues the resume
 * on the event loop. The methods named after single actions build a payload and go through
 * sendRequest, so a sender has to be set before any of them can succeed.
 */
#include "nuvra_documents/src/runtime/document_studio_bridge.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/common/error_kinds.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <array>
#include <coroutine>
#include <string_view>

namespace nuvra::documents {

namespace {

// A name missing here makes sendRequest throw. A new action needs an entry here, and one in
// kMutationActions too if read-only mode must refuse it.
constexpr std::array<std::string_view, 20> kAllowedActions = {
    "initializeSession",
    "describeCapabilities",
    "executeSemanticCommand",
    "snapshot",
    "load",
    "setReadOnly",
    "insertContent",
    "testReconciliation",
    "insertReportObject",
    "removeReportObject",
    "moveReportObject",
    "describeChart",
    "exportDocumentHtml",
    "importDocumentHtml",
    "exportDocx",
    "importDocx",
    "updateReportObjectBinding",
    "previewReportBindings",
    "exitPreviewMode",
    "printDocument",
};

// Refused by the read-only guard whatever their payload.
constexpr std::array<std::string_view, 7> kMutationActions = {
    "insertContent",      "insertReportObject", "removeReportObject",        "moveReportObject",
    "importDocumentHtml", "importDocx",         "updateReportObjectBinding",
};

// Compares the UTF-8 bytes exactly, so case counts: "Snapshot" does not match "snapshot".
template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, const QString& name) {
    const std::string utf8 = name.toStdString();
    for (const std::string_view known : names) {
        if (known == utf8) return true;
    }
    return false;
}

// Null means the key is absent; a key holding a JSON null gives a valid pointer, so callers that
// care must test is_null() as well. The pointer refers into `object` and is good only while that
// stays alive and unchanged.
const Json* member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Takes JSON integers only: 2.0 is stored as a float and fails, although wholeNumberIn in the
// statistics parser would accept it. The unsigned case comes first so that a number above the
// qint64 maximum is not read as a signed one.
bool isPositiveInteger(const Json* value) {
    if (value == nullptr) return false;
    if (value->is_number_unsigned()) return value->get<quint64>() >= 1;
    return value->is_number_integer() && value->get<qint64>() >= 1;
}

bool isOneOf(const Json* value, std::initializer_list<std::string_view> texts) {
    if (value == nullptr || !value->is_string()) return false;
    for (const std::string_view text : texts) {
        if (value->get_ref<const std::string&>() == text) return true;
    }
    return false;
}

// Applies a type test such as &Json::is_object only when the member exists, so a missing key
// counts as the wrong type.
bool isKind(const Json* value, bool (Json::*test)() const noexcept) { return value != nullptr && (value->*test)(); }

// Whether an event of that name with that payload may reach the listeners;
// nothing for a name the bridge does not know.
std::optional<bool> admits(const std::string& event, const Json& payload) {
    if (event == "bridgeReady") return true;
    if (event == "dirtyChanged") return isKind(member(payload, "dirty"), &Json::is_boolean);
    if (event == "selectionChange") {
        return isPositiveInteger(member(payload, "seq")) && isKind(member(payload, "formatting"), &Json::is_object) &&
               isKind(member(payload, "context"), &Json::is_object);
    }
    // Only the sequence number is checked here. A listener still has to validate the counters, as
    // DocumentStats::tryParse does.
    if (event == "documentStats") return isPositiveInteger(member(payload, "seq"));
    if (event == "shortcut") return isOneOf(member(payload, "action"), {"save", "print"});
    if (event == "reportObjectsChanged") {
        return isKind(member(payload, "bindings"), &Json::is_array) &&
               isKind(member(payload, "deletedControlIds"), &Json::is_array) &&
               isKind(member(payload, "clonedObjectIds"), &Json::is_object);
    }
    if (event == "reportObjectCommand") {
        const Json* objectId = member(payload, "objectId");
        // is_string() has to come before get_ref, which throws when the stored type differs.
        return isOneOf(member(payload, "command"), {"edit", "rename", "moveUp", "moveDown", "remove"}) && objectId != nullptr &&
               objectId->is_string() && !objectId->get_ref<const std::string&>().empty();
    }
    return std::nullopt;
}

bool textMember(const Json& message, const char* key, const QString& expected) {
    const Json* value = member(message, key);
    return value != nullptr && value->is_string() && toQString(value->get_ref<const std::string&>()) == expected;
}

}  // namespace

bool isAllowedBridgeAction(const QString& action) { return listed(kAllowedActions, action); }

// One awaited reply. The caller resumes on a later turn, also when the reply
// came inside the sender call itself.
struct DocumentStudioBridge::PendingReply {
    // Set by a reply and left empty on a timeout or disposal, when `error` is set instead.
    std::optional<DocumentStudioBridgeResponse> response;
    std::exception_ptr error;
    bool done = false;
    // Keeps the handle from being queued twice; resuming a coroutine that is not suspended is
    // undefined.
    bool resumeQueued = false;
    // Null until the caller has suspended in PendingAwaiter.
    std::coroutine_handle<> waiter;

    // The first outcome wins and later ones are dropped. When the caller has not suspended yet,
    // queueResume does nothing and await_suspend queues the resume later.
    void complete(std::optional<DocumentStudioBridgeResponse> value, std::exception_ptr failure) {
        if (done) return;
        done = true;
        response = std::move(value);
        error = std::move(failure);
        queueResume();
    }

    // Called both on completion and on suspension, in whichever order they come. The later of the
    // two finds the waiter set and the reply done, and queues the resume.
    void queueResume() {
        if (!waiter || resumeQueued) return;
        resumeQueued = true;
        // Posting the resume keeps the caller's code from running inside handleIncomingMessage, a
        // timer callback or dispose(), where it could call back into a bridge that is still
        // changing its maps.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handle = waiter] { handle.resume(); }, Qt::QueuedConnection);
    }
};

struct DocumentStudioBridge::PendingAwaiter {
    // Borrowed: sendRequest keeps the owning shared_ptr in its coroutine frame for the whole wait.
    PendingReply* reply;
    // Suspends even when the reply is already there, so that callers see the same later-turn
    // resume in both cases.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        reply->waiter = handle;
        if (reply->done) reply->queueResume();
    }
    void await_resume() const noexcept {}
};

DocumentStudioBridge::DocumentStudioBridge(Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock), sessionId_(newBridgeSessionId()), modalActive_(std::make_unique<ObservableFlag>()) {}

DocumentStudioBridge::~DocumentStudioBridge() { dispose(); }

QString DocumentStudioBridge::channel() { return kDocumentStudioProtocol; }

// Built on first use and shared by all bridges in the process, so dispose() leaves it as it is.
ObservableFlag& DocumentStudioBridge::globalOverlay() {
    static ObservableFlag flag;
    return flag;
}

QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioBridge::sendRequest(QString action, std::optional<Json> payload,
                                                                            bool isReadOnly) {
    // The checks run before anything is recorded, so a refused request leaves no pending entry and
    // no timer. This is a coroutine, so what it throws reaches the caller on awaiting the task,
    // not at the call.
    if (disposed_) throw StateError(QStringLiteral("DocumentStudioBridge is disposed"));
    if (!isAllowedBridgeAction(action)) {
        throw StateError(QStringLiteral("ERR_UNREGISTERED_ACTION: Bridge action \"%1\" is not allowed.").arg(action));
    }
    if (isReadOnly) {
        // Only a boolean true marks the command as mutating for this check; a missing member, or
        // one of another type, does not.
        const Json* isMutation = payload && payload->is_object() ? member(*payload, "isMutation") : nullptr;
        if (action == QLatin1String("executeSemanticCommand") && isMutation != nullptr && isMutation->is_boolean() &&
            isMutation->get<bool>()) {
            throw StateError(
                QStringLiteral("ERR_READONLY_MUTATION_REJECTED: Cannot dispatch mutating action "
                               "\"executeSemanticCommand\" in read-only mode."));
        }
        if (listed(kMutationActions, action)) {
            throw StateError(
                QStringLiteral("ERR_READONLY_MUTATION_REJECTED: Cannot dispatch mutation action \"%1\" in read-only mode.")
                    .arg(action));
        }
    }
    if (!sender_) throw StateError(QStringLiteral("Bridge transport sender is not attached."));

    const DocumentStudioBridgeRequest request(action, std::move(payload));
    auto reply = std::make_shared<PendingReply>();
    // Recorded before the send because the sender may deliver the reply inside its own call.
    // Recorded afterwards, that reply would find no entry and the caller would wait for the
    // timeout.
    pending_[request.requestId] = reply;
    timers_[request.requestId] = clock_.callAfter(kRequestTimeout, this, [this, id = request.requestId, action] {
        // A timer that has fired needs no cancelCall, only the removal of its entry. finish then
        // removes the pending entry, so a late reply finds neither.
        timers_.erase(id);
        finish(id, std::nullopt,
               std::make_exception_ptr(TimeoutError(QStringLiteral("Request \"%1\" (%2) timed out.").arg(action, id))));
    });
    // The copy keeps the running callable alive if it leads to a setSender() call that replaces
    // sender_.
    const Sender send = sender_;
    send(request.toMap(sessionId_));
    co_await PendingAwaiter{reply.get()};
    // From here on only the frame's own `reply` is used, never the bridge. After the destructor's
    // dispose() this part runs on a later turn, when the bridge no longer exists.
    if (reply->error) std::rethrow_exception(reply->error);
    // Holds a value here, since complete() is given either a response or an error.
    co_return *reply->response;
}

// Erases the entry before completing it, so an id can finish only once; an unknown or finished id
// is ignored. The shared_ptr copy keeps the reply alive past the erase.
void DocumentStudioBridge::finish(const QString& requestId, std::optional<DocumentStudioBridgeResponse> response,
                                  std::exception_ptr error) {
    const auto found = pending_.find(requestId);
    if (found == pending_.end()) return;
    const std::shared_ptr<PendingReply> reply = found->second;
    pending_.erase(found);
    reply->complete(std::move(response), std::move(error));
}

void DocumentStudioBridge::handleIncomingMessage(const Json& message) {
    if (disposed_ || !message.is_object()) return;
    if (!textMember(message, "channel", channel()) || !textMember(message, "session", sessionId_)) return;
    const Json* requestId = member(message, "requestId");
    const Json* event = member(message, "event");
    // Only a missing or null id leaves room for an event, which then needs a non-empty name and an
    // object as payload.
    if (requestId == nullptr || requestId->is_null()) {
        if (event == nullptr || !event->is_string() || event->get_ref<const std::string&>().empty()) return;
        const Json* payload = member(message, "payload");
        if (payload == nullptr || !payload->is_object()) return;
        const std::string& name = event->get_ref<const std::string&>();
        // Comparing with true drops both an unknown name, which has no value, and a payload that
        // failed its check.
        if (admits(name, *payload) != true) return;
        emit eventReceived(DocumentStudioBridgeEvent{toQString(name), *payload});
        return;
    }
    // Any non-null id makes the message a reply; its text form is the key.
    const QString id = jsonTextForm(*requestId).value_or(QString());
    // finish does not touch timers_, so the timer has to be cancelled here; otherwise it would
    // stay scheduled after the reply.
    if (const auto timer = timers_.find(id); timer != timers_.end()) {
        clock_.cancelCall(timer->second);
        timers_.erase(timer);
    }
    // A reply that carries an error still completes normally, with `success` false. Exceptions are
    // kept for refusals, timeouts and disposal.
    finish(id, DocumentStudioBridgeResponse::fromMap(message), nullptr);
}

void DocumentStudioBridge::dispose() {
    if (disposed_) return;
    // Set first, so that a listener reacting to the modal flag below already finds the bridge
    // disposed and a nested dispose() returns at once.
    disposed_ = true;
    modalActive_->set(false);
    for (const auto& [id, timer] : timers_) clock_.cancelCall(timer);
    timers_.clear();
    // Moved out so that pending_ is empty before the first reply completes. The clear() is needed
    // because a moved-from map has no specified content.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [id, reply] : pending) {
        reply->complete(std::nullopt, std::make_exception_ptr(StateError(QStringLiteral("DocumentStudioBridge disposed."))));
    }
}

QCoro::Task<std::optional<CanvasEngineFeatureSet>> DocumentStudioBridge::describeCapabilities() {
    auto request = sendRequest(QStringLiteral("describeCapabilities"));
    const DocumentStudioBridgeResponse response = co_await std::move(request);
    // Covers a reply that arrived but is of no use; a refusal or timeout has already thrown from
    // the await above.
    if (!response.success || !response.result || !response.result->is_object()) co_return std::nullopt;
    co_return CanvasEngineFeatureSet::fromHandshake(*response.result);
}

QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioBridge::executeSemanticCommand(StudioSemanticCommand command,
                                                                                       bool isReadOnly) {
    // sendRequest would refuse this too, but it knows only the action. Checking here lets the
    // error name the command, such as "text.bold".
    if (isReadOnly && command.isMutation) {
        throw StateError(QStringLiteral("ERR_READONLY_MUTATION_REJECTED: Cannot dispatch mutating semantic command \"%1\" "
                                        "in read-only mode.")
                             .arg(command.command));
    }
    Json payload = Json::object();
    payload["command"] = toStdString(command.command);
    if (command.args) payload["args"] = *command.args;
    payload["isMutation"] = command.isMutation;
    auto request = sendRequest(QStringLiteral("executeSemanticCommand"), std::move(payload), isReadOnly);
    co_return co_await std::move(request);
}

// Passes no read-only flag, so sendRequest uses its default of false and the guard does not apply.
// The same holds for removing, moving and rebinding an object.
QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioBridge::insertReportObject(QString kind, QString savedQueryRef,
                                                                                   Json fieldMappings, QString label,
                                                                                   QString objectId, Json bindingSpec,
                                                                                   Json displayConfig) {
    Json payload = Json::object();
    payload["kind"] = toStdString(kind);
    payload["savedQueryRef"] = toStdString(savedQueryRef);
    payload["fieldMappings"] = std::move(fieldMappings);
    payload["label"] = toStdString(label);
    payload["objectId"] = toStdString(objectId);
    payload["bindingSpec"] = std::move(bindingSpec);
    payload["displayConfig"] = std::move(displayConfig);
    return sendRequest(QStringLiteral("insertReportObject"), std::move(payload));
}

QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioBridge::removeReportObject(QString objectId) {
    return sendRequest(QStringLiteral("removeReportObject"), Json{{"objectId", toStdString(objectId)}});
}

QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioBridge::moveReportObject(QString objectId, bool up) {
    return sendRequest(QStringLiteral("moveReportObject"),
                       Json{{"objectId", toStdString(objectId)}, {"direction", up ? "up" : "down"}});
}

QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioBridge::describeChart(QString savedQueryRef, Json fieldMappings,
                                                                              Json bindingSpec, Json displayConfig) {
    Json payload = Json::object();
    payload["savedQueryRef"] = toStdString(savedQueryRef);
    payload["fieldMappings"] = std::move(fieldMappings);
    payload["bindingSpec"] = std::move(bindingSpec);
    payload["displayConfig"] = std::move(displayConfig);
    return sendRequest(QStringLiteral("describeChart"), std::move(payload));
}

QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioBridge::updateReportObjectBinding(QString objectId, Json bindingSpec,
                                                                                          std::optional<Json> fieldMappings,
                                                                                          std::optional<Json> displayConfig) {
    Json payload = Json::object();
    payload["objectId"] = toStdString(objectId);
    payload["bindingSpec"] = std::move(bindingSpec);
    // An optional that is not given leaves its key out altogether, which differs from sending a
    // JSON null.
    if (fieldMappings) payload["fieldMappings"] = std::move(*fieldMappings);
    if (displayConfig) payload["displayConfig"] = std::move(*displayConfig);
    return sendRequest(QStringLiteral("updateReportObjectBinding"), std::move(payload));
}

QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioBridge::previewReportBindings(Json resolvedValues) {
    return sendRequest(QStringLiteral("previewReportBindings"), Json{{"resolvedValues", std::move(resolvedValues)}});
}

// The empty object puts a "payload" key into the message; describeCapabilities passes none and
// sends no such key.
QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioBridge::exitPreviewMode() {
    return sendRequest(QStringLiteral("exitPreviewMode"), Json::object());
}

QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioBridge::exportDocumentHtml() {
    return sendRequest(QStringLiteral("exportDocumentHtml"), Json::object());
}

QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioBridge::exportDocx() {
    return sendRequest(QStringLiteral("exportDocx"), Json::object());
}

// With `isReadOnly` true this is refused whatever the content, because the action is listed in
// kMutationActions; importDocx behaves alike.
QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioBridge::importDocumentHtml(QString html, bool isReadOnly) {
    return sendRequest(QStringLiteral("importDocumentHtml"), Json{{"html", toStdString(html)}}, isReadOnly);
}

QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioBridge::importDocx(QString contentBase64, bool isReadOnly) {
    return sendRequest(QStringLiteral("importDocx"), Json{{"contentBase64", toStdString(contentBase64)}}, isReadOnly);
}

QCoro::Task<DocumentStudioBridgeResponse> DocumentStudioBridge::printDocument() {
    // Passes the read-only flag, yet goes out because "printDocument" is not in kMutationActions.
    // Listing it there would make every print request fail.
    return sendRequest(QStringLiteral("printDocument"), Json::object(), true);
}

}  // namespace nuvra::documents
