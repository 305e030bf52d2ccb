#pragma once

#include "sandbox/demo_seed.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

#include <utility>
#include <vector>

namespace nuvra::sandbox::education {

// Fixed ids of the education demo, so scripts and tests can name them.
namespace educationdemo {
inline const QString& teacherId = demo::users::teacher;
inline const QString& studentUserId = demo::users::student;
inline const QString newStudentUserId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001011");
inline const QString termId = QStringLiteral("6f1c2a10-0000-4000-8000-000000003001");
inline const QString termCode = QStringLiteral("2026-S1");
inline const QString pastTermId = QStringLiteral("6f1c2a10-0000-4000-8000-000000003002");
inline const QString sectionIds[] = {QStringLiteral("6f1c2a10-0000-4000-8000-000000003201"),
                                     QStringLiteral("6f1c2a10-0000-4000-8000-000000003202"),
                                     QStringLiteral("6f1c2a10-0000-4000-8000-000000003203")};
inline const QString openSessionId = QStringLiteral("6f1c2a10-0000-4000-8000-000000003500");
}  // namespace educationdemo

// The accounts this family adds to the demo directory.
const std::vector<DemoAccount>& educationDemoAccounts();

// A student number and the claim code first made for it.
using ClaimCode = std::pair<QString, QString>;

// Once per database: the demo department's term, courses, rooms, sections,
// timetable, students, enrolments and past sessions with records, and the
// unlinked new-student account. At every start: the demo student's section
// gets a session open for eight hours, and an unlinked student without a claim
// code gets one (stored hashed). The plain codes made are returned, never
// printed; codes made before keep working.
std::vector<ClaimCode> seedEducationDemo(SandboxServer& server);

// Stored form of a claim code.
QString claimCodeHash(const QString& code);
// A fresh random claim code, given in plain once and stored hashed.
QString newClaimCode();

}  // namespace nuvra::sandbox::education
