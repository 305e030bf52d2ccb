/*
 * Translates attendance data into what the widgets show: badge states, colours, icon names and
 * text keys. The functions keep no state and depend only on their arguments. Strings are compared
 * exactly, with regard to case, and values that are not recognised end in a plain default instead
 * of an error.
 */
#include "modules/education/attendance/presentation/student/student_attendance_rules.h"

#include <algorithm>

namespace nuvra::attendance {

CourseStanding courseStandingOf(const QString& warningLevel) {
    if (warningLevel == u"CRITICAL")
        return {QStringLiteral("DANGER"), StandingColour::danger, QStringLiteral("edu_stu_alert_critical")};
    if (warningLevel == u"WARNING")
        return {QStringLiteral("WARNING"), StandingColour::warning, QStringLiteral("edu_stu_alert_warning")};
    // Any other level, the empty string included, counts as good standing and carries no alert
    // text.
    return {QStringLiteral("INFO"), StandingColour::success, std::nullopt};
}

std::optional<StudentSessionInfo> liveSessionOf(const StudentEnrolledCourse& course, const std::optional<CachedBundle>& bundle) {
    if (course.openSession) return course.openSession;
    // Every string contains the empty string, so without this check a course with no code would
    // take the bundle's first session.
    if (!bundle || course.courseCode.isEmpty()) return std::nullopt;
    for (const auto& session : bundle->sessions) {
        // Code "CS101" matches the label "CS101 - A"; of several matches the first in bundle order
        // wins.
        if (session.sectionLabel.contains(course.courseCode)) return session;
    }
    return std::nullopt;
}

// 75 gives 0.75, 120 is held at 1 and -5 at 0.
double attendanceFill(double attendancePct) { return std::clamp(attendancePct / 100.0, 0.0, 1.0); }

MethodLook methodLookOf(const QString& method) {
    if (method == u"qr") return {QStringLiteral("qr_code_2"), QStringLiteral("edu_method_qr")};
    if (method == u"wifi_local") return {QStringLiteral("wifi"), QStringLiteral("edu_method_wifi_local")};
    if (method == u"ble") return {QStringLiteral("bluetooth"), QStringLiteral("edu_method_ble")};
    if (method == u"nfc") return {QStringLiteral("nfc"), QStringLiteral("edu_method_nfc")};
    return {QStringLiteral("pin"), QStringLiteral("edu_method_code")};
}

StateBadge stateBadgeOf(AttendanceDisplayState state) {
    switch (state) {
    case AttendanceDisplayState::receivedLocally:
        return {QStringLiteral("edu_state_received_locally"), QStringLiteral("PENDING")};
    case AttendanceDisplayState::synced: return {QStringLiteral("edu_state_synced"), QStringLiteral("INFO")};
    case AttendanceDisplayState::approved: return {QStringLiteral("edu_state_approved"), QStringLiteral("ACCEPTED")};
    case AttendanceDisplayState::pendingReview: return {QStringLiteral("edu_state_pending_review"), QStringLiteral("PENDING")};
    case AttendanceDisplayState::rejected: return {QStringLiteral("edu_state_rejected"), QStringLiteral("ERROR")};
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new state is not handled.
    return {QStringLiteral("edu_state_received_locally"), QStringLiteral("PENDING")};
}

QString trustChannelKey(const QString& channel) {
    // The key is put together only for these three channels, "ble" giving "edu_method_ble";
    // anything else, "code" included, takes the QR key.
    if (channel == u"wifi_local" || channel == u"ble" || channel == u"nfc") return QStringLiteral("edu_method_") + channel;
    return QStringLiteral("edu_method_qr");
}

// Other methods in the list, such as "nfc", add no button.
CheckInButtons checkInButtonsOf(const StudentSessionInfo& session) {
    return {session.methods.contains(QStringLiteral("qr")), session.methods.contains(QStringLiteral("code"))};
}

}  // namespace nuvra::attendance
