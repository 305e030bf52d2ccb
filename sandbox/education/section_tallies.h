#pragma once

#include "sandbox/sandbox_forward.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace nuvra::sandbox::education {

// Per student of a section: closed sessions held while the student was enrolled
// in it (from joining until a transfer ended the enrolment), attended (present
// or excused) and missed; a record waiting for review ("PENDING_REVIEW") or
// rejected is no attendance, as the live roster counts it. Every figure of
// absence (the department's lists, the alerts, the teacher's pages and the
// student's own dashboard) is read from these tallies.
struct StudentTally {
    QString sectionId;
    QString id;
    QString number;
    QString name;
    qint64 present = 0;
    qint64 excused = 0;
    qint64 total = 0;
    qint64 pending = 0;
    qint64 absent() const { return total - present - excused; }
    double absencePct() const;
    // Present or excused, of the sessions counted; 100 before any session.
    double attendancePct() const { return total == 0 ? 100.0 : 100.0 - absencePct(); }
    StudentTally& operator+=(const StudentTally& other);
};

// The section's students by name, or only `onlyStudent` when given.
QList<StudentTally> talliesOf(SandboxDatabase& db, const QString& sectionId, const QString& onlyStudent = {});

// One tally per section the student was ever enrolled in, by course code.
QList<StudentTally> talliesOfStudent(SandboxDatabase& db, const QString& studentId);

// Each student of the facility's sections summed over the sections, by student id.
QHash<QString, StudentTally> studentTotalsOf(SandboxDatabase& db, const QString& facility);

// The enrolment periods of a section's students: the current enrolments and
// those a transfer ended; a SQL table expression with the columns section_id,
// student_id, enrolled_at and left_at (null while enrolled).
extern const char kEnrolmentPeriods[];
// A session `s` held while the period `p` ran (a SQL condition).
extern const char kHeldWhileEnrolled[];

// "CRITICAL" from the critical share up, "WARNING" from the warning share up, else "NONE".
QString warningLevel(double absencePct, int warningPct, int criticalPct);

// A section's absence shares; 15% and 25% where the section has none of its own.
struct AbsenceThresholds {
    int warningPct = 15;
    int criticalPct = 25;
    QString levelOf(const StudentTally& tally) const { return warningLevel(tally.absencePct(), warningPct, criticalPct); }
};
AbsenceThresholds thresholdsOf(const QVariant& warningPct, const QVariant& criticalPct);
AbsenceThresholds sectionThresholds(SandboxDatabase& db, const QString& sectionId);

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
// thresholds, section by section. The overview's counts and the alerts list both read it.
QList<SectionAlert> facilityAbsenceAlerts(SandboxDatabase& db, const QString& facility, const QString& termId);

}  // namespace nuvra::sandbox::education
