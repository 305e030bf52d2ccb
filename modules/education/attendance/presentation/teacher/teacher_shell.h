#pragma once

#include "modules/education/attendance/domain/teacher_records.h"
#include "modules/education/attendance/presentation/student/education_shell_frame.h"
#include "modules/education/attendance/presentation/teacher/teacher_filter_options.h"
#include "modules/education/attendance/presentation/teacher/teacher_runtime_source.h"

#include <functional>
#include <optional>

namespace nuvra::attendance {

inline constexpr int kTeacherSidebarExpandedWidth = 250;
inline constexpr int kTeacherCoursesPage = 0;
inline constexpr int kTeacherAlertsPage = 1;
inline constexpr int kTeacherSchedulePage = 2;
// The three pages, built anew at each use so that labels follow the language.
QList<StudentTab> teacherNavItems();

// The teacher's workspace: the education shell frame around the courses,
// alerts and schedule pages, with term and department filters that the
// courses page fills.
class TeacherShell : public EducationShellFrame {
    Q_OBJECT
public:
    // Without a runtime source the pages use the process-wide runtime.
    explicit TeacherShell(std::function<void()> onLogout = {}, TeacherRuntimeSource runtimeSource = {},
                          QWidget* parent = nullptr);

    void setActivePage(int index);
    void setTerm(std::optional<QString> term);
    void setDepartment(std::optional<QString> department);
    // What the courses page reports after each load.
    void onSectionsLoaded(const QList<TeacherSection>& sections);

    int activePage() const { return activePage_; }
    const TeacherFilterOptions& filterOptions() const { return options_; }
    const std::optional<QString>& term() const { return term_; }
    const std::optional<QString>& department() const { return department_; }
    QWidget* filterSummary() const { return filterSummary_; }

private:
    void chooseTab(int index) override { setActivePage(index); }
    void rebuildChrome() override;
    void rebuildContent() override;
    bool reloadPage() override;
    void rebuildFilterSummary();
    QWidget* makePage();
    QWidget* departmentDropdown(bool inTopBar);
    QWidget* termDropdown(bool inTopBar);
    QWidget* drawerFilters();
    bool hasDepartmentFilter() const { return options_.departments.size() >= 2; }
    bool hasTermFilter() const { return !options_.terms.isEmpty(); }

    TeacherRuntimeSource runtimeSource_;
    int activePage_ = kTeacherCoursesPage;
    TeacherFilterOptions options_;
    std::optional<QString> term_;
    std::optional<QString> department_;

    QWidget* filterSummary_;
};

}  // namespace nuvra::attendance
