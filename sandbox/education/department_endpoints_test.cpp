#include "sandbox/education/department_endpoints.h"
#include "modules/education/attendance/data/department_offline_cache.h"
#include "modules/education/attendance/data/department_service.h"
#include "platform/common/preference_store.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/education_family.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"

#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox::education {
namespace {

using namespace educationdemo;

const QString kHeadId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001004");

class DepartmentEndpoints : public ::testing::Test {
protected:
    DepartmentEndpoints() : server(testsupport::quickSettings()) {
        registerEducation(server);
        port = server.listen();
    }
    void signIn(testsupport::HttpClient& client, const QString& userId) {
        client.setPort(port);
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(userId).toUtf8());
        client.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    }
    static QString facilityPath(const QString& facility, const char* rest) {
        return QString::fromLatin1(kFacilitiesRoot) + facility + QLatin1Char('/') + QString::fromLatin1(rest);
    }

    SandboxServer server;
    quint16 port = 0;
};

TEST_F(DepartmentEndpoints, TheHeadManagesTheDepartmentAndTheTeacherOnlyTeaches) {
    const struct {
        QString user;
        bool manages;
        bool teaches;
    } rows[] = {{kHeadId, true, false}, {teacherId, false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.user.toStdString());
        testsupport::HttpClient client;
        signIn(client, row.user);
        const testsupport::HttpResult result = client.get(QString::fromLatin1(kFacilitiesRoot) + QStringLiteral("accessible/"));
        ASSERT_EQ(result.status, 200) << result.body.toStdString();
        const Json facilities = result.json()["data"]["facilities"];
        ASSERT_EQ(facilities.size(), 1u);
        EXPECT_EQ(facilities[0]["facility_id"], demo::educationFacilityId.toStdString());
        EXPECT_EQ(facilities[0]["can_manage_department"], row.manages);
        EXPECT_EQ(facilities[0]["can_teach"], row.teaches);
        EXPECT_EQ(facilities[0]["open_sessions_count"], 1);
    }
}

TEST_F(DepartmentEndpoints, TheDashboardCountsTheActiveTermUnlessAnotherIsAsked) {
    testsupport::HttpClient head;
    signIn(head, kHeadId);
    testsupport::HttpResult result = head.get(facilityPath(demo::educationFacilityId, "dashboard/"));
    ASSERT_EQ(result.status, 200) << result.body.toStdString();
    Json data = result.json()["data"];
    EXPECT_EQ(data["facility_code"], "CE");
    EXPECT_EQ(data["active_term"]["id"], termId.toStdString());
    EXPECT_EQ(data["active_term"]["code"], "2026-S1");
    const Json kpis = data["kpis"];
    EXPECT_EQ(kpis.size(), 15u);
    EXPECT_EQ(kpis["total_students"], 15);
    EXPECT_EQ(kpis["morning_students"], 15);
    EXPECT_EQ(kpis["linked_students"], 1);
    EXPECT_EQ(kpis["unlinked_students"], 14);
    EXPECT_EQ(kpis["total_groups"], 2);
    EXPECT_EQ(kpis["total_sections"], 3);
    EXPECT_EQ(kpis["unassigned_sections"], 0);
    EXPECT_EQ(kpis["total_instructors"], 1);
    EXPECT_EQ(kpis["open_sessions"], 1);
    EXPECT_GE(kpis["critical_students"].get<int>(), 3) << "students 1 to 3 miss every other lecture";
    EXPECT_LE(kpis["critical_students"].get<int>() + kpis["warning_students"].get<int>(), 15);

    result = head.get(facilityPath(demo::educationFacilityId, "dashboard/") + QStringLiteral("?term_id=") + pastTermId);
    ASSERT_EQ(result.status, 200);
    data = result.json()["data"];
    EXPECT_EQ(data["active_term"]["code"], "2025-2");
    EXPECT_EQ(data["kpis"]["total_sections"], 0);
    EXPECT_EQ(data["kpis"]["critical_students"], 0);

    result = head.get(facilityPath(demo::educationFacilityId, "terms/"));
    ASSERT_EQ(result.status, 200);
    EXPECT_EQ(result.json()["data"]["terms"].size(), 2u);

    result = head.get(facilityPath(demo::educationFacilityId, "live-sessions/"));
    ASSERT_EQ(result.status, 200);
    const Json live = result.json()["data"]["live_sessions"];
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]["course_code"], "CE201");
    EXPECT_GT(live[0]["remaining_seconds"].get<qint64>(), 0);
}

TEST_F(DepartmentEndpoints, FacilityReadsNeedTheDepartmentRightThere) {
    testsupport::HttpClient teacher;
    signIn(teacher, teacherId);
    for (const char* rest : {"dashboard/", "live-sessions/", "terms/"}) {
        SCOPED_TRACE(rest);
        EXPECT_EQ(teacher.get(facilityPath(demo::educationFacilityId, rest)).status, 403);
    }
    testsupport::HttpClient head;
    signIn(head, kHeadId);
    EXPECT_EQ(head.get(facilityPath(demo::laboratoryFacilityId, "dashboard/")).status, 403);
    EXPECT_EQ(head.get(facilityPath(QStringLiteral("6f1c2a10-0000-4000-8000-999999999999"), "terms/")).status, 403);
}

TEST_F(DepartmentEndpoints, TheSummaryHoldsOnlyManagedDepartments) {
    testsupport::HttpClient head;
    signIn(head, kHeadId);
    testsupport::HttpResult result = head.get(QStringLiteral("/api/v1/education/attendance/department/summary/"));
    ASSERT_EQ(result.status, 200);
    const Json rows = result.json()["data"];
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["open_sessions"], 1);
    EXPECT_FALSE(rows[0]["organization"].get<std::string>().empty());
    testsupport::HttpClient teacher;
    signIn(teacher, teacherId);
    result = teacher.get(QStringLiteral("/api/v1/education/attendance/department/summary/"));
    ASSERT_EQ(result.status, 200);
    EXPECT_TRUE(result.json()["data"].empty());
}

TEST_F(DepartmentEndpoints, TheStructureListsReadAsTheDepartmentPagesReadThem) {
    attendance::DepartmentOfflineCache::setStore(std::make_shared<MemoryPreferenceStore>());
    attendance::DepartmentService service(attendance::EducationApi(nuvra::testing::clientOn(
        QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), server.mintAccessToken(kHeadId), demo::organizationId)));
    const QString f = demo::educationFacilityId;
    using nuvra::testing::runTask;

    const QList<attendance::AcademicGroup> groups = runTask(service.facilityGroups(f));
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].termId, termId);
    EXPECT_EQ(groups[0].groupCode, QStringLiteral("A"));
    EXPECT_EQ(groups[0].studentCount + groups[1].studentCount, 15);

    const QList<attendance::AcademicCourse> courses = runTask(service.facilityCourses(f));
    ASSERT_EQ(courses.size(), 2);
    EXPECT_EQ(courses[0].stage, 2);
    EXPECT_FALSE(courses[1].stage.has_value()) << "a course without a stage";

    const QList<attendance::AcademicSection> sections = runTask(service.facilitySections(f));
    ASSERT_EQ(sections.size(), 3);
    int withoutGroup = 0;
    for (const attendance::AcademicSection& section : sections) {
        withoutGroup += section.academicGroupId ? 0 : 1;
        ASSERT_EQ(section.instructors.size(), 1);
        EXPECT_EQ(section.instructors[0].personUuid, teacherId);
        EXPECT_EQ(section.termCode, QStringLiteral("2026-S1"));
    }
    EXPECT_EQ(withoutGroup, 1);

    const QList<attendance::FacilityInstructor> instructors = runTask(service.facilityInstructors(f));
    ASSERT_EQ(instructors.size(), 1);
    EXPECT_EQ(instructors[0].assignedSections.size(), 3);
    EXPECT_EQ(instructors[0].weeklyLectures, 6) << "two slots per section";
    EXPECT_DOUBLE_EQ(instructors[0].weeklyHours, 9.0) << "six slots of an hour and a half";
    EXPECT_DOUBLE_EQ(instructors[0].practicalHours, 3.0);
    EXPECT_EQ(instructors[0].workingDays, (QList<qint64>{0, 1, 2, 3, 6}));
    attendance::DepartmentOfflineCache::setStore({});
}

}  // namespace
}  // namespace nuvra::sandbox::education
