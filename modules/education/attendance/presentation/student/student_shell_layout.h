#pragma once

#include <QString>

#include <array>

namespace nuvra::attendance {

inline constexpr int kShellWideFrom = 900;
inline constexpr int kSidebarExpandedWidth = 260;
inline constexpr int kSidebarCollapsedWidth = 72;

// How the shell arranges itself at a window width: the sidebar beside the
// content, or a drawer and a bottom bar.
struct StudentShellLayout {
    bool wide = false;
    int sidebarWidth = 0;  // 0: no inline sidebar

    bool operator==(const StudentShellLayout&) const = default;
};

StudentShellLayout studentShellLayout(int windowWidth, bool sidebarExpanded);

struct StudentTab {
    QString sidebarIcon;
    QString barIcon;
    QString labelKey;
};
inline constexpr int kAttendanceTab = 0;
inline constexpr int kDevicesTab = 1;
const std::array<StudentTab, 2>& studentTabs();

}  // namespace nuvra::attendance
