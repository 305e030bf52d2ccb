#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::documents {

// A request the host sends to the canvas; the id is made at construction.
struct DocumentStudioBridgeRequest {
    QString requestId;
    QString action;
    std::optional<Json> payload;

    DocumentStudioBridgeRequest(QString action, std::optional<Json> payload);

    // {channel, session, requestId, action, payload?} in that order.
    Json toMap(const QString& session) const;
};

// The canvas's answer to one request.
struct DocumentStudioBridgeResponse {
    bool success = false;
    std::optional<Json> result;
    std::optional<QString> error;

    // A present, non-null `error` (an empty text too) marks a failure.
    static DocumentStudioBridgeResponse fromMap(const Json& message);
};

// An admitted event of the canvas; `payload` is always an object.
struct DocumentStudioBridgeEvent {
    QString event;
    Json payload;
};

// "req_"/"sess_" followed by the 32 hex digits of a fresh random UUID.
QString newBridgeRequestId();
QString newBridgeSessionId();

}  // namespace nuvra::documents
