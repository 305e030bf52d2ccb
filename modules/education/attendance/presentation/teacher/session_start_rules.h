#pragma once

#include "modules/education/attendance/domain/session_open_config.h"
#include "modules/education/attendance/domain/teacher_records.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::attendance {

// The preset durations within the section's maximum, or the maximum alone.
QList<int> offeredDurations(qint64 maxSessionMinutes);
// The section's allowed methods that are attendance channels, in its order.
QStringList offeredMethods(const TeacherSection& section);

// What a load gives a section that has no choices yet.
QSet<QString> defaultMethods(const TeacherSection& section);
int defaultDuration(const TeacherSection& section);
SessionOpenConfig defaultLectureTarget(const TeacherSection& section);
// What a start from the schedule card is for: a theory lecture in the slot.
SessionOpenConfig scheduleStartTarget(const QString& slotId);
// The methods as the open request carries them.
QStringList sortedMethods(const QSet<QString>& methods);

// Whether a lecture type names a practical lecture, in any case.
inline bool isPractical(const QString& lectureType) { return lectureType.toUpper() == QLatin1String("PRACTICAL"); }

QString slotTimeRange(const SectionScheduleSlotOption& slot);
// The slot chip of the lecture target selector, in the current language.
QString slotChipLabel(const SectionScheduleSlotOption& slot);

// The sections the shell's term and the effective department let through.
QList<TeacherSection> visibleSections(const QList<TeacherSection>& sections, const std::optional<QString>& term,
                                      const std::optional<QString>& shellDepartment,
                                      const std::optional<QString>& localDepartment);
// The distinct department names of all sections, sorted.
QStringList sectionDepartments(const QList<TeacherSection>& sections);

struct SectionBadge {
    QString status;
    QString text;

    bool operator==(const SectionBadge&) const = default;
};
// The card's badge row; empty when the section has no stage, sessions,
// warnings or critical students.
QList<SectionBadge> sectionBadges(const TeacherSection& section);

}  // namespace nuvra::attendance
