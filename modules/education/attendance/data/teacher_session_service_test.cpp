/*
 * Drives TeacherSessionService through a fixture whose routes give scripted replies or close
 * without an answer, and whose store can be filled and inspected. The tests look at what the
 * service returns, which requests it makes and what it leaves in the store, mainly the copies of
 * answers, the session kit and the queue of manual marks. Fixtures are local to a test or to one
 * case of a table, so no state passes between them. Within a test the steps build on each other: a
 * reply stays set until the route gets another, and later steps rely on what earlier ones stored
 * or queued.
 */
#include "modules/education/attendance/data/teacher_test_support.h"
#include "platform/attendance_crypto/attendance_errors.h"
#include "platform/attendance_crypto/qr_token.h"
#include "platform/common/crypto.h"
#include "platform/common/log_mask.h"
#include "platform/errors/nuvra_api_exception.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;
using testing::kitJson;
using testing::ok;
using testing::TeacherFixture;

// The route paths below spell this id out, as in /sessions/x1/close/, so both have to change
// together.
const QString kSession = QStringLiteral("x1");

// allowed_methods is needed for the mapping: CopiesAreStoredOnlyOnceTheyMap erases it to get a
// section that is refused.
Json sectionJson(const char* id) {
    return Json{{"section_id", id}, {"label", std::string(id) + "-A"}, {"allowed_methods", {"qr"}}};
}

// The summary says 40 enrolled while the list holds two students, so a test can tell the server's
// counts from a recount. The second student has no status of its own.
Json rosterJson() {
    return Json{{"session", {{"status", "OPEN"}}},
                {"summary", {{"enrolled", 40}, {"present", 1}}},
                {"students", Json::array({{{"student_id", "a"}, {"status", "PRESENT"}, {"methods", {"qr"}}},
                                          {{"student_id", "b"}, {"full_name", "بلال"}}})}};
}

// The default ABSENT makes the student a target of markAllPresent; PRESENT has to be asked for.
LiveRosterStudent student(const char* id, const char* status = "ABSENT") {
    LiveRosterStudent s;
    s.studentId = QString::fromLatin1(id);
    s.status = QString::fromLatin1(status);
    return s;
}

// The three outcomes every network-first read has: the answer, a failure
// with a stored copy, a failure with nothing stored.
TEST(TeacherSessionService, NetworkFirstReads) {
    struct Case {
        const char* name;
        const char* path;
        const char* listKey;  // the answer's list sits under it
        Json answer;
        QString key;
        std::function<int(TeacherSessionService&)> read;  // items read; -1 for nothing
        int withoutCopy;                                  // -1 nothing, -2 failure
    };
    // The last value of each case is where the reads differ when both network and copy are
    // missing: sections throws, alerts gives an empty list, schedule and roster give nothing.
    const Case cases[] = {
        {"sections", "/teacher/sections/", "sections", Json::array({sectionJson("s1"), sectionJson("s2")}),
         QString(kTeacherSectionsKey), [](TeacherSessionService& s) { return int(runTask(s.sections()).size()); }, -2},
        {"alerts", "/teacher/alerts/", "alerts", Json::array({{{"student_id", "a"}}}), teacherAlertsKey(std::nullopt),
         [](TeacherSessionService& s) { return int(runTask(s.alerts()).size()); }, 0},
        {"schedule", "/teacher/schedule/", nullptr, Json{{"all_slots", Json::array({{{"id", "1"}}, {{"id", "2"}}})}},
         QString(kTeacherScheduleKey),
         [](TeacherSessionService& s) {
             const auto schedule = runTask(s.mySchedule());
             return schedule ? int(schedule->allSlots.size()) : -1;
         },
         -1},
        {"roster", "/sessions/x1/roster-live/", nullptr, rosterJson(), teacherRosterKey(kSession),
         [](TeacherSessionService& s) {
             const auto roster = runTask(s.liveRoster(kSession));
             return roster ? int(roster->students.size()) : -1;
         },
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so the first read finds an empty store.
        TeacherFixture f;
        auto& route = f.route("GET", QString::fromLatin1(c.path));
        route.reply(500, Json{{"code", "SERVER_ERROR"}});
        if (c.withoutCopy == -2) {
            EXPECT_THROW(c.read(*f.service), NuvraApiException);
        } else {
            EXPECT_EQ(c.read(*f.service), c.withoutCopy);
        }
        // A failed read must not leave anything behind that a later one would take for a copy.
        EXPECT_FALSE(f.has(c.key));

        route.reply(200, ok(c.listKey != nullptr ? Json{{c.listKey, c.answer}} : c.answer));
        // Each answer holds two items except the one for alerts, which holds one: 2 - 1 = 1.
        EXPECT_EQ(c.read(*f.service), 2 - (c.name == std::string("alerts")));
        // For sections and alerts the bare list is stored, without the object around it that the
        // server sends.
        EXPECT_EQ(Json::parse(f.stored(c.key).toStdString()), c.answer);

        // The second kind of failure, a connection without any answer. The same number of items
        // must now come from the copy.
        route.closeWithoutAnswer();
        EXPECT_EQ(c.read(*f.service), 2 - (c.name == std::string("alerts")));
    }
}

// A desktop without a readable keyring: copies of server data live in memory,
// and reading one that is not there is no failure of its own.
TEST(TeacherSessionService, WithoutAKeyringCopiesFallBackToMemory) {
    TeacherFixture f;
    // Both directions fail, so neither an older entry nor a new one can come from the keyring.
    f.keychain.setReadsFail(true);
    f.keychain.setWritesFail(true);
    auto& sections = f.route("GET", QStringLiteral("/teacher/sections/"));
    auto& alerts = f.route("GET", QStringLiteral("/teacher/alerts/"));
    sections.reply(500, Json{{"code", "SERVER_ERROR"}});
    alerts.reply(500, Json{{"code", "SERVER_ERROR"}});
    EXPECT_THROW(runTask(f.service->sections()), NuvraApiException) << "the server's failure, not the keyring's";
    EXPECT_TRUE(runTask(f.service->alerts()).isEmpty());

    sections.reply(200, ok(Json{{"sections", Json::array({sectionJson("s1"), sectionJson("s2")})}}));
    EXPECT_EQ(runTask(f.service->sections()).size(), 2);
    EXPECT_TRUE(f.keychain.entries().isEmpty()) << "nothing reached the refusing keyring";
    sections.closeWithoutAnswer();
    EXPECT_EQ(runTask(f.service->sections()).size(), 2) << "the copy kept in memory";
}

TEST(TeacherSessionService, CopiesAreStoredOnlyOnceTheyMap) {
    TeacherFixture f;
    f.store(kTeacherSectionsKey, Json::array({sectionJson("old")}));
    Json broken = sectionJson("new");
    // Makes the section unmappable although the server still answers with 200.
    broken.erase("allowed_methods");
    f.route("GET", "/teacher/sections/").reply(200, ok(Json{{"sections", Json::array({broken})}}));
    const auto sections = runTask(f.service->sections());
    ASSERT_EQ(sections.size(), 1);
    // The old id shows two things: the bad answer was not returned, and it did not replace the
    // copy.
    EXPECT_EQ(sections[0].sectionId, "old");

    // A stored copy that does not map counts as absent: the failure reaches the caller.
    f.store(kTeacherSectionsKey, Json::array({broken}));
    // The FormatError is the one from mapping the server's answer, kept by sections() and thrown
    // again after the copy failed as well.
    EXPECT_THROW(runTask(f.service->sections()), FormatError);

    // The text stands where a list of students belongs, so the stored roster is ignored and
    // nothing is returned.
    f.store(teacherRosterKey(kSession), Json{{"students", "none"}});
    f.route("GET", "/sessions/x1/roster-live/").closeWithoutAnswer();
    EXPECT_FALSE(runTask(f.service->liveRoster(kSession)));
}

TEST(TeacherSessionService, AlertsKeysAndTerm) {
    EXPECT_EQ(teacherAlertsKey(std::nullopt), "education.teacher.alerts.all.all");
    EXPECT_EQ(teacherAlertsKey(QStringLiteral("all")), "education.teacher.alerts.all.all");
    // An empty term must not give a key of its own with a gap in the middle.
    EXPECT_EQ(teacherAlertsKey(QStringLiteral("")), "education.teacher.alerts.all.all");
    EXPECT_EQ(teacherAlertsKey(QStringLiteral("T2")), "education.teacher.alerts.T2.all");

    TeacherFixture f;
    f.route("GET", "/teacher/alerts/").reply(200, ok(Json{{"alerts", Json::array({{{"student_number", 7}}})}}));
    // The number 7 in the answer is read as the text "7".
    EXPECT_EQ(runTask(f.service->alerts(QStringLiteral("T2")))[0].studentNumber, "7");
    EXPECT_EQ(f.backend.lastRequest().queryValue("term"), "T2");
    EXPECT_TRUE(f.has(teacherAlertsKey(QStringLiteral("T2"))));
    // The alerts of one term must not be stored as those of all terms.
    EXPECT_FALSE(f.has(teacherAlertsKey(std::nullopt)));
}

TEST(TeacherSessionService, MarksOnlineOfflineRefusedAndTimedOut) {
    TeacherFixture f;
    auto& manual = f.route("POST", "/records/manual/");
    manual.reply(200, ok(Json{{"applied", false}}));
    // The justification is two blanks, which are trimmed to nothing and replaced by the roll-call
    // text.
    auto online = runTask(f.service->markStudent(kSession, student("a"), "PRESENT", false, "CS-A", QStringLiteral("  ")));
    // The server took the mark but holds it for review: applied is false although synced is true.
    EXPECT_FALSE(online.applied);
    EXPECT_TRUE(online.synced);
    EXPECT_EQ(f.backend.lastRequest().json()["justification"], "Direct instructor roll-call");

    manual.reply(400, Json{{"code", "JUSTIFICATION_REQUIRED"}});
    // A 400 with this code is a refusal and no network failure, so it is thrown, and the queue
    // checked next must be empty.
    EXPECT_THROW(runTask(f.service->markStudent(kSession, student("a"), "EXCUSED", false, "CS-A")), NuvraApiException);
    EXPECT_TRUE(runTask(f.service->pendingManualMarks()).isEmpty());

    // The status is not 0, so only the code makes this a network failure and sends the mark to the
    // queue.
    manual.reply(504, Json{{"code", "TIMEOUT_ERROR"}});
    auto timedOut = runTask(f.service->markStudent(kSession, student("a"), "EXCUSED", false, "CS-A", QStringLiteral(" ill ")));
    EXPECT_TRUE(timedOut.applied);
    EXPECT_FALSE(timedOut.synced);

    const int before = manual.hits();
    auto offline = runTask(f.service->markStudent(kSession, student("b"), "REJECTED", true, "CS-A"));
    EXPECT_FALSE(offline.synced);
    EXPECT_EQ(manual.hits(), before);  // the offline flag makes no call
    const auto queue = runTask(f.service->pendingManualMarks());
    // The timed-out mark for a and the offline mark for b; the first two calls left nothing in the
    // queue.
    ASSERT_EQ(queue.size(), 2);
    EXPECT_EQ(queue[0].justification, "ill");
    EXPECT_EQ(queue[0].sectionLabel, "CS-A");
    // QDateTime compares moments in time, so the service's conversion to local time makes no
    // difference here.
    EXPECT_EQ(queue[0].queuedAt, f.clock.now());
    EXPECT_EQ(queue[1].status, "REJECTED");
}

TEST(TeacherSessionService, MarkAllPresent) {
    TeacherFixture f;
    auto& bulk = f.route("POST", "/records/manual-bulk/");
    bulk.reply(200, ok(Json{{"results", Json::array()}}));
    // Everyone is present already, so the result is a count of 0 and no request at all.
    const auto none = runTask(f.service->markAllPresent(kSession, {student("a", "PRESENT")}, false, "CS-A"));
    EXPECT_EQ(none.count, 0);
    EXPECT_TRUE(none.synced);
    EXPECT_EQ(bulk.hits(), 0);

    // a is skipped, while b (ABSENT) and c (PENDING_REVIEW) are marked, which gives the count of
    // 2.
    const QList<LiveRosterStudent> roster{student("a", "PRESENT"), student("b"), student("c", "PENDING_REVIEW")};
    const auto sent = runTask(f.service->markAllPresent(kSession, roster, false, "CS-A"));
    EXPECT_EQ(sent.count, 2);
    EXPECT_TRUE(sent.synced);
    const Json items = f.backend.lastRequest().json()["items"];
    ASSERT_EQ(items.size(), 2u);
    // The whole object is compared, so a further member in a bulk item would fail the test as
    // well.
    EXPECT_EQ(
        items[1],
        (Json{
            {"session_id", "x1"}, {"student_id", "c"}, {"status", "PRESENT"}, {"justification", "Direct instructor roll-call"}}));

    // The same call without an answer: the count is again 2, but the marks are now in the queue.
    bulk.closeWithoutAnswer();
    const auto queued = runTask(f.service->markAllPresent(kSession, roster, false, "CS-A"));
    EXPECT_EQ(queued.count, 2);
    EXPECT_FALSE(queued.synced);
    EXPECT_EQ(runTask(f.service->pendingManualMarks(kSession)).size(), 2);
}

// The queue as a log of events: what it holds after each.
TEST(TeacherSessionService, ManualQueueEvents) {
    TeacherFixture f;
    auto& bulk = f.route("POST", "/records/manual-bulk/");
    // Writes each mark as session:student=status, so one comparison covers content and order.
    const auto queued = [&] {
        QStringList keys;
        for (const auto& m : runTask(f.service->pendingManualMarks())) keys << m.sessionId + u':' + m.studentId + u'=' + m.status;
        return keys;
    };
    runTask(f.service->markStudent("x1", student("a"), "PRESENT", true, "A"));
    runTask(f.service->markStudent("x2", student("a"), "PRESENT", true, "B"));
    runTask(f.service->markStudent("x1", student("b"), "EXCUSED", true, "A"));
    // The second mark for a in x1. It must take the first place in the queue, while the mark for a
    // in x2 stays untouched.
    runTask(f.service->markStudent("x1", student("a"), "REJECTED", true, "A"));
    EXPECT_EQ(queued(), (QStringList{"x1:a=REJECTED", "x2:a=PRESENT", "x1:b=EXCUSED"}));  // replaced in place

    // x9 has no marks: the result still counts all three in the queue, and no request goes out.
    EXPECT_EQ(runTask(f.service->flushManualQueue(QStringLiteral("x9"))), 3);
    EXPECT_EQ(bulk.hits(), 0);

    // This code is not one of the network codes, yet the flush keeps the marks instead of
    // throwing.
    bulk.reply(503, Json{{"code", "DOWN"}});
    EXPECT_EQ(runTask(f.service->flushManualQueue(QStringLiteral("x1"))), 3);

    // The result says ok is false, and the two marks of x1 leave the queue all the same: the flush
    // goes by the request as a whole.
    bulk.reply(200, ok(Json{{"results", Json::array({{{"ok", false}}})}}));
    EXPECT_EQ(runTask(f.service->flushManualQueue(QStringLiteral("x1"))), 1);
    EXPECT_EQ(f.backend.lastRequest().json()["items"].size(), 2u);
    // The time of queueing stays on the device.
    EXPECT_FALSE(f.backend.lastRequest().json()["items"][0].contains("queued_at"));
    EXPECT_EQ(queued(), QStringList{"x2:a=PRESENT"});

    // A mark queued while a flush waits for its answer survives the flush.
    const int bulkCalls = f.hits("POST", "/records/manual-bulk/");
    // Holds the answer back, so the flush stays suspended in the middle of its work with the queue
    // locked.
    bulk.hold();
    auto flushing = f.service->flushManualQueue();
    // Without this wait the mark might be made before the flush has reached its request, and the
    // overlap would not be tested.
    ASSERT_TRUE(f.backend.waitForRequestsTo("POST", "/api/v1/education/attendance/records/manual-bulk/", bulkCalls + 1));
    auto marking = f.service->markStudent("x2", student("c"), "PRESENT", true, "B");
    bulk.release();
    // The flush counts what it left itself: x2:a was sent, and x2:c is still waiting for the lock
    // or just about to be written.
    EXPECT_EQ(runTask(std::move(flushing)), 0);
    runTask(std::move(marking));
    EXPECT_EQ(queued(), QStringList{"x2:c=PRESENT"});
}

TEST(TeacherSessionService, RosterWithQueuedMarksRecounts) {
    TeacherFixture f;
    f.route("GET", "/sessions/x1/roster-live/").reply(200, ok(rosterJson()));
    runTask(f.service->markStudent(kSession, student("a"), "REJECTED", true, "A"));
    runTask(f.service->markStudent(kSession, student("b"), "EXCUSED", true, "A"));
    runTask(f.service->markStudent(kSession, student("zz"), "PRESENT", true, "A"));  // not on the roster
    runTask(f.service->markStudent("x2", student("b"), "PRESENT", true, "B"));       // another session

    const auto roster = runTask(f.service->liveRoster(kSession));
    ASSERT_TRUE(roster);
    // The roster came from the server, even though queued marks were laid over it.
    EXPECT_FALSE(roster->fromCache);
    EXPECT_EQ(roster->students[0].status, "REJECTED");
    // "manual" is added behind the method the server reported.
    EXPECT_EQ(roster->students[0].methods, (QStringList{"qr", "manual"}));
    EXPECT_TRUE(roster->students[0].queuedOffline);
    EXPECT_EQ(roster->students[1].status, "EXCUSED");
    // Counted from the list: 2 and not the summary's 40. The queued PRESENT for zz adds nothing to
    // the counts, as zz is not on the roster.
    EXPECT_EQ(roster->enrolled, 2);
    EXPECT_EQ(roster->present, 0);
    EXPECT_EQ(roster->excused, 1);
    EXPECT_EQ(roster->rejected, 1);

    const int calls = f.backend.requestCount();
    // The stored copy holds the server's statuses, so EXCUSED for b shows that the queue is laid
    // over cached rosters too.
    const auto cached = runTask(f.service->liveRoster(kSession, true));
    EXPECT_EQ(f.backend.requestCount(), calls);
    ASSERT_TRUE(cached);
    EXPECT_TRUE(cached->fromCache);
    EXPECT_EQ(cached->students[1].status, "EXCUSED");
}

TEST(TeacherSessionService, GeneratorFromTheKit) {
    TeacherFixture f;
    auto& bundle = f.route("GET", "/sessions/x1/teacher-bundle/");
    bundle.reply(200, ok(kitJson({"qr", "code", "ble"})));
    const auto online = runTask(f.service->generator(kSession));
    EXPECT_EQ(online.stepSeconds(), 15);
    EXPECT_TRUE(online.codeEnabled());
    EXPECT_TRUE(online.bleEnabled());
    EXPECT_FALSE(online.nfcEnabled());
    EXPECT_FALSE(online.gatewayService());
    EXPECT_TRUE(f.has(teacherKitKey(kSession)));

    f.backend.clearRequests();
    // Written after the first generator was made; the second one must pick it up without a new kit
    // or any request.
    runTask(f.secrets.write(kTeacherGatewayKey, QStringLiteral("10.0.0.2:8443|") + QString(64, u'a')));
    const auto offline = runTask(f.service->generator(kSession, true));
    EXPECT_EQ(f.backend.requestCount(), 0);
    EXPECT_EQ(offline.gatewayService(), QStringLiteral("10.0.0.2:8443|") + QString(64, u'a'));
    // The token verifies with the kit's key.
    const ChallengeFrame frame = offline.frameAt(f.clock.now());
    // The public key is derived from the fixture's signing seed, so this passes only if the stored
    // kit kept its private key intact.
    EXPECT_TRUE(verifyQrNow(frame.qrToken, crypto::ed25519PublicKey(testing::kKitSigningSeed)));

    // The online path with a lost connection: the kit stored by the first call has to serve.
    bundle.closeWithoutAnswer();
    EXPECT_TRUE(runTask(f.service->generator(kSession)).codeEnabled());

    TeacherFixture empty;
    empty.route("GET", "/sessions/x1/teacher-bundle/").closeWithoutAnswer();
    EXPECT_THROW(runTask(empty.service->generator(kSession)), NuvraApiException);
    EXPECT_THROW(runTask(empty.service->generator(kSession, true)), NuvraApiException);  // nothing stored: fetch once more

    Json badStep = kitJson();
    // A fractional step must be refused and not cut to 15.
    badStep["step_s"] = 15.5;
    empty.store(teacherKitKey(kSession), badStep);
    EXPECT_THROW(runTask(empty.service->generator(kSession, true)), FormatError);
}

TEST(TeacherSessionService, KitSecretsNeverReachALog) {
    const Json masked = maskJson(kitJson());
    EXPECT_EQ(masked["seed"], "***");
    EXPECT_EQ(masked["session_private_key"], "***");
    // Searches the whole text, so the secret would also be found if it turned up under some other
    // member.
    EXPECT_EQ(masked.dump().find(testing::kKitSigningSeed.toBase64().toStdString()), std::string::npos);
    EXPECT_EQ(masked.dump().find(testing::kKitSlotSecret.toBase64().toStdString()), std::string::npos);
}

TEST(TeacherSessionService, ServerFrameMethodsAndExtend) {
    TeacherFixture f;
    // The slot is sent as 12.0 and there is no expires_in_s, which covers the conversion and the
    // default of 15 seconds.
    f.route("GET", "/sessions/x1/challenge/").reply(200, ok(Json{{"slot", 12.0}, {"qr", "tok"}}));
    // The 999 milliseconds must be cut off and not rounded up to the next second.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'999, Qt::UTC);
    const auto frame = runTask(f.service->serverChallenge(kSession, now));
    EXPECT_EQ(frame.slot, 12);
    EXPECT_EQ(frame.expiresAt, 1'700'000'000 + 15);
    EXPECT_FALSE(frame.code);

    auto& methods = f.route("POST", "/sessions/x1/methods/");
    methods.reply(200, ok(Json{{"methods", {"qr"}}}));
    f.store(teacherKitKey(kSession), kitJson());
    // The server allows only "qr" of the two methods asked for, and its list wins both in the
    // result and in the stored kit.
    EXPECT_EQ(runTask(f.service->updateMethods(kSession, {"qr", "nfc"})), QStringList{"qr"});
    EXPECT_EQ(runTask(f.service->cachedSessionMethods(kSession)), QStringList{"qr"});
    // "methods" is a text here and not a list, so the requested list is used.
    methods.reply(200, ok(Json{{"methods", "qr"}}));
    EXPECT_EQ(runTask(f.service->updateMethods(kSession, {"code"})), QStringList{"code"});
    methods.closeWithoutAnswer();
    EXPECT_EQ(runTask(f.service->updateMethods(kSession, {"qr", "ble"})), (QStringList{"qr", "ble"}));
    // The change made without a network reached the stored kit, and the generator built from it
    // has BLE switched on.
    EXPECT_TRUE(runTask(f.service->generator(kSession, true)).bleEnabled());
    methods.reply(422, Json{{"code", "POLICY_VIOLATION"}});
    EXPECT_THROW(runTask(f.service->updateMethods(kSession, {"wifi_local"})), NuvraApiException);
    // The refused change must leave the list from the step before.
    EXPECT_EQ(runTask(f.service->cachedSessionMethods(kSession)), (QStringList{"qr", "ble"}));
    EXPECT_TRUE(runTask(f.service->cachedSessionMethods("none")).isEmpty());

    auto& extend = f.route("POST", "/sessions/x1/extend/");
    extend.reply(200, ok(Json{{"ends_at", "2026-12-19T11:05:00Z"}}));
    EXPECT_EQ(runTask(f.service->extend(kSession)), QDateTime(QDate(2026, 12, 19), QTime(11, 5), Qt::UTC));
    // A time that cannot be read gives an empty optional and no exception.
    extend.reply(200, ok(Json{{"ends_at", "soon"}}));
    EXPECT_FALSE(runTask(f.service->extend(kSession)));
}

TEST(TeacherSessionService, CloseOrder) {
    TeacherFixture f;
    f.store(teacherKitKey(kSession), kitJson());
    f.store(teacherRosterKey(kSession), rosterJson());
    runTask(f.service->markStudent(kSession, student("a"), "PRESENT", true, "A"));
    runTask(f.service->markStudent("x2", student("a"), "PRESENT", true, "B"));
    auto& bulk = f.route("POST", "/records/manual-bulk/");
    auto& close = f.route("POST", "/sessions/x1/close/");
    // Both requests fail. The bulk failure is swallowed, so the exception expected below is the
    // one from closing.
    bulk.reply(503, Json{{"code", "DOWN"}});
    close.reply(409, Json{{"code", "CONFLICT"}});
    EXPECT_THROW(runTask(f.service->close(kSession)), NuvraApiException);
    EXPECT_EQ(bulk.hits(), 1);
    EXPECT_EQ(close.hits(), 1);  // still made after the failed bulk call
    EXPECT_TRUE(f.has(teacherKitKey(kSession)));
    EXPECT_TRUE(f.has(teacherRosterKey(kSession)));
    // Neither the mark of x1 nor that of x2 was lost in the failed attempt.
    EXPECT_EQ(runTask(f.service->pendingManualMarks()).size(), 2);

    bulk.reply(200, ok(Json{{"results", Json::array()}}));
    close.reply(200, ok(Json{{"status", "CLOSED"}}));
    runTask(f.service->close(kSession));
    const auto& requests = f.backend.requests();
    // The last two requests show the order: the marks first, then the closing.
    EXPECT_TRUE(requests[requests.size() - 2].path.endsWith("/records/manual-bulk/"));
    EXPECT_TRUE(requests.back().path.endsWith("/sessions/x1/close/"));
    EXPECT_FALSE(f.has(teacherKitKey(kSession)));
    EXPECT_FALSE(f.has(teacherRosterKey(kSession)));
    // Only the marks of the closed session were sent; the one for x2 is still first in the queue.
    EXPECT_EQ(runTask(f.service->pendingManualMarks())[0].sessionId, "x2");
}

TEST(TeacherSessionService, OpenPrepareTallyAndNfc) {
    TeacherFixture f;
    f.route("POST", "/sessions/").reply(201, ok(Json{{"id", "x1"}}));
    f.route("GET", "/sessions/x1/teacher-bundle/").reply(200, ok(kitJson()));
    // The roster fails on purpose: preparing must still succeed, since only the kit is required.
    f.route("GET", "/sessions/x1/roster-live/").reply(500, Json{{"code", "SERVER_ERROR"}});
    SessionOpenConfig config;
    config.scheduleSlotId = "slot-3";
    config.isMakeup = false;
    const auto section = TeacherSection::fromJson(sectionJson("s1"));
    EXPECT_EQ(runTask(f.service->prepareOfflineSession(section, {"qr"}, 60, config)), "x1");
    const Json body = f.backend.requestsTo("POST", "/api/v1/education/attendance/sessions/")[0].json();
    // Compared as a whole: the makeup flag set to false adds no member, and lecture_type is there
    // although the test did not set it.
    EXPECT_EQ(body, (Json{{"section_id", "s1"},
                          {"methods", {"qr"}},
                          {"duration_minutes", 60},
                          {"schedule_slot_id", "slot-3"},
                          {"lecture_type", "THEORY"}}));
    EXPECT_TRUE(f.has(teacherKitKey(kSession)));

    auto& records = f.route("GET", "/records/");
    records.reply(200, ok(Json::array({{{"status", "PRESENT"}}, {{"status", "PRESENT"}}, {{"status", "EXCUSED"}}})));
    const auto tally = runTask(f.service->tally(kSession));
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->value("PRESENT"), 2);
    // One record with a number as its status is enough to lose the whole tally.
    records.reply(200, ok(Json::array({{{"status", 1}}})));
    EXPECT_FALSE(runTask(f.service->tally(kSession)));

    // Nothing is stored yet, so the call returns 0 before it gets to a request; the route is set
    // up only further down.
    EXPECT_EQ(runTask(f.service->flushNfcCopies(kSession)), 0);
    const Json copy = [](const char* id) {
        return Json{{"exchange_id", id}, {"event_uuid", "u"}, {"event_hash", "h"}, {"countersig", "c"}};
    }("e1");
    Json second = copy;
    second["exchange_id"] = "e2";
    f.store(teacherNfcKey(kSession), Json::array({copy, second}));
    auto& nfc = f.route("POST", "/sessions/x1/nfc-copies/");
    nfc.closeWithoutAnswer();
    // Without an answer both copies stay.
    EXPECT_EQ(runTask(f.service->flushNfcCopies(kSession)), 2);
    // The second result carries no exchange_id and is passed over; only e2 counts as accepted,
    // which leaves e1.
    nfc.reply(200, ok(Json{{"results", Json::array({{{"exchange_id", "e2"}}, {{"status", "x"}}})}}));
    EXPECT_EQ(runTask(f.service->flushNfcCopies(kSession)), 1);
    EXPECT_EQ(Json::parse(f.stored(teacherNfcKey(kSession)).toStdString()), Json::array({copy}));
}

}  // namespace
}  // namespace nuvra::attendance
