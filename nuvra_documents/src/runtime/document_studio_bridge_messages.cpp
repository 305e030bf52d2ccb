/*
 * Builds the message for a request to the canvas and reads the reply that comes back. A request
 * has its id from construction on, while the channel and session are added only when toMap writes
 * it out. fromMap checks neither of them; the bridge compares both before it calls.
 */
#include "nuvra_documents/src/runtime/document_studio_bridge_messages.h"

#include "nuvra_documents/src/capabilities/canvas_engine_handshake.h"
#include "nuvra_documents/src/contracts/json_text_form.h"

#include <QUuid>

namespace nuvra::documents {

namespace {

// The Id128 format has no braces or dashes, so "req_" and 32 digits make 36 characters.
QString randomHex() { return QUuid::createUuid().toString(QUuid::Id128); }

}  // namespace

QString newBridgeRequestId() { return QStringLiteral("req_") + randomHex(); }

QString newBridgeSessionId() { return QStringLiteral("sess_") + randomHex(); }

DocumentStudioBridgeRequest::DocumentStudioBridgeRequest(QString action, std::optional<Json> payload)
    : requestId(newBridgeRequestId()), action(std::move(action)), payload(std::move(payload)) {}

Json DocumentStudioBridgeRequest::toMap(const QString& session) const {
    Json map = Json::object();
    map["channel"] = toStdString(kDocumentStudioProtocol);
    map["session"] = toStdString(session);
    map["requestId"] = toStdString(requestId);
    map["action"] = toStdString(action);
    if (payload) map["payload"] = *payload;
    return map;
}

DocumentStudioBridgeResponse DocumentStudioBridgeResponse::fromMap(const Json& message) {
    DocumentStudioBridgeResponse response;
    const Json* error = message.is_object() && message.contains("error") ? &message.at("error") : nullptr;
    response.success = error == nullptr || error->is_null();
    if (!response.success) response.error = jsonTextForm(*error);
    // Kept on failure as well. A "result" that is JSON null gives an optional holding null, not an
    // empty one.
    if (message.is_object() && message.contains("result")) response.result = message.at("result");
    return response;
}

}  // namespace nuvra::documents
