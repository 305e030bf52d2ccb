/*
 * Decides what the live roster shows and offers for a student, working from the status string,
 * check-in methods and warning level. The same status drives the look, the chips, the filter and
 * the counts, so a new status has to be considered in each of them. Comparisons are
 * case-sensitive, and unlisted values fall through to a default. isFromDevice feeds both the
 * primary toggle and the absent chip, which keeps the two ways of withdrawing a mark in step.
 * Nothing here changes a student: actions are returned for the caller to carry out.
 */
#include "modules/education/attendance/presentation/roster_panel_rules.h"

#include "modules/education/attendance/presentation/attendance_channel.h"
#include "modules/education/attendance/presentation/education_text.h"

#include <QLocale>

#include <algorithm>

namespace nuvra::attendance {

// The last value is the rank that filteredAndSorted hands to the sort, from 3 for present down to
// 0 for absent. ABSENT, an empty status and unlisted ones share the final return; REJECTED differs
// from them only in its badge code.
RosterStatusLook rosterStatusLook(const QString& status, bool inCard) {
    if (status == u"PRESENT")
        return {QStringLiteral("edu_stu_status_present"), QStringLiteral("SUCCESS"), QStringLiteral("check_circle"),
                RosterTone::success, 3};
    if (status == u"EXCUSED")
        return {QStringLiteral("edu_status_excused"), QStringLiteral("INFO"),
                inCard ? QStringLiteral("assignment_turned_in_outlined") : QStringLiteral("assignment_turned_in"),
                RosterTone::primary, 2};
    const QString cancel = QStringLiteral("cancel_outlined");
    if (status == u"PENDING_REVIEW")
        return {QStringLiteral("edu_status_pending"), QStringLiteral("WARNING"), cancel, RosterTone::danger, 1};
    if (status == u"REJECTED")
        return {QStringLiteral("edu_stu_status_absent"), QStringLiteral("DANGER"), cancel, RosterTone::danger, 0};
    return {QStringLiteral("edu_stu_status_absent"), QStringLiteral("INACTIVE"), cancel, RosterTone::danger, 0};
}

// Defined by exclusion, so PENDING_REVIEW and unlisted statuses count as absent too, although a
// pending student carries a label of its own.
bool countsAsAbsent(const LiveRosterStudent& student) { return student.status != u"PRESENT" && student.status != u"EXCUSED"; }

// One method other than "manual" is enough, even beside a manual one; with an empty list any_of is
// false. A mark still queued offline does not qualify.
bool isFromDevice(const LiveRosterStudent& student) {
    const bool byChannel =
        std::any_of(student.methods.begin(), student.methods.end(), [](const QString& m) { return m != u"manual"; });
    return student.status == u"PRESENT" && byChannel && !student.queuedOffline;
}

QString rosterDisplayName(const LiveRosterStudent& student) {
    return student.fullName.isEmpty() ? student.studentNumber : student.fullName;
}

qint64 absentCount(const LiveSessionRoster& roster) {
    return std::count_if(roster.students.begin(), roster.students.end(), countsAsAbsent);
}

double attendanceFraction(const LiveSessionRoster& roster) {
    // Guards the division for an empty roster. Otherwise 18 present and 2 excused of 25 give 0.8,
    // and the clamp holds 27 of 25 at 1.0.
    if (roster.enrolled < 1) return 0;
    return std::clamp(double(roster.present + roster.excused) / double(roster.enrolled), 0.0, 1.0);
}

QString percentText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Whole numbers gain a decimal: 12 becomes "12.0" while 12.5 stays. The letters catch
    // exponents ("1e+20"), "nan" and "inf", where a ".0" would make no sense.
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n') && !text.contains(u'i')) text += u".0";
    return text;
}

bool passesStatusFilter(const LiveRosterStudent& student, const QString& filter) {
    if (filter == QLatin1String(kFilterAbsent)) return countsAsAbsent(student);
    if (filter == QLatin1String(kFilterPresent)) return student.status == u"PRESENT";
    if (filter == QLatin1String(kFilterExcused)) return student.status == u"EXCUSED";
    // A filter outside the three above keeps every student.
    return true;
}

QList<LiveRosterStudent> filteredAndSorted(const QList<LiveRosterStudent>& students, const QString& query, const QString& filter,
                                           RosterSortMode mode) {
    QList<LiveRosterStudent> kept;
    const bool searching = !query.trimmed().isEmpty();
    for (const LiveRosterStudent& s : students) {
        if (!passesStatusFilter(s, filter)) continue;
        // Name and number are joined into one text, so a query can match either; the space keeps
        // the end of the name from running into the number. A blank query skips this test.
        if (searching && !matchesNormalizedQuery(s.fullName + u' ' + s.studentNumber, query)) continue;
        kept.append(s);
    }
    return sortRosterItems<LiveRosterStudent>(
        kept, [](const LiveRosterStudent& s) { return s.absencePct; }, mode,
        [](const LiveRosterStudent& s) { return s.fullName; }, [](const LiveRosterStudent& s) { return s.studentNumber; },
        [](const LiveRosterStudent& s) { return rosterStatusLook(s.status).rank; });
}

// PENDING_REVIEW and EXCUSED take the last return, as does a PRESENT mark made by hand. A pending
// student is therefore toggled to rejected, not to present, even though countsAsAbsent includes
// it.
RosterAction primaryToggle(const LiveRosterStudent& student) {
    if (student.status == u"ABSENT" || student.status == u"REJECTED") return RosterAction::markPresent;
    if (isFromDevice(student)) return RosterAction::editApproved;
    return RosterAction::markRejected;
}

// The chip of the current mark is selected and disabled, so it can't be asked for twice.
// PENDING_REVIEW matches none of the three, which leaves all chips unselected and, unless busy,
// enabled.
QList<MarkChip> markChips(const LiveRosterStudent& student, bool busy, bool inCard) {
    const bool present = student.status == u"PRESENT";
    const bool excused = student.status == u"EXCUSED";
    const bool absent = student.status == u"ABSENT" || student.status == u"REJECTED";
    return {
        {MarkChipKind::present, inCard ? QStringLiteral("edu_mark_present") : QStringLiteral("edu_stu_status_present"), present,
         !busy && !present, RosterAction::markPresent},
        {MarkChipKind::excused, QStringLiteral("edu_mark_excused_btn"), excused, !busy && !excused, RosterAction::markExcused},
        {MarkChipKind::absent, QStringLiteral("edu_mark_absent_btn"), absent, !busy && !absent,
         isFromDevice(student) ? RosterAction::editApproved : RosterAction::markRejected},
    };
}

MethodChipLook methodChipLook(const QString& code) {
    // The channel table is asked first, so the fallbacks below apply just to codes it doesn't
    // know.
    if (const AttendanceChannel* channel = findAttendanceChannel(code)) return {channel->labelKey, channel->icon};
    const QString shield = QStringLiteral("verified_user_outlined");
    if (code == u"manual") return {QStringLiteral("edu_method_manual"), shield};
    return {QStringLiteral("edu_method_code"), shield};
}

std::optional<RosterBadge> windowBadge(const LiveRosterStudent& student) {
    // Without an earlier window there is no badge, even if the student has checked in during the
    // current one.
    if (!student.attendedInPriorWindow) return std::nullopt;
    return RosterBadge{QStringLiteral("SUCCESS"),
                       EducationText::et(student.checkedInCurrentWindow ? QStringLiteral("edu_both_windows_ok")
                                                                        : QStringLiteral("edu_prior_window_ok"))};
}

// The warning level picks the colour code and the percentage is just the text: 12 at WARNING gives
// "12.0%". For other levels `otherwise` is the badge code to use, and leaving it empty means no
// badge.
std::optional<RosterBadge> absenceBadge(const LiveRosterStudent& student, const std::optional<QString>& otherwise) {
    const QString text = percentText(student.absencePct) + u'%';
    if (student.warningLevel == u"CRITICAL") return RosterBadge{QStringLiteral("DANGER"), text};
    if (student.warningLevel == u"WARNING") return RosterBadge{QStringLiteral("WARNING"), text};
    if (otherwise) return RosterBadge{*otherwise, text};
    return std::nullopt;
}

std::optional<RosterBadge> absenceWarningBadge(const LiveRosterStudent& student) {
    // Passed without a percent sign, unlike in absenceBadge, as the value for the text's "pct"
    // placeholder.
    const QHash<QString, QString> pct{{QStringLiteral("pct"), percentText(student.absencePct)}};
    if (student.warningLevel == u"CRITICAL")
        return RosterBadge{QStringLiteral("DANGER"), EducationText::et(QStringLiteral("edu_absence_critical"), pct)};
    if (student.warningLevel == u"WARNING")
        return RosterBadge{QStringLiteral("WARNING"), EducationText::et(QStringLiteral("edu_absence_warning"), pct)};
    return std::nullopt;
}

}  // namespace nuvra::attendance
