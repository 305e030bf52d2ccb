#pragma once

#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/presentation/department/department_structure_page.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/design_forward.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra::attendance {

class ChoiceChipRow;

struct DepartmentAcademicArgs {
    std::optional<QString> facilityId;
    std::optional<QString> termId;  // the shell's term: a filter on groups and a new group's term
    // The shell's header reload; called after every change, never awaited.
    std::function<void()> structureChanged;
    // The open dialog of the group import; none: the desktop's own.
    std::shared_ptr<FileDialogService> files;
};

// The academic-structure tab: a facility's groups with their sections,
// its sections without a group, courses and terms, and their changes. Its
// cards are kept by id: a reload or a filter rebuilds only the cards whose
// content changed, so the user's scroll position and focus stay.
class DepartmentAcademicPage : public DepartmentStructurePage {
    Q_OBJECT
public:
    explicit DepartmentAcademicPage(DepartmentAcademicArgs args, DepartmentRuntimeSource runtimeSource = {},
                                    QWidget* parent = nullptr);
    ~DepartmentAcademicPage() override;

    const QList<AcademicGroup>& groups() const { return structure_.groups; }
    const QList<AcademicSection>& sections() const { return structure_.sections; }

private:
    void written() override;
    void showLists() override;
    QWidget* toolbarCard();
    QWidget* cohortCard(const AcademicGroup& group);
    QWidget* sectionRow(const AcademicSection& section);
    QWidget* coursesCard();
    QWidget* termsCard();
    QWidget* editButton(const QString& name, std::function<QCoro::Task<>()> edit);
    QWidget* deleteButton(const QString& name, const QString& shownName, std::function<QCoro::Task<>(DepartmentService&)> remove);
    QWidget* recordBox(const QString& name, const QString& text, QWidget* edit, QWidget* remove);

    QCoro::Task<> confirmDelete(QString name, ServiceCall remove);
    // Waits for the dialog's answer; one is written by `write(service, answer)`
    // as one of the page's actions.
    template <typename Input, typename Write>
    QCoro::Task<> askThenWrite(QCoro::Task<std::optional<Input>> asking, Write write);
    QCoro::Task<> newTerm();
    QCoro::Task<> editTerm(AcademicTerm term);
    QCoro::Task<> newGroup();
    QCoro::Task<> editGroup(AcademicGroup group);
    QCoro::Task<> newCourse();
    QCoro::Task<> editCourse(AcademicCourse course);
    QCoro::Task<> newSection(std::optional<AcademicGroup> preselected);
    QCoro::Task<> assignInstructor(AcademicSection section);
    QCoro::Task<> importExcelForGroup(AcademicGroup group);

    DepartmentAcademicArgs args_;
    std::optional<int> stageFilter_;
    std::optional<QString> studyFilter_;
    QPointer<ChoiceChipRow> filterChips_;
};

}  // namespace nuvra::attendance
