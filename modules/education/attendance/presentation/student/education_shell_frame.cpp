#include "modules/education/attendance/presentation/student/education_shell_frame.h"

#include "modules/education/attendance/presentation/education_user_menu.h"
#include "modules/education/attendance/presentation/student/shell_frame_parts.h"
#include "modules/education/attendance/presentation/student/student_sidebar.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/workspace_frame/workspace_drawer.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace nuvra::attendance {

EducationShellFrame::EducationShellFrame(const QString& name, std::function<void()> onLogout, const SidebarFactory& makeSidebar,
                                         QWidget* parent)
    : QWidget(parent) {
    setObjectName(name + QStringLiteral("_shell"));
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    userMenu_ = new EducationUserMenu(std::move(onLogout));
    topBar_ = new design::NuvraUniversalTopBar({}, this);
    column->addWidget(topBar_);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    sidebar_ = makeSidebar(false, this);
    connect(sidebar_, &StudentSidebar::tabChosen, this, [this](int index) { chooseTab(index); });
    body->addWidget(sidebar_);
    mainColumn_ = new QVBoxLayout;
    mainColumn_->setSpacing(0);
    contentHost_ = new QWidget(this);
    contentHost_->setObjectName(name + QStringLiteral("_content"));
    new QStackedLayout(contentHost_);
    mainColumn_->addWidget(contentHost_, 1);
    bottomBar_ = new QWidget(this);
    bottomBar_->setObjectName(name + QStringLiteral("_bottom_bar"));
    new QHBoxLayout(bottomBar_);
    mainColumn_->addWidget(bottomBar_);
    body->addLayout(mainColumn_, 1);
    column->addLayout(body, 1);

    drawerSidebar_ = makeSidebar(true, this);
    connect(drawerSidebar_, &StudentSidebar::tabChosen, this, [this](int index) {
        chooseTab(index);
        closeDrawer();
    });
    // Below the top bar, which stays usable while the drawer is open.
    drawer_ = new WorkspaceDrawer(
        this, drawerSidebar_, {.scrimName = name + QStringLiteral("_drawer"), .scrimColour = QColor(0, 0, 0, 90), .area = [this] {
                                   return rect().adjusted(0, topBar_->height(), 0, 0);
                               }});
}

void EducationShellFrame::showTopBar(std::vector<design::NuvraBreadcrumbItem> crumbs, std::vector<QWidget*> actions) {
    topBar_->setParams({.canGoBack = false,
                        .showSidebarToggle = true,
                        .onToggleSidebar = [this] { toggleSidebar(); },
                        .breadcrumbs = std::move(crumbs),
                        .onRefresh = [this] { refresh(); },
                        .actions = std::move(actions),
                        .userMenu = userMenu_});
}

void EducationShellFrame::addAboveContent(QWidget* row) { mainColumn_->insertWidget(0, row); }

StudentShellLayout EducationShellFrame::currentLayout() const {
    const QWidget* top = window();
    return studentShellLayout(top ? top->width() : width(), sidebarExpanded_);
}

bool EducationShellFrame::isDrawerOpen() const { return drawer_->isOpen(); }

void EducationShellFrame::toggleSidebar() {
    if (currentLayout().wide) {
        sidebarExpanded_ = !sidebarExpanded_;
        rebuildChrome();
    } else {
        openDrawer();
    }
}

void EducationShellFrame::refresh() {
    ++refreshCounter_;
    rebuildChrome();
    if (!reloadPage()) rebuildContent();
}

void EducationShellFrame::openDrawer() { drawer_->open(); }

void EducationShellFrame::closeDrawer() { drawer_->close(); }

void EducationShellFrame::showNavigation(const StudentShellLayout& layout, const QList<StudentTab>& tabs, int activeIndex) {
    sidebar_->setVisible(layout.wide);
    if (layout.wide) closeDrawer();
    fillBottomBar(bottomBar_, tabs, activeIndex, [this](int index) { chooseTab(index); });
    bottomBar_->setVisible(!layout.wide);
}

void EducationShellFrame::showPage(const QString& key, const std::function<QWidget*()>& makePage) {
    if (page_.shows(key)) return;
    emit pageChanged(page_.show(contentHost_, key, makePage));
}

void EducationShellFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rebuildChrome();
    drawer_->relayout();
}

void EducationShellFrame::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) {
        refresh();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EducationShellFrame::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) rebuildChrome();
}

}  // namespace nuvra::attendance
