#pragma once

#include "modules/education/attendance/domain/student_records.h"
#include "modules/education/attendance/presentation/student/education_shell_frame.h"
#include "platform/common/app_lifecycle.h"
#include "platform/common/async.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace nuvra::attendance {

class StudentRuntime;

using StudentRuntimeSource = std::function<QCoro::Task<std::shared_ptr<StudentRuntime>>()>;

// The student's workspace: a sidebar (a drawer and a bottom bar below 900
// pixels), a top bar and the active tab's page. It brings up the student
// runtime and its background loop, wakes the loop on return to the
// foreground and stops it when it goes away.
class StudentShell : public EducationShellFrame {
    Q_OBJECT
public:
    // Without a runtime source the process-wide runtime is used.
    explicit StudentShell(std::function<void()> onLogout = {}, StudentRuntimeSource runtimeSource = {},
                          QWidget* parent = nullptr);
    ~StudentShell() override;

    // Only the newest start applies its outcome.
    QCoro::Task<> start();
    void setActiveTab(int index);
    // What the attendance page reports after a load with a dashboard.
    void onProfile(const StudentProfileInfo& profile);

    const std::shared_ptr<StudentRuntime>& runtime() const { return runtime_; }
    const std::optional<StudentProfileInfo>& profile() const { return profile_; }
    bool hasBootError() const { return static_cast<bool>(bootError_); }
    int activeTab() const { return activeTab_; }

private:
    void chooseTab(int index) override { setActiveTab(index); }
    void rebuildChrome() override;
    void rebuildContent() override;
    void onLifecycle(AppLifecycleState state);
    QWidget* makePage();

    StudentRuntimeSource runtimeSource_;
    std::shared_ptr<StudentRuntime> runtime_;
    std::optional<StudentProfileInfo> profile_;
    std::exception_ptr bootError_;
    int activeTab_ = kAttendanceTab;
    int startGeneration_ = 0;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
