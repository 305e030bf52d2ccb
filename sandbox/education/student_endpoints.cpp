/*
 * Serves the student's bundle, takes uploaded evidence, and stores excuses and answers to review
 * questions. Each handler starts by resolving the caller to a linked student, and its queries are
 * bound to that id; no handler reads a student id from the request. Evidence goes event by event
 * to one shared EvidenceJudge, while the other handlers work on the database directly. A request
 * that breaks a rule leaves as an ApiError before the handler's own write.
 */
#include "sandbox/education/student_endpoints.h"
#include "sandbox/education/attendance_routes.h"

#include "sandbox/api_error.h"
#include "sandbox/education/education_access.h"
#include "sandbox/education/evidence_judge.h"
#include "sandbox/education/student_sessions.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

#include <QSqlQuery>
#include <QUuid>

namespace nuvra::sandbox::education {

namespace {

// The error text of the upload handler names 500 as well, so the two have to change together.
constexpr int kMaxEventsPerUpload = 500;

bool enrolledIn(SandboxDatabase& db, const QString& studentId, const QString& sectionId) {
    QSqlQuery q = db.run("SELECT 1 FROM edu_enrolments WHERE section_id = ? AND student_id = ?", {sectionId, studentId});
    return q.next();
}

}  // namespace

void registerStudentEndpoints(SandboxServer& server, std::shared_ptr<EducationAccess> access) {
    SandboxDatabase& db = server.database();
    RouteTable& routes = server.routes();
    const ScopeRule scope = ScopeRule::organizationWide();
    // One judge serves all uploads; the handler's copy of the pointer keeps it alive after this
    // function returns.
    auto judge = std::make_shared<EvidenceJudge>(db);

    routes.addHandler(QStringLiteral("GET"), attendancePath("student/bundle/"), scope,
                      [&db, access](const SandboxRequest&, const Caller& caller, const PathParams&) {
                          const LinkedStudent student = access->linkedStudent(caller);
                          // The server's time travels with the sessions so that the client can
                          // work out how far its own clock is off.
                          return HttpReply::envelope(Json{{"server_time", toStdString(SandboxDatabase::timestamp(db.now()))},
                                                          {"sessions", openSessions(db, student.id)}});
                      });

    routes.addHandler(
        QStringLiteral("POST"), attendancePath("sync/evidence/"), scope,
        [access, judge](const SandboxRequest& request, const Caller& caller, const PathParams&) {
            const LinkedStudent student = access->linkedStudent(caller);
            const Json body = request.jsonObjectBody();
            const Json* events = findMember(body, "events");
            // The null test has to come first, as the others dereference the pointer. An empty
            // list passes and gets empty results.
            if (events == nullptr || !events->is_array() || events->size() > kMaxEventsPerUpload) {
                throw ApiError::badRequest(QStringLiteral("BAD_REQUEST"),
                                           QStringLiteral("events must be a list of at most 500 events."));
            }
            Json results = Json::array();
            for (const Json& event : *events) {
                // A value that is not an object refuses the whole request with 400, whereas an
                // event the judge rejects just gets its own entry in the results.
                if (!event.is_object())
                    throw ApiError::badRequest(QStringLiteral("BAD_REQUEST"), QStringLiteral("An event is not an object."));
                // Events are judged in upload order, which matters because each one carries the
                // counter and hash that follow the event before it. The results keep the same
                // order.
                results.push_back(judge->judge(student.id, event));
            }
            return HttpReply::envelope(Json{{"results", results}});
        },
        4 * 1024 * 1024);

    // The student's answer to the department's question on a record under
    // review: the case goes back to the head's queue with it.
    routes.addHandler(
        QStringLiteral("POST"), attendancePath("student/review-cases/{case_id}/answer/"), scope,
        [&db, access](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
            const LinkedStudent student = access->linkedStudent(caller);
            const QString caseId = params.value(QStringLiteral("case_id"));
            EducationAccess::checkIdFormat(caseId);
            const QString answer = readString(request.jsonObjectBody(), "message").trimmed();
            // Matching the student too means another student's case answers 404, just like an id
            // that does not exist.
            QSqlQuery q = db.run("SELECT status FROM edu_review_cases WHERE id = ? AND student_id = ?", {caseId, student.id});
            if (!q.next()) throw ApiError::notFound(QStringLiteral("No such review case."));
            if (answer.isEmpty())
                throw ApiError::badRequest(QStringLiteral("NOTE_REQUIRED"), QStringLiteral("An answer is required."));
            // Only a case with a question open takes an answer. The update below sets it to OPEN,
            // so a second answer gets 409 until a new question is asked.
            if (q.value(0).toString() != u"INFO_REQUESTED")
                throw ApiError(409, QStringLiteral("NO_QUESTION_OPEN"), QStringLiteral("No question waits for your answer."));
            // The id alone is enough here because the query above has tied the case to this
            // student. The question's text is left in place, so the history shows it beside the
            // answer.
            db.run("UPDATE edu_review_cases SET status = 'OPEN', student_answer = ? WHERE id = ?", {answer, caseId});
            return HttpReply::envelope(Json{{"id", toStdString(caseId)}, {"status", "OPEN"}});
        });

    routes.addHandler(
        QStringLiteral("POST"), attendancePath("student/excuses/"), scope,
        [&db, access](const SandboxRequest& request, const Caller& caller, const PathParams&) {
            const LinkedStudent student = access->linkedStudent(caller);
            const Json body = request.jsonObjectBody();
            const QString sectionId = readString(body, "section_id");
            const QString reason = readString(body, "reason").trimmed();
            EducationAccess::checkIdFormat(sectionId);
            // Checked before the reason, so a student outside the section gets 403 even with an
            // empty reason.
            if (!enrolledIn(db, student.id, sectionId)) {
                throw ApiError(403, QStringLiteral("NOT_ENROLLED"), QStringLiteral("You are not enrolled in this section."));
            }
            if (reason.isEmpty())
                throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("A reason is required."));
            const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            // Read once, so the stored row and the reply carry the same created_at.
            const QString now = SandboxDatabase::timestamp(db.now());
            const QString note = readString(body, "attachment_note");
            // There is no column list, so the values follow the table's column order: id, student,
            // section, reason, note, status, created_at. A column added to or moved in the table
            // has to be matched here.
            db.run("INSERT INTO edu_excuses VALUES (?, ?, ?, ?, ?, 'PENDING', ?)",
                   {id, student.id, sectionId, reason, note, now});
            return HttpReply::envelope(Json{{"id", toStdString(id)},
                                            {"student_id", toStdString(student.id)},
                                            {"section_id", toStdString(sectionId)},
                                            {"reason", toStdString(reason)},
                                            {"attachment_note", toStdString(note)},
                                            {"status", "PENDING"},
                                            {"created_at", toStdString(now)}},
                                       201);
        });
}

}  // namespace nuvra::sandbox::education
