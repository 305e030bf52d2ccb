#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::education {

// A facility's absence alerts (each section's own thresholds) and their
// workbook, narrowed by term, stage and study type.
void registerDepartmentAlertEndpoints(SandboxServer& server);
// What the department decides: account claim requests and the claim policy,
// excuses, review cases over records waiting for review, and uploaded rosters.
void registerDepartmentGovernanceEndpoints(SandboxServer& server);

// The tables behind review cases and rosters, made when missing.
void createGovernanceTables(SandboxDatabase& db);
// Open review cases and rosters waiting for approval at the facility.
qint64 openReviewCount(SandboxDatabase& db, const QString& facility);
qint64 infoRequestedCount(SandboxDatabase& db, const QString& facility);
qint64 pendingRosterCount(SandboxDatabase& db, const QString& facility);

// Once per database: claim requests in the three states (one of a new
// student), excuses in each state, review cases with and without evidence
// (one edited by the department head), and a clean roster, one with a
// student not on record and one with enrolled students missing.
void seedGovernanceDemo(SandboxServer& server);

}  // namespace nuvra::sandbox::education
