#pragma once

#include "modules/education/attendance/domain/accessible_facility.h"
#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/presentation/student/student_shell_layout.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::attendance {

inline constexpr int kDepartmentTabCount = 7;

// The tabs whose pages are built, in order, with their shell index.
struct DepartmentNavItem {
    int index;
    StudentTab tab;
};
QList<DepartmentNavItem> departmentNavItems();
bool departmentHasTab(int index);

// "tab-term-counter", the term empty when none.
QString departmentPageKey(int tab, const std::optional<QString>& term, int counter);
// The facilities the user may manage, in the order received.
QList<AccessibleFacility> manageableFacilities(const QList<AccessibleFacility>& facilities);
// The current facility when the list holds it, else the list's first; the
// current one when the list is empty.
std::optional<QString> chosenFacility(const QList<AccessibleFacility>& manageable, const std::optional<QString>& current);
// A selected term stays; otherwise the active one, else the first, else none.
std::optional<QString> chosenTerm(const std::optional<QString>& selected, const std::optional<QString>& activeTermId,
                                  const QList<AcademicTerm>& terms);
// The narrow layout's context line: the facility name, then the selected term's name.
QString departmentContextText(const QString& facilityName, const QList<AcademicTerm>& terms,
                              const std::optional<QString>& selectedTerm);

}  // namespace nuvra::attendance
