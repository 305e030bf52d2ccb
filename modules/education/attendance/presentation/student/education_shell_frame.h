#pragma once

#include "modules/education/attendance/presentation/student/student_shell_layout.h"
#include "platform/design_system/components/navigation/nuvra_breadcrumb.h"
#include "platform/design_system/design_forward.h"
#include "platform/workspace_frame/workspace_page_slot.h"

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QVBoxLayout;

namespace nuvra {
class WorkspaceFrame;
}

namespace nuvra::attendance {

class EducationUserMenu;
class StudentSidebar;

// The frame the student, teacher and department workspaces share, on the
// workspace frame: a top bar, a sidebar beside the content from 900 pixels
// (a drawer and a bottom bar below), one content page at a time, F5 and the
// top bar's refresh. The workspace says what its chrome shows and which page
// a key stands for.
class EducationShellFrame : public QWidget {
    Q_OBJECT
public:
    using SidebarFactory = std::function<StudentSidebar*(bool forDrawer, QWidget* parent)>;

    void toggleSidebar();
    void refresh();
    void openDrawer();
    void closeDrawer();

    bool isSidebarExpanded() const { return sidebarExpanded_; }
    int refreshCounter() const { return refreshCounter_; }
    // What the content page was made for.
    QString pageKey() const { return page_.key(); }
    StudentShellLayout currentLayout() const;
    QWidget* contentPage() const { return page_.page(); }
    design::NuvraUniversalTopBar* topBar() const { return topBar_; }
    StudentSidebar* sidebar() const { return sidebar_; }
    StudentSidebar* drawerSidebar() const { return drawerSidebar_; }
    QWidget* bottomBar() const { return bottomBar_; }
    bool isDrawerOpen() const;

signals:
    // The content shows a new page (a start, a tab, a filter, a refresh).
    void pageChanged(QWidget* page);

protected:
    // `name` prefixes the frame's object names ("student" gives "student_shell", "student_drawer", ...).
    EducationShellFrame(const QString& name, std::function<void()> onLogout, const SidebarFactory& makeSidebar, QWidget* parent);

    virtual void chooseTab(int index) = 0;
    virtual void rebuildChrome() = 0;
    virtual void rebuildContent() = 0;
    // A refresh asks the shown page to load again in place; false: the page is made anew.
    virtual bool reloadPage() { return false; }

    // The top bar with the frame's sidebar toggle, refresh and user menu.
    void showTopBar(std::vector<design::NuvraBreadcrumbItem> crumbs, std::vector<QWidget*> actions = {});
    // Puts a row above the content (under the top bar in the narrow layout).
    void addAboveContent(QWidget* row);
    // Shows the sidebar state and bottom bar for the layout and the active tab.
    void showNavigation(const StudentShellLayout& layout, const QList<StudentTab>& tabs, int activeIndex);
    // A new key makes a new page; the same key keeps the shown one.
    void showPage(const QString& key, const std::function<QWidget*()>& makePage);

    EducationUserMenu* userMenu() const { return userMenu_; }

    // A filter of the chrome: in the top bar between its two widths, in the
    // drawer as wide as the drawer.
    struct ChromeFilter {
        QString name;
        QString value;
        std::vector<std::pair<QString, QString>> options;  // each value with its label
        QString icon;
        double minWidth = 0;
        double maxWidth = 0;
        std::function<void(const QString&)> choose;
    };
    // The choice applies once the dropdown has finished reporting (the
    // rebuild it causes replaces the dropdown); one made in the drawer closes it.
    QWidget* filterDropdown(ChromeFilter filter, bool inTopBar);

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool sidebarExpanded_ = true;
    int refreshCounter_ = 0;

    EducationUserMenu* userMenu_;
    WorkspaceFrame* frame_;
    design::NuvraUniversalTopBar* topBar_;
    StudentSidebar* sidebar_;
    QVBoxLayout* mainColumn_;
    QWidget* contentHost_;
    WorkspacePageSlot page_;
    QWidget* bottomBar_;
    StudentSidebar* drawerSidebar_;
};

}  // namespace nuvra::attendance
