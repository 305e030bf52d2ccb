/*
 * Serves the department head's side of the sandbox: account claims and their policy, excuses,
 * attendance review cases, and section rosters. Registration creates the tables and adds two kinds
 * of routes: facility routes, whose wrapper checks the department right before the handler runs,
 * and attendance routes, whose handlers check it against the facility stored on each case or
 * roster. Most handlers share one path: read the body, load the row through a helper that answers
 * 404 when it is out of reach, refuse a row already decided, then write. Decisions that touch
 * several tables run in one database transaction, so that the status and its effect change
 * together. The functions keep no state of their own beyond constants; what they share is the
 * database held by the server.
 */
#include "sandbox/education/department_governance_endpoints.h"
#include "sandbox/education/group_enrolment.h"

#include "sandbox/api_error.h"
#include "sandbox/education/attendance_routes.h"
#include "sandbox/education/department_endpoints.h"
#include "sandbox/education/department_request_fields.h"
#include "sandbox/education/excuse_effect.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

namespace {

// The facility wrapper and the per-item checks both use this one value, so the two kinds of routes
// ask for the same right.
const QString kRight = QString::fromLatin1(kDepartmentRight);

// Reads the first column of the first row and gives 0 when the query returns no row, so callers
// need no empty case.
qint64 countOf(SandboxDatabase& db, const char* sql, const QVariantList& binds) {
    QSqlQuery q = db.run(QString::fromLatin1(sql), binds);
    return q.next() ? q.value(0).toLongLong() : 0;
}

// A JSON flag of the body; anything but true or false is refused.
std::optional<bool> bodyFlag(const Json& body, const char* key) {
    // An absent key is kept apart from false: a policy change skips it, and requiredFlag turns it
    // into an error. A key sent as null counts as present and is refused by the type test below,
    // as are 1 and "true".
    if (!body.contains(key)) return std::nullopt;
    if (!body[key].is_boolean())
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QString::fromLatin1(key) + QStringLiteral(" must be true or false."));
    return body[key].get<bool>();
}

// A wrong type has already been refused inside bodyFlag, so only the absent key is left to handle
// here.
bool requiredFlag(const Json& body, const char* key) {
    const std::optional<bool> flag = bodyFlag(body, key);
    if (!flag)
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QString::fromLatin1(key) + QStringLiteral(" is required."));
    return *flag;
}

// ---- claim requests and policy ----

Json policyJson(SandboxDatabase& db, const QString& facility) {
    // Besides giving the settings, this serves as the test that the facility has a department:
    // claimQueue and mergePolicy rely on its 404.
    QSqlQuery q = db.run(
        "SELECT claim_mode, allow_search_claim, allow_code_claim, allow_self_register_request FROM edu_departments "
        "WHERE facility = ?",
        {facility});
    if (!q.next()) throw ApiError::notFound(QStringLiteral("This facility has no department."));
    return Json{{"claim_mode", toStdString(q.value(0).toString())},
                {"allow_search_claim", q.value(1).toBool()},
                {"allow_code_claim", q.value(2).toBool()},
                {"allow_self_register_request", q.value(3).toBool()}};
}

// Expects id, status and body as the first three columns, in that order, with the query standing
// on a row. Further columns may follow, as in claimRow.
Json claimRequestJson(const QSqlQuery& q) {
    // With exceptions switched off, text that is no valid JSON gives a discarded value instead of
    // throwing. That value, and valid JSON of another type, becomes an empty object, so one bad
    // body does not break the whole queue.
    Json item = Json::parse(q.value(2).toString().toStdString(), nullptr, false);
    if (!item.is_object()) item = Json::object();
    // Written after the body is parsed, so the columns win over any id or status the stored body
    // holds.
    item["id"] = toStdString(q.value(0).toString());
    item["status"] = toStdString(q.value(1).toString());
    return item;
}

// item is the stored body with id and status added from the columns; approveClaim and rejectClaim
// take those two out again before saving. studentId is empty when the request is not tied to a
// student on record.
struct ClaimRow {
    QString id;
    QString status;
    QString studentId;
    QString userId;
    Json item;
};

// The facility is part of the lookup, so an id belonging to another facility gets the same 404 as
// one that does not exist.
ClaimRow claimRow(SandboxDatabase& db, const QString& facility, const QString& id) {
    QSqlQuery q = db.run("SELECT id, status, body, student_id, user_id FROM edu_claim_requests WHERE facility = ? AND id = ?",
                         {facility, id});
    if (!q.next()) throw ApiError::notFound(QStringLiteral("No such claim request."));
    // Column 2 is the body, which claimRequestJson reads by itself; hence the jump from 1 to 3
    // here. A changed select must keep the first three columns in place.
    return {q.value(0).toString(), q.value(1).toString(), q.value(3).toString(), q.value(4).toString(), claimRequestJson(q)};
}

// Approving links the requester to the student, or makes the student first.
void approveClaim(SandboxDatabase& db, const QString& facility, const ClaimRow& claim, const QString& note) {
    if (claim.status != u"PENDING") refuseWith("CLAIM_NOT_PENDING", QStringLiteral("This request was decided already."));
    // This looks across all facilities, as an account may be linked to one student only. It also
    // settles two pending requests from one account: once the first is approved, the second is
    // refused here.
    if (rowExists(db, QStringLiteral("SELECT 1 FROM edu_students WHERE user_id = ?"), {claim.userId}))
        refuseWith("ACCOUNT_ALREADY_LINKED", QStringLiteral("The requester's account is already linked."));
    // Linking or creating the student and closing the request belong together; otherwise a linked
    // student could be left with a request that still reads PENDING.
    db.transaction([&] {
        QString studentId = claim.studentId;
        // A NULL student_id column reads as an empty string, and this is what selects between
        // making a student and linking one.
        if (studentId.isEmpty()) {
            const QString number = readString(claim.item, "student_number");
            // A number already on record is refused rather than linked: the request did not point
            // at that student, and an insert would give the facility two students with one number.
            if (rowExists(db, QStringLiteral("SELECT 1 FROM edu_students WHERE facility = ? AND student_number = ?"),
                          {facility, number}))
                refuseWith("STUDENT_ALREADY_EXISTS", QStringLiteral("A student with this number exists."));
            studentId = newRecordId();
            // item is const here, and reading a missing key of a const Json is undefined
            // behaviour, so the key is tested first. The conditional yields a temporary whose life
            // the reference extends to the end of the block.
            const Json& stage = claim.item.contains("stage") ? claim.item["stage"] : Json(nullptr);
            // Only a whole number is kept as the stage: 3 is stored as 3, while "3" or a missing
            // stage is stored as NULL. A request without a study type falls back to MORNING. The
            // new student is linked from the start through user_id.
            db.run(
                "INSERT INTO edu_students (id, facility, student_number, full_name, stage, study_type, group_code, user_id) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {studentId, facility, number, readString(claim.item, "student_name"),
                 stage.is_number_integer() ? QVariant(stage.get<qint64>()) : QVariant(),
                 readString(claim.item, "study_type", QStringLiteral("MORNING")), readString(claim.item, "group_code"),
                 claim.userId});
        } else {
            // The earlier test looked at the account; this one looks at the student, who may have
            // been linked to somebody else since the request was made.
            if (rowExists(db, QStringLiteral("SELECT 1 FROM edu_students WHERE id = ? AND user_id IS NOT NULL"), {studentId}))
                refuseWith("PERSON_ALREADY_LINKED", QStringLiteral("This student is already linked."));
            // The claim code hash is dropped along with the link, so a linked student keeps no
            // stored code.
            db.run("UPDATE edu_students SET user_id = ?, claim_code_hash = NULL WHERE id = ? AND facility = ?",
                   {claim.userId, studentId, facility});
        }
        // Status and id live in their own columns. Left in the copy, the body would go on saying
        // PENDING after the row has become APPROVED.
        Json item = claim.item;
        item["decision_note"] = toStdString(note);
        item.erase("id");
        item.erase("status");
        // student_id is written back in both cases, so a request that led to a new student points
        // at that student from now on.
        db.run("UPDATE edu_claim_requests SET status = 'APPROVED', student_id = ?, body = ? WHERE id = ?",
               {studentId, QString::fromStdString(item.dump()), claim.id});
    });
}

// Leaves the students untouched, so neither link check is needed and one update does it. The note
// goes into the body under the same key as for an approval.
void rejectClaim(SandboxDatabase& db, const ClaimRow& claim, const QString& note) {
    if (claim.status != u"PENDING") refuseWith("CLAIM_NOT_PENDING", QStringLiteral("This request was decided already."));
    Json item = claim.item;
    item["decision_note"] = toStdString(note);
    item.erase("id");
    item.erase("status");
    db.run("UPDATE edu_claim_requests SET status = 'REJECTED', body = ? WHERE id = ?",
           {QString::fromStdString(item.dump()), claim.id});
}

// The status is required: a missing one becomes empty and is refused. Case and outer spaces do not
// matter, so " pending" is read as PENDING.
QString claimStatusOf(const SandboxRequest& request) {
    const QString status = request.queryValue(QStringLiteral("status")).value_or(QString()).trimmed().toUpper();
    if (status != u"PENDING" && status != u"APPROVED" && status != u"REJECTED")
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QStringLiteral("status must be PENDING, APPROVED or REJECTED."));
    return status;
}

// The reply is the policy object with the requests added to it, so one call gives both. A facility
// without a department gets the 404 from policyJson, not an empty queue.
Json claimQueue(SandboxDatabase& db, const QString& facility, const QString& status) {
    Json queue = policyJson(db, facility);
    // The id breaks ties between requests made at the same moment and keeps the order stable
    // between calls.
    QSqlQuery q =
        db.run("SELECT id, status, body FROM edu_claim_requests WHERE facility = ? AND status = ? ORDER BY created_at, id",
               {facility, status});
    Json requests = Json::array();
    while (q.next()) requests.push_back(claimRequestJson(q));
    queue["requests"] = requests;
    return queue;
}

// Changes only the settings the body names: {"allow_code_claim": false} turns off that one flag
// and leaves the mode and the other two flags as they were.
void mergePolicy(SandboxDatabase& db, const QString& facility, const Json& body) {
    policyJson(db, facility);  // 404 without a department
    if (body.contains("claim_mode")) {
        // A value that is no string becomes an empty mode, which the check below refuses like any
        // unknown mode; get<std::string>() would throw on it.
        const QString mode =
            body["claim_mode"].is_string() ? QString::fromStdString(body["claim_mode"].get<std::string>()) : QString();
        if (mode != u"REQUIRE_APPROVAL" && mode != u"INSTANT_BY_NAME_AND_NUMBER")
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                       QStringLiteral("claim_mode must be REQUIRE_APPROVAL or INSTANT_BY_NAME_AND_NUMBER."));
        db.run("UPDATE edu_departments SET claim_mode = ? WHERE facility = ?", {mode, facility});
    }
    // Column names from this fixed list only.
    const char* const flags[] = {"allow_search_claim", "allow_code_claim", "allow_self_register_request"};
    for (const char* flag : flags) {
        // The condition tests whether a value was sent, not what it is, so an explicit false is
        // written too.
        if (const std::optional<bool> value = bodyFlag(body, flag)) {
            // A column name cannot be bound as a parameter, so it is put into the text; the value
            // itself is still bound.
            db.run(QStringLiteral("UPDATE edu_departments SET %1 = ? WHERE facility = ?").arg(QLatin1String(flag)),
                   {*value ? 1 : 0, facility});
        }
    }
}

// ---- excuses ----

const char kExcuseSelect[] =
    "SELECT x.id, s.student_number, s.full_name, k.code, k.name, substr(x.created_at, 1, 10), x.reason, "
    "COALESCE(x.attachment_note, ''), x.status FROM edu_excuses x JOIN edu_students s ON s.id = x.student_id "
    "LEFT JOIN edu_sections c ON c.id = x.section_id LEFT JOIN edu_courses k ON k.id = c.course_id WHERE s.facility = ? ";

// Reads the columns by position in the order of kExcuseSelect, so the two must change together.
// The course comes through left joins and is empty for an excuse without a section. The excuse
// date is the first ten characters of created_at.
Json excuseJson(const QSqlQuery& q) {
    return Json{{"id", toStdString(q.value(0).toString())},           {"student_number", toStdString(q.value(1).toString())},
                {"student_name", toStdString(q.value(2).toString())}, {"course_code", toStdString(q.value(3).toString())},
                {"course_name", toStdString(q.value(4).toString())},  {"excuse_date", toStdString(q.value(5).toString())},
                {"reason", toStdString(q.value(6).toString())},       {"attachment_note", toStdString(q.value(7).toString())},
                {"status", toStdString(q.value(8).toString())}};
}

// kExcuseSelect ends inside its WHERE clause, after the test on the student's facility, which is
// why conditions are added with AND.
Json excuseList(SandboxDatabase& db, const QString& facility, const QString& status) {
    QSqlQuery q =
        db.run(QString::fromLatin1(kExcuseSelect) + QStringLiteral("AND (? = '' OR x.status = ?) ORDER BY x.created_at, x.id"),
               {facility, status, status});
    Json excuses = Json::array();
    while (q.next()) excuses.push_back(excuseJson(q));
    return excuses;
}

// Reaches the excuse through its student's facility, so a foreign id is a 404. The decide route
// calls it twice: before the change for the check, and after it for the reply.
Json excuseRecord(SandboxDatabase& db, const QString& facility, const QString& id) {
    QSqlQuery q = db.run(QString::fromLatin1(kExcuseSelect) + QStringLiteral("AND x.id = ?"), {facility, id});
    if (!q.next()) throw ApiError::notFound(QStringLiteral("No such excuse."));
    return excuseJson(q);
}

// ---- review cases ----

// The case of a facility the caller manages; any other is unknown here.
struct CaseRow {
    QString id;
    QString facility;
    QString sessionId;
    QString studentId;
    QString status;
    // Compared with the deciding user, so that nobody decides on an edit of their own.
    QString editedBy;
    // Written back to the attendance record when the case is rejected.
    QString previousStatus;
    // Written to the attendance record when the case is approved.
    QString requestedStatus;
};

// The path names no facility, so the row is read first and the right is then checked at the
// facility stored on it.
CaseRow managedCase(SandboxServer& server, const Caller& caller, const QString& id) {
    QSqlQuery q = server.database().run(
        "SELECT id, facility, session_id, student_id, status, edited_by, previous_status, requested_status "
        "FROM edu_review_cases WHERE id = ?",
        {id});
    // next() must come first, as the facility can only be read once the query stands on a row. A
    // missing case and one without the right give the same 404, so a caller cannot learn that a
    // foreign case exists.
    if (!q.next() || !security::holdsAtFacility(server, caller.user.id, caller.organization, q.value(1).toString(), kRight))
        throw ApiError::notFound(QStringLiteral("No such review case."));
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
            q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString()};
}

// A case in INFO_REQUESTED also counts as not open: after a question to the student it can be
// neither decided nor asked about again until its status is OPEN once more.
void refuseClosedCase(const CaseRow& row) {
    if (row.status != u"OPEN") refuseWith("CASE_NOT_OPEN", QStringLiteral("This case is no longer open."));
}

Json openCases(SandboxServer& server, const Caller& caller) {
    // The record is a left join because an absent student may have none; the case is then still
    // listed, with an empty status.
    QSqlQuery q = server.database().run(
        "SELECT c.id, c.reason, s.student_number, COALESCE(r.status, ''), c.evidence, c.facility, "
        "COALESCE(c.info_message, ''), COALESCE(c.student_answer, '') FROM edu_review_cases c "
        "JOIN edu_students s ON s.id = c.student_id LEFT JOIN edu_records r ON r.session_id = c.session_id "
        "AND r.student_id = c.student_id WHERE c.status = 'OPEN' ORDER BY c.created_at, c.id");
    Json cases = Json::array();
    while (q.next()) {
        // The query covers all facilities, and the right is tested per row, so cases the caller
        // does not manage are dropped here.
        if (!security::holdsAtFacility(server, caller.user.id, caller.organization, q.value(5).toString(), kRight)) continue;
        // Evidence that cannot be parsed, or is no array, is sent as an empty array, so the reply
        // keeps its shape.
        Json evidence = Json::parse(q.value(4).toString().toStdString(), nullptr, false);
        cases.push_back(Json{{"id", toStdString(q.value(0).toString())},
                             {"reason", toStdString(q.value(1).toString())},
                             {"record", Json{{"student_number", toStdString(q.value(2).toString())},
                                             {"status", toStdString(q.value(3).toString())}}},
                             {"evidence", evidence.is_array() ? evidence : Json::array()},
                             // The head's question and the student's answer, once asked.
                             {"info_message", toStdString(q.value(6).toString())},
                             {"student_answer", toStdString(q.value(7).toString())}});
    }
    return cases;
}

// ---- rosters ----

struct RosterRow {
    QString id;
    QString facility;
    QString sectionId;
    QString sectionLabel;
    qint64 version = 0;
    QString sourceFilename;
    QString status;
};

// The section label is the course code, a space and the section code, such as "K1 A". Without a
// course the joined text is NULL, COALESCE turns it into nothing, and the label is just "A".
// rosterFromRow reads these columns by position.
const char kRosterSelect[] =
    "SELECT r.id, r.facility, r.section_id, COALESCE(k.code || ' ', '') || c.code, r.version, COALESCE(r.source_filename, ''), "
    "r.status FROM edu_rosters r JOIN edu_sections c ON c.id = r.section_id LEFT JOIN edu_courses k ON k.id = c.course_id ";

RosterRow rosterFromRow(const QSqlQuery& q) {
    return {q.value(0).toString(),   q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
            q.value(4).toLongLong(), q.value(5).toString(), q.value(6).toString()};
}

// Follows the rule of managedCase: the right is checked at the roster's own facility, and no right
// looks the same as no roster. The status is not looked at, so decided rosters can be loaded too.
RosterRow managedRoster(SandboxServer& server, const Caller& caller, const QString& id) {
    QSqlQuery q = server.database().run(QString::fromLatin1(kRosterSelect) + QStringLiteral("WHERE r.id = ?"), {id});
    if (!q.next() || !security::holdsAtFacility(server, caller.user.id, caller.organization, q.value(1).toString(), kRight))
        throw ApiError::notFound(QStringLiteral("No such roster."));
    return rosterFromRow(q);
}

// Leaves out the internal fields such as the facility and the section id. The pending list sends
// it as it is; rosterDetail adds the report and entries to it.
Json rosterSummary(const RosterRow& row) {
    return Json{{"id", toStdString(row.id)},
                {"section", toStdString(row.sectionLabel)},
                {"version", row.version},
                {"source_filename", toStdString(row.sourceFilename)}};
}

// The file's lines against the section's enrolled students: matched (a
// differing name only counted), enrolled elsewhere at the facility, or on
// no record; and the enrolled students the file leaves out.
Json rosterDetail(SandboxDatabase& db, const RosterRow& row) {
    // Say 1, 2 and 3 are enrolled and the file lists 1, 4 (on record at the facility) and 9
    // (unknown). The counts are then MATCHED 1, NOT_ENROLLED 1 and UNKNOWN_STUDENT 1, and 2 and 3
    // are missing from the file.
    QHash<QString, QString> enrolled;  // number -> name
    QSqlQuery e = db.run(
        "SELECT s.student_number, s.full_name FROM edu_enrolments e JOIN edu_students s ON s.id = e.student_id "
        "WHERE e.section_id = ? ORDER BY s.student_number",
        {row.sectionId});
    // A QHash has no fixed order, so the sorted numbers are kept separately to give the missing
    // students in a stable order.
    QStringList enrolledOrder;
    while (e.next()) {
        enrolled.insert(e.value(0).toString(), e.value(1).toString());
        enrolledOrder << e.value(0).toString();
    }
    Json counts = Json::object();
    // Set up front so the report shows MATCHED even at 0; the other codes appear only once a line
    // has them.
    counts["MATCHED"] = 0;
    qint64 mismatches = 0;
    QSet<QString> listed;
    Json entries = Json::array();
    QSqlQuery q = db.run("SELECT student_number, name FROM edu_roster_entries WHERE roster_id = ? ORDER BY position", {row.id});
    while (q.next()) {
        const QString number = q.value(0).toString().trimmed();
        const QString name = q.value(1).toString().trimmed();
        listed.insert(number);
        QString status = QStringLiteral("MATCHED");
        if (enrolled.contains(number)) {
            // simplified() also folds runs of spaces within the name, so "A  B" equals "A B",
            // while a difference in letter case counts. The line stays MATCHED either way.
            if (enrolled.value(number).simplified() != name.simplified()) ++mismatches;
        } else if (rowExists(db, QStringLiteral("SELECT 1 FROM edu_students WHERE facility = ? AND student_number = ?"),
                             {row.facility, number})) {
            status = QStringLiteral("NOT_ENROLLED");
        } else {
            status = QStringLiteral("UNKNOWN_STUDENT");
        }
        const std::string code = toStdString(status);
        // Counts lines, not students: a number that stands on two lines adds 2. The set of listed
        // numbers holds it once.
        counts[code] = (counts.contains(code) ? counts[code].get<qint64>() : 0) + 1;
        entries.push_back(Json{{"student_number", toStdString(number)}, {"name", toStdString(name)}, {"status", code}});
    }
    Json missing = Json::array();
    for (const QString& number : enrolledOrder) {
        if (!listed.contains(number))
            missing.push_back(Json{{"student_number", toStdString(number)}, {"full_name", toStdString(enrolled.value(number))}});
    }
    Json detail = rosterSummary(row);
    detail["report"] = Json{{"counts", counts}, {"missing_from_file", missing}, {"name_mismatches", mismatches}};
    detail["entries"] = entries;
    return detail;
}

// True when approval would leave something to explain: an enrolled student missing from the file,
// or a line that is not MATCHED. Differing names alone do not ask for a note.
bool reportNeedsNote(const Json& detail) {
    const Json& report = detail["report"];
    if (!report["missing_from_file"].empty()) return true;
    for (const auto& [code, count] : report["counts"].items()) {
        if (code != "MATCHED" && count.get<qint64>() > 0) return true;
    }
    return false;
}

// An approved roster is the section's enrolment: the students on record it
// lists are enrolled from now, those it leaves out leave the section now.
void enrolAsListed(SandboxDatabase& db, const RosterRow& row) {
    // The comparison is taken once, before any enrolment changes, so the loops below work from a
    // fixed list.
    const Json detail = rosterDetail(db, row);
    // The report carries student numbers only, so each is looked up again at the roster's
    // facility. An empty result means no such student, and the loops skip it.
    const auto studentIdOf = [&](const Json& line) {
        QSqlQuery q = db.run("SELECT id FROM edu_students WHERE facility = ? AND student_number = ?",
                             {row.facility, QString::fromStdString(line.value("student_number", std::string()))});
        return q.next() ? q.value(0).toString() : QString();
    };
    // MATCHED lines need no change, and UNKNOWN_STUDENT lines have nobody to enrol; approving a
    // roster does not create students.
    for (const Json& entry : detail["entries"])
        if (entry["status"] == "NOT_ENROLLED")
            if (const QString student = studentIdOf(entry); !student.isEmpty()) enrolInSection(db, row.sectionId, student);
    for (const Json& missing : detail["report"]["missing_from_file"])
        if (const QString student = studentIdOf(missing); !student.isEmpty()) endSectionEnrolment(db, row.sectionId, student);
}

// Shared by the approve and reject routes. It checks the right, then the draft status, then the
// note, and writes only after all three pass.
void decideRoster(SandboxServer& server, const Caller& caller, const QString& id, bool approve, const QString& note) {
    SandboxDatabase& db = server.database();
    const RosterRow row = managedRoster(server, caller, id);
    if (row.status != u"DRAFT") refuseWith("ROSTER_NOT_DRAFT", QStringLiteral("This roster is no longer a draft."));
    // A rejection always needs a note. An approval needs one only if the report shows differences,
    // and the report is worked out only when an approval comes without a note.
    if (note.isEmpty() && (!approve || reportNeedsNote(rosterDetail(db, row))))
        throw ApiError::badRequest(QStringLiteral("NOTE_REQUIRED"), QStringLiteral("A note is required."));
    // The status and the enrolments change in one transaction, so a roster does not read APPROVED
    // while its section still has the old students.
    db.transaction([&] {
        db.run("UPDATE edu_rosters SET status = ?, decision_note = ?, decided_by = ? WHERE id = ?",
               {approve ? QStringLiteral("APPROVED") : QStringLiteral("REJECTED"), note, caller.user.id, id});
        if (approve) enrolAsListed(db, row);
    });
}

}  // namespace

void createGovernanceTables(SandboxDatabase& db) {
    // An existing table is left as it is by this statement, so adding a column here reaches new
    // databases only. A later column needs its own step, as student_answer has below.
    db.run(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS edu_review_cases (id TEXT PRIMARY KEY, facility TEXT NOT NULL, session_id TEXT, "
        "student_id TEXT, reason TEXT, status TEXT, edited_by TEXT, previous_status TEXT, requested_status TEXT, "
        "evidence TEXT, justification TEXT, info_message TEXT, decided_by TEXT, created_at TEXT)"));
    // The student's answer to the head's question, in databases made before it too.
    if (!db.run(QStringLiteral("SELECT 1 FROM pragma_table_info('edu_review_cases') WHERE name = 'student_answer'")).next())
        db.run(QStringLiteral("ALTER TABLE edu_review_cases ADD COLUMN student_answer TEXT"));
    db.run(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS edu_rosters (id TEXT PRIMARY KEY, facility TEXT NOT NULL, section_id TEXT, version INTEGER, "
        "source_filename TEXT, status TEXT, decision_note TEXT, decided_by TEXT, created_at TEXT)"));
    // The key is the line's position, not the student number, so a file that lists one student
    // twice can be stored as it came.
    db.run(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS edu_roster_entries (roster_id TEXT NOT NULL, position INTEGER, student_number TEXT, "
        "name TEXT, PRIMARY KEY (roster_id, position))"));
}

// Leaves out cases waiting for a student's answer; infoRequestedCount counts those, and no case is
// in both numbers.
qint64 openReviewCount(SandboxDatabase& db, const QString& facility) {
    return countOf(db, "SELECT COUNT(*) FROM edu_review_cases WHERE facility = ? AND status = 'OPEN'", {facility});
}

qint64 infoRequestedCount(SandboxDatabase& db, const QString& facility) {
    return countOf(db, "SELECT COUNT(*) FROM edu_review_cases WHERE facility = ? AND status = 'INFO_REQUESTED'", {facility});
}

// Counts drafts, the same status the rosters/pending/ route lists, but for one facility.
qint64 pendingRosterCount(SandboxDatabase& db, const QString& facility) {
    return countOf(db, "SELECT COUNT(*) FROM edu_rosters WHERE facility = ? AND status = 'DRAFT'", {facility});
}

// The handlers keep references to the server and its database, so both must outlive the routes.
// The tables are created before the seeding call and before a request can reach a handler that
// queries them.
void registerDepartmentGovernanceEndpoints(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    RouteTable& routes = server.routes();
    security::installRightCheck(server);
    createGovernanceTables(db);
    seedGovernanceDemo(server);

    // Facility routes: the department right at the path's facility.
    const auto add = [&server, &routes](const char* method, const char* path, auto handle) {
        // The right is checked ahead of the wrapped handler, so handlers registered through add do
        // not repeat it; they limit their queries to caller.facility. The handler is captured by
        // value because it must live on after this call returns.
        routes.addHandler(QString::fromLatin1(method), departmentFacilityPath(path), departmentFacilityRule(),
                          [&server, handle](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
                              security::requireRight(server, caller, kRight);
                              return handle(request, caller, params);
                          });
    };
    // Attendance routes: each item is checked against the facilities the caller manages.
    const auto addAttendance = [&routes](const char* method, const char* path, auto handle) {
        // Nothing is checked here beyond the scope rule. A new handler on this path has to go
        // through managedCase or managedRoster, or call holdsAtFacility for each row, or it would
        // show other facilities' data.
        routes.addHandler(QString::fromLatin1(method), attendancePath(path), ScopeRule::organizationWide(), handle);
    };
    const auto idOf = [](const PathParams& params, const char* name) { return params.value(QString::fromLatin1(name)); };

    add("GET", "claim-requests/", [&db](const SandboxRequest& request, const Caller& caller, const PathParams&) {
        return HttpReply::envelope(claimQueue(db, caller.facility, claimStatusOf(request)));
    });
    // Before the request's own routes, which would take the name for an id.
    add("POST", "claim-requests/approve-all/", [&db](const SandboxRequest& request, const Caller& caller, const PathParams&) {
        // Read once before the loop; the same note goes on each request approved in this call.
        const QString note = bodyText(request.jsonObjectBody(), "note");
        // The ids are gathered before the first approval, because approving changes the status
        // this query filters on.
        QSqlQuery q =
            db.run("SELECT id FROM edu_claim_requests WHERE facility = ? AND status = 'PENDING' ORDER BY created_at, id",
                   {caller.facility});
        QStringList ids;
        while (q.next()) ids << q.value(0).toString();
        qint64 approved = 0;
        Json notApproved = Json::array();
        for (const QString& id : ids) {
            // One that cannot be linked stays pending with the reason; the others go on.
            const ClaimRow claim = claimRow(db, caller.facility, id);
            // Each approval runs in its own transaction, so a refusal does not undo the ones
            // before it. Only an ApiError is collected; any other exception ends the request.
            try {
                approveClaim(db, caller.facility, claim, note);
                ++approved;
            } catch (const ApiError& refusal) {
                notApproved.push_back(Json{{"id", toStdString(id)},
                                           {"student_name", claim.item.value("student_name", std::string())},
                                           {"code", toStdString(refusal.code())},
                                           {"message", toStdString(refusal.message())}});
            }
        }
        // With three pending requests, one of them from an account already linked, the reply has
        // approved_count 2 and one entry in not_approved.
        return HttpReply::envelope(Json{{"approved_count", approved}, {"not_approved", notApproved}});
    });
    add("POST", "claim-requests/{request_id}/decide/",
        [&db, idOf](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
            const Json body = request.jsonObjectBody();
            const bool approve = requiredFlag(body, "approve");
            const QString note = bodyText(body, "note");
            // The flag is checked before the lookup, so a body without approve gets a 400 even
            // when the id is unknown.
            const ClaimRow claim = claimRow(db, caller.facility, idOf(params, "request_id"));
            if (approve) {
                approveClaim(db, caller.facility, claim, note);
            } else {
                rejectClaim(db, claim, note);
            }
            // Loaded again after the write, so the reply shows the new status and the decision
            // note instead of the row as first read.
            return HttpReply::envelope(claimRow(db, caller.facility, claim.id).item);
        });
    add("PUT", "claim-policy/", [&db](const SandboxRequest& request, const Caller& caller, const PathParams&) {
        mergePolicy(db, caller.facility, request.jsonObjectBody());
        // Sends the whole policy as stored, including the settings the body did not mention.
        return HttpReply::envelope(policyJson(db, caller.facility));
    });

    add("GET", "excuses/", [&db](const SandboxRequest& request, const Caller& caller, const PathParams&) {
        const QString status = request.queryValue(QStringLiteral("status")).value_or(QString()).trimmed().toUpper();
        // An empty status passes here, unlike in claimStatusOf, where the caller must choose one.
        if (!status.isEmpty() && status != u"PENDING" && status != u"APPROVED" && status != u"REJECTED")
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                       QStringLiteral("status must be PENDING, APPROVED or REJECTED."));
        return HttpReply::envelope(Json{{"excuses", excuseList(db, caller.facility, status)}});
    });
    add("POST", "excuses/{excuse_id}/decide/",
        [&db, idOf](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
            const Json body = request.jsonObjectBody();
            const bool approve = requiredFlag(body, "approve");
            const QString id = idOf(params, "excuse_id");
            // Loading the excuse first gives the 404 for a foreign id; the update below goes by id
            // alone and relies on it.
            const Json excuse = excuseRecord(db, caller.facility, id);
            if (excuse["status"] != "PENDING")
                refuseWith("EXCUSE_NOT_PENDING", QStringLiteral("This excuse was decided already."));
            // Marking the excuse and applying it share a transaction. The status is written first,
            // so applyApprovedExcuse runs when the row already reads APPROVED; a rejection changes
            // nothing but the status.
            db.transaction([&] {
                db.run("UPDATE edu_excuses SET status = ? WHERE id = ?",
                       {approve ? QStringLiteral("APPROVED") : QStringLiteral("REJECTED"), id});
                if (approve) applyApprovedExcuse(db, id);
            });
            return HttpReply::envelope(excuseRecord(db, caller.facility, id));
        });

    addAttendance("GET", "review-cases/", [&server](const SandboxRequest&, const Caller& caller, const PathParams&) {
        return HttpReply::envelope(openCases(server, caller));
    });
    addAttendance(
        "POST", "review-cases/{case_id}/decide/",
        [&server, idOf](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
            const Json body = request.jsonObjectBody();
            const CaseRow row = managedCase(server, caller, idOf(params, "case_id"));
            const QString decision = bodyText(body, "decision");
            if (decision != u"APPROVE" && decision != u"REJECT")
                throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                           QStringLiteral("decision must be APPROVE or REJECT."));
            const QString justification = bodyText(body, "justification");
            if (justification.isEmpty())
                throw ApiError::badRequest(QStringLiteral("JUSTIFICATION_REQUIRED"),
                                           QStringLiteral("A justification is required."));
            // Comes after the body checks, so a faulty body gets a 400 even for a closed case, and
            // before the check on the editor.
            refuseClosedCase(row);
            // Holds for both outcomes: the person who made the edit may neither approve nor reject
            // it.
            if (row.editedBy == caller.user.id)
                throw ApiError(403, QStringLiteral("SEPARATION_OF_DUTIES"),
                               QStringLiteral("The edit under review was made by you."));
            const bool approve = decision == u"APPROVE";
            SandboxDatabase& db = server.database();
            db.transaction([&] {
                // The insert names no columns, so its seven values must stay in step with the
                // column order of edu_records. If the student already has a record for the
                // session, only its status, justification and source are changed.
                if (approve) {
                    // An absent student has no record yet; the decision is a manual one that device evidence does not undo.
                    db.run(
                        "INSERT INTO edu_records VALUES (?, ?, ?, 'manual', 'MANUAL', ?, ?) ON CONFLICT (session_id, student_id) "
                        "DO UPDATE SET status = excluded.status, justification = excluded.justification, source = 'MANUAL'",
                        {row.sessionId, row.studentId, row.requestedStatus, justification, SandboxDatabase::timestamp(db.now())});
                } else {
                    // A plain update on purpose of the case: where the student has no record it
                    // touches no row, so a rejection does not create one.
                    db.run("UPDATE edu_records SET status = ?, justification = ? WHERE session_id = ? AND student_id = ?",
                           {row.previousStatus, justification, row.sessionId, row.studentId});
                }
                // The justification is kept on the case as well as on the record, together with
                // who decided. Leaving OPEN is what stops a second decision.
                db.run(
                    "UPDATE edu_review_cases SET status = ?, justification = ?, decided_by = ? WHERE id = ?",
                    {approve ? QStringLiteral("APPROVED") : QStringLiteral("REJECTED"), justification, caller.user.id, row.id});
            });
            return HttpReply::envelope(Json{{"id", toStdString(row.id)}, {"status", approve ? "APPROVED" : "REJECTED"}});
        });
    addAttendance("POST", "review-cases/{case_id}/request-info/",
                  [&server, idOf](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
                      const CaseRow row = managedCase(server, caller, idOf(params, "case_id"));
                      const QString message = bodyText(request.jsonObjectBody(), "message");
                      if (message.isEmpty())
                          throw ApiError::badRequest(QStringLiteral("NOTE_REQUIRED"), QStringLiteral("A message is required."));
                      refuseClosedCase(row);
                      // Takes the case out of OPEN, so it leaves the review-cases/ list and cannot
                      // be decided while the question is out. The attendance record is not
                      // touched.
                      server.database().run(
                          "UPDATE edu_review_cases SET status = 'INFO_REQUESTED', info_message = ? WHERE id = ?",
                          {message, row.id});
                      return HttpReply::envelope(Json{{"id", toStdString(row.id)}, {"status", "INFO_REQUESTED"}});
                  });

    // Keep this ahead of rosters/{roster_id}/, whose pattern could take "pending" for an id.
    addAttendance("GET", "rosters/pending/", [&server](const SandboxRequest&, const Caller& caller, const PathParams&) {
        QSqlQuery q = server.database().run(QString::fromLatin1(kRosterSelect) +
                                            QStringLiteral("WHERE r.status = 'DRAFT' ORDER BY r.created_at, r.id"));
        Json rosters = Json::array();
        while (q.next()) {
            const RosterRow row = rosterFromRow(q);
            // Drafts of all facilities are read, and those outside the caller's right are skipped
            // without an error.
            if (security::holdsAtFacility(server, caller.user.id, caller.organization, row.facility, kRight))
                rosters.push_back(rosterSummary(row));
        }
        return HttpReply::envelope(rosters);
    });
    // The report is not stored but compared with the enrolment at the time of the call, so the
    // same roster can read differently before and after its approval.
    addAttendance(
        "GET", "rosters/{roster_id}/", [&server, idOf](const SandboxRequest&, const Caller& caller, const PathParams& params) {
            return HttpReply::envelope(rosterDetail(server.database(), managedRoster(server, caller, idOf(params, "roster_id"))));
        });
    addAttendance("POST", "rosters/{roster_id}/approve/",
                  [&server, idOf](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
                      decideRoster(server, caller, idOf(params, "roster_id"), true, bodyText(request.jsonObjectBody(), "note"));
                      return HttpReply::envelope(Json{{"id", toStdString(idOf(params, "roster_id"))}, {"status", "APPROVED"}});
                  });
    // A rejection leaves the section's enrolment as it was; decideRoster refuses it when the note
    // is empty.
    addAttendance("POST", "rosters/{roster_id}/reject/",
                  [&server, idOf](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
                      decideRoster(server, caller, idOf(params, "roster_id"), false, bodyText(request.jsonObjectBody(), "note"));
                      return HttpReply::envelope(Json{{"id", toStdString(idOf(params, "roster_id"))}, {"status", "REJECTED"}});
                  });
}

}  // namespace nuvra::sandbox::education
