#pragma once

#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/domain/department_records.h"
#include "platform/common/async.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace nuvra::design {
class KeyedRows;
class NuvraDetailsDrawer;
}  // namespace nuvra::design

namespace nuvra::attendance {

class DepartmentPageFrame;

struct DepartmentInstructorsArgs {
    std::optional<QString> facilityId;
    std::optional<QString> termId;  // the shell's term; a course is linked in it
};

// The instructors tab: each instructor's rank, week against the limit and
// sections, the sections nobody teaches, and a side panel to assign and
// remove sections, edit the profile and link a course to groups. Cards are
// kept by person, so reloads keep the user's place.
class DepartmentInstructorsPage : public QWidget {
    Q_OBJECT
public:
    explicit DepartmentInstructorsPage(DepartmentInstructorsArgs args, DepartmentRuntimeSource runtimeSource = {},
                                       QWidget* parent = nullptr);
    ~DepartmentInstructorsPage() override;

    QCoro::Task<> load();
    void selectInstructor(const std::optional<QString>& personUuid);

    bool isLoading() const { return loading_; }
    bool isBusy() const;
    bool hasError() const { return error_ != nullptr; }
    const QList<FacilityInstructor>& instructors() const { return instructors_; }
    std::optional<QString> selectedInstructor() const;
    design::NuvraDetailsDrawer* drawer() const { return drawer_; }
    DepartmentPageFrame* frame() const { return frame_; }

signals:
    void settled();
    void actionFinished();

private:
    using ServiceCall = std::function<QCoro::Task<>(DepartmentService&)>;
    void render();
    void renderDrawer();
    QWidget* unassignedCard();
    QWidget* instructorCard(const FacilityInstructor& instructor);
    QWidget* drawerContent(const FacilityInstructor& instructor);
    void start(QCoro::Task<> task, const QString& what);
    QCoro::Task<> runAction(ServiceCall call);
    QCoro::Task<> openProfileDialog(FacilityInstructor instructor);
    QCoro::Task<> openAssignCourseGroupDialog(FacilityInstructor instructor);
    // Assigns after asking, when the section has another instructor, whether to replace them.
    QCoro::Task<> assignSection(FacilityInstructor instructor, AcademicSection section);

    DepartmentInstructorsArgs args_;
    DepartmentRuntimeSource runtimeSource_;
    std::shared_ptr<DepartmentRuntime> runtime_;
    QList<FacilityInstructor> instructors_;
    QList<AcademicSection> sections_;
    QList<AcademicCourse> courses_;
    QList<AcademicGroup> groups_;
    QList<AcademicTerm> terms_;
    std::optional<FacilityInstructor> selected_;
    std::optional<QString> chosenSection_;
    bool loading_ = true;
    std::exception_ptr error_;
    DepartmentPageFrame* frame_;
    QVBoxLayout* side_;
    QPointer<design::NuvraDetailsDrawer> drawer_;
    QPointer<QWidget> cards_;
    std::unique_ptr<design::KeyedRows> rows_;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
