#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

class QWidget;

namespace nuvra::attendance {

inline constexpr char kTeacherLivePageId[] = "teacher.live_session";
inline constexpr char kTeacherStudentDetailPageId[] = "teacher.student_detail";
inline constexpr char kTeacherCourseHistoryPageId[] = "teacher.course_history";

inline constexpr char kTeacherLiveRoute[] = "/teacher/live-session";
inline constexpr char kTeacherStudentDetailRoute[] = "/teacher/student-detail";
inline constexpr char kTeacherCourseHistoryRoute[] = "/teacher/course-history";

// The page id a teacher page route opens, with the arguments read from its
// query ("session_id", "section_id", "section_label", "student_id",
// "student_name", "ends_at", "offline"); none for any other route.
struct TeacherPageRequest {
    QString pageId;
    QVariantMap args;
};
std::optional<TeacherPageRequest> teacherPageRequestOf(const QString& route);

// The built page for its arguments, inside the holder that brings up the
// teacher's runtime; null when an argument the page needs is missing.
QWidget* buildTeacherPage(const QString& pageId, const QVariantMap& args, QWidget* parent);

// Registers the three pages under their ids and their routes.
void registerTeacherPages();

}  // namespace nuvra::attendance
