#pragma once

#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/presentation/department/department_tab_page.h"
#include "platform/design_system/support/keyed_rows.h"

#include <QPointer>

#include <memory>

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
public:
    ~DepartmentStructurePage() override;

protected:
    using DepartmentTabPage::DepartmentTabPage;

    // The page's cards in one padded column named `name`, kept by key:
    // `rows` applied to them, so only the cards whose look changed are built.
    QWidget* keyedCards(const QString& name, const QList<design::KeyedRows::Row>& rows);

    // The newest load's structure has been taken over.
    virtual void structureTaken() {}

    FacilityStructure structure_;

private:
    ReadLists listsToRead(const QString& facility) override;

    QPointer<QWidget> cards_;
    std::unique_ptr<design::KeyedRows> rows_;
};

}  // namespace nuvra::attendance
