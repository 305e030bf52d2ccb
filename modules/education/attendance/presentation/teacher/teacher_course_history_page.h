#pragma once

#include "modules/education/attendance/domain/roster_ordering.h"
#include "modules/education/attendance/domain/teacher_records.h"
#include "modules/education/attendance/presentation/teacher/teacher_page.h"
#include "platform/common/async.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <exception>
#include <memory>
#include <optional>

namespace nuvra::attendance {

class ContentScrollArea;
class HistoryTable;
class TeacherRuntime;

// One section's attendance over all its sessions: the course summary, every
// student's counts, and a students-by-sessions matrix whose cells correct a
// record with a tap; also the section's workbook.
class TeacherCourseHistoryPage : public TeacherPage {
    Q_OBJECT
public:
    TeacherCourseHistoryPage(std::shared_ptr<TeacherRuntime> runtime, QString sectionId, QString sectionLabel,
                             QWidget* parent = nullptr);

    QCoro::Task<> load();
    // Ignored while another cell write runs.
    QCoro::Task<> cycleMatrixCell(CourseStudentHistory student, StudentSessionEntry entry);
    QCoro::Task<> exportExcel();
    QCoro::Task<> openStudent(CourseStudentHistory student);
    void close();

    void setShowMatrix(bool show);
    void setLevelFilter(const QString& level);
    void setSortMode(RosterSortMode mode);
    void setViewMode(RosterViewMode mode);

    bool isLoading() const { return loading_; }
    bool hasError() const { return loadError_ != nullptr; }
    bool isMatrixBusy() const { return matrixBusy_; }
    bool isExporting() const { return exporting_; }
    const std::optional<CourseHistory>& history() const { return history_; }
    // The students shown, in their order.
    QList<CourseStudentHistory> filteredStudents() const;

private:
    void rebuild() override;
    void rebuildStudents();
    // The summary card made again where it stands (counts, export state).
    void refreshSummary();
    // The level chips and the order chips marked in place.
    void showFilterChoices();
    QWidget* buildSummaryCard();
    QWidget* buildFilters();
    QWidget* buildStudents();
    QWidget* buildStudentCard(const CourseStudentHistory& student, int number);
    QWidget* buildSummaryTable(const QList<CourseStudentHistory>& students);
    QWidget* buildMatrix(const QList<CourseStudentHistory>& students);
    void startOpenStudent(const CourseStudentHistory& student);

    std::shared_ptr<TeacherRuntime> runtime_;
    QString sectionId_;
    QString sectionLabel_;
    std::optional<CourseHistory> history_;
    std::exception_ptr loadError_;
    bool loading_ = true;
    bool exporting_ = false;
    bool showMatrix_ = false;
    bool matrixBusy_ = false;
    QString levelFilter_;
    RosterSortMode sortMode_ = RosterSortMode::alphabetical;
    RosterViewMode viewMode_ = RosterViewMode::compactSheet;
    // Only the newest load's answer is applied.
    quint64 loadGeneration_ = 0;
    design::NuvraUniversalTopBar* topBar_;
    ContentScrollArea* scroll_;
    // Kept across rebuilds so typing, focus and the caret survive them.
    QPointer<design::NuvraTextField> search_;
    QPointer<QWidget> studentsHolder_;
    QPointer<QWidget> summaryCard_;
    QPointer<QWidget> filters_;
    // The table or matrix, kept across changes with its model: the user's
    // place in it (scrolled sideways, the current cell) stays.
    QPointer<HistoryTable> table_;
    QPointer<QWidget> tableCard_;
    bool tableIsMatrix_ = false;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
