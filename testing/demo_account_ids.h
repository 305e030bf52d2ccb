#pragma once

// Ids of the demo account the stand-in seeds, for the tests that sign in to it
// or name its records. Where the sandbox's headers carry an id, it is theirs;
// the others are the seed's records, named once here.

#include "sandbox/demo_seed.h"
#include "sandbox/education/department_demo_seed.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/enterprise/enterprise_seed.h"
#include "sandbox/files/file_endpoints.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/tasks/task_endpoints.h"
#include "sandbox/work_groups/work_group_demo_data.h"

#include <QString>

namespace nuvra::testing::demo_ids {

// The tenant, its organization and the two facilities.
inline const QString& tenant = sandbox::demo::tenantId;
inline const QString& organization = sandbox::demo::organizationId;
inline const QString& laboratory = sandbox::demo::laboratoryFacilityId;
inline const QString& education = sandbox::demo::educationFacilityId;

// Demo users, by role.
namespace users {
inline const QString& administrator = sandbox::homedemo::adminUserId;
inline const QString& platformAdministrator = sandbox::enterprise::platformAdminId;
inline const QString& departmentHead = sandbox::education::departmentdemo::headId;
inline const QString& teacher = sandbox::education::educationdemo::teacherId;
// The laboratory's staff.
inline const QString& labAdministrator = sandbox::demo::users::labAdmin;
inline const QString& technician = sandbox::demo::users::technician;
inline const QString& labDirector = sandbox::demo::users::labDirector;
inline const QString& labViewer = sandbox::demo::users::labViewer;
inline const QString& labReviewer = sandbox::demo::users::labReviewer;
}  // namespace users

// The sign-in emails of some of them.
namespace emails {
inline const QString& administrator = sandbox::demo::adminEmail;
inline const QString technician = QStringLiteral("lab.technician@demo.nuvra.local");
inline const QString labDirector = QStringLiteral("lab.director@demo.nuvra.local");
inline const QString labReviewer = QStringLiteral("lab.reviewer@demo.nuvra.local");
inline const QString teacher = QStringLiteral("teacher@demo.nuvra.local");
inline const QString student = QStringLiteral("student@demo.nuvra.local");
}  // namespace emails

// The demo tasks of the laboratory.
namespace tasks = sandbox::tasks::demo_tasks;

// The laboratory's application assignment (the home's laboratory card).
inline const QString laboratoryAssignment = QStringLiteral("6f1c2a10-0000-4000-8000-000000002001");

// The laboratory's collection visit that has no schedule yet, and its night shift work group.
inline const QString unscheduledVisit = QStringLiteral("6f1c2a10-0000-4000-8000-000000007202");
inline const QString& nightShift = sandbox::workgroupdemo::nightShiftId;

// The first department's student groups A and B.
namespace student_groups {
inline const QString groupA = QStringLiteral("6f1c2a10-0000-4000-8000-000000003601");
inline const QString groupB = QStringLiteral("6f1c2a10-0000-4000-8000-000000003602");
}  // namespace student_groups

// The laboratory's statistical queries.
namespace queries {
inline const QString openRequests = QStringLiteral("6f1c2a10-0000-4000-8000-000000005001");
inline const QString requestCount = QStringLiteral("6f1c2a10-0000-4000-8000-000000005002");
inline const QString samplesByMaterial = QStringLiteral("6f1c2a10-0000-4000-8000-000000005003");
inline const QString requestsByStatus = QStringLiteral("6f1c2a10-0000-4000-8000-000000005004");
}  // namespace queries

// The laboratory's monthly report template.
inline const QString monthlyReportTemplate = QStringLiteral("6f1c2a10-0000-4000-8000-000000006001");

// The report file the contract task holds, and a file of another tenant no demo user sees.
inline const QString& taskReportFile = sandbox::demo_files::taskReport;
inline const QString& foreignFile = sandbox::demo_files::foreignFile;

}  // namespace nuvra::testing::demo_ids
