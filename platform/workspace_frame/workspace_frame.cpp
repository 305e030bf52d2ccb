/*
 * Builds a shell around one content widget in either of two arrangements and hands any drawer work
 * to WorkspaceDrawer. The constructor prepares the content, one arrange call places it and may
 * create the drawer, and later resizes are passed on to that drawer.
 */
#include "platform/workspace_frame/workspace_frame.h"

#include "platform/design_system/support/flush_layouts.h"
#include "platform/workspace_frame/workspace_drawer.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nuvra {

WorkspaceFrame::WorkspaceFrame(WorkspaceFrameNames names, QWidget* parent)
    : QWidget(parent), content_(new QWidget), scrimName_(std::move(names.scrim)) {
    // Only the scrim name has been moved out of names, so these two are still intact.
    setObjectName(names.frame);
    content_->setObjectName(names.content);
    design::flushColumn(content_);
}

void WorkspaceFrame::arrange(QWidget* navigation, QWidget* topBar, bool navigationInDrawer, int drawerWidth) {
    auto* row = design::flushRow(this, 0);
    auto* column = design::flushColumn(nullptr, 0);
    if (topBar) column->addWidget(topBar);
    if (navigation && navigationInDrawer) {
        // The navigation stays out of the row, as the drawer sets its geometry itself.
        drawer_ = new WorkspaceDrawer(this, navigation, {.scrimName = scrimName_, .width = drawerWidth});
    } else if (navigation) {
        row->addWidget(navigation);
    }
    column->addWidget(content_, 1);
    row->addLayout(column, 1);
    if (drawer_) drawer_->relayout();
}

void WorkspaceFrame::arrangeUnderTopBar(QWidget* topBar, QWidget* navigation, QWidget* drawerNavigation, QColor scrimColour) {
    auto* column = design::flushColumn(this, 0);
    column->addWidget(topBar);
    auto* row = design::flushRow(nullptr, 0);
    row->addWidget(navigation);
    row->addWidget(content_, 1);
    column->addLayout(row, 1);
    drawer_ =
        new WorkspaceDrawer(this, drawerNavigation, {.scrimName = scrimName_, .scrimColour = scrimColour, .area = [this, topBar] {
                                                         // Read again at each relayout: a frame 600 high with
                                                         // a bar of 56 leaves 544.
                                                         return rect().adjusted(0, topBar->height(), 0, 0);
                                                     }});
}

// Without a drawer, as in the wide arrangement, this is false and the two calls below do nothing.
bool WorkspaceFrame::isDrawerOpen() const { return drawer_ && drawer_->isOpen(); }

void WorkspaceFrame::openDrawer() {
    if (drawer_) drawer_->open();
}

void WorkspaceFrame::closeDrawer() {
    if (drawer_) drawer_->close();
}

void WorkspaceFrame::retire() {
    // Closing first clears the overlay flag now instead of at the deferred deletion.
    closeDrawer();
    hide();
    deleteLater();
}

void WorkspaceFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (drawer_) drawer_->relayout();
}

}  // namespace nuvra
