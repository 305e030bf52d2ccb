/*
 * Stands at the far end of a bridge: receive() takes each request, records it, and either follows
 * the script set for that action or builds the default messages. deliver() then sends the messages
 * one per turn through post(), which hands them to the bridge. Replies therefore need a running
 * event loop, or the clock to advance when they have a delay, while raise() and post() reach the
 * bridge before they return. Scripts and knobs are read when a request arrives, so they must be
 * set before it is sent.
 */
#include "testing/document_studio/scripted_canvas.h"

#include "nuvra_documents/src/capabilities/document_studio_pins.h"
#include "testing/fixture_json.h"

#include <QMetaObject>
#include <QPointer>

namespace nuvra::testing {

ScriptedCanvas::ScriptedCanvas(documents::DocumentStudioBridge& bridge, Clock& clock) : bridge_(&bridge), clock_(clock) {
    bridge_->setSender([this](const Json& request) { receive(request); });
}

ScriptedCanvas::~ScriptedCanvas() {
    // The sender holds a plain pointer to this canvas, so it is taken out before the canvas goes.
    // The bridge may have been destroyed or disposed first, and is then left alone.
    if (bridge_ && !bridge_->isDisposed()) bridge_->setSender({});
}

Json ScriptedCanvas::pinnedHandshake() {
    Json handshake = readFixtureJson(QStringLiteral("document-studio/capability-handshake.json")).value("base", Json::object());
    // The fixture's hash is overwritten with this build's pin, so the handshake follows the pin
    // without an edit to the fixture.
    handshake["assetHash"] = toStdString(documents::DocumentStudioPins::assetHash());
    return handshake;
}

Json ScriptedCanvas::minimalDocument() {
    return Json{
        {"schemaId", "nuvra.document-studio"},
        {"schemaVersion", 1},
        {"editor", {{"engine", "@velmora/canvas-editor"}, {"engineVersion", "0.9.137"}, {"value", {{"main", Json::array()}}}}},
        {"layout", Json::object()},
        {"bindings", Json::array()}};
}

// Echoes the request's own values, with null for a missing one. The request id is what ties a
// reply to its request, so a builder that starts from this needs to change only what it wants to
// differ.
Json ScriptedCanvas::replyTo(const Json& request) const {
    Json reply = Json::object();
    reply["channel"] = request.value("channel", Json());
    reply["session"] = request.value("session", Json());
    reply["requestId"] = request.value("requestId", Json());
    return reply;
}

void ScriptedCanvas::answer(const QString& action, Json result, std::chrono::milliseconds delay) {
    answerWith(
        action,
        [this, result = std::move(result)](const Json& request) {
            Json reply = replyTo(request);
            reply["result"] = result;
            reply["error"] = nullptr;
            return reply;
        },
        delay);
}

void ScriptedCanvas::refuse(const QString& action, Json error, std::chrono::milliseconds delay) {
    answerWith(
        action,
        [this, error = std::move(error)](const Json& request) {
            Json reply = replyTo(request);
            reply["error"] = error;
            return reply;
        },
        delay);
}

// An empty script differs from no script: the request is still recorded but nothing is sent back,
// whereas reset() brings the default answer back.
void ScriptedCanvas::staySilent(const QString& action) { scripts_[action] = Script{}; }

void ScriptedCanvas::answerLater(const QString& action, std::chrono::milliseconds delay) {
    // Only the delivery waits. The default messages are built on receipt, so a delayed removal has
    // already changed the report objects before its reply arrives.
    scripts_[action] = Script{{}, delay, true};
}

void ScriptedCanvas::answerWith(const QString& action, ReplyBuilder reply, std::chrono::milliseconds delay) {
    scripts_[action] = Script{std::move(reply), delay};
}

void ScriptedCanvas::reset(const QString& action) { scripts_.erase(action); }

std::vector<Json> ScriptedCanvas::defaultMessages(const QString& action, const Json& request) {
    Json reply = replyTo(request);
    reply["result"] = Json::object();
    if (action == QLatin1String("describeCapabilities")) reply["result"] = pinnedHandshake();
    if (action == QLatin1String("snapshot")) {
        Json document = minimalDocument();
        document["bindings"] = reportObjects_.bindings();
        reply["result"] = knobs_.snapshotResult.value_or(document);
    }
    bool changed = false;
    const Json payload = request.value("payload", Json::object());
    // Actions that touch no report objects give no result here and keep the one set above, as
    // "snapshot" and the handshake do.
    if (std::optional<Json> result = reportObjects_.apply(action, payload, knobs_, changed)) reply["result"] = *result;
    if (!changed) return {reply};
    Json report = Json::object();
    report["channel"] = toStdString(documents::DocumentStudioBridge::channel());
    report["session"] = bridge_ ? toStdString(bridge_->sessionId()) : std::string();
    report["event"] = "reportObjectsChanged";
    report["payload"] = knobs_.malformedReport.value_or(reportObjects_.report());
    // Order matters to the caller: with the knob set, the bridge handles the report while the
    // request is still unanswered.
    if (knobs_.reportBeforeReply) return {report, reply};
    return {reply, report};
}

void ScriptedCanvas::receive(const Json& request) {
    const QString action = readString(request, "action");
    std::optional<Json> payload;
    if (request.contains("payload")) payload = request.at("payload");
    // Recorded before the script is looked up, so refused and silent requests also show in
    // actions() and payloadsOf().
    received_.push_back({action, payload, request});
    if (const auto found = scripts_.find(action); found != scripts_.end()) {
        if (found->second.byDefault) {
            deliver(defaultMessages(action, request), found->second.delay);
            return;
        }
        // A scripted reply bypasses defaultMessages(), so a scripted "removeReportObject" leaves
        // the report objects as they were and raises no report.
        if (found->second.reply) deliver({found->second.reply(request)}, found->second.delay);
        return;
    }
    deliver(defaultMessages(action, request), {});
}

// Each message goes out on its own turn, the way the page's messages arrive:
// a reply first resumes its awaiting caller, then the next message comes.
void ScriptedCanvas::deliver(std::vector<Json> messages, std::chrono::milliseconds delay) {
    if (messages.empty()) return;
    // Handling a message can run code that destroys this canvas, so the pointer is checked before
    // the post and again after it.
    QPointer<ScriptedCanvas> self = this;
    const auto next = [self, messages = std::move(messages)]() mutable {
        if (!self) return;
        const Json first = messages.front();
        messages.erase(messages.begin());
        self->post(first);
        // The delay holds back the first message only; with a reply and a report at 50 ms, the
        // report follows on the next turn after the reply.
        if (self) self->deliver(std::move(messages), {});
    };
    if (delay.count() > 0) {
        clock_.callAfter(delay, this, next);
    } else {
        // Queued even without a delay, since receive() runs inside the bridge's send: a direct
        // call would answer the request before the send had returned.
        QMetaObject::invokeMethod(this, next, Qt::QueuedConnection);
    }
}

void ScriptedCanvas::raise(const QString& event, Json payload) {
    Json message = Json::object();
    message["channel"] = toStdString(documents::DocumentStudioBridge::channel());
    message["session"] = bridge_ ? toStdString(bridge_->sessionId()) : std::string();
    message["event"] = toStdString(event);
    message["payload"] = std::move(payload);
    post(message);
}

void ScriptedCanvas::post(const Json& message) {
    if (bridge_) bridge_->handleIncomingMessage(message);
}

QStringList ScriptedCanvas::actions() const {
    QStringList names;
    for (const Received& request : received_) names.append(request.action);
    return names;
}

std::vector<Json> ScriptedCanvas::payloadsOf(const QString& action) const {
    std::vector<Json> payloads;
    for (const Received& request : received_) {
        // A request sent without a payload counts as null, so the list keeps one entry per request
        // and its positions match the order of sending.
        if (request.action == action) payloads.push_back(request.payload.value_or(Json()));
    }
    return payloads;
}

}  // namespace nuvra::testing
