/*
 * Runs a teacher's attendance sessions: opening, extending and closing them, issuing the rotating
 * QR token and code, showing the roster, and marking students by hand. Session routes go through
 * onSession, which checks access and then loads a fresh SessionRow; a session past its end is
 * already CLOSED in that row, so requireOpen and the manual marks need not look at the clock. Each
 * session has two secrets, one for slot nonces and codes and one for signing. Manual marks write a
 * record while the session is open and start a correction case afterwards. The roster and its
 * export share one JSON builder.
 */
#include "platform/attendance_crypto/qr_token.h"
#include "platform/attendance_crypto/slot_challenge.h"
#include "platform/common/crypto.h"
#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/education/attendance_exports.h"
#include "sandbox/education/attendance_routes.h"
#include "sandbox/education/attendance_workbook.h"
#include "sandbox/education/correction_cases.h"
#include "sandbox/education/education_access.h"
#include "sandbox/education/percent_rounding.h"
#include "sandbox/education/section_tallies.h"
#include "sandbox/education/student_endpoints.h"
#include "sandbox/education/student_sessions.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

#include <QSet>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>

namespace nuvra::sandbox::education {

namespace {

// Each call to the extend route adds this much to the session's end.
constexpr int kExtendMinutes = 5;
// The statuses a teacher may set by hand. ABSENT is not one of them, since it is the lack of a
// record, and neither is PENDING_REVIEW, which the roster only counts.
const QStringList kManualStatuses{QStringLiteral("PRESENT"), QStringLiteral("EXCUSED"), QStringLiteral("REJECTED")};

// A copy of one session as it stood when the request loaded it. Later updates to the table do not
// reach it. The order of the members matters, because sessionRow fills them by position.
struct SessionRow {
    QString id;
    QString sectionId;
    QString status;  // OPEN or CLOSED; past its end counts as CLOSED
    QStringList methods;
    // Kept as text in the format of SandboxDatabase::timestamp, so that it can be compared
    // directly with another such text.
    QString endsAt;
    // Raw bytes, decoded from base64. This one yields the nonce and the short code of each slot;
    // the seed below is the Ed25519 key that signs the QR token.
    QByteArray slotSecret;
    QByteArray seed;
    int windowNumber = 1;
    bool isMakeup = false;
    QString lectureType;
    // Length of one challenge slot. It is stored with each session, so a session keeps the step it
    // was opened with.
    int stepSeconds = 15;
};

// Loads a session or throws 404. It does not check who is asking, so its callers run the access
// check first.
SessionRow sessionRow(SandboxDatabase& db, const QString& sessionId) {
    QSqlQuery q = db.run(
        "SELECT id, section_id, status, methods, ends_at, slot_secret, seed, window_number, is_makeup, lecture_type, step_s "
        "FROM edu_sessions WHERE id = ?",
        {sessionId});
    if (!q.next()) throw ApiError::notFound();
    // The values must follow both the SELECT and the member order of SessionRow. Swapping the two
    // secrets would still compile, as both are byte arrays.
    SessionRow row{q.value(0).toString(),
                   q.value(1).toString(),
                   q.value(2).toString(),
                   q.value(3).toString().split(u',', Qt::SkipEmptyParts),
                   q.value(4).toString(),
                   QByteArray::fromBase64(q.value(5).toString().toLatin1()),
                   QByteArray::fromBase64(q.value(6).toString().toLatin1()),
                   q.value(7).toInt(),
                   q.value(8).toBool(),
                   q.value(9).toString(),
                   q.value(10).toInt()};
    // Compares two timestamps as text, which works because both have the same format. The end
    // moment itself already counts as closed, matching the "ends_at > now" tests in the queries.
    // Only this copy changes; the stored status stays OPEN until the close route is called.
    if (row.endsAt <= SandboxDatabase::timestamp(db.now())) row.status = QStringLiteral("CLOSED");
    return row;
}

// An unknown section gives an empty list, with which checkedMethods refuses every method.
QStringList allowedMethodsOf(SandboxDatabase& db, const QString& sectionId) {
    QSqlQuery q = db.run("SELECT allowed_methods FROM edu_sections WHERE id = ?", {sectionId});
    return q.next() ? q.value(0).toString().split(u',', Qt::SkipEmptyParts) : QStringList{};
}

// The asked methods, each allowed by the section: 422 "POLICY_VIOLATION" otherwise.
QStringList checkedMethods(const Json& body, const QStringList& allowed) {
    const Json* methods = findMember(body, "methods");
    // A missing member, a value that is not a list and an empty list get the same answer, so a
    // session cannot end up without a method.
    if (methods == nullptr || !methods->is_array() || methods->empty())
        throw ApiError(422, QStringLiteral("POLICY_VIOLATION"), QStringLiteral("At least one method is required."));
    QStringList list;
    for (const Json& m : *methods) {
        // An entry that is not a string becomes an empty name. The allowed list holds no empty
        // names, because empty parts are skipped when it is split, so such an entry is refused
        // below.
        const QString method = m.is_string() ? toQString(m.get<std::string>()) : QString();
        if (!allowed.contains(method))
            throw ApiError(422, QStringLiteral("POLICY_VIOLATION"), QStringLiteral("A method is not allowed for this section."));
        // Repeats are dropped and the first occurrence keeps its place: a, b, a becomes a, b. The
        // result is later joined with commas for storage.
        if (!list.contains(method)) list.append(method);
    }
    return list;
}

// The room the teacher chose, else the room of the chosen timetable slot;
// either must belong to the section (400 otherwise).
QVariant chosenRoom(SandboxDatabase& db, const QString& sectionId, const Json& body) {
    // An explicit room wins, and the timetable slot is then not looked at, not even to validate
    // it.
    const QString roomId = readString(body, "room_id").trimmed();
    if (!roomId.isEmpty()) {
        // Room and section are matched through their facility, so a room that exists but belongs
        // to another facility is refused like an unknown one.
        QSqlQuery room =
            db.run("SELECT r.id FROM edu_rooms r JOIN edu_sections c ON c.facility = r.facility WHERE r.id = ? AND c.id = ?",
                   {roomId, sectionId});
        if (!room.next())
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                       QStringLiteral("The room is not one of this department."));
        return roomId;
    }
    const QString slotId = readString(body, "schedule_slot_id").trimmed();
    // With neither a room nor a slot the result is a null value, which is stored as a session
    // without a room.
    if (slotId.isEmpty()) return QVariant();
    QSqlQuery slot = db.run("SELECT room_id FROM edu_slots WHERE id = ? AND section_id = ?", {slotId, sectionId});
    if (!slot.next())
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QStringLiteral("The timetable slot is not this section's."));
    // A slot can itself have no room, in which case this is null as well.
    return slot.value(0);
}

// A lecture opened again the same day is its next attendance window.
int nextWindowNumber(SandboxDatabase& db, const QString& sectionId, const QString& now) {
    // The first ten characters of a timestamp are its date, so only sessions opened on the same
    // day count. COALESCE turns "none yet" into 0: the first window of a day is 1, and after
    // windows 1 and 2 the next is 3. It has to run before the new session is inserted, or it would
    // count that one too.
    QSqlQuery q = db.run(
        "SELECT COALESCE(MAX(window_number), 0) FROM edu_sessions WHERE section_id = ? AND "
        "substr(opened_at, 1, 10) = substr(?, 1, 10)",
        {sectionId, now});
    return q.next() ? q.value(0).toInt() + 1 : 1;
}

// Looks only at the status, so the row must come from sessionRow, which has already turned an
// expired session into CLOSED. Routes that change or use a running session call it before anything
// else.
void requireOpen(const SessionRow& session) {
    if (session.status != u"OPEN")
        throw ApiError(409, QStringLiteral("SESSION_CLOSED"), QStringLiteral("The session is closed."));
}

bool enrolled(SandboxDatabase& db, const QString& sectionId, const QString& studentId) {
    QSqlQuery q = db.run("SELECT 1 FROM edu_enrolments WHERE section_id = ? AND student_id = ?", {sectionId, studentId});
    return q.next();
}

// Reads one student's record in one session, in the shape the records route lists.
Json recordJson(SandboxDatabase& db, const QString& sessionId, const QString& studentId) {
    QSqlQuery q = db.run(
        "SELECT status, methods, source, justification, recorded_at FROM edu_records "
        "WHERE session_id = ? AND student_id = ?",
        {sessionId, studentId});
    // No record gives a JSON null and not an error.
    if (!q.next()) return nullptr;
    return Json{{"session_id", toStdString(sessionId)},
                {"student_id", toStdString(studentId)},
                {"status", toStdString(q.value(0).toString())},
                {"methods", methodList(q.value(1).toString())},
                {"source", toStdString(q.value(2).toString())},
                {"justification", toStdString(q.value(3).toString())},
                {"recorded_at", toStdString(q.value(4).toString())}};
}

// One manual mark: the result as the bulk answer lists it. Throws for a bad
// item. A mark after the session has ended waits for the department's review.
Json applyManualMark(SandboxDatabase& db, const SessionRow& session, const Json& item, const QString& teacherId) {
    // The checks run in a fixed order, which decides the error code when several things are wrong:
    // id format, status, justification, enrolment. All of them come before the first write, so a
    // refused mark leaves nothing behind.
    const QString studentId = readString(item, "student_id");
    const QString status = readString(item, "status");
    // Trimmed first, so a justification made only of spaces counts as missing.
    const QString justification = readString(item, "justification").trimmed();
    EducationAccess::checkIdFormat(studentId);
    if (!kManualStatuses.contains(status))
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QStringLiteral("The status must be PRESENT, EXCUSED or REJECTED."));
    if (justification.isEmpty())
        throw ApiError::badRequest(QStringLiteral("JUSTIFICATION_REQUIRED"), QStringLiteral("A justification is required."));
    // Enrolment is checked in the session's own section, taken from the loaded row and not from
    // the request.
    if (!enrolled(db, session.sectionId, studentId))
        throw ApiError::badRequest(QStringLiteral("NOT_ENROLLED"), QStringLiteral("The student is not enrolled."));
    // Here "applied" tells whether the record was written at once. It is false for a mark that
    // went to review, which then also carries a review_case_id.
    Json result{{"student_id", toStdString(studentId)}, {"status", toStdString(status)}, {"applied", session.status == u"OPEN"}};
    if (session.status == u"OPEN") {
        // There is no column list, so the seven values must stay in the order of the table's
        // columns. OR REPLACE lets a manual mark take the place of a row it collides with,
        // including one with another status; the method is then stored as "manual".
        db.run("INSERT OR REPLACE INTO edu_records VALUES (?, ?, ?, 'manual', 'MANUAL', ?, ?)",
               {session.id, studentId, status, justification, SandboxDatabase::timestamp(db.now())});
    } else {
        // No record is written on this path. The student's current status stays as it is, and the
        // requested one travels in the correction together with the teacher's id.
        result["review_case_id"] =
            toStdString(openCorrectionCase(db, Correction{session.id, studentId, status, justification, teacherId}));
    }
    return result;
}

// The facts of the session's lecture: its room, the section's thresholds,
// and how many windows the lecture has opened so far (sessions of the
// section opened the same day).
struct LectureFacts {
    // Empty when the session has no room; the roster turns that into null.
    QString roomCode;
    int warningPct = 0;
    int criticalPct = 0;
    // Starts at 1 because the session being shown is itself a window.
    int windowsCount = 1;
};

// Gathers the facts in one query. If the session cannot be found, the defaults above are returned
// and nothing is thrown.
LectureFacts lectureFactsOf(SandboxDatabase& db, const SessionRow& session) {
    // The inner count takes sessions of the same section and date up to this window number, this
    // session included. Looking at an earlier window therefore does not count those opened after
    // it.
    QSqlQuery q = db.run(
        "SELECT r.code, c.absence_warning_pct, c.absence_critical_pct, "
        "(SELECT COUNT(*) FROM edu_sessions o WHERE o.section_id = s.section_id "
        " AND substr(o.opened_at, 1, 10) = substr(s.opened_at, 1, 10) AND o.window_number <= s.window_number) "
        "FROM edu_sessions s JOIN edu_sections c ON c.id = s.section_id LEFT JOIN edu_rooms r ON r.id = s.room_id "
        "WHERE s.id = ?",
        {session.id});
    LectureFacts facts;
    if (!q.next()) return facts;
    facts.roomCode = q.value(0).toString();
    facts.warningPct = q.value(1).toInt();
    facts.criticalPct = q.value(2).toInt();
    // The larger of the two is used so that the count is never below the session's own number. For
    // window 3 with only two matching rows the result is 3.
    facts.windowsCount = std::max(session.windowNumber, q.value(3).toInt());
    return facts;
}

// Students who attended an earlier window of the same lecture.
QSet<QString> priorWindowAttendees(SandboxDatabase& db, const SessionRow& session) {
    // Joins the session to its siblings: same section, same date, lower window number. Excused
    // students count as having attended, while rejected or pending ones do not. DISTINCT is
    // enough, since the roster only asks whether a student is in the set. For the first window the
    // set is empty.
    QSqlQuery q = db.run(
        "SELECT DISTINCT r.student_id FROM edu_sessions s JOIN edu_sessions o ON o.section_id = s.section_id "
        "AND o.id <> s.id AND substr(o.opened_at, 1, 10) = substr(s.opened_at, 1, 10) AND o.window_number < s.window_number "
        "JOIN edu_records r ON r.session_id = o.id AND r.status IN ('PRESENT', 'EXCUSED') WHERE s.id = ?",
        {session.id});
    QSet<QString> attendees;
    while (q.next()) attendees.insert(q.value(0).toString());
    return attendees;
}

// Builds the live roster, which also feeds the session export. Lecture facts, earlier attendance
// and absence percentages are loaded once up front, so the loop over the students needs only
// lookups and no query per student.
Json rosterOf(SandboxDatabase& db, const SessionRow& session) {
    const LectureFacts facts = lectureFactsOf(db, session);
    const QSet<QString> priorWindow = priorWindowAttendees(db, session);
    QHash<QString, double> absence;
    // This percentage covers all the sessions tallied for the section, not just the one being
    // shown.
    for (const StudentTally& tally : talliesOf(db, session.sectionId)) absence.insert(tally.id, tally.absencePct());
    // Starts from the enrolments, so students without a record are listed too. The session id is
    // bound first because its placeholder is in the join.
    QSqlQuery q = db.run(
        "SELECT st.id, st.student_number, st.full_name, r.status, r.methods, r.recorded_at FROM edu_enrolments e "
        "JOIN edu_students st ON st.id = e.student_id "
        "LEFT JOIN edu_records r ON r.session_id = ? AND r.student_id = st.id "
        "WHERE e.section_id = ? ORDER BY st.full_name",
        {session.id, session.sectionId});
    Json students = Json::array();
    // Counts students per status while the list is built, so the summary and the list come from
    // the same rows.
    QHash<QString, int> counts;
    while (q.next()) {
        const QString studentId = q.value(0).toString();
        // Having no record in this session is what ABSENT means here.
        const QString status = q.value(3).isNull() ? QStringLiteral("ABSENT") : q.value(3).toString();
        // A student without a tally gets 0, that is, no absence.
        const double absencePct = absence.value(studentId);
        ++counts[status];
        students.push_back(Json{{"student_id", toStdString(studentId)},
                                {"student_number", toStdString(q.value(1).toString())},
                                {"full_name", toStdString(q.value(2).toString())},
                                {"status", toStdString(status)},
                                {"methods", methodList(q.value(4).toString())},
                                {"recorded_at", q.value(5).isNull() ? Json(nullptr) : Json(toStdString(q.value(5).toString()))},
                                {"absence_pct", shownPercent(absencePct)},
                                {"warning_level", toStdString(warningLevel(absencePct, facts.warningPct, facts.criticalPct))},
                                {"attended_in_prior_window", priorWindow.contains(studentId)},
                                {"checked_in_current_window", !q.value(3).isNull()},
                                {"window_checkins", q.value(3).isNull() ? 0 : 1}});
    }
    // Two lists are sent: the methods switched on for this session, and all that the section
    // permits, from which the methods route accepts a new choice.
    Json methods = Json::array();
    for (const QString& m : session.methods) methods.push_back(toStdString(m));
    Json allowed = Json::array();
    for (const QString& m : allowedMethodsOf(db, session.sectionId)) allowed.push_back(toStdString(m));
    // Pending and rejected students have their own counts and are not part of "absent". With 30
    // enrolled, 24 present, 2 excused and 1 pending, 3 are absent. A status that no student has
    // reads as 0.
    return Json{{"session", Json{{"id", toStdString(session.id)},
                                 {"status", toStdString(session.status)},
                                 {"section_id", toStdString(session.sectionId)},
                                 {"ends_at", toStdString(session.endsAt)},
                                 {"methods", methods},
                                 {"allowed_methods", allowed},
                                 {"is_makeup", session.isMakeup},
                                 {"lecture_type", toStdString(session.lectureType)},
                                 {"room_code", facts.roomCode.isEmpty() ? Json(nullptr) : Json(toStdString(facts.roomCode))},
                                 {"window_number", session.windowNumber}}},
                {"summary", Json{{"enrolled", students.size()},
                                 {"present", counts.value(QStringLiteral("PRESENT"))},
                                 {"excused", counts.value(QStringLiteral("EXCUSED"))},
                                 {"pending", counts.value(QStringLiteral("PENDING_REVIEW"))},
                                 {"rejected", counts.value(QStringLiteral("REJECTED"))},
                                 {"absent", counts.value(QStringLiteral("ABSENT"))}}},
                {"students", students},
                {"absence_warning_pct", facts.warningPct},
                {"absence_critical_pct", facts.criticalPct},
                {"lecture_windows_count", facts.windowsCount}};
}

}  // namespace

// The handlers keep references to the server's database, so the server must outlive its routes;
// the access object is shared. slotSeconds is used only when a session is opened and is stored
// with it.
void registerTeacherSessionEndpoints(SandboxServer& server, std::shared_ptr<EducationAccess> access, int slotSeconds) {
    SandboxDatabase& db = server.database();
    RouteTable& routes = server.routes();
    const ScopeRule scope = ScopeRule::organizationWide();
    // A handler on one session the caller teaches.
    const auto onSession = [&db, access](auto handle) {
        // The inner function is captured by value, since the wrapper is called long after
        // registration has returned.
        return [&db, access, handle](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
            const QString sessionId = params.value(QStringLiteral("id"));
            // Access is checked before the row is loaded, so a handler runs only once the check
            // has passed. Handlers registered through onSession need no check of their own.
            access->instructedSessionSection(caller, sessionId);
            return handle(request, sessionRow(db, sessionId));
        };
    };

    routes.addHandler(QStringLiteral("POST"), attendancePath("sessions/"), scope,
                      [&db, access, slotSeconds](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          const Json body = request.jsonObjectBody();
                          // The id that the access check returns is used for everything that
                          // follows.
                          const QString sectionId = access->instructedSection(caller, readString(body, "section_id"));
                          const QStringList methods = checkedMethods(body, allowedMethodsOf(db, sectionId));
                          // Read once and reused for the open-session test, opened_at and the
                          // window number, so that all three agree on the moment and the date.
                          const QString now = SandboxDatabase::timestamp(db.now());
                          // A session that has passed its end does not block a new one, even if
                          // nobody closed it.
                          QSqlQuery open =
                              db.run("SELECT 1 FROM edu_sessions WHERE section_id = ? AND status = 'OPEN' AND ends_at > ?",
                                     {sectionId, now});
                          if (open.next()) {
                              throw ApiError(409, QStringLiteral("SESSION_ALREADY_OPEN"),
                                             QStringLiteral("The section already has an open session."));
                          }
                          QSqlQuery limit = db.run("SELECT max_session_minutes FROM edu_sections WHERE id = ?", {sectionId});
                          limit.next();
                          const int maxMinutes = limit.value(0).toInt();
                          const Json* asked = findMember(body, "duration_minutes");
                          // The section's maximum is the default, also when duration_minutes is
                          // present but not an integer.
                          int minutes = maxMinutes;
                          // A request outside the range is adjusted, not refused. With a maximum
                          // of 90, a request for 120 gives 90 and a request for 0 gives 1.
                          if (asked != nullptr && asked->is_number_integer())
                              minutes = std::clamp(asked->get<int>(), 1, maxMinutes);
                          const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                          // The cast makes the multiplication run in 64 bits, so a large limit
                          // cannot overflow an int.
                          const QString endsAt = SandboxDatabase::timestamp(db.now().addSecs(qint64(minutes) * 60));
                          // Only a literal true counts. The key is tested first because reading a
                          // missing key from a const object is not allowed.
                          const bool makeup = findMember(body, "is_makeup") != nullptr && body["is_makeup"] == true;
                          const QString lectureType = readString(body, "lecture_type", QStringLiteral("THEORY"));
                          // This can throw, so it runs before the insert and a bad room leaves no
                          // session behind.
                          const QVariant roomId = chosenRoom(db, sectionId, body);
                          // The two secrets are separate draws of 32 random bytes, stored as
                          // base64, so knowing one does not reveal the other. The bound values
                          // follow the column list, in which the fixed 'OPEN' takes no
                          // placeholder.
                          db.run(
                              "INSERT INTO edu_sessions (id, section_id, status, methods, opened_at, ends_at, step_s, "
                              "slot_secret, seed, window_number, is_makeup, lecture_type, room_id) "
                              "VALUES (?, ?, 'OPEN', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                              {id, sectionId, methods.join(u','), now, endsAt, slotSeconds,
                               QString::fromLatin1(crypto::privateRandomBytes(32).toBase64()),
                               QString::fromLatin1(crypto::privateRandomBytes(32).toBase64()),
                               nextWindowNumber(db, sectionId, now), makeup ? 1 : 0, lectureType, roomId});
                          // Neither secret is returned here; the teacher's device gets them from
                          // the teacher-bundle route.
                          return HttpReply::envelope(Json{{"id", toStdString(id)},
                                                          {"section_id", toStdString(sectionId)},
                                                          {"status", "OPEN"},
                                                          {"methods", methodList(methods.join(u','))},
                                                          {"ends_at", toStdString(endsAt)},
                                                          {"step_s", slotSeconds}},
                                                     201);
                      });

    routes.addHandler(QStringLiteral("GET"), attendancePath("sessions/{id}/teacher-bundle/"), scope,
                      onSession([](const SandboxRequest&, const SessionRow& session) {
                          // Mind the names: "seed" in the answer is the slot secret, while the
                          // row's seed is sent as "session_private_key". Exchanging them would
                          // break both the slot values and the signatures on the receiving side.
                          HttpReply reply = HttpReply::envelope(
                              Json{{"session_id", toStdString(session.id)},
                                   {"seed", session.slotSecret.toBase64().toStdString()},
                                   {"session_private_key", session.seed.toBase64().toStdString()},
                                   {"session_public_key", crypto::ed25519PublicKey(session.seed).toBase64().toStdString()},
                                   {"step_s", session.stepSeconds},
                                   {"methods", methodList(session.methods.join(u','))},
                                   {"ends_at", toStdString(session.endsAt)}});
                          // The body holds private key material, so caches are told not to keep
                          // it.
                          reply.headers.append({QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store")});
                          return reply;
                      }));

    routes.addHandler(
        QStringLiteral("GET"), attendancePath("sessions/{id}/challenge/"), scope,
        onSession([&db](const SandboxRequest&, const SessionRow& session) {
            // A closed or expired session gives 409 and no new token.
            requireOpen(session);
            // The clock is read once, so the slot and the remaining seconds belong to the same
            // moment.
            const qint64 nowSeconds = db.now().toSecsSinceEpoch();
            const qint64 slot = attendance::slotFor(nowSeconds, session.stepSeconds);
            // A challenge ends where the next slot begins. With a step of 15 and slot 100 that is
            // second 1515, so at second 1507 expires_in_s is 8.
            const qint64 expiresAt = (slot + 1) * session.stepSeconds;
            // The nonce depends on the slot secret and the slot number, and the token that carries
            // it is signed with the seed. Both secrets are therefore needed to produce a QR token.
            const QString nonce = QString::fromLatin1(attendance::slotNonce(session.slotSecret, slot).toBase64());
            Json answer{{"slot", slot},
                        {"qr", toStdString(attendance::signQrToken(
                                   session.seed, attendance::qrTokenBody(session.id, slot, nonce, expiresAt, std::nullopt)))},
                        {"expires_in_s", expiresAt - nowSeconds}};
            // The short code is sent only while the session has the "code" method, so its absence
            // tells the client not to show one.
            if (session.methods.contains(u"code")) answer["code"] = toStdString(attendance::slotCode(session.slotSecret, slot));
            return HttpReply::envelope(answer);
        }));

    routes.addHandler(QStringLiteral("GET"), attendancePath("sessions/{id}/roster-live/"), scope,
                      onSession([&db](const SandboxRequest&, const SessionRow& session) {
                          return HttpReply::envelope(rosterOf(db, session));
                      }));

    routes.addHandler(QStringLiteral("GET"), attendancePath("sessions/{id}/export/"), scope,
                      onSession([&db](const SandboxRequest&, const SessionRow& session) {
                          // Uses the same JSON as the live roster, so a key renamed in rosterOf
                          // must be renamed in sessionExportBytes as well.
                          return HttpReply::bytes(sessionExportBytes(rosterOf(db, session)), kXlsxContentType);
                      }));

    routes.addHandler(QStringLiteral("POST"), attendancePath("sessions/{id}/methods/"), scope,
                      onSession([&db](const SandboxRequest& request, const SessionRow& session) {
                          requireOpen(session);
                          // The same rules apply as when a session is opened. The given list
                          // replaces the old one, so a method that is left out is switched off.
                          const QStringList methods =
                              checkedMethods(request.jsonObjectBody(), allowedMethodsOf(db, session.sectionId));
                          db.run("UPDATE edu_sessions SET methods = ? WHERE id = ?", {methods.join(u','), session.id});
                          return HttpReply::envelope(Json{{"methods", methodList(methods.join(u','))}});
                      }));

    routes.addHandler(QStringLiteral("POST"), attendancePath("sessions/{id}/extend/"), scope,
                      onSession([&db](const SandboxRequest&, const SessionRow& session) {
                          requireOpen(session);
                          // The time is added to the stored end and not to the present: a session
                          // due to end at 10:30 now ends at 10:35, whenever the request comes. The
                          // result goes back through timestamp() because ends_at is compared as
                          // text elsewhere.
                          const QString endsAt = SandboxDatabase::timestamp(
                              QDateTime::fromString(session.endsAt, Qt::ISODateWithMs).addSecs(kExtendMinutes * 60));
                          db.run("UPDATE edu_sessions SET ends_at = ? WHERE id = ?", {endsAt, session.id});
                          return HttpReply::envelope(Json{{"ends_at", toStdString(endsAt)}});
                      }));

    // There is no requireOpen here, so closing twice succeeds, and COALESCE keeps the first
    // closing time. From then on the session counts as closed for the other routes, and manual
    // marks go to review.
    routes.addHandler(QStringLiteral("POST"), attendancePath("sessions/{id}/close/"), scope,
                      onSession([&db](const SandboxRequest&, const SessionRow& session) {
                          // Its window ends now: evidence for later slots is late.
                          db.run("UPDATE edu_sessions SET status = 'CLOSED', closed_at = COALESCE(closed_at, ?) WHERE id = ?",
                                 {SandboxDatabase::timestamp(db.now()), session.id});
                          return HttpReply::envelope(Json{{"id", toStdString(session.id)}, {"status", "CLOSED"}});
                      }));

    routes.addHandler(QStringLiteral("POST"), attendancePath("sessions/{id}/nfc-copies/"), scope,
                      onSession([](const SandboxRequest& request, const SessionRow&) {
                          const Json body = request.jsonObjectBody();
                          const Json* copies = findMember(body, "copies");
                          // An empty list is accepted and gives an empty result list.
                          if (copies == nullptr || !copies->is_array())
                              throw ApiError::badRequest(QStringLiteral("BAD_REQUEST"), QStringLiteral("copies must be a list."));
                          Json results = Json::array();
                          for (std::size_t i = 0; i < copies->size(); ++i) results.push_back(Json{{"accepted", true}});
                          return HttpReply::envelope(Json{{"results", results}});
                      }));

    routes.addHandler(QStringLiteral("GET"), attendancePath("records/"), scope,
                      [&db, access](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          const QString sessionId = request.queryValue(QStringLiteral("session")).value_or(QString());
                          // The session comes from the query string and not from the path, so
                          // onSession does not fit and the check is made here, before any record
                          // is read.
                          access->instructedSessionSection(caller, sessionId);
                          // Only students with a record are listed; unlike the roster, this route
                          // does not show absent ones. Each record is then read by recordJson with
                          // a query of its own.
                          QSqlQuery q = db.run("SELECT student_id FROM edu_records WHERE session_id = ?", {sessionId});
                          Json list = Json::array();
                          while (q.next()) list.push_back(recordJson(db, sessionId, q.value(0).toString()));
                          return HttpReply::envelope(list);
                      });

    routes.addHandler(QStringLiteral("POST"), attendancePath("records/manual/"), scope,
                      [&db, access](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          const Json body = request.jsonObjectBody();
                          // The session id is part of the body, so this route repeats the two
                          // steps of onSession by hand: check access, then load the row.
                          const QString sessionId = readString(body, "session_id");
                          access->instructedSessionSection(caller, sessionId);
                          // The body doubles as the item to mark. A bad mark fails the whole
                          // request here, whereas the bulk route reports it per item.
                          return HttpReply::envelope(applyManualMark(db, sessionRow(db, sessionId), body, caller.user.id));
                      });

    routes.addHandler(QStringLiteral("POST"), attendancePath("records/manual-bulk/"), scope,
                      [&db, access](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          const Json body = request.jsonObjectBody();
                          const Json* items = findMember(body, "items");
                          if (items == nullptr || !items->is_array())
                              throw ApiError::badRequest(QStringLiteral("BAD_REQUEST"), QStringLiteral("items must be a list."));
                          Json results = Json::array();
                          for (const Json& item : *items) {
                              // Each item has its own try block, so one bad item neither stops the
                              // rest nor undoes marks already made. Items may name different
                              // sessions, so access and the row are checked anew for each.
                              try {
                                  if (!item.is_object())
                                      throw ApiError::badRequest(QStringLiteral("BAD_REQUEST"), QStringLiteral("Not an object."));
                                  const QString sessionId = readString(item, "session_id");
                                  access->instructedSessionSection(caller, sessionId);
                                  results.push_back(applyManualMark(db, sessionRow(db, sessionId), item, caller.user.id));
                              } catch (const ApiError& error) {
                                  // Results keep the order of the items: if the second of three
                                  // lacks a justification, its place holds JUSTIFICATION_REQUIRED
                                  // and the other two are handled as usual. A failure has "error",
                                  // while a mark sent to review has "review_case_id", though both
                                  // have applied = false. Exceptions other than ApiError are not
                                  // caught and end the request.
                                  results.push_back(Json{{"applied", false}, {"error", toStdString(error.code())}});
                              }
                          }
                          return HttpReply::envelope(Json{{"results", results}});
                      });
}

}  // namespace nuvra::sandbox::education
