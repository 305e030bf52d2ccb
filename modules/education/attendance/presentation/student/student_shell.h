#pragma once

#include "modules/education/attendance/domain/student_records.h"
#include "modules/education/attendance/presentation/student/student_shell_layout.h"
#include "platform/common/app_lifecycle.h"
#include "platform/common/async.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QStackedLayout;

namespace nuvra::design {
class NuvraUniversalTopBar;
}

namespace nuvra::attendance {

class EducationUserMenu;
class StudentRuntime;
class StudentSidebar;

using StudentRuntimeSource = std::function<QCoro::Task<std::shared_ptr<StudentRuntime>>()>;

// The student's workspace: a sidebar (a drawer and a bottom bar below 900
// pixels), a top bar and the active tab's page. It brings up the student
// runtime and its background loop, wakes the loop on return to the
// foreground and stops it when it goes away.
class StudentShell : public QWidget {
    Q_OBJECT
public:
    // Without a runtime source the process-wide runtime is used.
    explicit StudentShell(std::function<void()> onLogout = {}, StudentRuntimeSource runtimeSource = {},
                          QWidget* parent = nullptr);
    ~StudentShell() override;

    // Only the newest start applies its outcome.
    QCoro::Task<> start();
    void setActiveTab(int index);
    void toggleSidebar();
    void refresh();
    void openDrawer();
    void closeDrawer();
    // What the attendance page reports after a load with a dashboard.
    void onProfile(const StudentProfileInfo& profile);

    const std::shared_ptr<StudentRuntime>& runtime() const { return runtime_; }
    const std::optional<StudentProfileInfo>& profile() const { return profile_; }
    bool hasBootError() const { return static_cast<bool>(bootError_); }
    int activeTab() const { return activeTab_; }
    bool isSidebarExpanded() const { return sidebarExpanded_; }
    int refreshCounter() const { return refreshCounter_; }
    StudentShellLayout currentLayout() const;
    QWidget* contentPage() const { return page_; }
    design::NuvraUniversalTopBar* topBar() const { return topBar_; }
    StudentSidebar* sidebar() const { return sidebar_; }
    StudentSidebar* drawerSidebar() const { return drawerSidebar_; }
    bool isDrawerOpen() const;
    QWidget* bottomBar() const { return bottomBar_; }

signals:
    // The content shows a new page (a start, a tab, a refresh).
    void pageChanged(QWidget* page);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onLifecycle(AppLifecycleState state);
    void rebuildChrome();
    void rebuildBottomBar();
    void rebuildContent();
    QWidget* makePage();

    std::function<void()> onLogout_;
    StudentRuntimeSource runtimeSource_;
    std::shared_ptr<StudentRuntime> runtime_;
    std::optional<StudentProfileInfo> profile_;
    std::exception_ptr bootError_;
    int activeTab_ = kAttendanceTab;
    bool sidebarExpanded_ = true;
    int refreshCounter_ = 0;
    int startGeneration_ = 0;
    // What the content page was made for; a new key makes a new page.
    QString pageKey_;

    design::NuvraUniversalTopBar* topBar_;
    EducationUserMenu* userMenu_;
    StudentSidebar* sidebar_;
    QWidget* contentHost_;
    QStackedLayout* contentStack_;
    QPointer<QWidget> page_;
    QWidget* bottomBar_;
    QWidget* drawer_;
    StudentSidebar* drawerSidebar_;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
