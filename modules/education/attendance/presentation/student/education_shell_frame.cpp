/*
 * Builds the frame around the pages, with a top bar, a sidebar, a second sidebar in a drawer and a
 * bottom bar, and shows or hides the navigation by window width. The constructor makes these
 * widgets once; crumbs, tabs and pages arrive later through showTopBar, showNavigation and
 * showPage. A choice in either sidebar or the bottom bar ends in chooseTab. Resizing, a language
 * change, a refresh and toggling the wide sidebar all call rebuildChrome, so it must bear being
 * run repeatedly.
 */
#include "modules/education/attendance/presentation/student/education_shell_frame.h"

#include "modules/education/attendance/presentation/education_user_menu.h"
#include "modules/education/attendance/presentation/student/shell_frame_parts.h"
#include "modules/education/attendance/presentation/student/student_sidebar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/workspace_frame/workspace_frame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace nuvra::attendance {

EducationShellFrame::EducationShellFrame(const QString& name, std::function<void()> onLogout, const SidebarFactory& makeSidebar,
                                         QWidget* parent)
    : QWidget(parent) {
    setObjectName(name + QStringLiteral("_shell"));
    // Lets the frame take keyboard focus by click or tab, so that F5 can reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    auto* column = design::flushColumn(this);
    userMenu_ = new EducationUserMenu(std::move(onLogout));
    frame_ = new WorkspaceFrame({.frame = name + QStringLiteral("_frame"),
                                 .content = name + QStringLiteral("_main"),
                                 .scrim = name + QStringLiteral("_drawer")},
                                this);
    column->addWidget(frame_);
    topBar_ = new design::NuvraUniversalTopBar({}, frame_);

    sidebar_ = makeSidebar(false, frame_);
    connect(sidebar_, &StudentSidebar::tabChosen, this, [this](int index) { chooseTab(index); });
    // The cast is unchecked, so the workspace frame's content must keep a QVBoxLayout.
    mainColumn_ = static_cast<QVBoxLayout*>(frame_->content()->layout());
    mainColumn_->setSpacing(0);
    contentHost_ = new QWidget(frame_->content());
    contentHost_->setObjectName(name + QStringLiteral("_content"));
    new QStackedLayout(contentHost_);
    // The stretch gives the page all spare height, which leaves the bottom bar at its own height.
    mainColumn_->addWidget(contentHost_, 1);
    bottomBar_ = new QWidget(frame_->content());
    bottomBar_->setObjectName(name + QStringLiteral("_bottom_bar"));
    new QHBoxLayout(bottomBar_);
    mainColumn_->addWidget(bottomBar_);

    drawerSidebar_ = makeSidebar(true, frame_);
    connect(drawerSidebar_, &StudentSidebar::tabChosen, this, [this](int index) {
        // The drawer covers the page, so unlike the fixed sidebar it closes after a choice.
        chooseTab(index);
        closeDrawer();
    });
    frame_->arrangeUnderTopBar(topBar_, sidebar_, drawerSidebar_, QColor(0, 0, 0, 90));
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

QWidget* EducationShellFrame::filterDropdown(ChromeFilter filter, bool inTopBar) {
    std::vector<design::NuvraDropdownOption<QString>> options;
    // The strings can be moved out because `filter` is this method's own copy.
    for (auto& [value, label] : filter.options) options.push_back({std::move(value), std::move(label)});
    auto choose = [self = QPointer<EducationShellFrame>(this), inTopBar, apply = std::move(filter.choose)](const QString& value) {
        // Queued so that the dropdown's own handler returns first; applying the value may rebuild
        // the chrome that holds the dropdown. By then the frame may be gone, hence the QPointer.
        QMetaObject::invokeMethod(
            self.data(),
            [self, value, inTopBar, apply] {
                if (!self) return;
                apply(value);
                if (!inTopBar) self->closeDrawer();
            },
            Qt::QueuedConnection);
    };
    // The width limits apply in the top bar only; in the drawer both are left unset.
    auto* dropdown = new design::NuvraDropdown<QString>({.value = filter.value,
                                                         .options = std::move(options),
                                                         .onChanged = std::move(choose),
                                                         .icon = filter.icon,
                                                         .style = design::NuvraDropdownStyle::filter,
                                                         .minWidth = inTopBar ? std::optional(filter.minWidth) : std::nullopt,
                                                         .maxWidth = inTopBar ? std::optional(filter.maxWidth) : std::nullopt},
                                                        [](const QString& value) { return value; });
    dropdown->setObjectName(filter.name);
    return dropdown;
}

// Each row goes in at index 0, so adding A and then B puts B above A.
void EducationShellFrame::addAboveContent(QWidget* row) { mainColumn_->insertWidget(0, row); }

StudentShellLayout EducationShellFrame::currentLayout() const {
    // The layout follows the window's width, not the frame's own, which can be smaller when the
    // frame is embedded.
    const QWidget* top = window();
    return studentShellLayout(top ? top->width() : width(), sidebarExpanded_);
}

bool EducationShellFrame::isDrawerOpen() const { return frame_->isDrawerOpen(); }

void EducationShellFrame::toggleSidebar() {
    // sidebarExpanded_ changes only in the wide layout, so opening the drawer on a narrow window
    // keeps the earlier choice.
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
    // A page that can reload itself keeps its widgets; the content is rebuilt only when reloadPage
    // returns false.
    if (!reloadPage()) rebuildContent();
}

void EducationShellFrame::openDrawer() { frame_->openDrawer(); }

void EducationShellFrame::closeDrawer() { frame_->closeDrawer(); }

void EducationShellFrame::showNavigation(const StudentShellLayout& layout, const QList<StudentTab>& tabs, int activeIndex) {
    sidebar_->setVisible(layout.wide);
    // A drawer opened while the window was narrow would otherwise stay over the page beside the
    // fixed sidebar.
    if (layout.wide) closeDrawer();
    fillBottomBar(bottomBar_, tabs, activeIndex, [this](int index) { chooseTab(index); });
    bottomBar_->setVisible(!layout.wide);
}

void EducationShellFrame::showPage(const QString& key, const std::function<QWidget*()>& makePage) {
    // For the key already shown, makePage is not called and pageChanged is not emitted, so the
    // page keeps its state through repeated calls.
    if (page_.shows(key)) return;
    emit pageChanged(page_.show(contentHost_, key, makePage));
}

void EducationShellFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A new width may cross the limit between the wide and narrow layouts.
    rebuildChrome();
}

void EducationShellFrame::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) {
        refresh();
        // Returning without the base call keeps the key event accepted, so it does not travel on
        // to the parent.
        return;
    }
    QWidget::keyPressEvent(event);
}

void EducationShellFrame::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only the chrome is rebuilt here; the shown page is left as it is.
    if (event->type() == QEvent::LanguageChange) rebuildChrome();
}

}  // namespace nuvra::attendance
