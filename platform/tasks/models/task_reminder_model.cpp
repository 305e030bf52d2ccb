/*
 * Converts a reminder between JSON and its model, with strict types on the way in. The member
 * readers go through typed, which throws TaskReminderTypeError when a present member has the wrong
 * JSON type. The first bad member ends the whole read, so no half-filled reminder is returned.
 */
#include "platform/tasks/models/task_reminder_model.h"

#include <string>

namespace nuvra {
namespace {

// Takes the type test as a pointer to a Json member function. A missing or null member gives
// nullptr and is not an error, so callers must check before dereferencing.
const Json* typed(const Json& json, const char* key, bool (Json::*isType)() const noexcept) {
    const Json* member = findMember(json, key);
    if (member != nullptr && !(member->*isType)()) throw TaskReminderTypeError(key);
    return member;
}

std::optional<qint64> integerMember(const Json& json, const char* key) {
    const Json* member = typed(json, key, &Json::is_number_integer);
    if (member == nullptr) return std::nullopt;
    return member->get<qint64>();
}

std::optional<QString> textMember(const Json& json, const char* key) {
    const Json* member = typed(json, key, &Json::is_string);
    if (member == nullptr) return std::nullopt;
    return toQString(member->get_ref<const std::string&>());
}

std::optional<QDateTime> timeMember(const Json& json, const char* key) {
    const std::optional<QString> text = textMember(json, key);
    if (!text) return std::nullopt;
    QDateTime time = QDateTime::fromString(*text, Qt::ISODateWithMs);
    // Text that is no valid time counts as not set: "bad" gives none, while the number 5 has
    // already thrown in textMember.
    if (!time.isValid()) return std::nullopt;
    return time;
}

std::string isoText(const QDateTime& time) { return toStdString(time.toString(Qt::ISODateWithMs)); }

}  // namespace

TaskReminderTypeError::TaskReminderTypeError(const char* key)
    : std::runtime_error(std::string("Task reminder field ") + key + " has an unexpected JSON type.") {}

TaskReminderModel TaskReminderModel::fromJson(const Json& json, const QDateTime& now) {
    TaskReminderModel r;
    r.id = integerMember(json, "id");
    r.uuid = textMember(json, "uuid").value_or(QString());
    r.taskUuid = textMember(json, "task_uuid").value_or(QString());
    r.offsetMinutes = integerMember(json, "offset_minutes");
    r.remindAt = timeMember(json, "remind_at");
    r.fireAt = timeMember(json, "fire_at");
    // Passing r.status as its own fallback keeps the default declared in the struct.
    r.status = textMember(json, "status").value_or(r.status);
    r.sentAt = timeMember(json, "sent_at");
    r.createdAt = timeMember(json, "created_at").value_or(now);
    return r;
}

Json TaskReminderModel::toJson() const {
    Json json = Json::object();
    // Unset optionals are left out rather than written as null; the remaining keys are written
    // even when their text is empty.
    if (id) json["id"] = *id;
    json["uuid"] = toStdString(uuid);
    json["task_uuid"] = toStdString(taskUuid);
    if (offsetMinutes) json["offset_minutes"] = *offsetMinutes;
    if (remindAt) json["remind_at"] = isoText(*remindAt);
    if (fireAt) json["fire_at"] = isoText(*fireAt);
    json["status"] = toStdString(status);
    if (sentAt) json["sent_at"] = isoText(*sentAt);
    json["created_at"] = isoText(createdAt);
    return json;
}

}  // namespace nuvra
