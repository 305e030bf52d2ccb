/*
 * Drives the structure endpoints over HTTP as a department head and checks each write by reading
 * it back through the list routes. The tests cover creating and changing records, refused deletes,
 * deletes in dependency order, instructor assignment and the right check. They rely on seeded
 * records being in use, so a change to the seed can break them without any change to the
 * endpoints.
 */
#include "sandbox/demo_seed.h"
#include "sandbox/education/department_endpoints.h"
#include "sandbox/education/department_head_test_support.h"
#include "sandbox/education/education_family.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox::education {
namespace {

using namespace educationdemo;

// The tests need this seeded group to have at least one student: the enrolment test expects a
// count above 0 and the refusal test expects GROUP_HAS_STUDENTS.
const QString kSeededGroupA = QStringLiteral("6f1c2a10-0000-4000-8000-000000003601");
// Has to be taught by at least one seeded section, or its delete would succeed instead of giving
// COURSE_HAS_SECTIONS.
const QString kSeededCourse = QStringLiteral("6f1c2a10-0000-4000-8000-000000003101");

// Adds to the head's fixture a create step and a lookup through the list routes, so that a test
// sees what a client would see and not the tables.
class DepartmentStructureEndpoints : public DepartmentHeadEndpointsTest {
protected:
    // `EXPECT` is used because a fatal `ASSERT` cannot stand in a function that returns a value.
    // After a failed create the test goes on with whatever "data" holds, so the first reported
    // failure is the one to read.
    Json created(const QString& rest, const Json& body) {
        const testsupport::HttpResult result = head.post(path(rest), body);
        EXPECT_EQ(result.status, 201) << result.body.toStdString();
        return result.json()["data"];
    }
    // `collection` is both the path segment and the key inside "data". An id that is not listed
    // gives a JSON null, which the delete tests use as proof that a record is gone.
    Json listed(const char* collection, const Json& id) {
        const Json list = head.get(path(QString::fromLatin1(collection) + QLatin1Char('/'))).json()["data"][collection];
        for (const Json& item : list) {
            if (item["id"] == id) return item;
        }
        return nullptr;
    }
};

TEST_F(DepartmentStructureEndpoints, ATermGroupCourseAndSectionAreMadeAndReadBack) {
    const Json term =
        created(QStringLiteral("terms/"),
                Json{{"code", "2027-1"}, {"name", "Autumn"}, {"starts_on", "2026-09-01"}, {"ends_on", "2027-01-31"}});
    // Hides the `termId` of the wider scope, which the refusal test below uses for the seeded
    // term.
    const std::string termId = term["id"].get<std::string>();
    EXPECT_EQ(listed("terms", termId)["name"], "Autumn");

    const Json group = created(QStringLiteral("groups/"),
                               Json{{"term_id", termId}, {"stage", 3}, {"study_type", "EVENING"}, {"group_code", "C"}});
    EXPECT_EQ(listed("groups", group["id"])["term_name"], "Autumn");
    // The same term, stage, study type and code a second time must run into the uniqueness check.
    const testsupport::HttpResult repeated = head.post(
        path(QStringLiteral("groups/")), Json{{"term_id", termId}, {"stage", 3}, {"study_type", "EVENING"}, {"group_code", "C"}});
    EXPECT_EQ(repeated.status, 409);
    EXPECT_EQ(repeated.json()["code"], "GROUP_ALREADY_EXISTS");
    // The term is not the PATCH's to change.
    const testsupport::HttpResult moved =
        head.patch(path(QStringLiteral("groups/%1/").arg(QString::fromStdString(group["id"].get<std::string>()))),
                   Json{{"term_id", termId}, {"stage", 4}, {"study_type", "MORNING"}, {"group_code", "D"}});
    // Fatal, since the lines after it read "data", which an error reply need not have.
    ASSERT_EQ(moved.status, 200) << moved.body.toStdString();
    EXPECT_EQ(moved.json()["data"]["stage"], 4);
    EXPECT_EQ(moved.json()["data"]["term_id"], termId);

    const Json course = created(QStringLiteral("courses/"), Json{{"code", "CE410"}, {"name", "Compilers"}, {"stage", 4}});
    EXPECT_EQ(course["stage"], 4);
    // The null is sent as a present key, which is what makes the endpoint clear the stage; leaving
    // the key out would keep 4.
    const testsupport::HttpResult cleared =
        head.patch(path(QStringLiteral("courses/%1/").arg(QString::fromStdString(course["id"].get<std::string>()))),
                   Json{{"code", "CE410"}, {"name", "Compilers"}, {"stage", nullptr}});
    ASSERT_EQ(cleared.status, 200) << cleared.body.toStdString();
    EXPECT_TRUE(listed("courses", course["id"])["stage"].is_null());

    // Linked to a seeded group, the section enrols the group's students.
    const Json section = created(QStringLiteral("sections/"), Json{{"course_id", course["id"]},
                                                                   {"term_id", termId},
                                                                   {"code", "S2-M-A"},
                                                                   {"study_type", "MORNING"},
                                                                   {"academic_group_id", kSeededGroupA.toStdString()},
                                                                   {"auto_enroll_group", true}});
    EXPECT_EQ(section["academic_group_id"], kSeededGroupA.toStdString());
    // The section counts rows of `edu_enrolments` while the group counts matching students, so
    // equal numbers show that the whole group was enrolled.
    EXPECT_EQ(section["student_count"], listed("groups", kSeededGroupA.toStdString())["student_count"]);
    // Without this, the comparison above would also pass with 0 on both sides.
    EXPECT_GT(section["student_count"].get<int>(), 0);
}

TEST_F(DepartmentStructureEndpoints, RecordsInUseAreRefusedWithTheirCodes) {
    // Each row names a seeded record that something still uses, and the code its delete must give.
    // `sectionIds[0]` therefore needs at least one session in the seed.
    const struct {
        QString rest;
        const char* code;
    } rows[] = {{QStringLiteral("terms/%1/").arg(termId), "TERM_HAS_DEPENDENTS"},
                {QStringLiteral("groups/%1/").arg(kSeededGroupA), "GROUP_HAS_STUDENTS"},
                {QStringLiteral("courses/%1/").arg(kSeededCourse), "COURSE_HAS_SECTIONS"},
                {QStringLiteral("sections/%1/").arg(sectionIds[0]), "SECTION_HAS_SESSIONS"}};
    for (const auto& row : rows) {
        // Adds the path to a failure message, as all rows share the same expectations.
        SCOPED_TRACE(row.rest.toStdString());
        const testsupport::HttpResult result = head.del(path(row.rest));
        EXPECT_EQ(result.status, 409) << result.body.toStdString();
        EXPECT_EQ(result.json()["code"], row.code);
    }
    // An unknown id fails the ownership check before any blocker is asked, so it gives 404 and not
    // 409.
    EXPECT_EQ(head.del(path(QStringLiteral("terms/%1/").arg(QStringLiteral("6f1c2a10-0000-4000-8000-000000009999")))).status,
              404);
}

TEST_F(DepartmentStructureEndpoints, UnusedRecordsAreDeleted) {
    // Made without dates, which the endpoint accepts.
    const Json term = created(QStringLiteral("terms/"), Json{{"code", "X"}, {"name", "Spare"}});
    const Json course = created(QStringLiteral("courses/"), Json{{"code", "X1"}, {"name", "Spare"}});
    const Json section =
        created(QStringLiteral("sections/"),
                Json{{"course_id", course["id"]}, {"term_id", term["id"]}, {"code", "A"}, {"study_type", "MORNING"}});
    EXPECT_TRUE(section["academic_group_id"].is_null());
    // The order matters: the section uses both the course and the term, so deleting either of them
    // first would give 409. Once the section is gone, nothing blocks the other two.
    for (const auto& [collection, id] :
         {std::pair{"sections", section["id"]}, std::pair{"courses", course["id"]}, std::pair{"terms", term["id"]}}) {
        SCOPED_TRACE(collection);
        const QString rest =
            QString::fromLatin1(collection) + QLatin1Char('/') + QString::fromStdString(id.get<std::string>()) + QLatin1Char('/');
        EXPECT_EQ(head.del(path(rest)).status, 204);
        EXPECT_TRUE(listed(collection, id).is_null());
    }
}

TEST_F(DepartmentStructureEndpoints, OnlyATeacherOfTheFacilityIsAssignedAndAssigningAgainChangesNothing) {
    const QString assign = QStringLiteral("sections/%1/instructors/").arg(sectionIds[2]);
    // Both posts must give 201: repeating an assignment is no conflict.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(head.post(path(assign), Json{{"person_uuid", teacherId.toStdString()}}).status, 201);
    Json instructors = listed("sections", sectionIds[2].toStdString())["instructors"];
    // Fatal, because the next line indexes the first entry.
    ASSERT_EQ(instructors.size(), 1u);
    EXPECT_EQ(instructors[0]["person_uuid"], teacherId.toStdString());
    // This id fails the check for `education.sessions.run` at the facility, so the assignment is
    // refused as bad input.
    EXPECT_EQ(head.post(path(assign), Json{{"person_uuid", kDepartmentTestHeadId.toStdString()}}).status, 400);

    EXPECT_EQ(head.del(path(assign + teacherId + QLatin1Char('/'))).status, 204);
    EXPECT_TRUE(listed("sections", sectionIds[2].toStdString())["instructors"].empty());
}

// The right check runs before the handlers, so both requests end in 403 without reaching the
// database writes.
TEST_F(DepartmentStructureEndpoints, ATeacherWithoutTheDepartmentRightWritesNothing) {
    testsupport::HttpClient teacher;
    signIn(teacher, teacherId);
    EXPECT_EQ(teacher.post(path(QStringLiteral("terms/")), Json{{"code", "X"}, {"name", "Y"}}).status, 403);
    EXPECT_EQ(teacher.del(path(QStringLiteral("sections/%1/").arg(sectionIds[2]))).status, 403);
    // Read back as the head, to show that the refused delete left the section in place.
    EXPECT_FALSE(listed("sections", sectionIds[2].toStdString()).is_null());
}

}  // namespace
}  // namespace nuvra::sandbox::education
