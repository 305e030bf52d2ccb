#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::education {

// Enrols the student in every section of the group, from now on: sessions
// held before this moment never count against the student.
void enrolInGroupSections(SandboxDatabase& db, const QString& facility, const QString& studentId, const QString& groupId);

// Enrols the student in one section from now on; an enrolment already running stays.
void enrolInSection(SandboxDatabase& db, const QString& sectionId, const QString& studentId);

// The student's enrolment in the section ends now: the sessions held until now keep counting.
void endSectionEnrolment(SandboxDatabase& db, const QString& sectionId, const QString& studentId);

// The student takes the group's stage, study type and code and its sections,
// and leaves the sections of the group held before: that enrolment ends now.
void moveStudentIntoGroup(SandboxDatabase& db, const QString& facility, const QString& studentId, const QString& groupId);

}  // namespace nuvra::sandbox::education
