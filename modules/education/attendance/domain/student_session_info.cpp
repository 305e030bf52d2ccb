/*
 * Turns one session object of the student's bundle into a StudentSessionInfo, checking members as
 * it goes and throwing FormatError at the first one that does not fit. Members a check-in depends
 * on must be present, while labels and flags go through the record-field readers without that
 * demand. No partly filled record reaches the caller, because the throw leaves before the return.
 */
#include "modules/education/attendance/domain/student_session_info.h"

#include "modules/education/attendance/domain/record_fields.h"
#include "platform/attendance_crypto/attendance_errors.h"

namespace nuvra::attendance {

namespace {

// Null counts as missing, so callers can test the kind of the result directly. The reference
// points into json and lives only as long as it does.
const Json& required(const Json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) throw FormatError(std::string("session \"") + key + "\" is missing");
    return *it;
}

}  // namespace

QDateTime parseWireDateTime(const QString& text) {
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    // The second format is a fallback; the text is refused only when neither parses.
    if (!time.isValid()) time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid()) throw FormatError("not an ISO 8601 date-time: " + text.toStdString());
    return time;
}

StudentSessionInfo StudentSessionInfo::fromJson(const Json& json) {
    if (!json.is_object()) throw FormatError("a session is not an object");
    StudentSessionInfo info;
    const auto sessionId = recordfields::optionalTextEither(json, "session_id", "id");
    // The id may come under either name, so the error is raised only when neither gives one.
    if (!sessionId) throw FormatError("session \"session_id\" is missing");
    info.id = *sessionId;
    info.sectionLabel = recordfields::text(json, "section_label");
    const Json& methods = required(json, "methods");
    if (!methods.is_array()) throw FormatError("session \"methods\" is not a list");
    for (const Json& method : methods) {
        if (!method.is_string()) throw FormatError("session method is not a text");
        info.methods.append(toQString(method.get<std::string>()));
    }
    const Json& step = required(json, "step_s");
    // Stricter than a plain number check: 30 passes, while 30.0 is a floating-point value in JSON
    // and throws.
    if (!step.is_number_integer()) throw FormatError("session \"step_s\" is not an integer");
    info.stepSeconds = step.get<qint64>();
    info.endsAt = parseWireDateTime(recordfields::requiredText(json, "ends_at"));
    const QString key = recordfields::requiredText(json, "session_public_key");
    info.publicKey = QByteArray::fromBase64(key.toLatin1());
    info.alreadyRecordedInLecture = recordfields::flag(json, "already_recorded_in_lecture");
    info.isMakeup = recordfields::flag(json, "is_makeup");
    info.lectureType = recordfields::text(json, "lecture_type");
    info.roomCode = recordfields::text(json, "room_code");
    // The window number is checked but not kept. Absent, null and 5 all pass; "5" throws.
    if (const auto it = json.find("window_number"); it != json.end() && !it->is_null() && !it->is_number()) {
        throw FormatError("session \"window_number\" is not a number");
    }
    return info;
}

}  // namespace nuvra::attendance
