#pragma once

#include "modules/education/attendance/domain/roster_ordering.h"
#include "modules/education/attendance/domain/teacher_records.h"

#include <QList>
#include <QString>

#include <optional>

// What the live roster shows of each student and what its taps ask for; the
// panel, its model and its three delegates all read these.
namespace nuvra::attendance {

// The status filter chips' values.
inline constexpr char kFilterAll[] = "ALL";
inline constexpr char kFilterAbsent[] = "ABSENT";
inline constexpr char kFilterPresent[] = "PRESENT";
inline constexpr char kFilterExcused[] = "EXCUSED";

enum class RosterTone { success, primary, danger };

// One status's label key, badge code, status icon and status-first rank.
struct RosterStatusLook {
    QString labelKey;
    QString badgeCode;
    QString icon;
    RosterTone tone = RosterTone::danger;
    int rank = 0;
};
// `inCard`: the excused icon is outlined in cards, filled in sheet rows.
RosterStatusLook rosterStatusLook(const QString& status, bool inCard = false);

// Neither present nor excused: pending review, rejected and unknown statuses count too.
bool countsAsAbsent(const LiveRosterStudent& student);
// Present by a device channel and not waiting in the offline queue.
bool isFromDevice(const LiveRosterStudent& student);
QString rosterDisplayName(const LiveRosterStudent& student);
qint64 absentCount(const LiveSessionRoster& roster);
// (present + excused) / enrolled in 0..1; 0 without enrolment.
double attendanceFraction(const LiveSessionRoster& roster);
// The shortest text reading back to the same value, always with a fraction (12.5, 20.0).
QString percentText(double value);

bool passesStatusFilter(const LiveRosterStudent& student, const QString& filter);
// The students shown: status filter, then search, in the chosen order.
QList<LiveRosterStudent> filteredAndSorted(const QList<LiveRosterStudent>& students, const QString& query, const QString& filter,
                                           RosterSortMode mode);

// What a tap asks of the host.
enum class RosterAction { none, markPresent, markExcused, markRejected, editApproved, openStudent };
// The status icon's and status badge's toggle.
RosterAction primaryToggle(const LiveRosterStudent& student);

enum class MarkChipKind { present, excused, absent };
struct MarkChip {
    MarkChipKind kind = MarkChipKind::present;
    QString textKey;
    bool selected = false;
    bool enabled = true;
    RosterAction action = RosterAction::none;
};
// The three mark chips; `inCard` picks the cards' wording of the present chip.
QList<MarkChip> markChips(const LiveRosterStudent& student, bool busy, bool inCard);

// The look of one method code's chip in the detailed cards.
struct MethodChipLook {
    QString labelKey;
    QString icon;
};
MethodChipLook methodChipLook(const QString& code);

// A badge's status code and text.
struct RosterBadge {
    QString code;
    QString text;
};
std::optional<RosterBadge> windowBadge(const LiveRosterStudent& student);
// pct + "%", DANGER for critical, WARNING for warning, else `otherwise` (none: no badge).
std::optional<RosterBadge> absenceBadge(const LiveRosterStudent& student, const std::optional<QString>& otherwise);
// The cards' worded absence badge, for warning levels only.
std::optional<RosterBadge> absenceWarningBadge(const LiveRosterStudent& student);

}  // namespace nuvra::attendance
