/*
 * Runs the teacher's attendance calls against a sandbox server that listens on a local port, from
 * reading sections to opening, marking, closing and exporting a session. The fixture registers the
 * education demo and starts listening before a test body runs; the test then builds a client for a
 * user id, and that id decides what the server answers. Normal flows go through the session
 * service, while refusals and raw JSON are often checked on the api beneath it. Several tests also
 * read or change the server's database, or replace its clock, to reach states that would otherwise
 * need real time to pass.
 */
#include "modules/education/attendance/data/teacher_session_service.h"
#include "modules/education/attendance/infrastructure/education_api.h"
#include "platform/attendance_crypto/qr_token.h"
#include "platform/attendance_crypto/secret_store.h"
#include "platform/attendance_crypto/slot_challenge.h"
#include "platform/common/clock.h"
#include "platform/common/crypto.h"
#include "platform/common/secure_store.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/network/client_test_support.h"
#include "sandbox/education/department_demo_seed.h"
#include "sandbox/education/department_service_test_support.h"
#include "sandbox/education/education_family.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/education/education_test_failures.h"
#include "sandbox/education/section_tallies.h"
#include "sandbox/education/stand_in_education_api_test_support.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/run_task.h"

#include <QBuffer>
#include <QSqlQuery>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <gtest/gtest.h>

namespace nuvra::sandbox::education {
namespace {

namespace att = nuvra::attendance;
using namespace educationdemo;
using nuvra::testing::runTask;

// One part of an xlsx file (a zip of XML parts), or "" when missing.
QByteArray xlsxPart(const QByteArray& xlsx, const QString& name) {
    // The archive points at the buffer and the file entry points at the archive, so they are
    // declared in this order and destroyed in reverse.
    QBuffer buffer;
    buffer.setData(xlsx);
    QuaZip zip(&buffer);
    // Selecting the entry on the archive comes before the file object is opened, because that
    // object reads whichever entry is current. A missing part gives empty bytes, from which
    // xmlTexts makes an empty list, so a bad workbook shows up as a failed expectation and not as
    // a crash.
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name)) return {};
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The texts of every element `tag` of an XML part, in document order.
QStringList xmlTexts(const QByteArray& xml, const QString& tag) {
    QStringList texts;
    QXmlStreamReader reader(xml);
    // The reader also reports its end after a parse error, so malformed or empty XML ends the loop
    // with the texts found so far.
    while (!reader.atEnd()) {
        reader.readNext();
        // Reading the element's text moves the reader to its end tag, so an element nested in
        // another of the same name is merged into the outer text. Child elements have to be
        // included because a sheet's row holds cells rather than plain text; without that the
        // reader would raise an error at the first cell and the row count would be wrong.
        if (reader.isStartElement() && reader.name() == tag)
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

struct TeacherClient : StandInEducationApi {
    TeacherClient(SandboxServer& server, const QString& userId, quint16 port) : StandInEducationApi(server, userId, port) {
        service = std::make_unique<att::TeacherSessionService>(*api, secrets, clock);
    }

    // Order matters here: the secret store is built from the keychain, and the service, declared
    // last, is destroyed before both.
    MemorySecureStore keychain;
    att::PlatformSecretStore secrets{keychain};
    std::unique_ptr<att::TeacherSessionService> service;
};

// GoogleTest builds a new fixture for each test, so a test may close the demo's open session or
// shift the clock on its own server object. Clients are created inside the tests and are therefore
// gone before the server is.
class TeacherEndpoints : public ::testing::Test {
protected:
    // Registration finishes before the port is opened, so no request can arrive ahead of it.
    TeacherEndpoints() : server(testsupport::quickSettings()) {
        registerEducation(server);
        port = server.listen();
    }
    // Gives a default student when the roster is missing or empty. Callers assert that a name or
    // id is filled in before they use the result, which turns that case into a clear failure.
    att::LiveRosterStudent firstStudent(TeacherClient& teacher, const QString& sessionId) {
        const auto roster = runTask(teacher.service->liveRoster(sessionId));
        return roster && !roster->students.isEmpty() ? roster->students.first() : att::LiveRosterStudent{};
    }

    SandboxServer server;
    quint16 port = 0;
};

TEST_F(TeacherEndpoints, SectionsAlertsAndCourseHistoryOfTheInstructor) {
    TeacherClient teacher(server, teacherId, port);
    const QList<att::TeacherSection> sections = runTask(teacher.service->sections());
    ASSERT_EQ(sections.size(), 3);
    // Finds the section by its open session and not by position, so the checks below do not depend
    // on the order of the answer.
    const auto withOpen =
        std::find_if(sections.begin(), sections.end(), [](const att::TeacherSection& s) { return s.openSessionId.has_value(); });
    ASSERT_NE(withOpen, sections.end());
    EXPECT_EQ(*withOpen->openSessionId, openSessionId);
    EXPECT_EQ(withOpen->maxSessionMinutes, 120);
    EXPECT_GT(withOpen->enrolledCount, 0);
    EXPECT_GT(withOpen->criticalCount, 0);

    const QList<att::TeacherAlertItem> alerts = runTask(teacher.service->alerts());
    ASSERT_FALSE(alerts.isEmpty());
    // 15 is the same figure that the roster reports as its warning threshold, so an alert below it
    // would contradict the roster.
    for (const att::TeacherAlertItem& alert : alerts) EXPECT_GE(alert.absencePct, 15);

    const att::CourseHistory history = runTask(teacher.service->courseHistory(sectionIds[0]));
    EXPECT_FALSE(history.sessions.isEmpty());
    ASSERT_FALSE(history.students.isEmpty());
    // The history is a grid: the student's entries must match the sessions in number, so that
    // entries can be lined up with session columns.
    EXPECT_EQ(history.students.first().entries.size(), history.sessions.size());
    const QString one = history.students.first().studentId;
    // With a student id the same call narrows to that one student.
    const att::CourseHistory single = runTask(teacher.service->courseHistory(sectionIds[0], one));
    ASSERT_EQ(single.students.size(), 1);
    EXPECT_EQ(single.students.first().studentId, one);
}

TEST_F(TeacherEndpoints, AnswersCarryTheTermTheSectionThresholdsAndEachStudentsAbsence) {
    TeacherClient teacher(server, teacherId, port);
    const QList<att::TeacherSection> sections = runTask(teacher.service->sections());
    ASSERT_FALSE(sections.isEmpty());
    for (const att::TeacherSection& section : sections) {
        EXPECT_EQ(section.term, termCode);
        EXPECT_EQ(section.termName, QStringLiteral("الفصل الأول 2026"));
    }
    // The alerts filter by the term's code, as the teacher shell passes it.
    EXPECT_FALSE(runTask(teacher.service->alerts(termCode)).isEmpty());
    // The id of the same term matches nothing and gives an empty list, not an error, so a caller
    // that mixes up code and id gets no other sign of it.
    EXPECT_TRUE(runTask(teacher.service->alerts(termId)).isEmpty());

    const auto roster = runTask(teacher.service->liveRoster(openSessionId));
    ASSERT_TRUE(roster);
    EXPECT_EQ(roster->absenceWarningPct, 15);
    EXPECT_EQ(roster->absenceCriticalPct, 25);
    EXPECT_EQ(roster->roomCode, QStringLiteral("H101"));
    EXPECT_GE(roster->lectureWindowsCount, roster->windowNumber);
    // Expected share and level by student number. With five lectures, 3 missed give 60, 2 give 40
    // and 1 gives 20. Against the thresholds 15 and 25 above, 60 and 40 are critical, while 20
    // lies between the two and is a warning.
    struct Row {
        const char* number;
        double absencePct;
        const char* level;
    };
    // Five closed lectures; a lecture still pending review counts as missed.
    for (const Row& row : std::vector<Row>{{"CE3", 60, "CRITICAL"}, {"CE2", 40, "CRITICAL"}, {"CE8", 20, "WARNING"}}) {
        SCOPED_TRACE(row.number);
        const auto student = std::find_if(roster->students.begin(), roster->students.end(),
                                          [&](const att::LiveRosterStudent& s) { return s.studentNumber == row.number; });
        ASSERT_NE(student, roster->students.end());
        EXPECT_DOUBLE_EQ(student->absencePct, row.absencePct);
        EXPECT_EQ(student->warningLevel, QString::fromLatin1(row.level));
        EXPECT_FALSE(student->attendedInPriorWindow);
    }
}

TEST_F(TeacherEndpoints, TheTimetableTellsHowTodaysLecturesWent) {
    // A Saturday: section 1 teaches 08:30-10:30, section 3 13:00-14:30; section 1's window opened at 10:00.
    QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-19T12:00:00.000Z"), Qt::ISODateWithMs);
    // The clock reads the local variable by reference, so assigning a new time to it later moves
    // the server's time without another call.
    server.database().setClock([&now] { return now; });
    // Moves the demo's open session to the chosen day, with an end at 13:00. It is then still
    // running at 12:00 and has run out by 18:00, which the cases below rely on.
    server.database().run(
        "UPDATE edu_sessions SET opened_at = ?, ends_at = ? WHERE id = ?",
        {QStringLiteral("2026-12-19T10:00:00.000Z"), QStringLiteral("2026-12-19T13:00:00.000Z"), openSessionId});
    TeacherClient teacher(server, teacherId, port);
    // Fetches the schedule anew on each call, since the status depends on the server's time at the
    // request. The lambda returns a value, so it cannot use a fatal assertion; a failed fetch or
    // an absent section yields a default slot, and the caller's expectations then fail.
    const auto todayOf = [&](const QString& sectionId) {
        const auto schedule = runTask(teacher.service->mySchedule());
        EXPECT_TRUE(schedule);
        for (const att::ScheduleSlotModel& slot : schedule ? schedule->todaySlots : QList<att::ScheduleSlotModel>{}) {
            if (slot.sectionId == sectionId) return slot;
        }
        return att::ScheduleSlotModel{};
    };
    const auto schedule = runTask(teacher.service->mySchedule());
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->todayDay, 6);
    EXPECT_EQ(schedule->allSlots.size(), 6);
    // Of the six weekly slots two fall on this Saturday, those of sections 1 and 3. At 12:00 the
    // next one is section 3, which starts at 13:00.
    EXPECT_EQ(schedule->todaySlots.size(), 2);
    EXPECT_EQ(schedule->allSlots.first().dayOfWeek, 6);  // the teaching week starts on Saturday
    ASSERT_TRUE(schedule->nextSlot);
    EXPECT_EQ(schedule->nextSlot->sectionId, sectionIds[2]);

    // The status follows from the slot's time and the windows opened that day. At 12:00 section 1
    // has a running window and is live, while section 3 has not begun. At 18:00 section 1's window
    // is over but counts as taken, and section 3's time has passed with no window, so it is
    // missed.
    struct Case {
        const char* when;
        QString section;
        const char* status;
        qint64 windows;
    };
    const Case cases[] = {{"2026-12-19T12:00:00.000Z", sectionIds[0], "LIVE_OPEN", 1},
                          {"2026-12-19T12:00:00.000Z", sectionIds[2], "UPCOMING", 0},
                          {"2026-12-19T18:00:00.000Z", sectionIds[0], "TAKEN", 1},
                          {"2026-12-19T18:00:00.000Z", sectionIds[2], "MISSED", 0}};
    for (const Case& c : cases) {
        // The time has to change before the token is minted. A token from 12:00 would be judged at
        // 18:00, six hours later.
        now = QDateTime::fromString(QString::fromLatin1(c.when), Qt::ISODateWithMs);
        teacher.session->token = server.mintAccessToken(teacherId);  // tokens expire by the server's clock
        const att::ScheduleSlotModel slot = todayOf(c.section);
        EXPECT_EQ(slot.todayStatus, c.status) << c.when;
        EXPECT_EQ(slot.todayWindowsCount, c.windows) << c.when;
        EXPECT_GT(slot.todayEnrolledCount, 0) << c.when;
    }

    // Only instructors' own sections: the demo student teaches nothing.
    TeacherClient other(server, studentUserId, port);
    const auto empty = runTask(other.service->mySchedule());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->allSlots.isEmpty());
}

TEST_F(TeacherEndpoints, SessionAndSectionExportsReadBackAsWorkbooks) {
    TeacherClient teacher(server, teacherId, port);
    const att::LiveRosterStudent student = firstStudent(teacher, openSessionId);
    ASSERT_FALSE(student.fullName.isEmpty());
    // Puts a known manual mark into the session, so the export is certain to have a row with this
    // student, status and source to look for.
    runTask(teacher.service->markStudent(openSessionId, student, QStringLiteral("PRESENT"), false, QStringLiteral("CE201-A")));

    const QByteArray session = runTask(teacher.service->exportSessionExcel(openSessionId));
    // A workbook keeps its strings in one shared table and the cells refer to them by index. These
    // checks therefore prove that a text occurs in the workbook, not which cell shows it.
    const QStringList sessionTexts = xmlTexts(xlsxPart(session, QStringLiteral("xl/sharedStrings.xml")), QStringLiteral("t"));
    EXPECT_TRUE(sessionTexts.contains(QStringLiteral("Student number")));
    EXPECT_TRUE(sessionTexts.contains(student.fullName));
    EXPECT_TRUE(sessionTexts.contains(QStringLiteral("PRESENT")));
    EXPECT_TRUE(sessionTexts.contains(QStringLiteral("manual")));

    const QByteArray section = runTask(teacher.service->exportCourseExcel(sectionIds[0]));
    const QStringList sectionTexts = xmlTexts(xlsxPart(section, QStringLiteral("xl/sharedStrings.xml")), QStringLiteral("t"));
    EXPECT_TRUE(sectionTexts.contains(QStringLiteral("Absence %")));
    EXPECT_TRUE(sectionTexts.contains(student.fullName));
    const att::CourseHistory history = runTask(teacher.service->courseHistory(sectionIds[0]));
    // A header row and one row per student, each cell of the sheet a value.
    const QByteArray sheet = xlsxPart(section, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_EQ(xmlTexts(sheet, QStringLiteral("row")).size(), history.students.size() + 1);
    // The section sheet has six columns besides one per session. With 10 students and 5 sessions,
    // for instance, that is 11 rows of 11 cells, or 121 values. A cell written without a value
    // would lower the count, so gaps in the grid are caught too.
    EXPECT_EQ(xmlTexts(sheet, QStringLiteral("v")).size(), (history.students.size() + 1) * (history.sessions.size() + 6));

    TeacherClient other(server, studentUserId, port);
    // Downloads report the status only.
    int status = 0;
    EXPECT_FALSE(failureCode(other.api->exportSessionExcel(openSessionId), &status).isEmpty());
    EXPECT_EQ(status, 403);
    // Cleared so that the 403 of the first download cannot satisfy the check on the second.
    status = 0;
    EXPECT_FALSE(failureCode(other.api->exportCourseExcel(sectionIds[0]), &status).isEmpty());
    EXPECT_EQ(status, 403);
}

TEST_F(TeacherEndpoints, ANonInstructorIsRefusedAndUnknownIdsAreNotFound) {
    // The demo student shares the department but teaches nothing.
    TeacherClient other(server, studentUserId, port);
    // Listing sections is no error for someone who teaches none; the list is just empty. Asking
    // for a particular session is what gets refused.
    EXPECT_TRUE(runTask(other.service->sections()).isEmpty());
    int status = 0;
    EXPECT_EQ(failureCode(other.api->liveRoster(openSessionId), &status), "NOT_SECTION_INSTRUCTOR");
    EXPECT_EQ(status, 403);
    TeacherClient teacher(server, teacherId, port);
    // Asked as the instructor with a well-formed id, so the 404 comes from the unknown session and
    // not from the caller's role.
    EXPECT_EQ(failureCode(teacher.api->liveRoster(QStringLiteral("6f1c2a10-0000-4000-8000-00000000ffff")), &status), "NOT_FOUND");
    EXPECT_EQ(status, 404);
}

TEST_F(TeacherEndpoints, OpenRunAndCloseASessionThroughTheService) {
    TeacherClient teacher(server, teacherId, port);
    // The first section already holds the demo's open session. The second is free, so its two
    // refusals come from the methods alone: an empty list, then ble by itself. Neither may leave a
    // session behind, or the real open below would be refused.
    EXPECT_EQ(failureCode(teacher.service->open(sectionIds[0], {QStringLiteral("qr")})), "SESSION_ALREADY_OPEN");
    EXPECT_EQ(failureCode(teacher.service->open(sectionIds[1], {})), "POLICY_VIOLATION");
    EXPECT_EQ(failureCode(teacher.service->open(sectionIds[1], {QStringLiteral("ble")})), "POLICY_VIOLATION");

    // Asks for 500 minutes, far above the section's limit, to see the end time cut to 120 minutes
    // after opening.
    const QString sessionId = runTask(teacher.service->open(sectionIds[1], {QStringLiteral("qr"), QStringLiteral("code")}, 500));
    QSqlQuery ends = server.database().run("SELECT opened_at, ends_at FROM edu_sessions WHERE id = ?", {sessionId});
    ASSERT_TRUE(ends.next());
    const QDateTime opened = QDateTime::fromString(ends.value(0).toString(), Qt::ISODateWithMs);
    EXPECT_EQ(opened.secsTo(QDateTime::fromString(ends.value(1).toString(), Qt::ISODateWithMs)), 120 * 60);  // capped

    // The kit's frames and the server's frame verify with the kit's public key.
    const att::SessionChallengeGenerator generator = runTask(teacher.service->generator(sessionId));
    const Json kit = runTask(teacher.api->teacherBundle(sessionId));
    const QByteArray publicKey = QByteArray::fromBase64(QByteArray::fromStdString(kit["session_public_key"].get<std::string>()));
    // This frame is computed in the client from the kit, without a request, while the next one
    // comes from the server. Both must verify with the one public key for the two sources to be
    // interchangeable.
    const att::ChallengeFrame local = generator.frameAt(QDateTime::currentDateTimeUtc());
    EXPECT_TRUE(runTask(att::verifyQr(local.qrToken, publicKey)));
    const att::ChallengeFrame remote = runTask(teacher.service->serverChallenge(sessionId, QDateTime::currentDateTimeUtc()));
    const auto scanned = runTask(att::verifyQr(remote.qrToken, publicKey));
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->slot, remote.slot);
    ASSERT_TRUE(remote.code);
    EXPECT_EQ(remote.code->size(), 6);
    // A freshly generated key must reject the same token, which shows that the successes above
    // depend on the session's key.
    EXPECT_FALSE(runTask(att::verifyQr(remote.qrToken, crypto::ed25519Generate().publicKey)));

    // The new list replaces the old one and is not merged with it. Since code is no longer among
    // the methods, the next server frame carries no code.
    EXPECT_EQ(runTask(teacher.service->updateMethods(sessionId, {QStringLiteral("qr")})), QStringList{QStringLiteral("qr")});
    EXPECT_FALSE(runTask(teacher.service->serverChallenge(sessionId, QDateTime::currentDateTimeUtc())).code);
    EXPECT_EQ(failureCode(teacher.api->updateSessionMethods(sessionId, {QStringLiteral("nfc")})), "POLICY_VIOLATION");
    const auto extended = runTask(teacher.service->extend(sessionId));
    ASSERT_TRUE(extended);
    // Extending adds 5 minutes to the stored end: 120 + 5 = 125 minutes after opening. The
    // 120-minute cap applied at opening does not hold the extension back.
    EXPECT_EQ(opened.secsTo(*extended), 125 * 60);

    const att::LiveRosterStudent student = firstStudent(teacher, sessionId);
    ASSERT_FALSE(student.studentId.isEmpty());
    EXPECT_EQ(student.status, "ABSENT");
    const att::ManualMarkResult marked =
        runTask(teacher.service->markStudent(sessionId, student, QStringLiteral("PRESENT"), false, QStringLiteral("CE201-B")));
    EXPECT_TRUE(marked.applied);
    EXPECT_TRUE(marked.synced);
    const auto tally = runTask(teacher.service->tally(sessionId));
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->value(QStringLiteral("PRESENT")), 1);

    // The roster is read again after the single mark, so the bulk call receives one student who is
    // already present along with the rest. Afterwards the present count must equal the enrolment.
    const auto roster = runTask(teacher.service->liveRoster(sessionId));
    ASSERT_TRUE(roster);
    const att::BulkMarkResult bulk =
        runTask(teacher.service->markAllPresent(sessionId, roster->students, false, QStringLiteral("CE201-B")));
    EXPECT_TRUE(bulk.synced);
    const auto after = runTask(teacher.service->liveRoster(sessionId));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->present, after->enrolled);

    runTask(teacher.service->close(sessionId));
    runTask(teacher.service->close(sessionId));  // repeatable
    EXPECT_EQ(failureCode(teacher.api->extendSession(sessionId)), "SESSION_CLOSED");
    // A correction of the closed session is held, not applied.
    EXPECT_FALSE(runTask(teacher.service->markSessionRecord(sessionId, student.studentId, QStringLiteral("EXCUSED"))));
}

TEST_F(TeacherEndpoints, ManualMarksAreCheckedItemByItem) {
    TeacherClient teacher(server, teacherId, port);
    const att::LiveRosterStudent student = firstStudent(teacher, openSessionId);
    ASSERT_FALSE(student.studentId.isEmpty());
    const QString stranger = QStringLiteral("6f1c2a10-0000-4000-8000-00000000fffe");
    // Three refusals with one cause each: a status this call does not accept, a justification of
    // blanks only, and a student outside the section. The last has a valid status and reason, so
    // enrolment is all that can fail.
    EXPECT_EQ(
        failureCode(teacher.api->manualRecord(openSessionId, student.studentId, QStringLiteral("ABSENT"), QStringLiteral("x"))),
        "VALIDATION_ERROR");
    EXPECT_EQ(
        failureCode(teacher.api->manualRecord(openSessionId, student.studentId, QStringLiteral("PRESENT"), QStringLiteral("  "))),
        "JUSTIFICATION_REQUIRED");
    EXPECT_EQ(failureCode(teacher.api->manualRecord(openSessionId, stranger, QStringLiteral("PRESENT"), QStringLiteral("x"))),
              "NOT_ENROLLED");

    const auto item = [](const QString& session, const QString& id, const char* status) {
        return Json{{"session_id", session.toStdString()},
                    {"student_id", id.toStdString()},
                    {"status", status},
                    {"justification", "Roll-call"}};
    };
    // A bad item does not sink the batch. Results come back in the order of the items, so the
    // enrolled student is applied at index 0 and the stranger is refused at index 1.
    const QList<Json> results = runTask(teacher.api->manualRecordBulk(
        {item(openSessionId, student.studentId, "EXCUSED"), item(openSessionId, stranger, "PRESENT")}));
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0]["applied"], true);
    EXPECT_EQ(results[1]["applied"], false);
    const QList<Json> records = runTask(teacher.api->records(openSessionId));
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [&](const Json& r) {
        return r["student_id"] == student.studentId.toStdString() && r["status"] == "EXCUSED";
    }));
    EXPECT_EQ(runTask(teacher.api->submitNfcCopies(openSessionId, {Json{{"uid", "04a1"}}})).size(), 1);
}

// After the lecture, a correction (single or from the offline queue) waits in
// a review case; the department head's decision applies it.
TEST_F(TeacherEndpoints, ACorrectionAfterTheLectureWaitsForTheDepartmentsDecision) {
    TeacherClient teacher(server, teacherId, port);
    // Read before closing, because the statuses kept here are later compared with the records to
    // show that a waiting correction changed nothing.
    const auto roster = runTask(teacher.service->liveRoster(openSessionId));
    ASSERT_TRUE(roster);
    ASSERT_GE(roster->students.size(), 2);
    runTask(teacher.service->close(openSessionId));
    const att::LiveRosterStudent single = roster->students[0];
    const att::LiveRosterStudent queued = roster->students[1];

    const Json answer = runTask(
        teacher.api->manualRecord(openSessionId, single.studentId, QStringLiteral("EXCUSED"), QStringLiteral("doctor note")));
    EXPECT_EQ(answer["applied"], false);
    const QList<Json> bulk = runTask(teacher.api->manualRecordBulk({Json{{"session_id", openSessionId.toStdString()},
                                                                         {"student_id", queued.studentId.toStdString()},
                                                                         {"status", "PRESENT"},
                                                                         {"justification", "Marked offline"}}}));
    ASSERT_EQ(bulk.size(), 1);
    EXPECT_EQ(bulk[0]["applied"], false);
    // A student without a record counts as absent, matching the status the roster gives to someone
    // not yet marked. The records are fetched on each call, so the same lambda serves before and
    // after the decision.
    const auto statusOf = [&](const QString& studentId) {
        const QList<Json> records = runTask(teacher.api->records(openSessionId));
        for (const Json& r : records) {
            if (r["student_id"] == studentId.toStdString()) return toQString(r["status"].get<std::string>());
        }
        return QStringLiteral("ABSENT");
    };
    EXPECT_EQ(statusOf(single.studentId), single.status);  // not applied before the decision

    att::DepartmentService head = departmentServiceAs(server, port, departmentdemo::headId);
    // The list is fetched once, before any decision, and both lookups search this copy.
    const QList<att::ReviewCaseItem> cases = runTask(head.reviewCases());
    // The justification sent with the mark reappears as the reason of the case, so it tells this
    // test's cases from others of the same student. No match gives an empty id, which is asserted
    // against below.
    const auto caseOf = [&](const att::LiveRosterStudent& student, const QString& reason) {
        const auto found = std::find_if(cases.begin(), cases.end(), [&](const att::ReviewCaseItem& c) {
            return c.studentNumber == student.studentNumber && c.reason == reason;
        });
        return found == cases.end() ? QString() : found->id;
    };
    const QString singleCase = caseOf(single, QStringLiteral("doctor note"));
    const QString queuedCase = caseOf(queued, QStringLiteral("Marked offline"));
    ASSERT_FALSE(singleCase.isEmpty());
    ASSERT_FALSE(queuedCase.isEmpty());
    // The case id the teacher received is the one the department head sees, so either side can
    // refer to the same case.
    EXPECT_EQ(toQString(answer["review_case_id"].get<std::string>()), singleCase);

    runTask(head.decideCase(singleCase, true, QStringLiteral("Note seen")));
    runTask(head.decideCase(queuedCase, true, QStringLiteral("Roll-call sheet")));
    EXPECT_EQ(statusOf(single.studentId), QStringLiteral("EXCUSED"));
    EXPECT_EQ(statusOf(queued.studentId), QStringLiteral("PRESENT"));
}

// A session whose time runs out without Close is stored closed and counts.
TEST_F(TeacherEndpoints, ASessionThatRunsOutIsClosedAndCounts) {
    TeacherClient teacher(server, teacherId, port);
    const QString sessionId = runTask(teacher.service->open(sectionIds[1], {QStringLiteral("qr")}, 1));
    // Taken while the session is still open, so that the rise by one below can come from its
    // closing. The first student of the section stands for the rest.
    const qint64 countedBefore = talliesOf(server.database(), sectionIds[1]).value(0).total;
    // The session lasts one minute and the clock jumps two, which puts it past its end without
    // waiting.
    server.database().setClock([] { return QDateTime::currentDateTimeUtc().addSecs(120); });
    // A request is made after the jump and before the query, since the row below is read straight
    // from the database.
    runTask(teacher.service->liveRoster(sessionId));
    QSqlQuery stored = server.database().run("SELECT status, closed_at, ends_at FROM edu_sessions WHERE id = ?", {sessionId});
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.value(0).toString(), QStringLiteral("CLOSED"));
    // The closing time is the planned end and not the moment the server noticed, which here is
    // about a minute later.
    EXPECT_EQ(stored.value(1).toString(), stored.value(2).toString());
    EXPECT_EQ(talliesOf(server.database(), sectionIds[1]).value(0).total, countedBefore + 1);
    // The section opens a new lecture as its next window of the day.
    const QString next = runTask(teacher.service->open(sectionIds[1], {QStringLiteral("qr")}));
    QSqlQuery window = server.database().run("SELECT window_number FROM edu_sessions WHERE id = ?", {next});
    ASSERT_TRUE(window.next());
    EXPECT_EQ(window.value(0).toInt(), 2);
}

// Shares reach the teacher with two decimals, as the department's pages show them.
TEST_F(TeacherEndpoints, AbsenceSharesComeRoundedToHundredths) {
    TeacherClient teacher(server, teacherId, port);
    runTask(teacher.service->close(openSessionId));  // six lectures: shares in sixths
    const auto roster = runTask(teacher.service->liveRoster(openSessionId));
    ASSERT_TRUE(roster);
    const QList<StudentTally> tallies = talliesOf(server.database(), sectionIds[0]);
    int sixths = 0;
    for (const att::LiveRosterStudent& student : roster->students) {
        SCOPED_TRACE(student.studentNumber.toStdString());
        const auto tally =
            std::find_if(tallies.begin(), tallies.end(), [&](const StudentTally& t) { return t.id == student.studentId; });
        ASSERT_NE(tally, tallies.end());
        // Repeats the server's calculation from the raw tallies. One absence in six is 16.666...,
        // which must arrive as 16.67.
        const double raw = 100.0 * double(tally->absent()) / double(tally->total);
        EXPECT_DOUBLE_EQ(student.absencePct, std::round(raw * 100.0) / 100.0);
        // Counts shares that rounding really changes. For 1 of 6 the scaled value 1666.67 is a
        // third away from a whole number and counts; for 3 of 6 it is exactly 5000 and does not.
        // If none counted, the comparison above would also pass for unrounded shares.
        if (std::abs(raw * 100.0 - std::round(raw * 100.0)) > 1e-6) ++sixths;
    }
    EXPECT_GT(sixths, 0);  // some share does not end in two decimals
}

// Builds its own server instead of using the fixture, because the slot length is given at
// registration and the fixture registers with the defaults.
TEST(TeacherSessionSlots, NewSessionsTakeTheConfiguredSlotLengthAndOpenOnesKeepTheirs) {
    SandboxServer server(testsupport::quickSettings());
    registerEducation(server, {2});
    const quint16 port = server.listen();
    TeacherClient teacher(server, teacherId, port);

    const QString sessionId = runTask(teacher.service->open(sectionIds[1], {QStringLiteral("qr"), QStringLiteral("code")}));
    EXPECT_EQ(runTask(teacher.service->generator(sessionId)).stepSeconds(), 2);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const att::ChallengeFrame frame = runTask(teacher.service->serverChallenge(sessionId, now));
    // The same instant is sent to the server and used for the local calculation, so the slots must
    // agree exactly, however long the request takes.
    EXPECT_EQ(frame.slot, att::slotFor(now, 2));
    EXPECT_LE(frame.secondsLeft(now), 2);

    // The demo's session was opened with the usual slots and keeps them.
    EXPECT_EQ(runTask(teacher.service->generator(openSessionId)).stepSeconds(), 15);
}

}  // namespace
}  // namespace nuvra::sandbox::education
