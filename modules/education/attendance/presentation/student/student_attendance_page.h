#pragma once

#include "modules/education/attendance/presentation/student/student_attendance_load.h"
#include "modules/education/attendance/presentation/student/student_check_in.h"
#include "platform/common/async.h"
#include "platform/design_system/support/keyed_rows.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace nuvra::attendance {

class ContentScrollArea;
class EvidenceHistoryModel;
class StudentRuntime;

using StudentProfileCallback = std::function<void(const StudentProfileInfo&)>;

// The student's main screen: who they are, the evidence waiting for upload,
// the timetable, the sessions open now with their check-in buttons, the
// courses and the device's evidence history. Without a runtime it uses the
// process-wide one and reports no profile.
class StudentAttendancePage : public QWidget {
    Q_OBJECT
public:
    explicit StudentAttendancePage(std::shared_ptr<StudentRuntime> runtime = {}, StudentProfileCallback onProfile = {},
                                   QWidget* parent = nullptr);
    ~StudentAttendancePage() override;

    // Only the newest load's answer is applied.
    QCoro::Task<> load();
    QCoro::Task<> scan();
    QCoro::Task<> typeCode(StudentSessionInfo session);
    QCoro::Task<> record(CheckInAction action);
    QCoro::Task<> syncNow();

    bool isLoading() const { return loading_; }
    bool isBusy() const { return busy_; }
    const StudentAttendanceData& data() const { return data_; }
    bool hasLoadError() const { return static_cast<bool>(loadError_); }
    EvidenceHistoryModel* historyModel() const { return history_; }

signals:
    // A load, a check-in or an upload has ended and the page shows its outcome.
    void settled();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();
    void showAlone(QWidget* content);
    QList<design::KeyedRows::Row> contentRows();
    QWidget* buildClaimCard();
    QWidget* buildHistory();
    void setBusy(bool busy);
    QCoro::Task<> openCourse(StudentEnrolledCourse course, std::optional<StudentSessionInfo> live);

    std::shared_ptr<StudentRuntime> runtime_;
    StudentProfileCallback onProfile_;
    StudentAttendanceData data_;
    std::exception_ptr loadError_;
    bool loading_ = true;
    bool loaded_ = false;
    bool busy_ = false;
    int generation_ = 0;
    int renders_ = 0;
    ContentScrollArea* scroll_;
    EvidenceHistoryModel* history_;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
