/*
 * Adds the rows of the department demo on top of the base education seed, once for each database.
 * seedDepartmentDemo checks a meta key, then in one transaction adds the lecturer's account, the
 * structure, the students and the second department, and sets the key last. The constant tables
 * hold the data: sections and students name their group, and students their section, by position
 * in a table, so the order of the table rows matters. Ids are built from fixed numbers, and the
 * SQL inserts pass over rows that are already there.
 */
#include "sandbox/education/department_demo_seed.h"

#include "platform/common/crypto.h"
#include "sandbox/access_guard.h"
#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/education/period_times.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/user_directory.h"

#include <algorithm>

namespace nuvra::sandbox::education {

// Named apart from the base seed's helpers, which share this unity batch.
namespace departmentseed {

using namespace departmentdemo;

const QString& facility = demo::educationFacilityId;

// Pads the number with zeros to the twelve digits of the last id part, so 3603 ends the id as
// 000000003603.
QString demoId(int n) { return QStringLiteral("6f1c2a10-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')); }

struct Group {
    int id;
    int stage;
    const char* studyType;
};

// With the two stage-2 morning groups of the base seed: stages 1 to 4, both study types.
const Group kGroups[] = {{3603, 1, "MORNING"}, {3604, 1, "EVENING"}, {3605, 2, "EVENING"}, {3606, 3, "MORNING"},
                         {3607, 3, "EVENING"}, {3608, 4, "MORNING"}, {3609, 4, "EVENING"}};

struct Section {
    int id;
    int course;
    int group;  // index into kGroups
    const char* code;
    bool taught;  // by the lecturer; otherwise by nobody
    std::vector<std::pair<int, int>> dayPeriods;
};

// The third value is a position: 6 in the last row picks group 3609, stage 4 evening, which agrees
// with the code S4-E-A. Add new groups at the end of kGroups, or these positions and those in
// kStudents will point to other groups.
const Section kSections[] = {{3204, 3103, 0, "S1-M-A", true, {{0, 1}, {2, 2}}},
                             {3205, 3103, 1, "S1-E-A", true, {{1, 3}, {3, 4}}},
                             {3206, 3104, 6, "S4-E-A", false, {}}};

struct Student {
    const char* name;
    int group;    // index into kGroups
    int section;  // index into kSections, or -1
    // Lectures of the five past weeks missed: one is a warning (20 %), two critical.
    std::vector<int> missedWeeks;
};

// The position of a row decides its id and student number: row 0 becomes 3315 and CE16, row 14
// becomes 3329 and CE30. A student with a section has the same group as that section.
const Student kStudents[] = {
    {"حسين كاظم", 0, 0, {2, 4}}, {"نور الهدى سعيد", 0, 0, {3}},     {"علي جبار", 0, 0, {3}},  {"رقية هادي", 0, 0, {3}},
    {"مصطفى قاسم", 0, 0, {}},    {"فاطمة الزهراء عادل", 1, 1, {1}}, {"حيدر ماجد", 1, 1, {1}}, {"سجاد مهدي", 1, 1, {1}},
    {"مريم ثامر", 1, 1, {}},     {"ياسر منير", 2, -1, {}},          {"دعاء فلاح", 3, -1, {}}, {"كرار ناظم", 4, -1, {}},
    {"هدى رياض", 5, -1, {}},     {"أيمن وليد", 6, 2, {}},           {"بنين صباح", 6, 2, {}},
};
constexpr int kBaseStudents = 15;  // CE1 to CE15 come from the base seed
constexpr int kWeeks = 5;

// A row that already has this id stays as it is, so a changed document does not replace it. The
// row is written for secondFacilityId whatever the id, so this helper serves the second department
// only.
void addResource(SandboxServer& server, const char* collection, const QString& id, const Json& document) {
    if (server.resources().find(QLatin1String(collection), id, ResourceScope{})) return;
    insertDemoRow(server.resources(), collection, id, document, secondFacilityId);
}

void addLecturer(SandboxServer& server) {
    // An account with this email ends the step, so it gets no membership here either.
    if (server.users().findByEmail(lecturerEmail)) return;
    for (const DemoAccount& account : educationDemoAccounts()) {
        if (account.email != lecturerEmail) continue;
        server.users().createUser(UserAccount{lecturerId, account.email, QStringLiteral("lecturer"), account.displayName, true},
                                  server.demoPassword(), true);
        server.users().addMembership(Membership{lecturerId, demo::tenantId, demo::organizationId, facility, account.roleCode});
    }
}

void seedStructure(SandboxDatabase& db) {
    for (const Group& g : kGroups) {
        db.run(
            "INSERT OR IGNORE INTO edu_groups (id, facility, stage, study_type, group_code, term_id) VALUES (?, ?, ?, ?, 'A', ?)",
            {demoId(g.id), facility, g.stage, QString::fromLatin1(g.studyType), educationdemo::termId});
    }
    db.run("INSERT OR IGNORE INTO edu_courses (id, facility, code, name, stage) VALUES (?, ?, 'CE101', 'أساسيات البرمجة', 1)",
           {demoId(3103), facility});
    db.run("INSERT OR IGNORE INTO edu_courses (id, facility, code, name, stage) VALUES (?, ?, 'CE401', 'مشروع التخرج', 4)",
           {demoId(3104), facility});
    // Runs on across the sections: 3204 gets slots 3260 and 3261, 3205 gets 3262 and 3263. If it
    // started again for each section, the ids would repeat and OR IGNORE would drop the later
    // slots without an error.
    int slot = 3260;
    for (const Section& s : kSections) {
        const Group& group = kGroups[s.group];
        // A section without a lecturer gets SQL NULL, which the dashboard counts as unassigned; an
        // empty string would count as an instructor. The warning share is 15 and the critical
        // share 25, so one missed lecture of five (20 %) is a warning and two (40 %) are critical.
        db.run(
            "INSERT OR IGNORE INTO edu_sections (id, facility, course_id, term_id, code, instructor_user_id, allowed_methods, "
            "max_session_minutes, absence_warning_pct, absence_critical_pct, academic_group_id, stage, study_type) "
            "VALUES (?, ?, ?, ?, ?, ?, 'qr,code', 120, 15, 25, ?, ?, ?)",
            {demoId(s.id), facility, demoId(s.course), educationdemo::termId, QString::fromLatin1(s.code),
             s.taught ? QVariant(lecturerId) : QVariant(), demoId(group.id), group.stage, QString::fromLatin1(group.studyType)});
        for (const auto& [day, period] : s.dayPeriods) {
            db.run(
                "INSERT OR IGNORE INTO edu_slots (id, section_id, day_of_week, period_number, starts_at, ends_at, lecture_type, "
                "room_id) VALUES (?, ?, ?, ?, ?, ?, 'THEORY', ?)",
                {demoId(slot++), demoId(s.id), day, period, periodStart(QString::fromLatin1(group.studyType), period),
                 periodEnd(QString::fromLatin1(group.studyType), period), demoId(3151)});
        }
    }
}

// Gives a new value on each call, 32 random bytes as 44 Base64 characters, so a session's
// slot_secret and seed differ.
QString newSecret() { return QString::fromLatin1(crypto::privateRandomBytes(32).toBase64()); }

// The first pass writes students and enrolments, the second the lectures with their records. Both
// build a student's id from the position in kStudents, so the two formulas must stay equal.
void seedStudents(SandboxDatabase& db, const QDateTime& now) {
    for (int i = 0; i < int(std::size(kStudents)); ++i) {
        const Student& student = kStudents[i];
        const Group& group = kGroups[student.group];
        const QString id = demoId(3300 + kBaseStudents + i);
        db.run(
            "INSERT OR IGNORE INTO edu_students (id, facility, student_number, full_name, stage, study_type, group_code) "
            "VALUES (?, ?, ?, ?, ?, ?, 'A')",
            {id, facility, QStringLiteral("CE%1").arg(kBaseStudents + i + 1), QString::fromUtf8(student.name), group.stage,
             QString::fromLatin1(group.studyType)});
        // No enrolled_at is given, so the lectures of the past weeks count for the student; an
        // enrolment dated now would leave them out of the tally.
        if (student.section >= 0)
            db.run("INSERT OR IGNORE INTO edu_enrolments (section_id, student_id) VALUES (?, ?)",
                   {demoId(kSections[student.section].id), id});
    }
    // Five closed lectures in each taught section; an absence is no record.
    int session = 3450;
    for (int s = 0; s < int(std::size(kSections)); ++s) {
        if (!kSections[s].taught) continue;
        for (int week = 1; week <= kWeeks; ++week) {
            const QString sessionId = demoId(session++);
            // Week 1 is the latest: its lecture opened seven days and one hour ago and ended 90
            // minutes later, so even this one is over, as CLOSED says.
            const QDateTime opened = now.addDays(-7 * week).addSecs(-3600);
            db.run(
                "INSERT OR IGNORE INTO edu_sessions (id, section_id, status, methods, opened_at, ends_at, step_s, slot_secret, "
                "seed, window_number, is_makeup, lecture_type) VALUES (?, ?, 'CLOSED', 'qr,code', ?, ?, 15, ?, ?, 1, 0, "
                "'THEORY')",
                {sessionId, demoId(kSections[s].id), SandboxDatabase::timestamp(opened),
                 SandboxDatabase::timestamp(opened.addSecs(5400)), newSecret(), newSecret()});
            for (int i = 0; i < int(std::size(kStudents)); ++i) {
                const Student& student = kStudents[i];
                // The weeks {2, 4} leave records for weeks 1, 3 and 5, hence two absences in five.
                // A student without a section has -1, which equals no s.
                if (student.section != s || std::ranges::count(student.missedWeeks, week) > 0) continue;
                db.run(
                    "INSERT OR IGNORE INTO edu_records (session_id, student_id, status, methods, source, justification, "
                    "recorded_at) VALUES (?, ?, 'PRESENT', 'qr', 'DEVICE', '', ?)",
                    {sessionId, demoId(3300 + kBaseStudents + i), SandboxDatabase::timestamp(opened.addSecs(300))});
            }
        }
    }
}

// The second department: its facility, the head's membership and application card,
// a term, three groups and a course.
void seedSecondDepartment(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    // With the fields the facility registry reads, as the registry's own demo gives its facilities.
    addResource(server, facilitiesCollection, secondFacilityId,
                Json{{"name", "Architectural Engineering Department"},
                     {"name_ar", secondFacilityName.toStdString()},
                     {"code", "EDU-02"},
                     {"facility_type", "EDUCATION_DEPARTMENT"},
                     {"type_code", "EDUCATION_DEPARTMENT"},
                     {"type_name", "Education department"},
                     {"category", "EDUCATION"},
                     {"status", "ACTIVE"},
                     {"users_count", 1},
                     {"address", ""},
                     {"city", ""},
                     {"governorate", ""},
                     {"country", ""},
                     {"identifier_json", {{"phone", ""}, {"email", ""}, {"registration_no", "REG-EDU-02"}}},
                     {"contacts", Json::array()}});
    addResource(server, applicationAssignmentsCollection, secondAssignmentId,
                Json{{"facility_id", secondFacilityId.toStdString()},
                     {"application_code", "department"},
                     {"application_name_en", "University Attendance - Department"},
                     {"application_name_ar", "نظام الحضور الجامعي - قسم"},
                     {"workspace_route", "/department"},
                     {"status", "ACTIVE"}});
    server.users().addMembership(
        Membership{headId, demo::tenantId, demo::organizationId, secondFacilityId, QStringLiteral("DEPARTMENT_HEAD")});
    // There is no column list, so the nine values must match the table's columns in number and
    // order; a column added to edu_departments needs a value here too.
    db.run("INSERT OR IGNORE INTO edu_departments VALUES (?, ?, ?, 'AR', 'مؤسسة نوفرا التجريبية', 'REQUIRE_APPROVAL', 1, 1, 1)",
           {secondFacilityId, demo::organizationId, secondFacilityName});
    // The code equals that of the first department's active term, so a term must be found by
    // facility and id, not by code alone. Being active, it is the one the dashboard shows when no
    // term is asked.
    db.run(
        "INSERT OR IGNORE INTO edu_terms (id, facility, name, starts_on, ends_on, is_active, code) "
        "VALUES (?, ?, 'الفصل الأول 2026', '2026-09-20', '2027-01-15', 1, '2026-S1')",
        {secondTermId, secondFacilityId});
    const Group groups[] = {{3711, 1, "MORNING"}, {3712, 1, "EVENING"}, {3713, 2, "MORNING"}};
    for (const Group& g : groups) {
        db.run(
            "INSERT OR IGNORE INTO edu_groups (id, facility, stage, study_type, group_code, term_id) VALUES (?, ?, ?, ?, 'A', ?)",
            {demoId(g.id), secondFacilityId, g.stage, QString::fromLatin1(g.studyType), secondTermId});
    }
    db.run("INSERT OR IGNORE INTO edu_courses (id, facility, code, name, stage) VALUES (?, ?, 'AR101', 'الرسم المعماري', 1)",
           {demoId(3721), secondFacilityId});
}

}  // namespace departmentseed

void seedDepartmentDemo(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    const QString key = QStringLiteral("education_department_demo_seeded");
    // Any value under the key means done, so a later change to the tables above does not reach a
    // database that was seeded before.
    if (!db.meta(key).isEmpty()) return;
    db.transaction([&] {
        departmentseed::addLecturer(server);
        departmentseed::seedStructure(db);
        departmentseed::seedStudents(db, db.now());
        departmentseed::seedSecondDepartment(server);
        // Set last, so a step that throws leaves the key unset and the next call tries again.
        db.setMeta(key, QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox::education
