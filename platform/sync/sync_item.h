#pragma once

#include "platform/common/json.h"
#include "platform/network/endpoint_descriptor.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>

namespace nuvra {

// A stored queue element whose shape cannot be read.
class SyncQueueFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A write recorded for later; nothing sends it yet, so a producer must never
// report a queued write as done.
struct SyncItem {
    QString id;
    EndpointDescriptor endpoint;
    Json payload;
    QDateTime createdAt;
    qint64 retryCount = 0;
    Json headers = Json::object();
    QString operationType;
    std::optional<qint64> expectedRevision;
    bool holdOnConflict = false;
    bool persistLocally = false;
    Json metadata = Json::object();

    // Every key, in a fixed order; "created_at" in local ISO-8601 form.
    Json toJson() const;
    // Tolerant: missing fields take their defaults ("created_at" becomes
    // `now`). Throws SyncQueueFormatError when "endpoint", "headers" or
    // "metadata" is present but not an object.
    static SyncItem fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());

    bool operator==(const SyncItem&) const = default;
};

// A write the server refused because its data had moved on.
struct SyncConflict {
    SyncItem item;
    QString code = QStringLiteral("SYNC_CONFLICT");
    QString message;
    Json details = Json::object();
    QDateTime occurredAt;

    Json toJson() const;
    // Throws SyncQueueFormatError when "item" is not an object or "details"
    // is present but not an object.
    static SyncConflict fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());

    bool operator==(const SyncConflict&) const = default;
};

// Local date and time in ISO-8601 form, with milliseconds.
QString toLocalIsoText(const QDateTime& time);
// ISO-8601 text to a time; nothing when it cannot be read.
std::optional<QDateTime> parseIsoDateTime(const QString& text);

}  // namespace nuvra
