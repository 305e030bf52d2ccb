/*
 * Makes the shell's decisions as plain functions of their arguments, with no widgets and no stored
 * state: which tabs exist, how a page is keyed, and which facility, term and context line follow
 * from loaded data. The shell stores what the choosing functions return and passes it back as the
 * current selection at the next load, so an existing choice has to survive them.
 */
#include "modules/education/attendance/presentation/department/department_shell_rules.h"

#include "modules/education/attendance/presentation/department/department_overview_rules.h"

namespace nuvra::attendance {

// The order here is the order of the sidebar. Each entry carries its own index, so moving an entry
// changes its position but not the tab it opens.
QList<DepartmentNavItem> departmentNavItems() {
    // A tab joins once its page is built.
    return {
        {overviewTab, {QStringLiteral("dashboard"), QStringLiteral("dashboard"), QStringLiteral("edu_dept_tab_overview")}},
        {structureTab, {QStringLiteral("account_tree"), QStringLiteral("account_tree"), QStringLiteral("edu_dept_tab_academic")}},
        {studentsTab, {QStringLiteral("groups"), QStringLiteral("groups"), QStringLiteral("edu_nav_students")}},
        {instructorsTab, {QStringLiteral("co_present"), QStringLiteral("co_present"), QStringLiteral("edu_nav_instructors")}},
        {timetableTab, {QStringLiteral("calendar_month"), QStringLiteral("calendar_month"), QStringLiteral("edu_nav_timetable")}},
        {alertsTab, {QStringLiteral("warning_amber"), QStringLiteral("warning_amber"), QStringLiteral("edu_nav_alerts")}},
        {governanceTab, {QStringLiteral("fact_check"), QStringLiteral("fact_check"), QStringLiteral("edu_nav_governance")}}};
}

bool departmentHasTab(int index) {
    for (const DepartmentNavItem& item : departmentNavItems()) {
        if (item.index == index) return true;
    }
    return false;
}

// Tab 2 with term T1 and counter 3 gives "2-T1-3"; without a term it gives "2--3".
QString departmentPageKey(int tab, const std::optional<QString>& term, int counter) {
    return QString::number(tab) + QLatin1Char('-') + term.value_or(QString()) + QLatin1Char('-') + QString::number(counter);
}

QList<AccessibleFacility> manageableFacilities(const QList<AccessibleFacility>& facilities) {
    QList<AccessibleFacility> kept;
    for (const AccessibleFacility& facility : facilities) {
        if (facility.canManageDepartment) kept.append(facility);
    }
    return kept;
}

// With A and B manageable, a current B stays, while C or no choice gives A. An empty list leaves
// the current value as it is, even when unset.
std::optional<QString> chosenFacility(const QList<AccessibleFacility>& manageable, const std::optional<QString>& current) {
    if (manageable.isEmpty()) return current;
    if (current && !current->isEmpty()) {
        for (const AccessibleFacility& facility : manageable) {
            if (facility.facilityId == *current) return current;
        }
    }
    return manageable.first().facilityId;
}

// The selected term is returned without being looked up in `terms`, so a caller that changes
// facility has to clear it first, as switchFacility() does.
std::optional<QString> chosenTerm(const std::optional<QString>& selected, const std::optional<QString>& activeTermId,
                                  const QList<AcademicTerm>& terms) {
    if (selected) return selected;
    if (activeTermId) return activeTermId;
    if (!terms.isEmpty()) return terms.first().id;
    return std::nullopt;
}

// Facility Science with the selected term Autumn gives "Science · Autumn". A missing name or a
// term not in the list is left out together with its separator, and with neither the text is
// empty.
QString departmentContextText(const QString& facilityName, const QList<AcademicTerm>& terms,
                              const std::optional<QString>& selectedTerm) {
    QStringList parts;
    if (!facilityName.isEmpty()) parts.append(facilityName);
    for (const AcademicTerm& term : terms) {
        if (selectedTerm && term.id == *selectedTerm) parts.append(term.name);
    }
    return parts.join(QStringLiteral(" · "));
}

}  // namespace nuvra::attendance
