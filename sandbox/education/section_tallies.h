#pragma once

#include <QList>
#include <QString>

namespace nuvra::sandbox {
class SandboxDatabase;
}

namespace nuvra::sandbox::education {

// Per student of a section: closed sessions attended (present or excused) and missed.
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

}  // namespace nuvra::sandbox::education
