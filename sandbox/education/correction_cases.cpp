/*
 * Stores a teacher's correction as a row of edu_review_cases, together with the status on record
 * and a snapshot of the student's device evidence as JSON text. openCorrectionCase() gathers these
 * first, then updates the open case of that session and student or inserts a new one. It only
 * reads edu_records, so the recorded status stays as it is.
 */
#include "sandbox/education/correction_cases.h"

#include "platform/common/json.h"
#include "sandbox/sandbox_database.h"

#include <QSqlQuery>
#include <QUuid>

namespace nuvra::sandbox::education {

namespace {

// The student's device events of the session, as a case lists its evidence.
Json deviceEvidence(SandboxDatabase& db, const QString& sessionId, const QString& studentId) {
    // Fetches the events of all the student's devices in every session; the session is known only
    // from the JSON body, so the loop narrows by it.
    QSqlQuery q = db.run(
        "SELECT e.body, e.result FROM edu_events e JOIN edu_devices d ON d.id = e.device_id WHERE d.student_id = ? "
        "ORDER BY e.rowid",
        {studentId});
    Json evidence = Json::array();
    while (q.next()) {
        // With exceptions off, broken JSON gives a discarded value that fails is_object(), so one
        // damaged row is skipped and the rest still count.
        const Json body = Json::parse(q.value(0).toString().toStdString(), nullptr, false);
        const Json result = Json::parse(q.value(1).toString().toStdString(), nullptr, false);
        if (!body.is_object() || !result.is_object() || body.value("session_id", std::string()) != toStdString(sessionId))
            continue;
        Json row{{"method", body.value("method", std::string())},
                 {"outcome", result.value("outcome", std::string())},
                 {"reasons", result.value("reasons", Json::array())}};
        if (body.contains("local_time") && body["local_time"].is_string()) row["local_time"] = body["local_time"];
        evidence.push_back(row);
    }
    return evidence;
}

}  // namespace

QString openCorrectionCase(SandboxDatabase& db, const Correction& correction) {
    // The left join keeps the session's row when the student has no record, and the previous
    // status then reads ABSENT.
    QSqlQuery where = db.run(
        "SELECT c.facility, COALESCE(r.status, 'ABSENT') FROM edu_sessions s JOIN edu_sections c ON c.id = s.section_id "
        "LEFT JOIN edu_records r ON r.session_id = s.id AND r.student_id = ? WHERE s.id = ?",
        {correction.studentId, correction.sessionId});
    where.next();
    const QString facility = where.value(0).toString();
    const QString previous = where.value(1).toString();
    const QString evidence = QString::fromStdString(deviceEvidence(db, correction.sessionId, correction.studentId).dump());
    const QString now = SandboxDatabase::timestamp(db.now());
    QSqlQuery open = db.run("SELECT id FROM edu_review_cases WHERE session_id = ? AND student_id = ? AND status = 'OPEN'",
                            {correction.sessionId, correction.studentId});
    if (open.next()) {
        const QString id = open.value(0).toString();
        // The facility and previous status stay as first stored, while created_at moves to the
        // time of this correction.
        db.run(
            "UPDATE edu_review_cases SET reason = ?, edited_by = ?, requested_status = ?, evidence = ?, created_at = ? "
            "WHERE id = ?",
            {correction.justification, correction.editedBy, correction.requestedStatus, evidence, now, id});
        return id;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // No columns are named, so the values must follow the table's own column order; adding or
    // moving a column there means changing this line.
    db.run("INSERT INTO edu_review_cases VALUES (?, ?, ?, ?, ?, 'OPEN', ?, ?, ?, ?, '', '', '', ?, NULL)",
           {id, facility, correction.sessionId, correction.studentId, correction.justification, correction.editedBy, previous,
            correction.requestedStatus, evidence, now});
    return id;
}

}  // namespace nuvra::sandbox::education
