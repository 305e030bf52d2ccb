/*
 * Frames the teacher's three pages with navigation and the term and department filters. The active
 * page and both filters are the state everything is drawn from: a setter stores its value, then
 * rebuildChrome() redraws bars, sidebars and filter summary, and rebuildContent() asks for the
 * matching page. Filter options travel the other way, from the courses page through
 * onSectionsLoaded() once it has loaded. Wide layouts show the filters in the top bar, narrow ones
 * in the drawer, opened by the summary row.
 */
#include "modules/education/attendance/presentation/teacher/teacher_shell.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_user_menu.h"
#include "modules/education/attendance/presentation/student/shell_frame_parts.h"
#include "modules/education/attendance/presentation/student/student_sidebar.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "modules/education/attendance/presentation/teacher/teacher_alerts_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_schedule_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_sessions_page.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

using edutext::et;

// The "all" entry of a dropdown has an empty value; here it becomes an unset filter.
std::optional<QString> noneWhenEmpty(const QString& value) {
    if (value.isEmpty()) return std::nullopt;
    return value;
}

}  // namespace

// activePage_ is an index into this list, so the order has to agree with kTeacherCoursesPage and
// kTeacherAlertsPage; makePage() takes any other index for the schedule.
QList<StudentTab> teacherNavItems() {
    return {{QStringLiteral("menu_book_outlined"), QStringLiteral("menu_book_outlined"), QStringLiteral("edu_teach_nav_courses")},
            {QStringLiteral("warning_amber_rounded"), QStringLiteral("warning_amber_rounded"),
             QStringLiteral("edu_teach_nav_alerts")},
            {QStringLiteral("calendar_month_outlined"), QStringLiteral("calendar_month_outlined"),
             QStringLiteral("edu_teach_nav_schedule")}};
}

TeacherShell::TeacherShell(std::function<void()> onLogout, TeacherRuntimeSource runtimeSource, QWidget* parent)
    : EducationShellFrame(
          QStringLiteral("teacher"), std::move(onLogout),
          [](bool forDrawer, QWidget* host) {
              // Serves for both the fixed sidebar and the drawer's, told apart by forDrawer. The
              // function captures nothing, since it is handed to the base before this class's own
              // members exist.
              auto* sidebar = new StudentSidebar(forDrawer, teacherNavItems(), kTeacherSidebarExpandedWidth, host);
              sidebar->setObjectName(forDrawer ? QStringLiteral("teacher_drawer_sidebar") : QStringLiteral("teacher_sidebar"));
              return sidebar;
          },
          parent),
      runtimeSource_(std::move(runtimeSource)) {
    filterSummary_ = new TapRow([this] { openDrawer(); });
    filterSummary_->setObjectName(QStringLiteral("filter_summary"));
    // The summary row needs its layout before rebuildChrome() runs, because rebuildFilterSummary()
    // fetches it from the widget and fills it.
    new QHBoxLayout(filterSummary_);
    addAboveContent(filterSummary_);
    rebuildChrome();
    rebuildContent();
}

void TeacherShell::setActivePage(int index) {
    // rebuildChrome() indexes the items with activePage_ unchecked, so a bad index is ignored
    // here: with three items only 0 to 2 pass.
    if (index < 0 || index >= int(teacherNavItems().size())) return;
    activePage_ = index;
    rebuildChrome();
    rebuildContent();
}

// The filter shows in the chrome and shapes the page, so both are redrawn. setDepartment() works
// the same way.
void TeacherShell::setTerm(std::optional<QString> term) {
    term_ = std::move(term);
    rebuildChrome();
    rebuildContent();
}

void TeacherShell::setDepartment(std::optional<QString> department) {
    department_ = std::move(department);
    rebuildChrome();
    rebuildContent();
}

void TeacherShell::onSectionsLoaded(const QList<TeacherSection>& sections) {
    TeacherFilterOptions loaded = teacherFilterOptionsOf(sections);
    // Without this exit every reload of the courses page would make the dropdowns anew, even with
    // nothing changed in them.
    if (keepsFilterOptions(options_, loaded)) return;
    options_ = std::move(loaded);
    // Only the chrome is redrawn: the call comes from inside the courses page's load(), and the
    // new options do not change the filters themselves.
    rebuildChrome();
}

// The first option has an empty value and stands for all departments. An unset department_ becomes
// an empty value and so selects it; choosing it sends the empty text through noneWhenEmpty() back
// to unset.
QWidget* TeacherShell::departmentDropdown(bool inTopBar) {
    std::vector<std::pair<QString, QString>> options{{QString(), et("edu_dept_all")}};
    for (const QString& name : options_.departments) options.emplace_back(name, name);
    return filterDropdown({.name = QStringLiteral("department_filter"),
                           .value = department_.value_or(QString()),
                           .options = std::move(options),
                           .icon = QStringLiteral("account_balance_outlined"),
                           .minWidth = 150,
                           .maxWidth = 210,
                           .choose = [this](const QString& value) { setDepartment(noneWhenEmpty(value)); }},
                          inTopBar);
}

QWidget* TeacherShell::termDropdown(bool inTopBar) {
    std::vector<std::pair<QString, QString>> options{{QString(), et("edu_filter_all")}};
    // The code is the value that reaches setTerm(); the label is only what the dropdown shows.
    for (const TeacherTermOption& term : options_.terms) options.emplace_back(term.code, term.label);
    return filterDropdown({.name = QStringLiteral("term_filter"),
                           .value = term_.value_or(QString()),
                           .options = std::move(options),
                           .icon = QStringLiteral("calendar_today_outlined"),
                           .minWidth = 150,
                           .maxWidth = 220,
                           .choose = [this](const QString& value) { setTerm(noneWhenEmpty(value)); }},
                          inTopBar);
}

// Returns null when there is nothing to filter by, and otherwise a new block on each call, with
// dropdowns separate from those of the top bar.
QWidget* TeacherShell::drawerFilters() {
    if (!hasDepartmentFilter() && !hasTermFilter()) return nullptr;
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("drawer_filters"));
    auto* column = design::flushColumn(block);
    if (hasDepartmentFilter()) column->addWidget(departmentDropdown(false));
    if (hasTermFilter()) column->addWidget(termDropdown(false));
    return block;
}

// Redraws everything around the page from activePage_, the filters and the current layout. Both
// sidebars are updated in either layout, so the drawer is already right when the window becomes
// narrow.
void TeacherShell::rebuildChrome() {
    const StudentShellLayout layout = currentLayout();
    const QList<StudentTab> items = teacherNavItems();
    std::vector<design::NuvraBreadcrumbItem> crumbs;
    if (layout.wide)
        crumbs.push_back({et("edu_tab_teach"), QStringLiteral("school"), [this] { setActivePage(kTeacherCoursesPage); }});
    crumbs.push_back({.label = EducationText::et(items[activePage_].labelKey), .isActive = true});
    std::vector<QWidget*> actions;
    if (layout.wide) {
        if (hasDepartmentFilter()) actions.push_back(departmentDropdown(true));
        if (hasTermFilter()) actions.push_back(termDropdown(true));
    }
    showTopBar(std::move(crumbs), std::move(actions));
    sidebar()->setState(std::nullopt, activePage_, isSidebarExpanded());
    drawerSidebar()->setTopBlock(drawerFilters());
    // The drawer's sidebar is passed as expanded at all times; the fixed one above follows
    // isSidebarExpanded().
    drawerSidebar()->setState(std::nullopt, activePage_, true);
    showNavigation(layout, items, activePage_);
    rebuildFilterSummary();
    // Wide layouts have the dropdowns in the top bar, so the summary would repeat them. With only
    // a term filter the row shows in a narrow layout and is hidden in a wide one.
    filterSummary_->setVisible(!layout.wide && (hasDepartmentFilter() || hasTermFilter()));
}

void TeacherShell::rebuildFilterSummary() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // The cast relies on the constructor having given this widget a QHBoxLayout.
    auto* row = static_cast<QHBoxLayout*>(filterSummary_->layout());
    // Emptied before filling, or each call would add another two icons and a text to the row.
    design::clearLayout(row, design::TakenWidgets::deletedLater);
    row->addWidget(shellIconLabel(QStringLiteral("tune"), theme.primary));
    QLabel* text = plainLabel(teacherFilterSummary(options_, term_, department_, et("edu_dept_all")));
    text->setObjectName(QStringLiteral("filter_summary_text"));
    row->addWidget(text, 1);
    row->addWidget(shellIconLabel(QStringLiteral("chevron_right"), theme.muted));
}

void TeacherShell::rebuildContent() {
    // The key is worked out from the same three members makePage() reads, so the two have to stay
    // in step when a page comes to depend on something more.
    showPage(teacherPageKey(activePage_, term_, department_), [this] { return makePage(); });
}

// True means a load was started, not that it succeeded, since nothing waits for it here.
// qobject_cast gives null for a missing page or another type, so those cases end in false.
bool TeacherShell::reloadPage() {
    // The shown page loads again in place: its card choices, filters and typed search stay.
    QWidget* page = contentPage();
    if (auto* courses = qobject_cast<TeacherSessionsPage*>(page)) {
        fireAndForget(courses->load(), QStringLiteral("teacher courses refresh"));
    } else if (auto* alerts = qobject_cast<TeacherAlertsPage*>(page)) {
        fireAndForget(alerts->load(), QStringLiteral("teacher alerts refresh"));
    } else if (auto* schedule = qobject_cast<TeacherSchedulePage*>(page)) {
        fireAndForget(schedule->load(), QStringLiteral("teacher schedule refresh"));
    } else {
        return false;
    }
    return true;
}

QWidget* TeacherShell::makePage() {
    if (activePage_ == kTeacherCoursesPage) {
        // The page keeps this callback and calls it when its load ends, so the shell is held by
        // QPointer and tested there.
        QPointer<TeacherShell> self(this);
        return new TeacherSessionsPage({.term = term_,
                                        .department = department_,
                                        .onSectionsLoaded =
                                            [self](const QList<TeacherSection>& sections) {
                                                if (self) self->onSectionsLoaded(sections);
                                            }},
                                       runtimeSource_);
    }
    // The alerts page gets only the term and the schedule page neither filter; the department
    // reaches just the courses page.
    if (activePage_ == kTeacherAlertsPage) return new TeacherAlertsPage(term_, runtimeSource_);
    return new TeacherSchedulePage(runtimeSource_);
}

}  // namespace nuvra::attendance
