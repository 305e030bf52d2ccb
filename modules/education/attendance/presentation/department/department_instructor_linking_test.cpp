/*
 * Runs linkInstructorToCourse against a scripted back end and checks the exact requests it sends.
 * The fixture answers course, section and instructor posts and records them; run performs one
 * linking, and callLog turns the recorded requests into short lines that can be compared with an
 * expected list. One test goes through the successful cases as table rows, the other refuses a
 * section halfway and checks where the run stops. Both use the same lists of two terms, one
 * course, two groups and one existing section.
 */
#include "modules/education/attendance/presentation/department/department_instructor_linking.h"

#include "modules/education/attendance/presentation/department/department_test_support.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using nuvra::testing::RecordedRequest;
using nuvra::testing::ScriptedResponse;

// Contains the facility id f-1 that run passes; callLog cuts this prefix off each path, so the two
// must stay in step.
const QString kLinkRoot = QStringLiteral("/api/v1/education/facilities/f-1/");

Json linkEnvelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

AcademicGroup linkGroup(const char* id, int stage, const char* code, const char* study) {
    AcademicGroup group;
    group.id = QString::fromLatin1(id);
    group.stage = stage;
    group.groupCode = QString::fromLatin1(code);
    group.studyType = QString::fromLatin1(study);
    return group;
}

class InstructorLinking : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        // The reply is the same whatever was posted: id c-new and code NEW1. No section in the
        // lists has that code, so a new course always leads to new sections here.
        backend.on("POST", kLinkRoot + QStringLiteral("courses/"))
            .reply(ScriptedResponse::json(201, linkEnvelope(Json{{"id", "c-new"}, {"code", "NEW1"}, {"name", "New"}})));
        // A made section is named after its code; the second one made may be refused.
        backend.on("POST", kLinkRoot + QStringLiteral("sections/")).handle([this](const RecordedRequest& request) {
            const Json body = Json::parse(request.body.toStdString());
            // The count rises before the comparison, so the first section is number 1 and the
            // default refuseSection of 0 refuses none. A refused request is counted as well.
            if (++sectionsMade == refuseSection) return ScriptedResponse::json(409, Json{{"success", false}, {"code", "X"}});
            // The id is built from the posted code, "2-A" giving "s-2-A", so the path of the
            // following assignment shows which section it was for.
            return ScriptedResponse::json(201, linkEnvelope(Json{{"id", "s-" + body["code"].get<std::string>()}}));
        });
        backend.onMatch("POST", QRegularExpression(QStringLiteral(".*/instructors/$")))
            .reply(ScriptedResponse::json(201, linkEnvelope(Json::object())));
        lists.terms = {AcademicTerm{QStringLiteral("t1"), QStringLiteral("T1"), QStringLiteral("Term"), {}, {}},
                       AcademicTerm{QStringLiteral("t2"), QStringLiteral("T2"), QStringLiteral("Next"), {}, {}}};
        lists.courses = {AcademicCourse{QStringLiteral("c1"), QStringLiteral("CE1"), QStringLiteral("Basics"), 2}};
        lists.groups = {linkGroup("g1", 2, "A", "MORNING"), linkGroup("g2", 2, "B", "EVENING")};
        // This section fits only course CE1, term T1 and group g1 together; the rows below vary
        // one of these at a time to see whether it is reused.
        AcademicSection existing;
        existing.id = QStringLiteral("s-old");
        existing.courseCode = QStringLiteral("CE1");
        existing.termCode = QStringLiteral("T1");
        existing.academicGroupId = QStringLiteral("g1");
        lists.sections = {existing};
    }
    // Each call as "METHOD path-below-the-facility key=value ...".
    QStringList callLog() const {
        QStringList log;
        for (const RecordedRequest& request : backend.requests()) {
            QString line = request.method + u' ' + request.decodedPath.mid(kLinkRoot.size());
            // Parsing an empty body as JSON would throw, so such a request is logged with its
            // method and path alone.
            if (!request.body.isEmpty()) {
                const Json body = Json::parse(request.body.toStdString());
                // The keys are written in this fixed order and only when present, whatever their
                // order in the body. dump keeps JSON notation, so strings appear in quotes and
                // numbers and booleans do not. Fields outside this list, such as the course name,
                // are not checked.
                for (const char* key : {"code", "stage", "study_type", "academic_group_id", "auto_enroll_group", "person_uuid"})
                    if (body.contains(key))
                        line += u' ' + QString::fromLatin1(key) + u'=' + QString::fromStdString(body[key].dump());
            }
            log << line;
        }
        return log;
    }
    // Waits for the whole linking to finish. An exception from it comes out of this call, which
    // the failure test relies on.
    void run(const QString& term, AssignCourseGroupsInput input) {
        DepartmentService service(EducationApi(nuvra::testing::clientOn(backend.baseUrl())));
        nuvra::testing::runTask(
            linkInstructorToCourse(service, QStringLiteral("f-1"), term, QStringLiteral("p-1"), lists, std::move(input)));
    }

    testing::MemoryDepartmentCache cache;
    nuvra::testing::TestBackend backend;
    LinkingLists lists;
    // Keeps counting across the rows of the table test, which does no harm there because
    // refuseSection stays 0.
    int sectionsMade = 0;
    int refuseSection = 0;
};

TEST_F(InstructorLinking, EachRowMakesAndAssignsWhatItNeedsInOrder) {
    // The %1 is filled with the section id by arg in each row.
    const QString assign = QStringLiteral("POST sections/%1/instructors/ person_uuid=\"p-1\"");
    struct Row {
        const char* name;
        QString term;
        AssignCourseGroupsInput input;
        QStringList log;
    };
    // In the first row the course is made with stage 3 while the sections carry stage 2, which
    // shows that a section takes its stage from the group. The row for t2 finds no match because
    // the existing section belongs to T1, whereas t-gone has no code to compare and so reuses
    // s-old. The last row logs no academic_group_id, since a section without a group sends none.
    const Row rows[] = {
        {"a new course for two groups",
         QStringLiteral("t1"),
         {.newCourseCode = QStringLiteral("NEW1"),
          .newCourseName = QStringLiteral("New"),
          .stage = 3,
          .groupIds = {QStringLiteral("g1"), QStringLiteral("g2")}},
         {QStringLiteral("POST courses/ code=\"NEW1\" stage=3"),
          QStringLiteral(
              "POST sections/ code=\"2-A\" stage=2 study_type=\"MORNING\" academic_group_id=\"g1\" auto_enroll_group=true"),
          assign.arg(QStringLiteral("s-2-A")),
          QStringLiteral(
              "POST sections/ code=\"2-B\" stage=2 study_type=\"EVENING\" academic_group_id=\"g2\" auto_enroll_group=true"),
          assign.arg(QStringLiteral("s-2-B"))}},
        {"an existing section for the first group",
         QStringLiteral("t1"),
         {.courseId = QStringLiteral("c1"), .groupIds = {QStringLiteral("g1"), QStringLiteral("g2")}},
         {assign.arg(QStringLiteral("s-old")),
          QStringLiteral(
              "POST sections/ code=\"2-B\" stage=2 study_type=\"EVENING\" academic_group_id=\"g2\" auto_enroll_group=true"),
          assign.arg(QStringLiteral("s-2-B"))}},
        {"another term's section is not reused",
         QStringLiteral("t2"),
         {.courseId = QStringLiteral("c1"), .groupIds = {QStringLiteral("g1")}},
         {QStringLiteral(
              "POST sections/ code=\"2-A\" stage=2 study_type=\"MORNING\" academic_group_id=\"g1\" auto_enroll_group=true"),
          assign.arg(QStringLiteral("s-2-A"))}},
        {"an unknown term does not narrow the look-up",
         QStringLiteral("t-gone"),
         {.courseId = QStringLiteral("c1"), .groupIds = {QStringLiteral("g1")}},
         {assign.arg(QStringLiteral("s-old"))}},
        {"an unknown group is skipped",
         QStringLiteral("t1"),
         {.courseId = QStringLiteral("c1"), .groupIds = {QStringLiteral("g-gone"), QStringLiteral("g2")}},
         {QStringLiteral(
              "POST sections/ code=\"2-B\" stage=2 study_type=\"EVENING\" academic_group_id=\"g2\" auto_enroll_group=true"),
          assign.arg(QStringLiteral("s-2-B"))}},
        {"no groups",
         QStringLiteral("t1"),
         {.courseId = QStringLiteral("c1"),
          .stage = 4,
          .sectionCode = QStringLiteral("C"),
          .studyType = QStringLiteral("EVENING")},
         {QStringLiteral("POST sections/ code=\"C\" stage=4 study_type=\"EVENING\" auto_enroll_group=false"),
          assign.arg(QStringLiteral("s-C"))}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one back end, so without this the log would still hold the calls of
        // earlier rows.
        backend.clearRequests();
        run(row.term, row.input);
        EXPECT_EQ(callLog(), row.log);
    }
}

TEST_F(InstructorLinking, AFailedStepStopsTheRunAndKeepsWhatWasDone) {
    // The section for g1 is accepted and the one for g2 is answered with 409.
    refuseSection = 2;
    EXPECT_ANY_THROW(run(QStringLiteral("t1"), {.newCourseCode = QStringLiteral("NEW1"),
                                                .newCourseName = QStringLiteral("New"),
                                                .groupIds = {QStringLiteral("g1"), QStringLiteral("g2")}}));
    const QStringList log = callLog();
    // Four calls are expected: the course, the section for g1, its assignment and the refused
    // section for g2. A fifth would mean that the run went on or tried to undo something. ASSERT
    // is used because the lines below index into the log.
    ASSERT_EQ(log.size(), 4);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("POST courses/")));
    EXPECT_TRUE(log[2].startsWith(QStringLiteral("POST sections/s-2-A/instructors/")));
    EXPECT_TRUE(log[3].startsWith(QStringLiteral("POST sections/ code=\"2-B\"")));
}

}  // namespace
}  // namespace nuvra::attendance
