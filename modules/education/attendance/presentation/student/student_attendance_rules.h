#pragma once

#include "modules/education/attendance/data/bundle_cache.h"
#include "modules/education/attendance/data/evidence_display.h"

#include <QString>

#include <optional>

namespace nuvra::attendance {

// How a course's warning level is shown.
enum class StandingColour { danger, warning, success };
struct CourseStanding {
    QString badgeStatus;
    StandingColour colour;
    std::optional<QString> alertKey;
};
CourseStanding courseStandingOf(const QString& warningLevel);

// The course's own open session, else the first bundle session whose section
// label contains the course code.
std::optional<StudentSessionInfo> liveSessionOf(const StudentEnrolledCourse& course, const std::optional<CachedBundle>& bundle);

// The attendance bar's fill, held between 0 and 1.
double attendanceFill(double attendancePct);

struct MethodLook {
    QString icon;
    QString labelKey;
};
// A history tile's method; anything unknown is the code.
MethodLook methodLookOf(const QString& method);

struct StateBadge {
    QString labelKey;
    QString status;
};
StateBadge stateBadgeOf(AttendanceDisplayState state);

// The trust line's name of a channel ("screen" covers QR and code).
QString trustChannelKey(const QString& channel);

// The session card's check-in buttons.
struct CheckInButtons {
    bool scan = false;
    bool code = false;
};
CheckInButtons checkInButtonsOf(const StudentSessionInfo& session);

}  // namespace nuvra::attendance
