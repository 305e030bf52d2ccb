#pragma once

#include "sandbox/sandbox_forward.h"

#include <QList>
#include <QString>

namespace nuvra::sandbox::education {

// Per student of a section: closed sessions held since the student's enrolment,
// attended (present or excused) and missed; a record waiting for review
// ("PENDING_REVIEW") or rejected is no attendance yet, as the live roster counts it.
struct StudentTally {
    QString id;
    QString number;
    QString name;
    qint64 present = 0;
    qint64 excused = 0;
    qint64 total = 0;
    qint64 absent() const { return total - present - excused; }
    double absencePct() const;
};

// The section's students by name, or only `onlyStudent` when given.
QList<StudentTally> talliesOf(SandboxDatabase& db, const QString& sectionId, const QString& onlyStudent = {});

// "CRITICAL" from the critical share up, "WARNING" from the warning share up, else "NONE".
QString warningLevel(double absencePct, int warningPct, int criticalPct);

// A student at or above a section's warning share, with the section's code and course.
struct SectionAlert {
    QString sectionId;
    QString sectionCode;
    QString courseCode;
    QString courseName;
    StudentTally tally;
    QString level;
};

// Every student at or above the warning share of a section of the facility (of
// the term, or of every term when none is given), by each section's own
// thresholds (15% and 25% for a section without its own), section by section.
// The overview's counts and the alerts list both read it.
QList<SectionAlert> facilityAbsenceAlerts(SandboxDatabase& db, const QString& facility, const QString& termId);

}  // namespace nuvra::sandbox::education
