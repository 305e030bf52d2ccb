#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::education {

struct Correction {
    QString sessionId;
    QString studentId;
    QString requestedStatus;
    QString justification;
    QString editedBy;  // the teacher's user id
};

// A teacher's correction of a session that has ended: it waits, with the
// student's device evidence of that session, in an open review case of the
// section's department, whose decision applies it. A second correction of
// the same record replaces the open one. Gives the case id.
QString openCorrectionCase(SandboxDatabase& db, const Correction& correction);

}  // namespace nuvra::sandbox::education
