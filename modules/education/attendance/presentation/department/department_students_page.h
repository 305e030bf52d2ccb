/*
 * Declares a widget that keeps a facility's groups and students in memory and offers its
 * operations as QCoro coroutines. Callers change the page through those coroutines or its child
 * widgets, and observe it through the inline accessors, which hand out the private state
 * read-only. Two kinds of narrowing meet here: search, stage, study type and link state travel
 * with the request for the list, while the group filter works on students already loaded. Writes
 * share one path that is followed by a reload, so the lists reflect what the service holds.
 */
#pragma once

#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/domain/roster_ordering.h"
#include "platform/common/async.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/components/details/nuvra_details_drawer.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <optional>

class QListView;
class QStackedWidget;
class QTableView;
class QVBoxLayout;

namespace nuvra::design {
class NuvraButton;
class NuvraFileDropZone;
class NuvraSearchBox;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::attendance {

class ChoiceChipRow;
class DepartmentStudentsModel;
class StudentLineDelegate;

struct DepartmentStudentsArgs {
    // No value and an empty string count the same: the page shows its no-facility state and never
    // calls the runtime source.
    std::optional<QString> facilityId;
    // The open dialog of the import; none: the desktop's own.
    std::shared_ptr<FileDialogService> files;
};

// The students tab: a facility's students with their attendance, narrowed by
// group, stage, study type, link state and search, sorted and shown as a
// table, a compact sheet or cards; the selected student's drawer; adding,
// exporting, the import template and the Excel import with its claim codes.
class DepartmentStudentsPage : public QWidget {
    Q_OBJECT
public:
    explicit DepartmentStudentsPage(DepartmentStudentsArgs args, DepartmentRuntimeSource runtimeSource = {},
                                    QWidget* parent = nullptr);

    // Loads may overlap, for example while someone types a search. Only the newest answer may end
    // up on screen, even when an older one arrives later.
    QCoro::Task<> load();
    // Coroutine parameters here are taken by value, so they live in the coroutine frame and
    // outlast a suspension; a reference could dangle. Choosing another student while courses are
    // still being read drops the late answer.
    QCoro::Task<> selectStudent(FacilityStudent student);
    QCoro::Task<> addStudentManual();
    QCoro::Task<> exportStudents();
    QCoro::Task<> downloadTemplate();
    QCoro::Task<> pickExcel();
    QCoro::Task<> importBytes(QByteArray bytes, QString fileName);
    QCoro::Task<> reissueClaimCode();
    QCoro::Task<> transferSelected(QString groupId);
    QCoro::Task<> deleteSelected();
    void copyClaimCodes();

    bool isLoading() const { return loading_; }
    bool isBusy() const { return busy_; }
    bool hasError() const { return error_ != nullptr; }
    // This and the other reference getters expose the live members, so their contents can change
    // at a reload. Copy what must outlast one.
    const QList<AcademicGroup>& groups() const { return groups_; }
    const QList<FacilityStudent>& students() const { return students_; }
    // Returns a list of its own, so unlike students() it does not change under the caller.
    QList<FacilityStudent> visible() const;
    const std::optional<FacilityStudent>& selected() const { return selected_; }
    const QList<StudentCourseAttendance>& courses() const { return courses_; }
    bool coursesLoading() const { return coursesLoading_; }
    const std::optional<QString>& shownClaimCode() const { return shownClaimCode_; }
    const std::optional<QString>& importTarget() const { return importTarget_; }
    const std::optional<QString>& groupFilter() const { return groupFilter_; }
    const std::optional<StudentImportResult>& lastImport() const { return lastImport_; }
    // What the running import is doing, shown under a running bar; none when no import runs.
    const std::optional<QString>& importProgress() const { return importProgress_; }
    RosterViewMode viewMode() const { return viewMode_; }
    DepartmentStudentsModel* model() const { return model_; }
    QTableView* table() const { return table_; }
    QListView* rows() const { return rows_; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    design::NuvraFileDropZone* dropZone() const { return dropZone_; }
    design::NuvraDetailsDrawer* drawer() const { return drawer_; }
    // The context menu's refresh, the desktop's pull-to-refresh.
    QAction* refreshAction() const { return refresh_; }

signals:
    void settled();
    void actionFinished();
    void coursesSettled();

private:
    void buildContent();
    void showState();
    void renderGroups();
    void renderImportCard();
    void renderCodes();
    void renderFilters();
    void renderToolbar();
    void renderList();
    void renderDrawer();
    void showListView(int which);
    void setBusy(bool busy);
    void start(QCoro::Task<> task, const QString& what);
    void toastError(std::exception_ptr error);
    void toastSuccess(const QString& text);
    void chooseGroupChip(const QString& id);
    void searchChanged(const QString& text);
    QCoro::Task<> saveWorkbook(bool exporting);
    // Busy, the call, then a reload; a failure shows its toast and reloads nothing.
    QCoro::Task<bool> runWrite(std::function<QCoro::Task<>(DepartmentService&)> call);

    DepartmentStudentsArgs args_;
    DepartmentRuntimeSource runtimeSource_;
    std::shared_ptr<DepartmentRuntime> runtime_;
    QList<AcademicGroup> groups_;
    QList<FacilityStudent> students_;
    std::optional<StudentImportResult> lastImport_;
    std::optional<QString> importProgress_;
    std::optional<FacilityStudent> selected_;
    QList<StudentCourseAttendance> courses_;
    bool coursesLoading_ = false;
    quint64 selection_ = 0;
    std::optional<QString> shownClaimCode_;
    std::optional<QString> importTarget_;
    std::optional<QString> groupFilter_;
    // Stage and study type are the two filters the export also sends; link state and search narrow
    // only the list.
    std::optional<int> stageFilter_;
    std::optional<QString> studyFilter_;
    // Three states: none leaves the link state open, false asks for unlinked students only.
    std::optional<bool> linkFilter_;
    QString searchText_;
    RosterSortMode sortMode_ = RosterSortMode::alphabetical;
    RosterViewMode viewMode_ = RosterViewMode::table;
    // Starts true, so isLoading() already holds before the first load has begun.
    bool loading_ = true;
    bool busy_ = false;
    bool contentShown_ = false;
    std::exception_ptr error_;
    quint64 generation_ = 0;

    QStackedWidget* stack_;
    QWidget* errorHolder_;
    QWidget* content_ = nullptr;
    QVBoxLayout* drawerColumn_;
    design::NuvraFileDropZone* dropZone_ = nullptr;
    QWidget* groupsHolder_ = nullptr;
    QWidget* importHolder_ = nullptr;
    QWidget* codesHolder_ = nullptr;
    QWidget* toolbarHolder_ = nullptr;
    ChoiceChipRow* filterChips_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    QList<QWidget*> listViews_;  // the empty state, the table card, the rows card
    DepartmentStudentsModel* model_;
    QTableView* table_ = nullptr;
    QListView* rows_ = nullptr;
    StudentLineDelegate* lineDelegate_ = nullptr;
    // A QPointer turns null when the drawer is destroyed, so drawer() may return null and never a
    // dangling pointer.
    QPointer<design::NuvraDetailsDrawer> drawer_;
    QAction* refresh_;
    // Declared last and therefore destroyed first, while the members above still exist.
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
