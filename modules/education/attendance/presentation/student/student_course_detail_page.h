#pragma once

#include "modules/education/attendance/domain/student_records.h"
#include "modules/education/attendance/presentation/student/student_check_in.h"
#include "platform/common/async.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <memory>
#include <optional>

namespace nuvra::attendance {

class ContentScrollArea;
class StudentRuntime;

inline constexpr int kCheckInTab = 0;
inline constexpr int kHistoryTab = 1;

// The course's own open session, else the live one the attendance page found.
std::optional<StudentSessionInfo> activeSessionOf(const StudentEnrolledCourse& course,
                                                  const std::optional<StudentSessionInfo>& live);
// The attendance badge: the percentage rounded to a whole number.
QString attendancePercentText(double attendancePct);

// One enrolled course: its standing, check-in to its live session, the
// server's session history and absence excuses with their decisions. Its figures are those the
// attendance page handed over; only the trust badge and busy change here.
class StudentCourseDetailPage : public QWidget {
    Q_OBJECT
public:
    StudentCourseDetailPage(std::shared_ptr<StudentRuntime> runtime, StudentEnrolledCourse course,
                            std::optional<StudentSessionInfo> live, QWidget* parent = nullptr);

    QCoro::Task<> scanQr();
    QCoro::Task<> enterCode();
    QCoro::Task<> record(CheckInAction action);
    QCoro::Task<> submitExcuseDialog();
    // Answers the department's question on the session's record under review.
    QCoro::Task<> answerReviewDialog(QString sessionId);
    QCoro::Task<> refreshEvidence();
    void setTab(int index);
    void close();

    int tab() const { return tab_; }
    bool isBusy() const { return busy_; }
    const std::optional<StudentSessionInfo>& activeSession() const { return active_; }

signals:
    void settled();

private:
    void rebuild();
    QWidget* buildSummary();
    // The course's excuses, each with the department's decision.
    QWidget* buildExcuses();
    QWidget* buildTabs();
    QWidget* buildCheckInPanel();
    QWidget* buildHistoryPanel();
    QWidget* buildTrustBadge(const StudentSessionInfo& session);
    void setBusy(bool busy);

    std::shared_ptr<StudentRuntime> runtime_;
    StudentEnrolledCourse course_;
    std::optional<StudentSessionInfo> active_;
    int tab_ = kCheckInTab;
    bool busy_ = false;
    design::NuvraUniversalTopBar* topBar_;
    ContentScrollArea* scroll_;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
