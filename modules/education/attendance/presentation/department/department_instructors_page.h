#pragma once

#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/presentation/department/department_structure_page.h"
#include "platform/design_system/design_forward.h"

#include <QPointer>

#include <memory>
#include <optional>

class QVBoxLayout;

namespace nuvra::attendance {

struct DepartmentInstructorsArgs {
    std::optional<QString> facilityId;
    std::optional<QString> termId;  // the shell's term; a course is linked in it
};

// The instructors tab: each instructor's rank, week against the limit and
// sections, the sections nobody teaches, and a side panel to assign and
// remove sections, edit the profile and link a course to groups. Cards are
// kept by person, so reloads keep the user's place.
class DepartmentInstructorsPage : public DepartmentStructurePage {
    Q_OBJECT
public:
    explicit DepartmentInstructorsPage(DepartmentInstructorsArgs args, DepartmentRuntimeSource runtimeSource = {},
                                       QWidget* parent = nullptr);
    ~DepartmentInstructorsPage() override;

    void selectInstructor(const std::optional<QString>& personUuid);

    const QList<FacilityInstructor>& instructors() const { return structure_.instructors; }
    std::optional<QString> selectedInstructor() const;
    design::NuvraDetailsDrawer* drawer() const { return drawer_; }

private:
    void showLists() override;
    void errorShown() override { renderDrawer(); }
    void loadBegun() override { renderDrawer(); }
    // The selected instructor as the new structure has them, if still there.
    void structureTaken() override;
    void renderDrawer();
    QWidget* unassignedCard();
    QWidget* instructorCard(const FacilityInstructor& instructor);
    QWidget* drawerContent(const FacilityInstructor& instructor);
    QCoro::Task<> openProfileDialog(FacilityInstructor instructor);
    QCoro::Task<> openAssignCourseGroupDialog(FacilityInstructor instructor);
    // Assigns after asking, when the section has another instructor, whether to replace them.
    QCoro::Task<> assignSection(FacilityInstructor instructor, AcademicSection section);

    DepartmentInstructorsArgs args_;
    std::optional<FacilityInstructor> selected_;
    std::optional<QString> chosenSection_;
    QVBoxLayout* side_;
    QPointer<design::NuvraDetailsDrawer> drawer_;
};

}  // namespace nuvra::attendance
