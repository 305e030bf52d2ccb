#pragma once

#include "modules/education/attendance/domain/teacher_records.h"
#include "modules/education/attendance/presentation/student/student_shell_layout.h"
#include "modules/education/attendance/presentation/teacher/teacher_filter_options.h"
#include "modules/education/attendance/presentation/teacher/teacher_runtime_source.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QStackedLayout;

namespace nuvra::design {
class NuvraUniversalTopBar;
}

namespace nuvra::attendance {

class DrawerOverlay;
class EducationUserMenu;
class StudentSidebar;

inline constexpr int kTeacherSidebarExpandedWidth = 250;
inline constexpr int kTeacherCoursesPage = 0;
inline constexpr int kTeacherAlertsPage = 1;
inline constexpr int kTeacherSchedulePage = 2;
// The three pages, built anew at each use so that labels follow the language.
QList<StudentTab> teacherNavItems();

// The teacher's workspace: the education shell frame around the courses,
// alerts and schedule pages, with term and department filters that the
// courses page fills.
class TeacherShell : public QWidget {
    Q_OBJECT
public:
    // Without a runtime source the pages use the process-wide runtime.
    explicit TeacherShell(std::function<void()> onLogout = {}, TeacherRuntimeSource runtimeSource = {},
                          QWidget* parent = nullptr);

    void setActivePage(int index);
    void setTerm(std::optional<QString> term);
    void setDepartment(std::optional<QString> department);
    void toggleSidebar();
    void refresh();
    void openDrawer();
    void closeDrawer();
    // What the courses page reports after each load.
    void onSectionsLoaded(const QList<TeacherSection>& sections);

    int activePage() const { return activePage_; }
    bool isSidebarExpanded() const { return sidebarExpanded_; }
    const TeacherFilterOptions& filterOptions() const { return options_; }
    const std::optional<QString>& term() const { return term_; }
    const std::optional<QString>& department() const { return department_; }
    QString pageKey() const { return pageKey_; }
    StudentShellLayout currentLayout() const;
    QWidget* contentPage() const { return page_; }
    design::NuvraUniversalTopBar* topBar() const { return topBar_; }
    StudentSidebar* sidebar() const { return sidebar_; }
    StudentSidebar* drawerSidebar() const { return drawerSidebar_; }
    QWidget* filterSummary() const { return filterSummary_; }
    QWidget* bottomBar() const { return bottomBar_; }
    bool isDrawerOpen() const;

signals:
    void pageChanged(QWidget* page);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuildChrome();
    void rebuildFilterSummary();
    void rebuildContent();
    QWidget* makePage();
    QWidget* departmentDropdown(bool inTopBar);
    QWidget* termDropdown(bool inTopBar);
    QWidget* drawerFilters();
    bool hasDepartmentFilter() const { return options_.departments.size() >= 2; }
    bool hasTermFilter() const { return !options_.terms.isEmpty(); }

    std::function<void()> onLogout_;
    TeacherRuntimeSource runtimeSource_;
    int activePage_ = kTeacherCoursesPage;
    bool sidebarExpanded_ = true;
    int refreshCounter_ = 0;
    TeacherFilterOptions options_;
    std::optional<QString> term_;
    std::optional<QString> department_;
    QString pageKey_;

    design::NuvraUniversalTopBar* topBar_;
    EducationUserMenu* userMenu_;
    StudentSidebar* sidebar_;
    QWidget* filterSummary_;
    QStackedLayout* contentStack_;
    QPointer<QWidget> page_;
    QWidget* bottomBar_;
    DrawerOverlay* drawer_;
    StudentSidebar* drawerSidebar_;
};

}  // namespace nuvra::attendance
