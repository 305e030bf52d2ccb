/*
 * Serves the routes by which an account is tied to a student record: with a claim code, by picking
 * a record found by search, or by applying as a new student. Each way first refuses an account
 * that is already linked, then checks what the department allows, and ends either in link(), which
 * ties the record, or in fileRequest(), which stores a pending request. All state is in the
 * database. Refusals are thrown as ApiError, except a wrong code, which is returned so that the
 * recorded failure is kept.
 */
#include "platform/common/crypto.h"
#include "sandbox/api_error.h"
#include "sandbox/education/attendance_routes.h"
#include "sandbox/education/education_access.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/education/student_endpoints.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

#include <QSqlQuery>
#include <QUuid>

namespace nuvra::sandbox::education {

namespace {

// A shorter search text gives an empty list, not an error.
constexpr int kMinimumQuery = 2;
constexpr int kMaximumCandidates = 20;
// With five failures inside the 900 seconds of the window, the next try is refused.
constexpr int kAllowedFailures = 5;
constexpr qint64 kFailureWindowSeconds = 15 * 60;

// One answer for each cause, be it an unknown number, a linked student or a wrong code, so the
// reply does not tell which numbers exist.
HttpReply invalidCode() {
    return HttpReply::error(
        ApiError::badRequest(QStringLiteral("INVALID_CLAIM_CODE"), QStringLiteral("The claim code is not valid.")));
}

// Has the same two keys as the pending answer of selfClaim, with a null request, so a client can
// read both alike.
HttpReply claimed() { return HttpReply::envelope(Json{{"status", "CLAIMED"}, {"request", nullptr}}); }

// What one department allows. The switches start as false, so a default ClaimPolicy permits
// nothing; codeAccepted relies on that when there is no department to ask.
struct ClaimPolicy {
    QString facility;
    QString name;
    QString claimMode;
    bool searchClaim = false;
    bool codeClaim = false;
    bool selfRegister = false;
};

// Claims go only to departments of the caller's organization.
std::optional<ClaimPolicy> policyOf(SandboxDatabase& db, const Caller& caller, const QString& facility) {
    QSqlQuery q = db.run(
        "SELECT name, claim_mode, allow_search_claim, allow_code_claim, allow_self_register_request FROM edu_departments "
        "WHERE facility = ? AND organization = ?",
        {facility, caller.organization});
    // A facility of another organization looks just like an unknown one; selfClaim and applyNew
    // answer both with 404.
    if (!q.next()) return std::nullopt;
    // Filled by position: the columns of the query and the fields of ClaimPolicy must keep the
    // same order.
    return ClaimPolicy{facility,           q.value(0).toString(), q.value(1).toString(), q.value(2).toBool(), q.value(3).toBool(),
                       q.value(4).toBool()};
}

bool callerLinked(SandboxDatabase& db, const Caller& caller) {
    return db.run("SELECT 1 FROM edu_students WHERE user_id = ?", {caller.user.id}).next();
}

// Runs before the other checks in each way of claiming, so a linked account learns nothing about
// other records and adds no failed attempts.
void refuseLinkedCaller(SandboxDatabase& db, const Caller& caller) {
    if (callerLinked(db, caller)) {
        throw ApiError(409, QStringLiteral("ACCOUNT_ALREADY_LINKED"), QStringLiteral("This account is already linked."));
    }
}

// Guessing codes is slowed to a few tries per quarter hour and account.
void refuseWhileLimited(SandboxDatabase& db, const Caller& caller) {
    // Both this bound and the stored times come from SandboxDatabase::timestamp, whose form must
    // therefore sort in time order. An attempt exactly 900 seconds old no longer counts.
    const QString since = SandboxDatabase::timestamp(db.now().addSecs(-kFailureWindowSeconds));
    QSqlQuery q =
        db.run("SELECT COUNT(*) FROM edu_claim_attempts WHERE user_id = ? AND attempted_at > ?", {caller.user.id, since});
    // A COUNT(*) without grouping gives one row even when nothing matches, so there is a value to
    // read.
    q.next();
    if (q.value(0).toInt() >= kAllowedFailures) {
        throw ApiError(429, QStringLiteral("TOO_MANY_ATTEMPTS"), QStringLiteral("Too many failed claim attempts; try later."));
    }
}

// Must run outside any transaction that is later rolled back, or the attempt would not count.
void noteFailure(SandboxDatabase& db, const Caller& caller) {
    db.run("INSERT INTO edu_claim_attempts VALUES (?, ?)", {caller.user.id, SandboxDatabase::timestamp(db.now())});
}

// Compares in constant time; a record without a code compares against a
// hash no code has, so both take the same path. Codes are shown in capitals:
// one typed in small letters is the same code.
bool codeMatches(const QString& storedHash, const QString& code) {
    static const QString none(64, u'-');
    const QString expected = storedHash.isEmpty() ? none : storedHash;
    // The comparison stands before the test for an empty hash on purpose: && stops at the first
    // false, so the other order would skip the hashing for a record without a code and answer it
    // faster.
    return crypto::constantTimeEquals(expected.toLatin1(), claimCodeHash(code.trimmed().toUpper()).toLatin1()) &&
           !storedHash.isEmpty();
}

// A student record as the claim checks need it. `stage` stays a QVariant so that a null survives
// until stageJson, and a null code hash becomes the empty text that codeMatches treats as no code.
// `linked` tells only that there is an account, not which one.
struct StudentRow {
    QString id;
    QString facility;
    QString number;
    QString name;
    QVariant stage;
    QString studyType;
    QString groupCode;
    QString codeHash;
    bool linked = false;
};

// The condition is pasted into the SQL, so it must be fixed text with a ? for each value, and the
// values go into `binds`. Gives the first match, or nothing.
std::optional<StudentRow> studentWhere(SandboxDatabase& db, const char* condition, const QVariantList& binds) {
    QSqlQuery q = db.run(QStringLiteral("SELECT id, facility, student_number, full_name, stage, study_type, group_code, "
                                        "claim_code_hash, user_id IS NOT NULL FROM edu_students WHERE ") +
                             QString::fromLatin1(condition),
                         binds);
    if (!q.next()) return std::nullopt;
    return StudentRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4),
                      q.value(5).toString(), q.value(6).toString(), q.value(7).toString(), q.value(8).toBool()};
}

// Checks the code of `student` (none: an unknown number). A failure is
// counted, so the caller answers it with an error reply rather than a throw
// (which would roll the count back).
bool codeAccepted(SandboxDatabase& db, const Caller& caller, const std::optional<StudentRow>& student, const QString& code) {
    // Comes first, so that an account over the limit gets no hint whether its code was right.
    refuseWhileLimited(db, caller);
    // Evaluated from left to right: the student is read only when there is one. A department
    // outside the caller's organization gives no policy, and the default one has codeClaim false.
    const bool allowed = student && !student->linked && policyOf(db, caller, student->facility).value_or(ClaimPolicy{}).codeClaim;
    // A record that may not be claimed is compared as if it had no code, which is refused after
    // the same work. True therefore means that `student` is set, and both callers use it without a
    // further check.
    if (codeMatches(allowed ? student->codeHash : QString(), code)) return true;
    noteFailure(db, caller);
    return false;
}

// Ties the record to the account and drops the account's pending request, both or neither.
void link(SandboxDatabase& db, const Caller& caller, const QString& studentId) {
    db.transaction([&] {
        // Clearing the hash makes a code work once. The condition on user_id keeps a record that
        // has been linked in the meantime with its first account.
        db.run("UPDATE edu_students SET user_id = ?, claim_code_hash = NULL WHERE id = ? AND user_id IS NULL",
               {caller.user.id, studentId});
        db.run("DELETE FROM edu_claim_requests WHERE user_id = ? AND status = 'PENDING'", {caller.user.id});
    });
}

// A new pending request of the caller, replacing an earlier pending one.
Json fileRequest(SandboxDatabase& db, const Caller& caller, const QString& facility, const QVariant& studentId, Json item) {
    // The id goes into both the table's own column and the stored body, so the body can later be
    // sent as it is.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    item["id"] = toStdString(id);
    item["status"] = "PENDING";
    item["requester_username"] = toStdString(caller.user.username);
    item["requester_email"] = toStdString(caller.user.email);
    item["decision_note"] = "";
    // Delete and insert go together: the account has at most one pending request, and a failed
    // insert does not cost it the earlier one.
    db.transaction([&] {
        db.run("DELETE FROM edu_claim_requests WHERE user_id = ? AND status = 'PENDING'", {caller.user.id});
        db.run(
            "INSERT INTO edu_claim_requests VALUES (?, ?, ?, ?, 'PENDING', ?, ?)",
            {id, facility, studentId, caller.user.id, QString::fromStdString(item.dump()), SandboxDatabase::timestamp(db.now())});
    });
    return item;
}

// Without this check a null stage would be sent as 0, since toLongLong gives 0 for a null.
Json stageJson(const QVariant& stage) { return stage.isNull() ? Json(nullptr) : Json(stage.toLongLong()); }

Json groupsOf(SandboxDatabase& db, const QString& facility) {
    QSqlQuery q = db.run("SELECT id, stage, study_type, group_code FROM edu_groups WHERE facility = ? ORDER BY stage, group_code",
                         {facility});
    // Starts as an array, so that a department without groups sends [] and not null.
    Json groups = Json::array();
    while (q.next()) {
        groups.push_back(Json{{"id", toStdString(q.value(0).toString())},
                              {"stage", q.value(1).toLongLong()},
                              {"study_type", toStdString(q.value(2).toString())},
                              {"group_code", toStdString(q.value(3).toString())}});
    }
    return groups;
}

Json directory(SandboxDatabase& db, const Caller& caller, const QString& query) {
    // An empty query lists all departments of the organization. The placeholders are filled by
    // position, which is why the query text is bound four times after the organization.
    QSqlQuery q = db.run(
        "SELECT facility, name, short_code, organization_name, claim_mode, allow_search_claim, allow_code_claim, "
        "allow_self_register_request FROM edu_departments WHERE organization = ? AND (? = '' OR instr(lower(name), lower(?)) > 0 "
        "OR instr(lower(short_code), lower(?)) > 0 OR instr(lower(organization_name), lower(?)) > 0) ORDER BY name",
        {caller.organization, query, query, query, query});
    Json departments = Json::array();
    while (q.next()) {
        const QString facility = q.value(0).toString();
        departments.push_back(Json{{"facility_id", toStdString(facility)},
                                   {"facility_name", toStdString(q.value(1).toString())},
                                   {"short_code", toStdString(q.value(2).toString())},
                                   {"organization_name", toStdString(q.value(3).toString())},
                                   {"claim_mode", toStdString(q.value(4).toString())},
                                   {"allow_search_claim", q.value(5).toBool()},
                                   {"allow_code_claim", q.value(6).toBool()},
                                   {"allow_self_register_request", q.value(7).toBool()},
                                   {"groups", groupsOf(db, facility)}});
    }
    return departments;
}

// Unlinked records of departments that allow search claims; only what the
// claim card needs, never a code or a linked account.
Json candidates(SandboxDatabase& db, const Caller& caller, const QString& query, const QString& facility) {
    Json students = Json::array();
    // The size is that of the text the handler has already trimmed, so spaces do not help a single
    // letter over the minimum.
    if (query.size() < kMinimumQuery) return students;
    // The name matches on any part, the number only as a whole: "CE" does not find "CE1", but
    // "CE1" does. An empty facility leaves that filter out. Sorting before the limit makes the 20
    // rows the first by name.
    QSqlQuery q = db.run(
        "SELECT s.id, s.student_number, s.full_name, s.stage, s.study_type, s.group_code, s.facility, d.claim_mode "
        "FROM edu_students s JOIN edu_departments d ON d.facility = s.facility "
        "WHERE s.user_id IS NULL AND d.organization = ? AND d.allow_search_claim = 1 AND (? = '' OR s.facility = ?) "
        "AND (instr(s.full_name, ?) > 0 OR s.student_number = ?) ORDER BY s.full_name LIMIT ?",
        {caller.organization, facility, facility, query, query, kMaximumCandidates});
    while (q.next()) {
        students.push_back(Json{{"student_id", toStdString(q.value(0).toString())},
                                {"student_number", toStdString(q.value(1).toString())},
                                {"full_name", toStdString(q.value(2).toString())},
                                {"stage", stageJson(q.value(3))},
                                {"study_type", toStdString(q.value(4).toString())},
                                {"group_code", toStdString(q.value(5).toString())},
                                {"facility_id", toStdString(q.value(6).toString())},
                                {"claim_mode", toStdString(q.value(7).toString())}});
    }
    return students;
}

// Uses the same keys as the item applyNew builds, so a request reads alike for known and new
// students; fileRequest adds the id, the status and the requester.
Json requestItem(const StudentRow& student, const ClaimPolicy& policy) {
    return Json{{"is_new_student", false},
                {"student_number", toStdString(student.number)},
                {"student_name", toStdString(student.name)},
                {"stage", stageJson(student.stage)},
                {"study_type", toStdString(student.studyType)},
                {"group_code", toStdString(student.groupCode)},
                {"facility_name", toStdString(policy.name)}};
}

ApiError joinDisabled() {
    return ApiError(403, QStringLiteral("JOIN_METHOD_DISABLED"), QStringLiteral("The department does not accept this way."));
}

// Claims a record the caller has picked. A code, when given, decides alone; without one the record
// is linked at once or a request is filed, depending on the department's claim mode.
HttpReply selfClaim(SandboxDatabase& db, const Caller& caller, const Json& body) {
    refuseLinkedCaller(db, caller);
    const QString studentId = readString(body, "student_id");
    const QString number = readString(body, "student_number").trimmed();
    const QString code = readString(body, "claim_code").trimmed();
    EducationAccess::checkIdFormat(studentId);
    const std::optional<StudentRow> student = studentWhere(db, "id = ?", {studentId});
    // An unknown student and one of another organization both end up without a policy, and so in
    // the same 404.
    const std::optional<ClaimPolicy> policy = student ? policyOf(db, caller, student->facility) : std::nullopt;
    if (!policy) throw ApiError::notFound();
    if (student->linked) {
        throw ApiError(409, QStringLiteral("PERSON_ALREADY_LINKED"), QStringLiteral("This student is already linked."));
    }
    // A wrong code ends here and does not fall back to a request. This way also works where search
    // claims are switched off.
    if (!code.isEmpty()) {
        if (!policy->codeClaim) throw joinDisabled();
        // Returned and not thrown, for the sake of the failure just recorded.
        if (!codeAccepted(db, caller, student, code)) return invalidCode();
        link(db, caller, student->id);
        return claimed();
    }
    if (!policy->searchClaim) throw joinDisabled();
    // A missing number is no mismatch; it only rules out linking at once below.
    if (!number.isEmpty() && number != student->number) {
        throw ApiError::badRequest(QStringLiteral("STUDENT_NUMBER_MISMATCH"),
                                   QStringLiteral("The student number does not match the record."));
    }
    // In this mode the right number links immediately, while the same claim without a number is
    // filed as a request.
    if (!number.isEmpty() && policy->claimMode == u"INSTANT_BY_NAME_AND_NUMBER") {
        link(db, caller, student->id);
        return claimed();
    }
    const Json request = fileRequest(db, caller, policy->facility, student->id, requestItem(*student, *policy));
    return HttpReply::envelope(Json{{"status", "PENDING"}, {"request", request}});
}

Json applyNew(SandboxDatabase& db, const Caller& caller, const Json& body) {
    refuseLinkedCaller(db, caller);
    const QString facility = readString(body, "facility_id");
    EducationAccess::checkIdFormat(facility);
    const std::optional<ClaimPolicy> policy = policyOf(db, caller, facility);
    if (!policy) throw ApiError::notFound();
    if (!policy->selfRegister) throw joinDisabled();
    const QString fullName = readString(body, "full_name").trimmed();
    const QString number = readString(body, "student_number").trimmed();
    // Both texts are trimmed above, so one made of spaces counts as missing.
    if (fullName.isEmpty() || number.isEmpty()) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QStringLiteral("A name and a student number are required."));
    }
    // Looked up within the facility: the same number in another department is no obstacle.
    if (studentWhere(db, "facility = ? AND student_number = ?", {facility, number})) {
        throw ApiError(409, QStringLiteral("STUDENT_ALREADY_EXISTS"), QStringLiteral("A student with this number exists."));
    }
    // The stage is taken only when it is a JSON integer; the text "2" or a missing stage becomes
    // null. An absent study type becomes MORNING.
    Json item{{"is_new_student", true},
              {"student_number", toStdString(number)},
              {"student_name", toStdString(fullName)},
              {"stage", body.contains("stage") && body["stage"].is_number_integer() ? body["stage"] : Json(nullptr)},
              {"study_type", toStdString(readString(body, "study_type", QStringLiteral("MORNING")))},
              {"group_code", toStdString(readString(body, "group_code"))},
              {"facility_name", toStdString(policy->name)}};
    // The group is optional. When given, its row replaces what was typed: a body with group "A"
    // and no stage, pointing at a group "B" of stage 2, is filed as "B", stage 2.
    const QString groupId = readString(body, "academic_group_id");
    if (!groupId.isEmpty()) {
        EducationAccess::checkIdFormat(groupId);
        QSqlQuery group =
            db.run("SELECT stage, study_type, group_code FROM edu_groups WHERE id = ? AND facility = ?", {groupId, facility});
        // The query asks for the facility too, so a group of another department is not found
        // either.
        if (!group.next()) throw ApiError::notFound();
        item["stage"] = group.value(0).toLongLong();
        item["study_type"] = toStdString(group.value(1).toString());
        item["group_code"] = toStdString(group.value(2).toString());
    }
    // The null QVariant stands for the student id, as there is no record yet to point at.
    return Json{{"status", "PENDING"}, {"request", fileRequest(db, caller, facility, QVariant(), std::move(item))}};
}

Json claimState(SandboxDatabase& db, const Caller& caller) {
    // The newest request is taken whatever its status, so a decided one can be shown as well;
    // without one, `request` stays null.
    QSqlQuery q = db.run("SELECT id, status, body FROM edu_claim_requests WHERE user_id = ? ORDER BY created_at DESC LIMIT 1",
                         {caller.user.id});
    Json request = nullptr;
    if (q.next()) {
        request = Json::parse(q.value(2).toString().toStdString());
        // The column's status wins, as the body was stored with "PENDING".
        request["status"] = toStdString(q.value(1).toString());
    }
    return Json{{"linked", callerLinked(db, caller)}, {"request", request}};
}

}  // namespace

void registerClaimEndpoints(SandboxServer& server, std::shared_ptr<EducationAccess>) {
    // The handlers capture this reference, so the server's database must live as long as its
    // routes can be called.
    SandboxDatabase& db = server.database();
    RouteTable& routes = server.routes();
    const ScopeRule scope = ScopeRule::organizationWide();

    routes.addHandler(QStringLiteral("GET"), attendancePath("students/claim/request/"), scope,
                      [&db](const SandboxRequest&, const Caller& caller, const PathParams&) {
                          return HttpReply::envelope(claimState(db, caller));
                      });
    routes.addHandler(QStringLiteral("POST"), attendancePath("students/claim/request/"), scope,
                      [&db](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          const Json body = request.jsonObjectBody();
                          return selfClaim(db, caller, body);
                      });
    routes.addHandler(QStringLiteral("POST"), attendancePath("students/claim/apply-new/"), scope,
                      [&db](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          const Json body = request.jsonObjectBody();
                          // A successful application creates a request, hence 201; the claim above
                          // may instead link the account.
                          return HttpReply::envelope(applyNew(db, caller, body), 201);
                      });
    routes.addHandler(QStringLiteral("GET"), attendancePath("students/claim/directory/"), scope,
                      [&db](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          // A missing q becomes an empty query, which lists the whole
                          // organization; in the search below the same empty query finds nobody.
                          const QString query = request.queryValue(QStringLiteral("q")).value_or(QString()).trimmed();
                          return HttpReply::envelope(Json{{"departments", directory(db, caller, query)}});
                      });
    routes.addHandler(QStringLiteral("GET"), attendancePath("students/claim/search/"), scope,
                      [&db](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          const QString query = request.queryValue(QStringLiteral("q")).value_or(QString()).trimmed();
                          // Without facility_id the search covers the departments of the caller's
                          // organization that allow it.
                          const QString facility = request.queryValue(QStringLiteral("facility_id")).value_or(QString());
                          return HttpReply::envelope(Json{{"students", candidates(db, caller, query, facility)}});
                      });
    routes.addHandler(QStringLiteral("POST"), attendancePath("students/claim/"), scope,
                      [&db](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          const Json body = request.jsonObjectBody();
                          refuseLinkedCaller(db, caller);
                          const QString number = readString(body, "student_number").trimmed();
                          const QString code = readString(body, "claim_code").trimmed();
                          const std::optional<StudentRow> student = studentWhere(db, "student_number = ?", {number});
                          // The student is passed on even when the number is unknown, so that such
                          // a try is compared and counted like a wrong code.
                          if (!codeAccepted(db, caller, student, code)) return invalidCode();
                          link(db, caller, student->id);
                          return HttpReply::envelope(Json{{"linked", true}});
                      });
}

}  // namespace nuvra::sandbox::education
