/*
 * Fills the governance tables with a small fixed set of demo rows, once per database. One seeding
 * call runs the four table seeders in a single transaction and then leaves a mark that makes later
 * calls do nothing. The seeders share one id scheme and one starting time, and space their rows by
 * index so that each row is newer than the one before it. They refer to students, sections and
 * records by id and read enrolments and attendance from the database, so the education demo data
 * must already be there.
 */
#include "sandbox/demo_seed.h"
#include "sandbox/education/department_demo_seed.h"
#include "sandbox/education/department_governance_endpoints.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/education/excuse_effect.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

namespace {

// Pads n with zeros to the twelve digits of the last UUID group: 3300 ends the id in 000000003300.
// Fixed ids let other code name a seeded row. Each kind of row starts at its own number, such as
// 3800 for claims and 3870 for review cases, so a longer list must not run into the next block.
QString governanceId(int n) { return QStringLiteral("6f1c2a10-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')); }
// Works only while the student seed numbers its ids from 3300 in the same way.
QString seededStudent(int index) { return governanceId(3300 + index); }

const QString& kGovernanceFacility = demo::educationFacilityId;

// A negative student drives several values at once: the new-student flag, stage 1 instead of 2, an
// empty group and a NULL student id.
struct ClaimSeed {
    const char* status;
    int student;  // -1: a new student
    const char* username;
    const char* number;
    const char* name;
};

// Requesters are accounts of students not yet in the directory; linking
// one only records its id on the student.
void seedClaims(SandboxDatabase& db, const QDateTime& now) {
    // The governance tests take pending requests by position and expect the new student third,
    // after two existing ones.
    const ClaimSeed claims[] = {
        {"PENDING", 6, "mohammed.jawad", "CE7", "محمـــد جواد"}, {"PENDING", 8, "amna.saad", "CE9", "آمنة سعد"},
        {"PENDING", -1, "yaser.munir", "CE-N1", "ياسر منير"},    {"APPROVED", -1, "huda.kamil", "CE-N0", "هدى كامل"},
        {"REJECTED", 11, "saleh.r", "CE12", "عبدالرحمن صالح"},
    };
    int n = 0;
    for (const ClaimSeed& c : claims) {
        const QString username = QString::fromLatin1(c.username);
        // The descriptive fields travel as one JSON text in a single column, while the ids, the
        // status and the time have columns of their own.
        const Json item{{"is_new_student", c.student < 0},
                        {"student_number", c.number},
                        {"student_name", c.name},
                        {"stage", c.student < 0 ? Json(1) : Json(2)},
                        {"study_type", "MORNING"},
                        {"group_code", c.student < 0 ? "" : "A"},
                        {"facility_name", "قسم هندسة الحاسوب"},
                        {"requester_username", toStdString(username)},
                        {"requester_email", toStdString(username + QStringLiteral("@students.demo.nuvra.local"))},
                        {"decision_note", ""}};
        // Times run from 10 hours ago for the first claim to 6 hours ago for the fifth. The insert
        // names no columns, so the values must follow the table's column order.
        db.run("INSERT INTO edu_claim_requests VALUES (?, ?, ?, ?, ?, ?, ?)",
               {governanceId(3800 + n), kGovernanceFacility, c.student < 0 ? QVariant() : QVariant(seededStudent(c.student)),
                governanceId(3850 + n), QString::fromLatin1(c.status), QString::fromStdString(item.dump()),
                SandboxDatabase::timestamp(now.addSecs(-3600 * (10 - n)))});
        ++n;
    }
}

void seedExcuses(SandboxDatabase& db, const QDateTime& now) {
    struct ExcuseSeed {
        int student;
        int section;
        const char* reason;
        const char* note;
        const char* status;
    };
    // The section field is an index into the demo's section ids, not an id itself.
    const ExcuseSeed excuses[] = {
        {0, 0, "مراجعة طبية في المستشفى", "تقرير طبي رقم 4471", "PENDING"},
        {3, 1, "وفاة أحد الأقارب", "", "PENDING"},
        {4, 0, "مشاركة في مسابقة جامعية", "كتاب رسمي من العمادة", "APPROVED"},
        {5, 2, "ظرف عائلي", "", "REJECTED"},
    };
    int n = 0;
    for (const ExcuseSeed& e : excuses) {
        // The row has to exist before the effect is applied, since that call gets only the
        // excuse's id. Times run from 6 days ago to 3.
        db.run(
            "INSERT INTO edu_excuses VALUES (?, ?, ?, ?, ?, ?, ?)",
            {governanceId(3860 + n), seededStudent(e.student), educationdemo::sectionIds[e.section], QString::fromUtf8(e.reason),
             QString::fromUtf8(e.note), QString::fromLatin1(e.status), SandboxDatabase::timestamp(now.addDays(-(6 - n)))});
        // A decided excuse has had its effect, as a decision through the department's page has.
        applyApprovedExcuse(db, governanceId(3860 + n));
        ++n;
    }
}

// Three records waiting for review: with evidence, without, and one of the
// demo student's, so the student can be asked about it. Teachers made the
// edits, so the department head decides each.
void seedReviewCases(SandboxDatabase& db, const QDateTime& now) {
    // The first half takes the two oldest waiting records of other students, the second the oldest
    // of student 2. Each half is wrapped in its own SELECT so that its ORDER BY and LIMIT apply to
    // it alone and not to the whole union.
    QSqlQuery q = db.run(
        "SELECT * FROM (SELECT r.session_id, r.student_id FROM edu_records r JOIN edu_sessions s ON s.id = r.session_id "
        "JOIN edu_sections c ON c.id = s.section_id WHERE c.facility = ? AND r.status = 'PENDING_REVIEW' "
        "AND r.student_id <> ? ORDER BY s.opened_at, r.student_id LIMIT 2) "
        "UNION ALL SELECT * FROM (SELECT r.session_id, r.student_id FROM edu_records r "
        "JOIN edu_sessions s ON s.id = r.session_id WHERE r.status = 'PENDING_REVIEW' AND r.student_id = ? "
        "ORDER BY s.opened_at LIMIT 1)",
        {kGovernanceFacility, seededStudent(2), seededStudent(2)});
    // Paired with the rows by position, as are the reasons below: two items for the first case,
    // none for the second, one for the third. The second item has no local_time, so readers meet
    // an entry without one.
    const Json evidence[] = {
        Json::array({Json{{"method", "qr"},
                          {"outcome", "LATE_SCAN"},
                          {"local_time", "09:41"},
                          {"reasons", {"outside window", "second device"}}},
                     Json{{"method", "code"}, {"outcome", "ACCEPTED"}, {"reasons", {"typed by teacher"}}}}),
        Json::array(),
        Json::array({Json{{"method", "manual"}, {"outcome", "EDITED"}, {"local_time", "10:05"}, {"reasons", Json::array()}}}),
    };
    const char* const reasons[] = {"تعديل يدوي بعد انتهاء المحاضرة", "طلب الطالب تصحيح الحضور", "تعديل المدرس بعد المحاضرة"};
    int n = 0;
    // The bound matches the length of both arrays. Fewer waiting records simply give fewer cases.
    while (q.next() && n < 3) {
        // Approving such a case sets the attendance record to PRESENT, the second of the two
        // states written here. Cases date from 30, 20 and 10 minutes ago.
        db.run("INSERT INTO edu_review_cases VALUES (?, ?, ?, ?, ?, 'OPEN', ?, 'ABSENT', 'PRESENT', ?, '', '', '', ?, NULL)",
               {governanceId(3870 + n), kGovernanceFacility, q.value(0), q.value(1), QString::fromUtf8(reasons[n]),
                educationdemo::teacherId, QString::fromStdString(evidence[n].dump()),
                SandboxDatabase::timestamp(now.addSecs(-600 * (3 - n)))});
        ++n;
    }
}

// The file lines of a section's roster: its enrolled students, with changes.
void seedRosters(SandboxDatabase& db, const QDateTime& now) {
    struct RosterSeed {
        int section;
        const char* file;
        int dropped;    // enrolled students left out of the file
        bool stranger;  // a line of a student on no record
    };
    // One roster for each outcome of the check: clean, a line of an unknown student, and enrolled
    // students missing. The second has no file name.
    const RosterSeed rosters[] = {{0, "ce201_a_roster.xlsx", 0, false}, {1, "", 0, true}, {2, "ce305_roster.xlsx", 2, false}};
    int n = 0;
    for (const RosterSeed& r : rosters) {
        const QString id = governanceId(3890 + n);
        db.run("INSERT INTO edu_rosters VALUES (?, ?, ?, ?, ?, 'DRAFT', '', '', ?)",
               {id, kGovernanceFacility, educationdemo::sectionIds[r.section], n + 1, QString::fromLatin1(r.file),
                SandboxDatabase::timestamp(now.addSecs(-900 * (3 - n)))});
        // Sorting by student number makes the same students fall at the end, where the cut below
        // removes them, on each fresh database.
        QSqlQuery e = db.run(
            "SELECT s.student_number, s.full_name FROM edu_enrolments e JOIN edu_students s ON s.id = e.student_id "
            "WHERE e.section_id = ? ORDER BY s.student_number",
            {educationdemo::sectionIds[r.section]});
        QList<QStringList> lines;
        while (e.next()) lines.append({e.value(0).toString(), e.value(1).toString()});
        // The lower bound matters because mid() reads a length of -1 as the whole rest of the
        // list. With 1 enrolled and 2 dropped, 1 - 2 would keep the line instead of removing it.
        lines = lines.mid(0, std::max<qsizetype>(0, lines.size() - r.dropped));
        // The clean roster spells one name differently: counted, yet no note is needed.
        if (n == 0 && !lines.isEmpty()) lines.first()[1] += QStringLiteral(" الحسيني");
        // Added after the cut, so dropping lines can never remove it.
        if (r.stranger) lines.append({QStringLiteral("CE99"), QStringLiteral("طالب غير مسجل")});
        // The line's position is stored with it, counted from 0, so the file's order can be
        // restored.
        for (int p = 0; p < lines.size(); ++p)
            db.run("INSERT INTO edu_roster_entries VALUES (?, ?, ?, ?)", {id, p, lines[p][0], lines[p][1]});
        ++n;
    }
}

}  // namespace

void seedGovernanceDemo(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    const QString key = QStringLiteral("education_governance_demo_seeded");
    // Rows and mark are written in the same transaction, so the mark is not stored without the
    // rows it stands for.
    db.transaction([&] {
        // Leaves only the lambda; the transaction then ends with nothing written.
        if (!db.meta(key).isEmpty()) return;
        // Read once, so the ages of all seeded rows are measured from the same moment.
        const QDateTime now = db.now();
        seedClaims(db, now);
        seedExcuses(db, now);
        seedReviewCases(db, now);
        seedRosters(db, now);
        // The value only has to be non-empty, since that is all the check above looks at.
        db.setMeta(key, QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox::education
