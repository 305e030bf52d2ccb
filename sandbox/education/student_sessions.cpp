/*
 * Lists the open sessions of the sections a student is enrolled in, and turns stored
 * comma-separated method sets into JSON lists. One joined query supplies the fields of each
 * session except the public key, which is derived per row from the stored signing seed. The seed
 * itself stays inside the loop, and only the derived key goes into the answer.
 */
#include "sandbox/education/student_sessions.h"

#include "platform/common/crypto.h"
#include "sandbox/sandbox_database.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

Json methodList(const QString& methods) {
    // Starting from an array makes an empty set come out as [] and not null. Empty parts are
    // dropped, so "a,,b" gives ["a","b"].
    Json list = Json::array();
    for (const QString& m : methods.split(u',', Qt::SkipEmptyParts)) list.push_back(toStdString(m));
    return list;
}

Json openSessions(SandboxDatabase& db, const QString& studentId) {
    // The end time is tested as well as the status, because a session whose time has run out can
    // still be stored as OPEN. The room is a LEFT JOIN, so a session without one is still listed,
    // with a null room_code.
    QSqlQuery q = db.run(
        "SELECT s.id, c.code, s.methods, s.step_s, s.ends_at, s.seed, s.is_makeup, s.lecture_type, r.code, s.window_number, "
        "EXISTS (SELECT 1 FROM edu_records x WHERE x.session_id = s.id AND x.student_id = e.student_id), s.section_id "
        "FROM edu_sessions s JOIN edu_sections c ON c.id = s.section_id "
        "JOIN edu_enrolments e ON e.section_id = s.section_id AND e.student_id = ? "
        "LEFT JOIN edu_rooms r ON r.id = s.room_id WHERE s.status = 'OPEN' AND s.ends_at > ? ORDER BY s.opened_at",
        {studentId, SandboxDatabase::timestamp(db.now())});
    Json sessions = Json::array();
    while (q.next()) {
        const QByteArray seed = QByteArray::fromBase64(q.value(5).toString().toLatin1());
        // Values are read by their position in the SELECT above, so a new column belongs at its
        // end unless these indexes are changed too.
        sessions.push_back(Json{{"session_id", toStdString(q.value(0).toString())},
                                {"section_label", toStdString(q.value(1).toString())},
                                {"methods", methodList(q.value(2).toString())},
                                {"step_s", q.value(3).toLongLong()},
                                {"ends_at", toStdString(q.value(4).toString())},
                                {"session_public_key", crypto::ed25519PublicKey(seed).toBase64().toStdString()},
                                {"already_recorded_in_lecture", q.value(10).toBool()},
                                {"is_makeup", q.value(6).toBool()},
                                {"lecture_type", toStdString(q.value(7).toString())},
                                {"room_code", q.value(8).isNull() ? Json(nullptr) : Json(toStdString(q.value(8).toString()))},
                                {"window_number", q.value(9).toLongLong()},
                                {"section_id", toStdString(q.value(11).toString())}});
    }
    return sessions;
}

}  // namespace nuvra::sandbox::education
