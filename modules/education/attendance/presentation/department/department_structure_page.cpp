/*
 * Reads a facility's terms, courses, groups, sections and instructors as one load and keeps the
 * cards of the pages derived from it. The coroutine fills a local structure; the function it
 * returns stores that in structure_ and then calls structureTaken.
 */
#include "modules/education/attendance/presentation/department/department_structure_page.h"

#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"

#include <QVBoxLayout>

namespace nuvra::attendance {

DepartmentStructurePage::~DepartmentStructurePage() = default;

// Only the call that creates the container uses the name. If the container has been deleted, the
// QPointer is null and the next call builds both it and its row keeper anew, so rows_ never works
// on a dead column.
QWidget* DepartmentStructurePage::keyedCards(const QString& name, const QList<design::KeyedRows::Row>& rows) {
    if (!cards_) {
        cards_ = new QWidget;
        cards_->setObjectName(name);
        auto* column = paddedColumn(cards_, 12);
        column->addStretch();
        rows_ = std::make_unique<design::KeyedRows>(column);
    }
    rows_->apply(rows);
    return cards_;
}

DepartmentTabPage::ReadLists DepartmentStructurePage::listsToRead(const QString& facility) {
    return [this, facility](DepartmentService& service, std::exception_ptr& failure) -> QCoro::Task<AdoptLists> {
        FacilityStructure read;
        // Started together; each is awaited so none outlives the page's wait.
        auto readTerms = service.facilityTerms(facility);
        auto readCourses = service.facilityCourses(facility);
        auto readGroups = service.facilityGroups(facility);
        auto readSections = service.facilitySections(facility);
        auto readInstructors = service.facilityInstructors(facility);
        co_await awaitInto(readTerms, read.terms, failure);
        co_await awaitInto(readCourses, read.courses, failure);
        co_await awaitInto(readGroups, read.groups, failure);
        co_await awaitInto(readSections, read.sections, failure);
        co_await awaitInto(readInstructors, read.instructors, failure);
        // Captured by copy, because the coroutine's local is gone when this runs.
        co_return [this, read] {
            structure_ = read;
            structureTaken();
        };
    };
}

}  // namespace nuvra::attendance
