/*
 * Derives, from a section's data alone, what can be chosen when opening a session, how its
 * schedule slots and badges read, and which sections the filters let through. The functions hold
 * no state and need no order of calls; the texts come out in the language current at the call.
 * Some give what may be offered and others the starting choice, and sortedMethods() turns a chosen
 * set into a list of fixed order.
 */
#include "modules/education/attendance/presentation/teacher/session_start_rules.h"

#include "modules/education/attendance/presentation/attendance_channel.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/personal_schedule_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_filter_options.h"

#include <algorithm>

namespace nuvra::attendance {

namespace {

constexpr int kPresetDurations[] = {5, 10, 15, 30, 60};
constexpr int kDefaultDuration = 15;

using edutext::et;

}  // namespace

// The result is never empty: a maximum of 20 gives 5, 10 and 15, while a maximum of 3 lets no
// preset through and gives 3 alone.
QList<int> offeredDurations(qint64 maxSessionMinutes) {
    QList<int> offered;
    for (const int minutes : kPresetDurations) {
        if (minutes <= maxSessionMinutes) offered << minutes;
    }
    if (offered.isEmpty()) offered << int(maxSessionMinutes);
    return offered;
}

QStringList offeredMethods(const TeacherSection& section) {
    QStringList offered;
    for (const QString& method : section.allowedMethods) {
        if (findAttendanceChannel(method)) offered << method;
    }
    return offered;
}

QSet<QString> defaultMethods(const TeacherSection& section) {
    // Only the qr method is ever chosen in advance; a section that does not allow it starts with
    // nothing chosen.
    if (section.allowedMethods.contains(QStringLiteral("qr"))) return {QStringLiteral("qr")};
    return {};
}

// A maximum of 10 gives 10 and one of 90 gives 15. The comparison is made in 64 bits and narrowed
// after, so a very large maximum cannot wrap.
int defaultDuration(const TeacherSection& section) { return int(std::min<qint64>(section.maxSessionMinutes, kDefaultDuration)); }

SessionOpenConfig defaultLectureTarget(const TeacherSection& section) {
    if (section.scheduleSlots.isEmpty()) return {};
    // The first slot marked for today wins; without one the section's first slot stands in.
    // Reading first() relies on the empty list having returned above.
    const auto today = std::find_if(section.scheduleSlots.begin(), section.scheduleSlots.end(),
                                    [](const SectionScheduleSlotOption& slot) { return slot.isToday; });
    const SectionScheduleSlotOption& slot = today != section.scheduleSlots.end() ? *today : section.scheduleSlots.first();
    SessionOpenConfig config;
    config.scheduleSlotId = slot.id;
    config.isMakeup = false;
    config.lectureType = slot.lectureType;
    return config;
}

SessionOpenConfig scheduleStartTarget(const QString& slotId) {
    SessionOpenConfig config;
    config.scheduleSlotId = slotId;
    config.isMakeup = false;
    config.lectureType = QStringLiteral("THEORY");
    return config;
}

QStringList sortedMethods(const QSet<QString>& methods) {
    // A QSet has no dependable order, so sorting makes equal sets give equal lists.
    QStringList sorted(methods.begin(), methods.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QString slotTimeRange(const SectionScheduleSlotOption& slot) {
    // Both times are needed for a range; with either one empty the period is shown, as P3 for
    // period 3.
    if (!slot.startsAt.isEmpty() && !slot.endsAt.isEmpty()) return slot.startsAt + QStringLiteral(" - ") + slot.endsAt;
    return QStringLiteral("P") + QString::number(slot.periodNumber);
}

QString slotChipLabel(const SectionScheduleSlotOption& slot) {
    // The room and the count of today's windows are added only when there is something to show, so
    // a bare slot reads as day, time and lecture kind.
    QStringList parts{slot.isToday ? et("edu_today_tag") : EducationText::et(schedulecard::dayKey(slot.dayOfWeek)),
                      slotTimeRange(slot), isPractical(slot.lectureType) ? et("edu_tt_practical") : et("edu_tt_theory")};
    if (!slot.roomCode.isEmpty()) parts << QStringLiteral("📍 ") + slot.roomCode;
    if (slot.todayWindowsCount > 0) parts << QStringLiteral("✓ (%1)").arg(slot.todayWindowsCount);
    return parts.join(QStringLiteral(" · "));
}

QList<TeacherSection> visibleSections(const QList<TeacherSection>& sections, const std::optional<QString>& term,
                                      const std::optional<QString>& shellDepartment,
                                      const std::optional<QString>& localDepartment) {
    // The shell's department takes precedence as soon as it is set. Below, an unset or empty
    // filter lets every section through.
    const std::optional<QString> department = shellDepartment ? shellDepartment : localDepartment;
    QList<TeacherSection> visible;
    for (const TeacherSection& section : sections) {
        if (term && !term->isEmpty() && *term != section.term) continue;
        if (department && !department->isEmpty() && *department != section.departmentName) continue;
        visible << section;
    }
    return visible;
}

QStringList sectionDepartments(const QList<TeacherSection>& sections) { return teacherFilterOptionsOf(sections).departments; }

QList<SectionBadge> sectionBadges(const TeacherSection& section) {
    if (!section.stage && section.sessionsCount <= 0 && section.warningCount <= 0 && section.criticalCount <= 0) return {};
    QList<SectionBadge> badges;
    auto counted = [&](const char* status, const char* key, qint64 count) {
        if (count > 0) badges.append({QString::fromLatin1(status), et(key) + QStringLiteral(": ") + QString::number(count)});
    };
    if (section.stage) {
        // Any study type other than exactly EVENING reads as morning.
        badges.append({QStringLiteral("INFO"),
                       et("edu_acad_stage") + QLatin1Char(' ') + QString::number(*section.stage) + QStringLiteral(" · ") +
                           et(section.studyType == QLatin1String("EVENING") ? "edu_acad_evening" : "edu_acad_morning")});
    }
    if (section.sessionsCount > 0)
        badges.append(
            {QStringLiteral("ACTIVE"), QString::number(section.sessionsCount) + QLatin1Char(' ') + et("edu_tt_lectures")});
    counted("INFO", "edu_tt_theory", section.theoryLecturesCount);
    counted("SUCCESS", "edu_tt_practical", section.practicalLecturesCount);
    counted("WARNING", "edu_makeup_short", section.makeupLecturesCount);
    counted("DANGER", "edu_alert_critical_only", section.criticalCount);
    counted("WARNING", "edu_alert_warning_only", section.warningCount);
    return badges;
}

}  // namespace nuvra::attendance
