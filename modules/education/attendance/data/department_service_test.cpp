/*
 * Runs the department service against a scripted local backend and checks both the requests it
 * sends and the records it returns. Loss of the network is played by a second service aimed at a
 * closed port. Both services meet in the static DepartmentOfflineCache, so what the first one
 * reads can be served to the second. The fixture supplies the cache with an in-memory store and a
 * changeable scope, which lets tests imitate a restart or a change of person. Later tests drive
 * the writes from a table and compare the request bodies as text.
 */
#include "modules/education/attendance/data/department_service.h"

#include "modules/education/attendance/data/department_offline_cache.h"
#include "platform/attendance_crypto/attendance_errors.h"
#include "platform/common/preference_store.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::attendance {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;

// The same id appears in the request paths and in the cache keys, so kDeptRoot and the expected
// keys below must change with it.
const QString kDeptFacility = QStringLiteral("f-1");
const QString kDeptRoot = QStringLiteral("/api/v1/education/facilities/f-1");

// Successful answers wrap their payload in "data"; the tests state just the payload and rely on
// the client to unwrap it.
Json deptEnvelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

// Turns a failed call into a number that can be compared: the HTTP status when the server
// answered, 0 when no answer came. Exceptions of other types pass through and fail the test.
int deptStatusOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const NuvraApiException& error) {
        return error.error().statusCode;
    }
    // No exception was thrown. The value must differ from 0, or a read served from a copy would
    // look like a lost connection.
    return -1;
}

// The cache is set up through static calls, so its store, memory and scope would carry over from
// one test to the next if the fixture did not reset them.
class DepartmentServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        store = std::make_shared<MemoryPreferenceStore>();
        DepartmentOfflineCache::setStore(store);
        DepartmentOfflineCache::clearMemory();
        scope = {QStringLiteral("u-1"), QStringLiteral("t-1"), QStringLiteral("o-1")};
        // The source returns the member as it is at the moment of asking, so a test can change
        // scope in mid-run and the next cache access uses the new person or organization.
        DepartmentOfflineCache::setScopeSource([this] { return scope; });
    }
    // The scope source captures this fixture, so it has to be removed before the fixture is
    // destroyed; otherwise the cache would keep a callback into a dead object.
    void TearDown() override {
        DepartmentOfflineCache::clearMemory();
        DepartmentOfflineCache::setScopeSource({});
        DepartmentOfflineCache::setStore({});
    }

    // Scripts a 200 reply. Tests call it again for the same method and path and count on the newer
    // reply taking over.
    void answer(const QString& method, const QString& path, const Json& data) {
        backend.on(method, path).reply(ScriptedResponse::json(200, deptEnvelope(data)));
    }
    // The stored text under `key` for the current scope.
    std::optional<QString> stored(const QString& key) const {
        return store->getString(DepartmentOfflineCache::entryName(scope, key));
    }
    // A run after a restart: the memory copy is gone, the store stays.
    static void restart() { DepartmentOfflineCache::clearMemory(); }

    nuvra::testing::TestBackend backend;
    // Shared with the cache, so the stored texts outlive a clearing of the memory copy and stay
    // open to direct inspection.
    std::shared_ptr<MemoryPreferenceStore> store;
    DepartmentCacheScope scope;
};

// Each call builds a new client, but the cached copies stay common to all services made here.
DepartmentService serviceOn(const QUrl& base) { return DepartmentService(EducationApi(nuvra::testing::clientOn(base))); }

// Pins the exact key texts. Stored copies are looked up by them, so any change of wording or order
// would orphan the existing ones.
TEST_F(DepartmentServiceTest, CacheKeysWriteAbsentFiltersAsAllAndEmptyOnesUnchanged) {
    using namespace departmentkeys;
    // Three kinds of input are told apart: absent becomes "all" (or "active" for the dashboard),
    // an empty text leaves an empty part, and linked=false is written as "false". For alerts with
    // an empty term, no stage and an empty type the parts are "", "all" and "", giving
    // alerts.f-1..all. with a closing dot.
    const std::pair<QString, const char*> rows[] = {
        {dashboard(kDeptFacility, std::nullopt), "dash.f-1.active"},
        {dashboard(kDeptFacility, QStringLiteral("t2")), "dash.f-1.t2"},
        {alerts(kDeptFacility, std::nullopt, std::nullopt, std::nullopt), "alerts.f-1.all.all.all"},
        {alerts(kDeptFacility, std::nullopt, 2, QStringLiteral("EVENING")), "alerts.f-1.all.2.EVENING"},
        {alerts(kDeptFacility, QString(), std::nullopt, QString()), "alerts.f-1..all."},
        {students(kDeptFacility, std::nullopt, std::nullopt, false, QString()), "students.f-1.all.all.all.false."},
        {students(kDeptFacility, 3, QStringLiteral("MORNING"), std::nullopt, QStringLiteral("ali/..")),
         "students.f-1.3.MORNING.all.all.ali/.."},
        {students(kDeptFacility, std::nullopt, std::nullopt, true, QString()), "students.f-1.all.all.all.true."},
        {timetable(kDeptFacility, std::nullopt), "timetable.f-1.all.all.all.all.all.all"},
        {timetable(kDeptFacility, QStringLiteral("t1")), "timetable.f-1.t1.all.all.all.all.all"},
    };
    for (const auto& [key, expected] : rows) EXPECT_EQ(key, QString::fromLatin1(expected));
}

// The name in the store has a fixed length whatever the key holds, so typed text such as a slash
// does not show in it.
TEST_F(DepartmentServiceTest, EntryNamesAreDigestsOfScopeAndKey) {
    const QString name = DepartmentOfflineCache::entryName(scope, QStringLiteral("students.f-1.all.all.all.all.../x"));
    EXPECT_TRUE(name.startsWith(kDepartmentCachePrefix));
    EXPECT_EQ(name.size(), kDepartmentCachePrefix.size() + 64);
    EXPECT_FALSE(name.contains(QLatin1Char('/')));
    // The same key under another user must give another name, which is what keeps the stored
    // copies of two people apart.
    EXPECT_NE(name, DepartmentOfflineCache::entryName({QStringLiteral("u-2"), scope.tenantId, scope.organizationId},
                                                      QStringLiteral("students.f-1.all.all.all.all.../x")));
    // Joined without a boundary, "ab" with "c" and "a" with "bc" both read "abc". The names must
    // still differ, so the digest input has to mark where each scope part ends.
    EXPECT_NE(DepartmentOfflineCache::entryName({QStringLiteral("ab"), QStringLiteral("c"), {}}, QStringLiteral("k")),
              DepartmentOfflineCache::entryName({QStringLiteral("a"), QStringLiteral("bc"), {}}, QStringLiteral("k")));
}

// Follows one list through both layers: an online read fills memory and store, an offline read
// uses memory, and after a restart the store has to do.
TEST_F(DepartmentServiceTest, AReadWithoutAnAnswerIsServedFromMemoryThenFromTheStoreAfterARestart) {
    // The second term has no name on purpose; the reader must accept it and keep the server's
    // order.
    answer("GET", kDeptRoot + "/terms/", Json{{"terms", Json::parse(R"([{"id":"t1","name":"Fall"},{"id":"t2"}])")}});
    DepartmentService service = serviceOn(backend.baseUrl());
    ASSERT_EQ(runTask(service.facilityTerms(kDeptFacility)).size(), 2);
    EXPECT_TRUE(stored(QStringLiteral("terms.f-1")).has_value());

    // Nothing listens on this port, so the call fails without a status, the one kind of failure
    // for which a copy may step in.
    DepartmentService offline = serviceOn(nuvra::testing::TestBackend::closedPortUrl());
    QList<AcademicTerm> terms = runTask(offline.facilityTerms(kDeptFacility));
    ASSERT_EQ(terms.size(), 2);
    EXPECT_EQ(terms[0].name, QStringLiteral("Fall"));

    restart();
    // Memory was just emptied, so this result can come from the stored text alone.
    terms = runTask(offline.facilityTerms(kDeptFacility));
    ASSERT_EQ(terms.size(), 2);
    EXPECT_EQ(terms[1].id, QStringLiteral("t2"));

    // Facility f-2 was not read before, and the copy of f-1 must not be offered for it.
    const int status = deptStatusOf([&] { runTask(offline.facilityTerms(QStringLiteral("f-2"))); });
    EXPECT_EQ(status, 0) << "no copy: the call's own failure";
}

// A status means the server did decide. Showing an old list after a 403 would hide a withdrawn
// permission, and after a 500 it would hide the error.
TEST_F(DepartmentServiceTest, AnAnswerWithAStatusFailsEvenWithACopy) {
    answer("GET", kDeptRoot + "/groups/", Json{{"groups", Json::parse(R"([{"id":"g1"}])")}});
    // This read succeeds first so that a copy exists; without it the failures below would prove
    // nothing about ignoring copies.
    DepartmentService service = serviceOn(backend.baseUrl());
    ASSERT_EQ(runTask(service.facilityGroups(kDeptFacility)).size(), 1);
    for (int status : {403, 500}) {
        SCOPED_TRACE(status);
        // Error replies are sent bare, without the success envelope that answer() adds.
        backend.on("GET", kDeptRoot + "/groups/")
            .reply(ScriptedResponse::json(status, Json{{"code", "X"}, {"message", "no"}, {"details", Json::object()}}));
        EXPECT_EQ(deptStatusOf([&] { runTask(service.facilityGroups(kDeptFacility)); }), status);
    }
}

// Claim codes are dropped on the way to the store, yet the memory copy keeps them for the running
// session. One student has a code and the other a null one, and the member must vanish for both.
TEST_F(DepartmentServiceTest, ClaimCodesStayInMemoryButNeverReachTheStore) {
    answer("GET", kDeptRoot + "/students/",
           Json{{"students", Json::parse(R"([{"id":"s1","claim_code":"K-1"},{"id":"s2","claim_code":null}])")}});
    DepartmentService service = serviceOn(backend.baseUrl());
    ASSERT_EQ(runTask(service.facilityStudents(kDeptFacility, false, QString(), std::nullopt, std::nullopt)).size(), 2);
    // The false filter is sent, whereas the empty search and the absent stage and study type add
    // nothing to the query.
    EXPECT_EQ(backend.lastRequest().rawQuery, QStringLiteral("linked=false"));
    // Must be built from the same filters as the read above; with linked absent, the key would end
    // in all. instead of false. and find nothing.
    const QString key = departmentkeys::students(kDeptFacility, std::nullopt, std::nullopt, false, QString());
    ASSERT_TRUE(stored(key).has_value());
    // Looks for the member name and not the value K-1, so a leftover null member would fail too.
    EXPECT_FALSE(stored(key)->contains(QStringLiteral("claim_code")));

    DepartmentService offline = serviceOn(nuvra::testing::TestBackend::closedPortUrl());
    QList<FacilityStudent> students =
        runTask(offline.facilityStudents(kDeptFacility, false, QString(), std::nullopt, std::nullopt));
    ASSERT_EQ(students.size(), 2);
    // Served from memory, the code is still there.
    EXPECT_EQ(students[0].claimCode, QStringLiteral("K-1"));
    restart();
    students = runTask(offline.facilityStudents(kDeptFacility, false, QString(), std::nullopt, std::nullopt));
    ASSERT_EQ(students.size(), 2);
    // Read back from the store, the student is complete except for the code, so callers must
    // expect a student without one after a restart.
    EXPECT_FALSE(students[0].claimCode.has_value());
}

// The search is part of the key, so a searched list can be repeated offline, but just until the
// memory is cleared.
TEST_F(DepartmentServiceTest, ASearchedStudentListIsKeptInMemoryOnly) {
    answer("GET", kDeptRoot + "/students/", Json{{"students", Json::parse(R"([{"id":"s1"}])")}});
    DepartmentService service = serviceOn(backend.baseUrl());
    ASSERT_EQ(runTask(service.facilityStudents(kDeptFacility, std::nullopt, QStringLiteral("../ali"), 2, std::nullopt)).size(),
              1);
    // Checks that the store has no entries at all, not merely none under this key, so a copy filed
    // under another name would be noticed.
    EXPECT_TRUE(store->keys().isEmpty()) << "typed text is never stored";
    DepartmentService offline = serviceOn(nuvra::testing::TestBackend::closedPortUrl());
    EXPECT_EQ(runTask(offline.facilityStudents(kDeptFacility, std::nullopt, QStringLiteral("../ali"), 2, std::nullopt)).size(),
              1);
}

// A copy belongs to user, tenant and organization together. The test changes the user and then the
// organization, and each change alone must hide it.
TEST_F(DepartmentServiceTest, AnotherPersonGetsNoCopy) {
    answer("GET", QStringLiteral("/api/v1/education/attendance/department/summary/"),
           Json::parse(R"([{"organization":"O","open_reviews":2}])"));
    DepartmentService service = serviceOn(backend.baseUrl());
    ASSERT_EQ(runTask(service.summary()).size(), 1);
    DepartmentService offline = serviceOn(nuvra::testing::TestBackend::closedPortUrl());
    // Takes effect at once, because the scope source reads this member whenever it is asked.
    scope.userId = QStringLiteral("u-2");
    EXPECT_EQ(deptStatusOf([&] { runTask(offline.summary()); }), 0);
    scope.userId = QStringLiteral("u-1");
    scope.organizationId = QStringLiteral("o-2");
    EXPECT_EQ(deptStatusOf([&] { runTask(offline.summary()); }), 0);
    scope.organizationId = QStringLiteral("o-1");
    // With the first scope restored the copy is found again, so the misses in between did not
    // remove it. value(0) yields a default item on an empty list, which makes a miss fail the
    // comparison instead of reading out of range.
    EXPECT_EQ(runTask(offline.summary()).value(0).openReviews, 2);
}

// A damaged entry must behave like a missing one: the caller sees the connection failure with
// status 0, not a parsing error.
TEST_F(DepartmentServiceTest, AStoredTextThatIsNoListOfObjectsCountsAsNoCopy) {
    DepartmentService offline = serviceOn(nuvra::testing::TestBackend::closedPortUrl());
    // These include broken JSON, an array whose items are numbers, and a lone object where a list
    // is expected.
    for (const char* text : {"{not json", "[1,2]", "{\"id\":\"t1\"}", ""}) {
        SCOPED_TRACE(text);
        // Writes past the cache straight into its store. Memory is still empty from SetUp, so the
        // read has to look at this text.
        store->setString(DepartmentOfflineCache::entryName(scope, QStringLiteral("courses.f-1")), QString::fromUtf8(text));
        EXPECT_EQ(deptStatusOf([&] { runTask(offline.facilityCourses(kDeptFacility)); }), 0);
    }
    store->setString(DepartmentOfflineCache::entryName(scope, QStringLiteral("courses.f-1")),
                     QStringLiteral(R"([{"id":"c1","stage":2}])"));
    // A well-formed list is accepted, which shows that the refusals above came from the texts and
    // not from the key.
    EXPECT_EQ(runTask(offline.facilityCourses(kDeptFacility)).value(0).stage, 2);
    // The overwritten text has to be seen by the next read, although the previous one was just
    // served from the store. Were a stored copy moved into memory when used, the old stage 2 would
    // come back here and nothing would throw.
    store->setString(DepartmentOfflineCache::entryName(scope, QStringLiteral("courses.f-1")),
                     QStringLiteral(R"([{"id":"c1","stage":"2"}])"));
    // The list has the right shape, so it counts as a copy, but stage is the text "2" and not a
    // number. That fails in the record reader and surfaces as FormatError.
    EXPECT_THROW(runTask(offline.facilityCourses(kDeptFacility)), FormatError) << "the readers run on stored copies too";
}

// Checks two things at once: each term has its own copy, and a store that refuses writes neither
// fails the read nor costs the memory copy.
TEST_F(DepartmentServiceTest, TheDashboardIsKeptUnderItsTermAndAFailedStoreLosesNothing) {
    answer("GET", kDeptRoot + "/dashboard/", Json{{"facility_name", "Civil"}, {"active_term", {{"id", "t1"}}}});
    // Set before the first read, so that no dashboard ever reaches the store and the offline
    // result below must come from memory.
    store->setWritable(false);
    DepartmentService service = serviceOn(backend.baseUrl());
    // The id is lifted out of the nested active_term object.
    EXPECT_EQ(runTask(service.facilityDashboard(kDeptFacility, std::nullopt)).activeTermId, QStringLiteral("t1"));
    EXPECT_EQ(backend.lastRequest().rawQuery, QString());
    EXPECT_EQ(runTask(service.facilityDashboard(kDeptFacility, QStringLiteral("t 2"))).facilityName, QStringLiteral("Civil"));
    // The blank in the term id is percent-encoded in the query, while the cache key takes the id
    // itself.
    EXPECT_EQ(backend.lastRequest().rawQuery, QStringLiteral("term_id=t%202"));
    DepartmentService offline = serviceOn(nuvra::testing::TestBackend::closedPortUrl());
    EXPECT_EQ(runTask(offline.facilityDashboard(kDeptFacility, QStringLiteral("t 2"))).facilityName, QStringLiteral("Civil"));
    // Copies exist for the active term and for "t 2". Neither may be passed off as the dashboard
    // of t3.
    EXPECT_EQ(deptStatusOf([&] { runTask(offline.facilityDashboard(kDeptFacility, QStringLiteral("t3"))); }), 0);
}

// Unlike the other reads, this one reports no error: a refused connection and a 500 both give an
// empty list, so a caller cannot tell failure from having no facilities.
TEST_F(DepartmentServiceTest, AccessibleFacilitiesAreEmptyOnAnyFailure) {
    DepartmentService offline = serviceOn(nuvra::testing::TestBackend::closedPortUrl());
    EXPECT_TRUE(runTask(offline.accessibleFacilities()).isEmpty());
    answer("GET", QStringLiteral("/api/v1/education/facilities/accessible/"),
           Json{{"facilities", Json::parse(R"([{"facility_id":"f1","can_manage_department":true}])")}});
    DepartmentService service = serviceOn(backend.baseUrl());
    const QList<AccessibleFacility> facilities = runTask(service.accessibleFacilities());
    ASSERT_EQ(facilities.size(), 1);
    EXPECT_TRUE(facilities[0].canManageDepartment);
    backend.on("GET", QStringLiteral("/api/v1/education/facilities/accessible/"))
        .reply(ScriptedResponse::json(500, Json::object()));
    // A successful read came just before, and its facility must not reappear: this list does not
    // fall back to an earlier answer.
    EXPECT_TRUE(runTask(service.accessibleFacilities()).isEmpty());
}

// One row of the write table: a label for failure messages, the call to make, and the request it
// must produce.
struct Write {
    const char* name;
    // Every row needs the same type, so the result is erased to an empty task. The service is
    // passed in because the table is built before the service exists.
    std::function<QCoro::Task<>(DepartmentService&)> call;
    const char* method;
    const char* path;  // after the facility prefix, or absolute when it starts with /api
    const char* body;  // compact JSON in member order
};

// Waits for a task and drops its value, so that calls with different results fit into one table.
// The task is taken by value: the coroutine then owns it, whereas a reference would point to a
// temporary that is gone once the lambda returns.
template <typename T>
QCoro::Task<> done(QCoro::Task<T> task) {
    // An exception from the inner task is rethrown here and so still reaches the test.
    co_await std::move(task);
}

// Bodies are compared as text, so member order, number format and left-out members all count. The
// course rows show the difference: creating without a stage omits the member, updating without one
// sends null.
TEST_F(DepartmentServiceTest, WritesSendTheirMembersInOrderLeavingOutWhatIsNotGiven) {
    const Write writes[] = {
        {"createFacilityTerm",
         [](DepartmentService& s) { return done(s.createFacilityTerm(kDeptFacility, "T1", "Fall", "2026-09-01", "2027-01-31")); },
         "POST", "/terms/", R"({"code":"T1","name":"Fall","starts_on":"2026-09-01","ends_on":"2027-01-31"})"},
        {"createFacilityGroup",
         [](DepartmentService& s) { return done(s.createFacilityGroup(kDeptFacility, "t1", 2, "EVENING", "B")); }, "POST",
         "/groups/", R"({"term_id":"t1","stage":2,"study_type":"EVENING","group_code":"B"})"},
        {"updateFacilityGroup",
         [](DepartmentService& s) { return done(s.updateFacilityGroup(kDeptFacility, "g1", 3, "MORNING", "A")); }, "PATCH",
         "/groups/g1/", R"({"stage":3,"study_type":"MORNING","group_code":"A"})"},
        {"createFacilityCourse without a stage",
         [](DepartmentService& s) { return done(s.createFacilityCourse(kDeptFacility, "CE1", "Statics", std::nullopt)); }, "POST",
         "/courses/", R"({"code":"CE1","name":"Statics"})"},
        {"updateFacilityCourse without a stage",
         [](DepartmentService& s) { return done(s.updateFacilityCourse(kDeptFacility, "c1", "CE1", "Statics", std::nullopt)); },
         "PATCH", "/courses/c1/", R"({"code":"CE1","name":"Statics","stage":null})"},
        {"updateFacilityCourse with a stage",
         [](DepartmentService& s) { return done(s.updateFacilityCourse(kDeptFacility, "c1", "CE1", "Statics", 2)); }, "PATCH",
         "/courses/c1/", R"({"code":"CE1","name":"Statics","stage":2})"},
        {"createFacilitySection with defaults",
         [](DepartmentService& s) {
             // Names just the required fields. The defaults MORNING and true still appear in the
             // body, while stage and group are missing from it.
             return done(s.createFacilitySection(kDeptFacility, {.code = "S1", .courseId = "c1", .termId = "t1"}));
         },
         "POST", "/sections/",
         R"({"course_id":"c1","term_id":"t1","code":"S1","study_type":"MORNING","auto_enroll_group":true})"},
        {"createFacilitySection with everything",
         [](DepartmentService& s) {
             // Filled by position in the order of NewSection, yet the body begins with the course
             // id and puts the group after the study type; the service sets the order, not the
             // struct.
             return done(s.createFacilitySection(kDeptFacility, {"S1", "c1", "t1", QStringLiteral("g1"), false, 2, "EVENING"}));
         },
         "POST", "/sections/",
         R"({"course_id":"c1","term_id":"t1","code":"S1","stage":2,"study_type":"EVENING","academic_group_id":"g1","auto_enroll_group":false})"},
        {"upsertInstructorProfile without a limit",
         [](DepartmentService& s) {
             // The absent limit leaves no trace in the body, not even a null.
             return s.upsertInstructorProfile(kDeptFacility, "p1", {"LECTURER", "PhD", "Dr.", std::nullopt, "Soil"});
         },
         "PUT", "/instructors/p1/profile/",
         R"({"academic_rank":"LECTURER","degree":"PhD","title_prefix":"Dr.","specialization":"Soil"})"},
        {"upsertInstructorProfile with a limit",
         [](DepartmentService& s) {
             // When given, the limit of 16 stands before the specialization, as in the struct.
             return s.upsertInstructorProfile(kDeptFacility, "p1", {"LECTURER", "", "", 16, ""});
         },
         "PUT", "/instructors/p1/profile/",
         R"({"academic_rank":"LECTURER","degree":"","title_prefix":"","max_weekly_hours":16,"specialization":""})"},
        {"createFacilityStudent without e-mail",
         [](DepartmentService& s) { return done(s.createFacilityStudent(kDeptFacility, "N1", "Ali", std::nullopt, "")); }, "POST",
         "/students/", R"({"student_number":"N1","full_name":"Ali","study_type":"MORNING","group_code":""})"},
        {"createFacilityStudent with group and e-mail",
         [](DepartmentService& s) {
             // The group id is placed before study_type and the e-mail at the end. The study_type
             // and group_code members go out although the method has no parameters for them.
             return done(s.createFacilityStudent(kDeptFacility, "N1", "Ali", QStringLiteral("g1"), "a@x"));
         },
         "POST", "/students/",
         R"({"student_number":"N1","full_name":"Ali","academic_group_id":"g1","study_type":"MORNING","group_code":"","email":"a@x"})"},
        {"createTimetableSlot with empty room and instructor",
         [](DepartmentService& s) {
             // The last two optionals hold a value, namely an empty text, and are still left out.
             // Day 0 is sent, so zero does not count as missing.
             return done(s.createTimetableSlot(kDeptFacility, {"s1", 0, 2, "MORNING", "THEORY", 1.5, QString(), QString()}));
         },
         "POST", "/timetable/",
         R"({"section_id":"s1","day_of_week":0,"period_number":2,"study_type":"MORNING","lecture_type":"THEORY","weekly_hours":1.5})"},
        {"createTimetableSlot with room and instructor",
         [](DepartmentService& s) {
             // The whole number 2 is held as a double and must be written as 2.0, where the row
             // above has 1.5.
             return done(s.createTimetableSlot(kDeptFacility,
                                               {"s1", 1, 1, "EVENING", "LAB", 2, QStringLiteral("r1"), QStringLiteral("p1")}));
         },
         "POST", "/timetable/",
         R"({"section_id":"s1","day_of_week":1,"period_number":1,"study_type":"EVENING","lecture_type":"LAB","weekly_hours":2.0,"room_id":"r1","instructor_person_uuid":"p1"})"},
        {"updateClaimPolicy with one key",
         [](DepartmentService& s) { return s.updateClaimPolicy(kDeptFacility, {.allowCodeClaim = false}); }, "PUT",
         "/claim-policy/", R"({"allow_code_claim":false})"},
        {"updateClaimPolicy with every key",
         [](DepartmentService& s) {
             // All four fields are set, and the final false is sent rather than dropped, as in the
             // row with a single key.
             return s.updateClaimPolicy(kDeptFacility, {QStringLiteral("REQUIRE_APPROVAL"), true, true, false});
         },
         "PUT", "/claim-policy/",
         R"({"claim_mode":"REQUIRE_APPROVAL","allow_search_claim":true,"allow_code_claim":true,"allow_self_register_request":false})"},
        {"decideCase rejecting", [](DepartmentService& s) { return done(s.decideCase("c1", false, "why")); }, "POST",
         "/api/v1/education/attendance/review-cases/c1/decide/", R"({"decision":"REJECT","justification":"why"})"},
        {"decideCase approving", [](DepartmentService& s) { return done(s.decideCase("c1", true, "ok")); }, "POST",
         "/api/v1/education/attendance/review-cases/c1/decide/", R"({"decision":"APPROVE","justification":"ok"})"},
        {"decideRoster rejecting", [](DepartmentService& s) { return done(s.decideRoster("r1", false, "n")); }, "POST",
         "/api/v1/education/attendance/rosters/r1/reject/", R"({"note":"n"})"},
    };
    // Answers whatever is asked with one object whose id and person_uuid satisfy the readers
    // behind these calls. A wrong path would therefore succeed here, which is why method and path
    // are checked for each row below.
    backend.onMatch(QStringLiteral("*"), QRegularExpression(QStringLiteral(".*")))
        .reply(ScriptedResponse::json(200, deptEnvelope(Json{{"id", "x1"}, {"person_uuid", "p1"}})));
    DepartmentService service = serviceOn(backend.baseUrl());
    for (const Write& write : writes) {
        SCOPED_TRACE(write.name);
        // Without this the count would grow from row to row and no longer show that each write
        // sends exactly one request.
        backend.clearRequests();
        runTask(write.call(service));
        // Stops the test if nothing was sent, since the checks that follow need a recorded
        // request.
        ASSERT_EQ(backend.requestCount(), 1);
        const nuvra::testing::RecordedRequest& request = backend.lastRequest();
        const QString path = QString::fromLatin1(write.path);
        EXPECT_EQ(request.method, QString::fromLatin1(write.method));
        // Paths that start with /api are complete; others are appended to the facility root, so
        // /terms/ becomes /api/v1/education/facilities/f-1/terms/.
        EXPECT_EQ(request.path, path.startsWith(QLatin1String("/api")) ? path : kDeptRoot + path);
        EXPECT_EQ(request.rawQuery, QString());
        EXPECT_EQ(QString::fromUtf8(request.body), QString::fromUtf8(write.body));
    }
    // The store is looked at after the whole table, so a single write that stored its answer would
    // show here.
    EXPECT_TRUE(store->keys().isEmpty()) << "writes touch no copy";
}

// Covers answers that are incomplete or oddly typed, and separates those that fall back to a
// default from those that raise an error.
TEST_F(DepartmentServiceTest, AnswersOfTheWritesAreReadAsStated) {
    DepartmentService service = serviceOn(backend.baseUrl());
    // An answer without any count is read as zero approvals and not as a failure.
    answer("POST", kDeptRoot + "/claim-requests/approve-all/", Json::object());
    EXPECT_EQ(runTask(service.approveAllClaimRequests(kDeptFacility)).approved, 0);
    // A fractional count is cut and not rounded: 4.7 is read as 4.
    answer(
        "POST", kDeptRoot + "/claim-requests/approve-all/",
        Json{{"approved_count", 4.7},
             {"not_approved", Json::array({Json{{"id", "c9"}, {"student_name", "Sara"}, {"code", "STUDENT_ALREADY_EXISTS"}}})}});
    const ClaimApproveAllOutcome outcome = runTask(service.approveAllClaimRequests(kDeptFacility));
    EXPECT_EQ(outcome.approved, 4);
    // Each refused request keeps its id, the student's name and the reason code, in that order.
    // The parentheses around the expected list are needed because the macro would split it at its
    // commas.
    EXPECT_EQ(outcome.notApproved, (QList<ClaimApproveAllOutcome::NotApproved>{{"c9", "Sara", "STUDENT_ALREADY_EXISTS"}}));
    // A null code must arrive as an empty text, not as an error.
    answer("POST", kDeptRoot + "/students/s1/claim-code/", Json{{"claim_code", nullptr}});
    EXPECT_EQ(runTask(service.regenerateStudentClaimCode(kDeptFacility, "s1")), QString());
    // A student record without courses is valid and gives an empty list.
    answer("GET", kDeptRoot + "/students/s1/", Json{{"id", "s1"}});
    EXPECT_TRUE(runTask(service.studentCourseAttendance(kDeptFacility, "s1")).isEmpty());
    // A courses member of the wrong type is different from a missing one: returning an empty list
    // would hide a broken answer, so reading it must throw.
    answer("GET", kDeptRoot + "/students/s1/", Json{{"courses", "none"}});
    EXPECT_THROW(runTask(service.studentCourseAttendance(kDeptFacility, "s1")), FormatError);
    // The course code arrives as the number 7 and no alert level is given at all.
    answer("GET", kDeptRoot + "/students/s1/", Json{{"courses", Json::parse(R"([{"course_code":7,"absence_pct":12.5}])")}});
    const QList<StudentCourseAttendance> courses = runTask(service.studentCourseAttendance(kDeptFacility, "s1"));
    ASSERT_EQ(courses.size(), 1);
    // The numeric code is turned into text, in contrast to the cached course above, where a text
    // in place of a number is rejected.
    EXPECT_EQ(courses[0].courseCode, QStringLiteral("7"));
    // The missing level is read as "OK" even though the absence is 12.5, so the level is not
    // worked out from the percentage.
    EXPECT_EQ(courses[0].alertLevel, QStringLiteral("OK"));
}

}  // namespace
}  // namespace nuvra::attendance
