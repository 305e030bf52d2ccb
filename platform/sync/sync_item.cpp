/*
 * Writes queued writes and conflicts as JSON and reads them back. Writing gives every key; reading
 * fills in what is missing and throws SyncQueueFormatError only where an object is needed and
 * something else is found. A conflict contains a whole item and uses the item's own conversion for
 * it. Both readers take the current time as an argument, so one value serves every missing time in
 * an element.
 */
#include "platform/sync/sync_item.h"

#include "platform/common/numbers.h"
#include "platform/errors/json_text.h"

namespace nuvra {

namespace {

// Present and not null, but not an object: the element cannot be read.
Json objectMember(const Json& json, std::string_view key, const char* what) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return Json::object();
    if (!member->is_object()) throw SyncQueueFormatError(what);
    return *member;
}

// Numbers given as text count too ("2"); anything else is absent.
std::optional<qint64> integerFromTextForm(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return std::nullopt;
    // Going through the text form gives the number 2 and the text "2" the same path and the same
    // result.
    return parseStrictInteger(jsonTextForm(*member));
}

// Strict, unlike the integers: the text "true" or the number 1 counts as false. The type is
// checked before get<bool>, which throws on any other type.
bool isJsonTrue(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    return member != nullptr && member->is_boolean() && member->get<bool>();
}

// A missing time and an unreadable one are treated alike: both become `now`.
QDateTime timeOrNow(const Json& json, std::string_view key, const QDateTime& now) {
    return parseIsoDateTime(readString(json, key)).value_or(now);
}

}  // namespace

// The text carries no offset. 10:00 UTC on a machine at UTC+3 is written as 13:00:00.000, and
// parseIsoDateTime reads such text as local time again.
QString toLocalIsoText(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    return local.date().toString(Qt::ISODate) + u'T' + local.time().toString(QStringLiteral("HH:mm:ss.zzz"));
}

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    QDateTime parsed = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    // An invalid QDateTime becomes an empty optional, so that value_or in timeOrNow can step in.
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

Json SyncItem::toJson() const {
    Json json = Json::object();
    json["id"] = toStdString(id);
    json["endpoint"] = endpoint.toJson();
    json["payload"] = payload;
    json["created_at"] = toStdString(toLocalIsoText(createdAt));
    json["retry_count"] = retryCount;
    // Anything but an object is written as {}, because fromJson would throw on it and the stored
    // element could not be read back. Metadata below, and a conflict's details, follow the same
    // rule.
    json["headers"] = headers.is_object() ? headers : Json::object();
    json["operation_type"] = toStdString(operationType);
    // No revision is written as null, which the reader takes as absent, so "none" stays distinct
    // from revision 0.
    json["expected_revision"] = expectedRevision ? Json(*expectedRevision) : Json(nullptr);
    json["hold_on_conflict"] = holdOnConflict;
    json["persist_locally"] = persistLocally;
    json["metadata"] = metadata.is_object() ? metadata : Json::object();
    return json;
}

SyncItem SyncItem::fromJson(const Json& json, const QDateTime& now) {
    SyncItem item;
    item.id = readString(json, "id");
    item.endpoint = EndpointDescriptor::fromJson(objectMember(json, "endpoint", "A queued write's endpoint is not an object"));
    // Without a payload the member keeps its default, which is JSON null.
    if (const Json* payload = findMember(json, "payload")) item.payload = *payload;
    item.createdAt = timeOrNow(json, "created_at", now);
    // An unreadable count starts again at 0, while an unreadable expected_revision stays empty.
    item.retryCount = integerFromTextForm(json, "retry_count").value_or(0);
    item.headers = objectMember(json, "headers", "A queued write's headers are not an object");
    item.operationType = readString(json, "operation_type");
    item.expectedRevision = integerFromTextForm(json, "expected_revision");
    item.holdOnConflict = isJsonTrue(json, "hold_on_conflict");
    item.persistLocally = isJsonTrue(json, "persist_locally");
    item.metadata = objectMember(json, "metadata", "A queued write's metadata is not an object");
    return item;
}

Json SyncConflict::toJson() const {
    Json json = Json::object();
    json["item"] = item.toJson();
    json["code"] = toStdString(code);
    json["message"] = toStdString(message);
    json["details"] = details.is_object() ? details : Json::object();
    json["occurred_at"] = toStdString(toLocalIsoText(occurredAt));
    return json;
}

SyncConflict SyncConflict::fromJson(const Json& json, const QDateTime& now) {
    const Json* item = findMember(json, "item");
    // Stricter than the other members: a missing item throws too, since a conflict means nothing
    // without its write.
    if (item == nullptr || !item->is_object()) throw SyncQueueFormatError("A conflict's item is not an object");
    SyncConflict conflict;
    // Passing `now` on gives the item and the conflict the same time when both lack one.
    conflict.item = SyncItem::fromJson(*item, now);
    conflict.code = readString(json, "code", QStringLiteral("SYNC_CONFLICT"));
    conflict.message = readString(json, "message");
    conflict.details = objectMember(json, "details", "A conflict's details are not an object");
    conflict.occurredAt = timeOrNow(json, "occurred_at", now);
    return conflict;
}

}  // namespace nuvra
