#include "sandbox/education/student_endpoints.h"

#include "platform/common/crypto.h"
#include "sandbox/api_error.h"
#include "sandbox/education/education_access.h"
#include "sandbox/education/evidence_judge.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

#include <QSqlQuery>
#include <QUuid>

namespace nuvra::sandbox::education {

namespace {

constexpr int kMaxEventsPerUpload = 500;

QString path(const char* rest) { return QString::fromLatin1(kAttendanceRoot) + QString::fromLatin1(rest); }

Json methodList(const QString& methods) {
    Json list = Json::array();
    for (const QString& m : methods.split(u',', Qt::SkipEmptyParts)) list.push_back(toStdString(m));
    return list;
}

// The open sessions of the student's sections, as the bundle lists them.
Json openSessions(SandboxDatabase& db, const QString& studentId) {
    QSqlQuery q = db.run(
        "SELECT s.id, c.code, s.methods, s.step_s, s.ends_at, s.seed, s.is_makeup, s.lecture_type, r.code, s.window_number, "
        "EXISTS (SELECT 1 FROM edu_records x WHERE x.session_id = s.id AND x.student_id = e.student_id) "
        "FROM edu_sessions s JOIN edu_sections c ON c.id = s.section_id "
        "JOIN edu_enrolments e ON e.section_id = s.section_id AND e.student_id = ? "
        "LEFT JOIN edu_rooms r ON r.id = s.room_id WHERE s.status = 'OPEN' AND s.ends_at > ? ORDER BY s.opened_at",
        {studentId, SandboxDatabase::timestamp(db.now())});
    Json sessions = Json::array();
    while (q.next()) {
        const QByteArray seed = QByteArray::fromBase64(q.value(5).toString().toLatin1());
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
                                {"window_number", q.value(9).toLongLong()}});
    }
    return sessions;
}

bool enrolledIn(SandboxDatabase& db, const QString& studentId, const QString& sectionId) {
    QSqlQuery q = db.run("SELECT 1 FROM edu_enrolments WHERE section_id = ? AND student_id = ?", {sectionId, studentId});
    return q.next();
}

}  // namespace

void registerStudentEndpoints(SandboxServer& server, std::shared_ptr<EducationAccess> access) {
    SandboxDatabase& db = server.database();
    RouteTable& routes = server.routes();
    const ScopeRule scope = ScopeRule::organizationWide();
    auto judge = std::make_shared<EvidenceJudge>(db);

    routes.addHandler(QStringLiteral("GET"), path("student/bundle/"), scope,
                      [&db, access](const SandboxRequest&, const Caller& caller, const PathParams&) {
                          const LinkedStudent student = access->linkedStudent(caller);
                          return HttpReply::envelope(Json{{"server_time", toStdString(SandboxDatabase::timestamp(db.now()))},
                                                          {"sessions", openSessions(db, student.id)}});
                      });

    routes.addHandler(
        QStringLiteral("POST"), path("sync/evidence/"), scope,
        [access, judge](const SandboxRequest& request, const Caller& caller, const PathParams&) {
            const LinkedStudent student = access->linkedStudent(caller);
            const Json body = request.jsonObjectBody();
            const Json* events = findMember(body, "events");
            if (events == nullptr || !events->is_array() || events->size() > kMaxEventsPerUpload) {
                throw ApiError::badRequest(QStringLiteral("BAD_REQUEST"),
                                           QStringLiteral("events must be a list of at most 500 events."));
            }
            Json results = Json::array();
            for (const Json& event : *events) {
                if (!event.is_object())
                    throw ApiError::badRequest(QStringLiteral("BAD_REQUEST"), QStringLiteral("An event is not an object."));
                results.push_back(judge->judge(student.id, event));
            }
            return HttpReply::envelope(Json{{"results", results}});
        },
        4 * 1024 * 1024);

    routes.addHandler(
        QStringLiteral("POST"), path("student/excuses/"), scope,
        [&db, access](const SandboxRequest& request, const Caller& caller, const PathParams&) {
            const LinkedStudent student = access->linkedStudent(caller);
            const Json body = request.jsonObjectBody();
            const QString sectionId = readString(body, "section_id");
            const QString reason = readString(body, "reason").trimmed();
            EducationAccess::checkIdFormat(sectionId);
            if (!enrolledIn(db, student.id, sectionId)) {
                throw ApiError(403, QStringLiteral("NOT_ENROLLED"), QStringLiteral("You are not enrolled in this section."));
            }
            if (reason.isEmpty())
                throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("A reason is required."));
            const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            const QString now = SandboxDatabase::timestamp(db.now());
            const QString note = readString(body, "attachment_note");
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
