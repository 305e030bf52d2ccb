/*
 * Fills the sandbox database with a small teaching department: a term, courses, rooms, sections
 * with a timetable, students, past sessions with records and one open session. seedEducationDemo
 * runs everything in one transaction. A flag in the database's meta data limits the bulk to the
 * first run, while seedDepartment and issueMissingClaimCodes run at each start and fill in what is
 * not set yet. The steps build on each other: sections come before enrolments, and enrolments
 * before the records, which are written for enrolled students alone. Plain claim codes leave
 * through the return value; the database gets their hashes.
 */
#include "sandbox/education/education_seed.h"

#include "platform/common/crypto.h"
#include "sandbox/access_guard.h"
#include "sandbox/education/department_demo_seed.h"
#include "sandbox/education/period_times.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/user_directory.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

namespace {

using namespace educationdemo;

const QString& facility = demo::educationFacilityId;

// Pads n with zeros to twelve decimal digits, so demoId(3101) ends in 000000003101. Each kind of
// row has its own number range here, and the fixed ids in the header follow the same pattern, so a
// new range has to stay clear of both.
QString demoId(int n) { return QStringLiteral("6f1c2a10-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')); }

// Spellings that search and sorting must treat alike: hamza forms, tatweel,
// "عبد ال" written together and apart.
const char* const kStudentNames[] = {
    "أحمد علي حسن",    "احمد كريم جاسم", "إسراء محمود", "اسراء عبد الله", "عبدالله فاضل",
    "عبد الله ناصر",   "محمـــد جواد",   "محمد رضا",    "آمنة سعد",       "امنة طارق",
    "عبد الرحمن يوسف", "عبدالرحمن صالح", "مؤمل حيدر",   "سـارة ليث",      "زينب عبد الكريم",
};
// A name's position decides its student number, group, sections and absences, so new names belong
// at the end of the list; inserting one earlier shifts all of these for the names after it.
constexpr int kStudents = int(std::size(kStudentNames));
constexpr int kDemoStudentIndex = 2;  // "CE3", linked to student@demo.nuvra.local

// The index counts from 0 while student numbers count from 1: index 2 has the id ending in 3302
// and the number CE3.
QString studentId(int index) { return demoId(3300 + index); }

// Ten random characters with a dash after the fifth, in the form ABCDE-FGHJK. The alphabet leaves
// out I, O, 0 and 1, which are easily confused when a code is read aloud or copied by hand.
QString claimCode() {
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    const QByteArray random = crypto::randomBytes(10);
    QString code;
    for (int i = 0; i < 10; ++i) {
        if (i == 5) code += u'-';
        // The alphabet has 32 characters and 256 is a multiple of 32, so each one is equally
        // likely. Changing its length means changing the modulus, and a length that does not
        // divide 256 would favour the first characters.
        code += QLatin1Char(alphabet[quint8(random[i]) % 32]);
    }
    return code;
}

void seedStructure(SandboxDatabase& db) {
    db.run(
        "INSERT INTO edu_terms (id, facility, name, starts_on, ends_on, is_active, code) "
        "VALUES (?, ?, 'الفصل الأول 2026', '2026-09-20', '2027-01-15', 1, ?)",
        {termId, facility, termCode});
    const QString courses[][3] = {{demoId(3101), QStringLiteral("CE201"), QStringLiteral("هياكل البيانات")},
                                  {demoId(3102), QStringLiteral("CE305"), QStringLiteral("شبكات الحاسوب")}};
    for (const auto& c : courses)
        db.run("INSERT INTO edu_courses (id, facility, code, name) VALUES (?, ?, ?, ?)", {c[0], facility, c[1], c[2]});
    const QString rooms[][4] = {
        {demoId(3151), QStringLiteral("H101"), QStringLiteral("القاعة 101"), QStringLiteral("LECTURE_HALL")},
        {demoId(3152), QStringLiteral("LAB2"), QStringLiteral("مختبر الشبكات"), QStringLiteral("LAB")}};
    for (const auto& r : rooms) db.run("INSERT INTO edu_rooms VALUES (?, ?, ?, ?, ?, 40)", {r[0], facility, r[1], r[2], r[3]});
    // Three sections, together teaching on days 6, 0, 1, 2 and 3.
    struct Section {
        // Index into the courses array above, not a course id.
        int course;
        const char* code;
        const char* methods;
        std::vector<std::pair<int, int>> dayPeriods;  // day, period
    };
    const Section sections[] = {{0, "CE201-A", "qr,code", {{6, 1}, {1, 2}}},
                                {0, "CE201-B", "qr,code,wifi_local", {{0, 3}, {2, 1}}},
                                {1, "CE305-A", "qr,code,ble", {{3, 2}, {6, 4}}}};
    // Runs on across the sections, so the six slots get the ids 3250 to 3255 without a clash; the
    // third section's first slot, for example, is 3254.
    int slotNumber = 0;
    for (int s = 0; s < 3; ++s) {
        // The last two numbers are the absence limits in percent, 15 for the warning and 25 for
        // the critical level. The pattern of absences in seedHistory is chosen to fall on either
        // side of them, so the two must be changed together.
        db.run(
            "INSERT INTO edu_sections (id, facility, course_id, term_id, code, instructor_user_id, allowed_methods, "
            "max_session_minutes, absence_warning_pct, absence_critical_pct) VALUES (?, ?, ?, ?, ?, ?, ?, 120, 15, 25)",
            {sectionIds[s], facility, courses[sections[s].course][0], termId, QString::fromLatin1(sections[s].code), teacherId,
             QString::fromLatin1(sections[s].methods)});
        for (const auto& [day, period] : sections[s].dayPeriods) {
            // The sections are morning ones (set below), their lectures at their periods' times.
            const QString morning = QStringLiteral("MORNING");
            // There is no column list, so the values must stay in the order of the table's
            // columns. The third section (s == 2) is the practical one and goes to the second
            // room, the lab; the other two are theory in the lecture hall.
            db.run("INSERT INTO edu_slots VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {demoId(3250 + slotNumber++), sectionIds[s], day, period, periodStart(morning, period),
                    periodEnd(morning, period), s == 2 ? QStringLiteral("PRACTICAL") : QStringLiteral("THEORY"),
                    rooms[s == 2 ? 1 : 0][0]});
        }
    }
}

void seedStudents(SandboxDatabase& db) {
    // Even indexes go to group A and odd ones to B. The demo student alone gets a user id; for the
    // rest the empty QVariant is stored as NULL, which is what issueMissingClaimCodes looks for.
    for (int i = 0; i < kStudents; ++i) {
        db.run(
            "INSERT INTO edu_students (id, facility, student_number, full_name, stage, study_type, group_code, user_id) "
            "VALUES (?, ?, ?, ?, 2, 'MORNING', ?, ?)",
            {studentId(i), facility, QStringLiteral("CE%1").arg(i + 1), QString::fromUtf8(kStudentNames[i]),
             i % 2 == 0 ? QStringLiteral("A") : QStringLiteral("B"),
             i == kDemoStudentIndex ? QVariant(studentUserId) : QVariant()});
        // The demo student takes sections 1 and 3; the others two sections each.
        for (int s = 0; s < 3; ++s) {
            // The general rule skips the section whose index is i % 3: student 4 skips index 1 and
            // takes 0 and 2. The demo student is an exception because the rule would leave out
            // index 2 for them. They must keep index 0, since openDemoSession opens its session
            // there.
            const bool enrolled = i == kDemoStudentIndex ? s != 1 : s != i % 3;
            if (enrolled)
                db.run("INSERT INTO edu_enrolments (section_id, student_id) VALUES (?, ?)", {sectionIds[s], studentId(i)});
        }
    }
}

// Four past sessions per section. Statuses rotate so that some students
// reach the warning and the critical absence levels; an absence is no record.
void seedHistory(SandboxDatabase& db, const QDateTime& now) {
    // Picked by (i + week) % 4. Student 6 gets PENDING_REVIEW in week 1, PRESENT in weeks 2 and 3
    // and EXCUSED in week 4.
    const QString statuses[] = {QStringLiteral("PRESENT"), QStringLiteral("PRESENT"), QStringLiteral("EXCUSED"),
                                QStringLiteral("PENDING_REVIEW")};
    int sessionNumber = 0;
    for (int s = 0; s < 3; ++s) {
        for (int week = 1; week <= 4; ++week) {
            const QString sessionId = demoId(3400 + sessionNumber++);
            // Whole weeks back from now and one hour earlier, so the history stays recent whenever
            // the database is made. Each session lasts 5400 seconds, and even the latest one ended
            // almost a week ago.
            const QDateTime opened = now.addDays(-7 * week).addSecs(-3600);
            db.run(
                "INSERT INTO edu_sessions VALUES (?, ?, 'CLOSED', 'qr,code', ?, ?, 15, ?, ?, ?, 0, 'THEORY', NULL, NULL)",
                {sessionId, sectionIds[s], SandboxDatabase::timestamp(opened), SandboxDatabase::timestamp(opened.addSecs(5400)),
                 QString::fromLatin1(crypto::privateRandomBytes(32).toBase64()),
                 QString::fromLatin1(crypto::privateRandomBytes(32).toBase64()), 5 - week});
            for (int i = 0; i < kStudents; ++i) {
                // Students 0-2 miss every other lecture (critical), 3-5 one in four (warning).
                const bool absent = (i < 3 && week % 2 == 0) || (i >= 3 && i < 6 && week == 4);
                if (absent) continue;
                // The SELECT yields its one row only if the student is enrolled in the section, so
                // the loop can run over all students without giving anyone a record for a section
                // they do not take.
                db.run(
                    "INSERT OR IGNORE INTO edu_records SELECT ?, ?, ?, 'qr', 'DEVICE', '', ? "
                    "WHERE EXISTS (SELECT 1 FROM edu_enrolments WHERE section_id = ? AND student_id = ?)",
                    {sessionId, studentId(i), statuses[(i + week) % 4], SandboxDatabase::timestamp(opened.addSecs(300)),
                     sectionIds[s], studentId(i)});
            }
        }
    }
    // A fifth lecture of the first section, attended by all: one lecture
    // missed in five (20 %) is then a warning, two or more critical.
    const QString extraId = demoId(3400 + sessionNumber);
    // Thirty-five days is one week before the oldest session of the loop above, which lies 28 days
    // back, so the two do not overlap.
    const QDateTime opened = now.addDays(-35).addSecs(-3600);
    db.run("INSERT INTO edu_sessions VALUES (?, ?, 'CLOSED', 'qr,code', ?, ?, 15, ?, ?, 1, 0, 'THEORY', NULL, NULL)",
           {extraId, sectionIds[0], SandboxDatabase::timestamp(opened), SandboxDatabase::timestamp(opened.addSecs(5400)),
            QString::fromLatin1(crypto::privateRandomBytes(32).toBase64()),
            QString::fromLatin1(crypto::privateRandomBytes(32).toBase64())});
    // Takes the students straight from the enrolments, one record for each, so seedStudents must
    // have run before.
    db.run(
        "INSERT INTO edu_records SELECT ?, student_id, 'PRESENT', 'qr', 'DEVICE', '', ? FROM edu_enrolments "
        "WHERE section_id = ?",
        {extraId, SandboxDatabase::timestamp(opened.addSecs(300)), sectionIds[0]});
}

// Uses a fixed id and a plain INSERT, so it belongs to the part that runs once. The session lasts
// eight hours from the moment of seeding.
void openDemoSession(SandboxDatabase& db, const QDateTime& now) {
    db.run("INSERT INTO edu_sessions VALUES (?, ?, 'OPEN', 'qr,code', ?, ?, 15, ?, ?, 5, 0, 'THEORY', ?, NULL)",
           {openSessionId, sectionIds[0], SandboxDatabase::timestamp(now), SandboxDatabase::timestamp(now.addSecs(8 * 3600)),
            QString::fromLatin1(crypto::privateRandomBytes(32).toBase64()),
            QString::fromLatin1(crypto::privateRandomBytes(32).toBase64()), demoId(3151)});
}

// The department's claim policy, its groups, its term codes and its past
// term; added to databases made before they existed as well.
void seedDepartment(SandboxDatabase& db) {
    // A term that already has a code keeps it; on a new database seedStructure has set it and this
    // changes nothing.
    db.run("UPDATE edu_terms SET code = ? WHERE id = ? AND code IS NULL", {termCode, termId});
    db.run(
        "INSERT OR IGNORE INTO edu_terms (id, facility, name, starts_on, ends_on, is_active, code) "
        "VALUES (?, ?, 'الفصل الثاني 2025', '2026-02-01', '2026-06-15', 0, '2025-2')",
        {pastTermId, facility});
    db.run(
        "INSERT OR IGNORE INTO edu_departments VALUES (?, ?, 'قسم هندسة الحاسوب', 'CE', 'مؤسسة نوفرا التجريبية', "
        "'REQUIRE_APPROVAL', 1, 1, 1)",
        {facility, demo::organizationId});
    for (int g = 0; g < 2; ++g) {
        db.run(
            "INSERT OR IGNORE INTO edu_groups (id, facility, stage, study_type, group_code, term_id) "
            "VALUES (?, ?, 2, 'MORNING', ?, ?)",
            {demoId(3601 + g), facility, g == 0 ? QStringLiteral("A") : QStringLiteral("B"), termId});
    }
    // The groups' term, a course's stage and the sections' groups (the third has none),
    // where they are not set yet.
    db.run("UPDATE edu_groups SET term_id = ? WHERE facility = ? AND term_id IS NULL", {termId, facility});
    db.run("UPDATE edu_courses SET stage = 2 WHERE id = ? AND stage IS NULL", {demoId(3101)});
    // The first two sections get groups A and B, the third NULL. study_type guards all three
    // columns because the group may rightly stay NULL: a test on the group would match the third
    // section at each start and overwrite its stage and study type.
    for (int s = 0; s < 3; ++s) {
        db.run(
            "UPDATE edu_sections SET stage = 2, study_type = 'MORNING', academic_group_id = ? WHERE id = ? AND study_type IS "
            "NULL",
            {s < 2 ? QVariant(demoId(3601 + s)) : QVariant(), sectionIds[s]});
    }
}

// A first code for each unlinked demo student without one. Codes are kept
// only hashed and live across starts: one handed out stays valid until the
// student claims it or the head issues a new one.
std::vector<ClaimCode> issueMissingClaimCodes(SandboxDatabase& db) {
    std::vector<ClaimCode> codes;
    // Sorts by the number after the two-letter prefix, so CE10 follows CE9 and not CE1.
    QSqlQuery unlinked = db.run(
        "SELECT id, student_number FROM edu_students WHERE user_id IS NULL AND claim_code_hash IS NULL AND facility = ? "
        "ORDER BY CAST(SUBSTR(student_number, 3) AS INTEGER)",
        {facility});
    // The rows are read to the end before the first update, because the updates change
    // claim_code_hash, the very column the query filters on.
    std::vector<std::pair<QString, QString>> students;
    while (unlinked.next()) students.emplace_back(unlinked.value(0).toString(), unlinked.value(1).toString());
    for (const auto& [id, number] : students) {
        const QString code = claimCode();
        db.run("UPDATE edu_students SET claim_code_hash = ? WHERE id = ?", {claimCodeHash(code), id});
        codes.emplace_back(number, code);
    }
    return codes;
}

}  // namespace

QString newClaimCode() { return claimCode(); }

// Hashes the text exactly as given, dash and capitals included, so a code to be compared must
// first be brought to the form claimCode makes.
QString claimCodeHash(const QString& code) {
    // Codes are random and long enough that a plain hash cannot be reversed.
    return QString::fromLatin1(crypto::sha256(code.toUtf8()).toHex());
}

// The new student must stay first: seedEducationDemo takes front() and creates that account alone
// from this list.
const std::vector<DemoAccount>& educationDemoAccounts() {
    static const std::vector<DemoAccount> accounts{
        {QStringLiteral("newstudent@demo.nuvra.local"), QStringLiteral("STUDENT"), QStringLiteral("New Student"),
         QStringLiteral("education department (not linked)")},
        {departmentdemo::lecturerEmail, QStringLiteral("TEACHER"), QStringLiteral("Demo Lecturer"),
         QStringLiteral("education department")}};
    return accounts;
}

std::vector<ClaimCode> seedEducationDemo(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    std::vector<ClaimCode> codes;
    db.transaction([&] {
        const QString key = QStringLiteral("education_demo_seeded");
        // The flag is set in the same transaction as the rows it stands for. Once it is there,
        // changes made to the demo data since then are left alone by this block.
        if (db.meta(key).isEmpty()) {
            seedStructure(db);
            seedStudents(db);
            seedHistory(db, db.now());
            // Once: after a restart the teacher's close and the students' records stand.
            openDemoSession(db, db.now());
            const DemoAccount& account = educationDemoAccounts().front();  // the new student
            // If the address is already taken, neither the user nor the membership is written.
            if (!server.users().findByEmail(account.email)) {
                server.users().createUser(
                    UserAccount{newStudentUserId, account.email, QStringLiteral("newstudent"), account.displayName, true},
                    server.demoPassword(), true);
                server.users().addMembership(
                    Membership{newStudentUserId, demo::tenantId, demo::organizationId, facility, account.roleCode});
            }
            db.setMeta(key, QStringLiteral("1"));
        }
        seedDepartment(db);
        seedDepartmentDemo(server);
        // Comes last so that it also covers students written by the steps before it. Later starts
        // return just the codes made in that run, which may be none.
        codes = issueMissingClaimCodes(db);
    });
    return codes;
}

}  // namespace nuvra::sandbox::education
