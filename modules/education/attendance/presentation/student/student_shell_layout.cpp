/*
 * Decides the sidebar's place from the window width and holds the fixed list of tabs.
 */
#include "modules/education/attendance/presentation/student/student_shell_layout.h"

namespace nuvra::attendance {

StudentShellLayout studentShellLayout(int windowWidth, bool sidebarExpanded) {
    // The limit itself is wide: 899 gives no sidebar, 900 gives 260 or 72 pixels.
    if (windowWidth < kShellWideFrom) return {false, 0};
    return {true, sidebarExpanded ? kSidebarExpandedWidth : kSidebarCollapsedWidth};
}

const std::array<StudentTab, 2>& studentTabs() {
    // The order must match kAttendanceTab (0) and kDevicesTab (1), which index this array.
    static const std::array<StudentTab, 2> tabs{
        StudentTab{QStringLiteral("how_to_reg_outlined"), QStringLiteral("how_to_reg"), QStringLiteral("edu_tab_attendance")},
        StudentTab{QStringLiteral("smartphone_outlined"), QStringLiteral("smartphone"), QStringLiteral("edu_device_title")}};
    return tabs;
}

}  // namespace nuvra::attendance
