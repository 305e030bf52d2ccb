#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace nuvra {

class WorkspaceDrawer;

struct WorkspaceFrameNames {
    QString frame;
    QString content;
    QString scrim;
};

// The frame of a workspace shell: the side navigation beside a column of the
// top bar over the content; when narrow, the navigation is a drawer sliding
// in from the start edge over a scrim that closes it on a click. While the
// drawer is open the document canvas is told that an overlay covers it.
class WorkspaceFrame final : public QWidget {
    Q_OBJECT
public:
    explicit WorkspaceFrame(WorkspaceFrameNames names, QWidget* parent = nullptr);

    // Places the navigation (made with this frame as parent) and the top bar;
    // either may be null (full screen). In a drawer the navigation is
    // `drawerWidth` wide and hidden until the drawer opens.
    void arrange(QWidget* navigation, QWidget* topBar, bool navigationInDrawer, int drawerWidth);
    // The other arrangement: the top bar across the whole width over the
    // navigation beside the content, and a second navigation (at its own
    // width) in a drawer below the top bar, which stays usable while the
    // drawer is open. All three are made with this frame as parent.
    void arrangeUnderTopBar(QWidget* topBar, QWidget* navigation, QWidget* drawerNavigation, QColor scrimColour);

    QWidget* content() const { return content_; }
    bool isDrawerOpen() const;
    // Only a frame whose navigation is a drawer opens.
    void openDrawer();
    void closeDrawer();
    // The drawer closed, the frame hidden and deleted once its events are done.
    void retire();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* content_;
    QString scrimName_;
    WorkspaceDrawer* drawer_ = nullptr;
};

}  // namespace nuvra
