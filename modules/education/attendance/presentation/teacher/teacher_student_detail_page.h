#pragma once

#include "modules/education/attendance/domain/teacher_records.h"
#include "modules/education/attendance/presentation/teacher/teacher_page.h"
#include "platform/common/async.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace nuvra::attendance {

class ContentScrollArea;
class TeacherRuntime;

// Which student of which section a teacher page is about.
struct TeacherStudentRef {
    QString sectionId;
    QString sectionLabel;
    QString studentId;
    QString studentName;  // the title until the history names the student
};

// One student's attendance in one section, each session's record changed
// on the spot.
class TeacherStudentDetailPage : public TeacherPage {
    Q_OBJECT
public:
    TeacherStudentDetailPage(std::shared_ptr<TeacherRuntime> runtime, TeacherStudentRef ref, QWidget* parent = nullptr);

    // Pushes the page of `ref` over `host`; once it is closed, `afterwards`
    // runs unless the host went away meanwhile.
    static QCoro::Task<> pushOver(QWidget* host, std::shared_ptr<TeacherRuntime> runtime, TeacherStudentRef ref,
                                  std::function<QCoro::Task<>()> afterwards);

    QCoro::Task<> load();
    // Ignored while another change runs and when the entry has the status already.
    QCoro::Task<> setSessionStatus(StudentSessionEntry entry, QString status);
    void close();

    bool isLoading() const { return loading_; }
    bool hasError() const { return error_ != nullptr; }
    const std::optional<CourseStudentHistory>& student() const { return student_; }
    const std::optional<QString>& updatingSession() const { return updating_; }
    QString title() const;

private:
    void rebuild() override;
    QWidget* buildBody();
    QWidget* buildSummaryCard(const CourseStudentHistory& student);
    QWidget* buildSessionRow(const StudentSessionEntry& entry);
    void startStatusChange(const StudentSessionEntry& entry, const QString& status);

    std::shared_ptr<TeacherRuntime> runtime_;
    TeacherStudentRef ref_;
    bool loading_ = true;
    std::exception_ptr error_;
    std::optional<CourseHistory> history_;
    std::optional<CourseStudentHistory> student_;
    std::optional<QString> updating_;
    // Only the newest load's answer is applied.
    quint64 loadGeneration_ = 0;
    design::NuvraUniversalTopBar* topBar_;
    ContentScrollArea* scroll_;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
