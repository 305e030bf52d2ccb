#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::education {

// Refuses (409 "INSTRUCTOR_CONFLICT") making `person` the instructor of the
// section when a lecture the section's instructor gives (one without an
// instructor of its own) overlaps, on its day and term, a lecture the person
// already gives in another section.
void refuseInstructorClash(SandboxDatabase& db, const QString& sectionId, const QString& person);

}  // namespace nuvra::sandbox::education
