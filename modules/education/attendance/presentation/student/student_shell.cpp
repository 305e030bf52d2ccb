#include "modules/education/attendance/presentation/student/student_shell.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_user_menu.h"
#include "modules/education/attendance/presentation/student/device_management_page.h"
#include "modules/education/attendance/presentation/student/shell_frame_parts.h"
#include "modules/education/attendance/presentation/student/student_attendance_page.h"
#include "modules/education/attendance/presentation/student/student_sidebar.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "modules/education/attendance/student_runtime.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace nuvra::attendance {

Q_LOGGING_CATEGORY(lcStudentShell, "nuvra.education.student.shell")

namespace {

QString et(const QString& key) { return EducationText::et(key); }

}  // namespace

StudentShell::StudentShell(std::function<void()> onLogout, StudentRuntimeSource runtimeSource, QWidget* parent)
    : QWidget(parent), onLogout_(std::move(onLogout)), runtimeSource_(std::move(runtimeSource)) {
    setObjectName(QStringLiteral("student_shell"));
    setFocusPolicy(Qt::StrongFocus);
    if (!runtimeSource_) runtimeSource_ = [] { return StudentRuntime::ensure(); };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    userMenu_ = new EducationUserMenu(onLogout_);
    topBar_ = new design::NuvraUniversalTopBar({}, this);
    column->addWidget(topBar_);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    sidebar_ = new StudentSidebar(false, this);
    connect(sidebar_, &StudentSidebar::tabChosen, this, &StudentShell::setActiveTab);
    body->addWidget(sidebar_);
    auto* main = new QVBoxLayout;
    main->setSpacing(0);
    contentHost_ = new QWidget(this);
    contentHost_->setObjectName(QStringLiteral("student_content"));
    contentStack_ = new QStackedLayout(contentHost_);
    main->addWidget(contentHost_, 1);
    bottomBar_ = new QWidget(this);
    bottomBar_->setObjectName(QStringLiteral("student_bottom_bar"));
    new QHBoxLayout(bottomBar_);
    main->addWidget(bottomBar_);
    body->addLayout(main, 1);
    column->addLayout(body, 1);

    drawer_ = new DrawerOverlay([this] { closeDrawer(); }, this);
    drawer_->setObjectName(QStringLiteral("student_drawer"));
    auto* drawerRow = new QHBoxLayout(drawer_);
    drawerRow->setContentsMargins(0, 0, 0, 0);
    drawerSidebar_ = new StudentSidebar(true, drawer_);
    connect(drawerSidebar_, &StudentSidebar::tabChosen, this, [this](int index) {
        setActiveTab(index);
        closeDrawer();
    });
    drawerRow->addWidget(drawerSidebar_);
    drawerRow->addStretch();
    drawer_->hide();

    connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this, &StudentShell::onLifecycle);
    rebuildChrome();
    rebuildContent();
    tasks_.start(start(), QStringLiteral("student shell start"));
}

StudentShell::~StudentShell() {
    disconnect(&AppLifecycle::instance(), nullptr, this, nullptr);
    // The loop belongs to the process-wide runtime: this stops it for every shell.
    if (runtime_) runtime_->offline.stop();
}

QCoro::Task<> StudentShell::start() {
    QPointer<StudentShell> self(this);
    const int generation = ++startGeneration_;
    try {
        // A copy held by this frame: a source that is a coroutine lambda reads its captures
        // from its closure, and the shell (holding the original) may be closed before it ends.
        const StudentRuntimeSource source = runtimeSource_;
        auto ensuring = source();
        std::shared_ptr<StudentRuntime> runtime = co_await std::move(ensuring);
        std::optional<StudentDashboardSnapshot> dashboard;
        try {
            auto reading = runtime->bundles.loadDashboard();
            dashboard = co_await std::move(reading);
        } catch (const std::exception& error) {
            // A stored copy that cannot be read never locks the workspace.
            qCWarning(lcStudentShell) << "stored dashboard unreadable:" << error.what();
        }
        if (!self || generation != startGeneration_) co_return;
        runtime_ = std::move(runtime);
        profile_ = dashboard ? std::optional(dashboard->profile) : std::nullopt;
        bootError_ = nullptr;
        rebuildChrome();
        rebuildContent();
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

StudentShellLayout StudentShell::currentLayout() const {
    const QWidget* top = window();
    return studentShellLayout(top ? top->width() : width(), sidebarExpanded_);
}

bool StudentShell::isDrawerOpen() const { return !drawer_->isHidden(); }

void StudentShell::setActiveTab(int index) {
    if (index < 0 || index >= int(studentTabs().size())) return;
    activeTab_ = index;
    rebuildChrome();
    rebuildContent();
}

void StudentShell::toggleSidebar() {
    if (currentLayout().wide) {
        sidebarExpanded_ = !sidebarExpanded_;
        rebuildChrome();
    } else {
        openDrawer();
    }
}

void StudentShell::refresh() {
    ++refreshCounter_;
    rebuildChrome();
    rebuildContent();
}

void StudentShell::openDrawer() {
    drawer_->setGeometry(rect().adjusted(0, topBar_->height(), 0, 0));
    drawer_->show();
    drawer_->raise();
}

void StudentShell::closeDrawer() { drawer_->hide(); }

void StudentShell::onProfile(const StudentProfileInfo& profile) {
    if (profile_ && profile_->studentId == profile.studentId) return;
    profile_ = profile;
    rebuildChrome();
}

void StudentShell::rebuildChrome() {
    const StudentShellLayout layout = currentLayout();
    const QString tabLabel = et(studentTabs()[std::size_t(activeTab_)].labelKey);
    std::vector<design::NuvraBreadcrumbItem> crumbs;
    if (layout.wide) {
        if (profile_ && !profile_->facilityName.isEmpty())
            crumbs.push_back({profile_->facilityName, QStringLiteral("account_balance")});
        crumbs.push_back(
            {et(QStringLiteral("edu_app_title")), QStringLiteral("how_to_reg"), [this] { setActiveTab(kAttendanceTab); }});
    }
    crumbs.push_back({.label = tabLabel, .isActive = true});
    topBar_->setParams({.canGoBack = false,
                        .showSidebarToggle = true,
                        .onToggleSidebar = [this] { toggleSidebar(); },
                        .breadcrumbs = std::move(crumbs),
                        .onRefresh = [this] { refresh(); },
                        .userMenu = userMenu_});
    sidebar_->setVisible(layout.wide);
    sidebar_->setState(profile_, activeTab_, sidebarExpanded_);
    drawerSidebar_->setState(profile_, activeTab_, true);
    if (layout.wide) closeDrawer();
    rebuildBottomBar();
    bottomBar_->setVisible(!layout.wide);
}

void StudentShell::rebuildBottomBar() {
    fillBottomBar(bottomBar_, QList<StudentTab>(studentTabs().begin(), studentTabs().end()), activeTab_,
                  [this](int index) { setActiveTab(index); });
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
        key = QStringLiteral("attendance/") + QString::number(refreshCounter_);
    }
    if (key == pageKey_ && page_) return;
    pageKey_ = key;
    if (page_) {
        contentStack_->removeWidget(page_);
        page_->deleteLater();
    }
    page_ = makePage();
    contentStack_->addWidget(page_);
    contentStack_->setCurrentWidget(page_);
    emit pageChanged(page_);
}

QWidget* StudentShell::makePage() {
    if (bootError_) return errorPanel(bootError_, [this] { tasks_.start(start(), QStringLiteral("student shell retry")); });
    if (!runtime_) return centredBox(new design::NuvraSpinner(32));
    if (activeTab_ == kDevicesTab) return new DeviceManagementPage(runtime_);
    QPointer<StudentShell> self(this);
    return new StudentAttendancePage(runtime_, [self](const StudentProfileInfo& profile) {
        if (self) self->onProfile(profile);
    });
}

void StudentShell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rebuildChrome();
    if (isDrawerOpen()) drawer_->setGeometry(rect().adjusted(0, topBar_->height(), 0, 0));
}

void StudentShell::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) {
        refresh();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StudentShell::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) rebuildChrome();
}

}  // namespace nuvra::attendance
