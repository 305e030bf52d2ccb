#pragma once

#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/presentation/department/department_tab_page.h"

namespace nuvra::attendance {

// A facility's academic structure, as the academic and instructors tabs show it.
struct FacilityStructure {
    QList<AcademicTerm> terms;
    QList<AcademicCourse> courses;
    QList<AcademicGroup> groups;
    QList<AcademicSection> sections;
    QList<FacilityInstructor> instructors;
};

// A tab page whose load reads the facility's whole academic structure.
class DepartmentStructurePage : public DepartmentTabPage {
protected:
    using DepartmentTabPage::DepartmentTabPage;

    // The newest load's structure has been taken over.
    virtual void structureTaken() {}

    FacilityStructure structure_;

private:
    ReadLists listsToRead(const QString& facility) override;
};

}  // namespace nuvra::attendance
