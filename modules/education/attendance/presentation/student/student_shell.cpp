/*
 * Runs the student's workspace from start to close. start() obtains the runtime and the stored
 * dashboard, and its outcome decides what the chrome and the content area show. Content is chosen
 * in a fixed order: a boot error first, then a spinner while there is no runtime, then the active
 * tab's page. The attendance page reports the profile back through onProfile(), which redraws only
 * the chrome.
 */
#include "modules/education/attendance/presentation/student/student_shell.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_user_menu.h"
#include "modules/education/attendance/presentation/student/device_management_page.h"
#include "modules/education/attendance/presentation/student/student_attendance_page.h"
#include "modules/education/attendance/presentation/student/student_sidebar.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "modules/education/attendance/student_runtime.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"

#include <QLoggingCategory>

namespace nuvra::attendance {

Q_LOGGING_CATEGORY(lcStudentShell, "nuvra.education.student.shell")

namespace {

using edutext::et;

}  // namespace

StudentShell::StudentShell(std::function<void()> onLogout, StudentRuntimeSource runtimeSource, QWidget* parent)
    : EducationShellFrame(
          QStringLiteral("student"), std::move(onLogout),
          [](bool forDrawer, QWidget* host) { return new StudentSidebar(forDrawer, host); }, parent),
      runtimeSource_(std::move(runtimeSource)) {
    if (!runtimeSource_) runtimeSource_ = [] { return StudentRuntime::ensure(); };
    connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this, &StudentShell::onLifecycle);
    // The first build happens while runtime_ is still null, so the spinner is up before the start
    // has an outcome.
    rebuildChrome();
    rebuildContent();
    tasks_.start(start(), QStringLiteral("student shell start"));
}

StudentShell::~StudentShell() {
    // Lifecycle signals are cut first, so none reaches a shell that is being taken apart.
    disconnect(&AppLifecycle::instance(), nullptr, this, nullptr);
    // The loop belongs to the process-wide runtime: this stops it for every shell.
    if (runtime_) runtime_->offline.stop();
}

QCoro::Task<> StudentShell::start() {
    QPointer<StudentShell> self(this);
    // A retry raises the counter, so a start that began as 1 finds 2 when it resumes and drops its
    // result.
    const int generation = ++startGeneration_;
    try {
        // A copy held by this frame: a source that is a coroutine lambda reads its captures
        // from its closure, and the shell (holding the original) may be closed before it ends.
        const StudentRuntimeSource source = runtimeSource_;
        auto ensuring = source();
        std::shared_ptr<StudentRuntime> runtime = co_await std::move(ensuring);
        // The stored dashboard fills the sidebar and breadcrumb before the attendance page has
        // loaded. It stays empty if nothing is stored or the read fails.
        std::optional<StudentDashboardSnapshot> dashboard;
        try {
            auto reading = runtime->bundles.loadDashboard();
            dashboard = co_await std::move(reading);
        } catch (const std::exception& error) {
            // A stored copy that cannot be read never locks the workspace.
            qCWarning(lcStudentShell) << "stored dashboard unreadable:" << error.what();
        }
        // The shell may have been closed during the awaits, so `self` is tested before any member
        // is read.
        if (!self || generation != startGeneration_) co_return;
        runtime_ = std::move(runtime);
        profile_ = dashboard ? std::optional(dashboard->profile) : std::nullopt;
        // Must be cleared before the rebuild, because an error takes precedence over a runtime in
        // rebuildContent() and makePage().
        bootError_ = nullptr;
        rebuildChrome();
        rebuildContent();
        // The loop starts only past the check above, so a closed shell or an outdated start cannot
        // set it going.
        runtime_->offline.start();
    } catch (const std::exception& error) {
        qCWarning(lcStudentShell).noquote() << "[StudentShell] boot error:" << error.what();
        if (!self || generation != startGeneration_) co_return;
        bootError_ = std::current_exception();
        rebuildContent();
    }
}

void StudentShell::onLifecycle(AppLifecycleState state) {
    if (state == AppLifecycleState::resumed && runtime_) runtime_->offline.onResume();
}

void StudentShell::setActiveTab(int index) {
    // Keeps activeTab_ a valid index, which rebuildChrome() relies on when it looks up the tab's
    // label.
    if (index < 0 || index >= int(studentTabs().size())) return;
    activeTab_ = index;
    rebuildChrome();
    rebuildContent();
}

void StudentShell::onProfile(const StudentProfileInfo& profile) {
    // Students are compared by id alone, so repeated loads do not redraw the chrome. Other changed
    // fields of the same student are not taken over.
    if (profile_ && profile_->studentId == profile.studentId) return;
    profile_ = profile;
    rebuildChrome();
}

void StudentShell::rebuildChrome() {
    const StudentShellLayout layout = currentLayout();
    const QString tabLabel = et(studentTabs()[std::size_t(activeTab_)].labelKey);
    std::vector<design::NuvraBreadcrumbItem> crumbs;
    // A wide window shows facility, application and tab; a narrow one, or a missing facility name,
    // shortens the trail.
    if (layout.wide) {
        if (profile_ && !profile_->facilityName.isEmpty())
            crumbs.push_back({profile_->facilityName, QStringLiteral("account_balance")});
        crumbs.push_back(
            {et(QStringLiteral("edu_app_title")), QStringLiteral("how_to_reg"), [this] { setActiveTab(kAttendanceTab); }});
    }
    crumbs.push_back({.label = tabLabel, .isActive = true});
    showTopBar(std::move(crumbs));
    sidebar()->setState(profile_, activeTab_, isSidebarExpanded());
    // The drawer is drawn expanded whatever the state of the inline sidebar.
    drawerSidebar()->setState(profile_, activeTab_, true);
    showNavigation(layout, QList<StudentTab>(studentTabs().begin(), studentTabs().end()), activeTab_);
}

void StudentShell::rebuildContent() {
    QString key;
    if (bootError_) {
        key = QStringLiteral("error");
    } else if (!runtime_) {
        key = QStringLiteral("starting");
    } else if (activeTab_ == kDevicesTab) {
        // The refresh counter does not reach the devices page.
        key = QStringLiteral("devices");
    } else {
        // A refresh changes the key, for example from "attendance/1" to "attendance/2", which
        // makes showPage() build a new page. An unchanged key keeps the current one.
        key = QStringLiteral("attendance/") + QString::number(refreshCounter());
    }
    showPage(key, [this] { return makePage(); });
}

// The conditions follow the same order as in rebuildContent(). If the two drifted apart, a key
// would stand for the wrong page.
QWidget* StudentShell::makePage() {
    // The panel stays up while a retry runs, since bootError_ is cleared only on success.
    if (bootError_) return errorPanel(bootError_, [this] { tasks_.start(start(), QStringLiteral("student shell retry")); });
    if (!runtime_) return centredBox(new design::NuvraSpinner(32));
    if (activeTab_ == kDevicesTab) return new DeviceManagementPage(runtime_);
    QPointer<StudentShell> self(this);
    // The guard makes a late report harmless if the page outlives the shell.
    return new StudentAttendancePage(runtime_, [self](const StudentProfileInfo& profile) {
        if (self) self->onProfile(profile);
    });
}

}  // namespace nuvra::attendance
