#include "platform/workspace_frame/workspace_frame.h"

#include "platform/workspace_frame/document_studio_bridge.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <functional>

namespace nuvra {

namespace {

// Covers the content under an open drawer; a click closes the drawer.
class Scrim final : public QWidget {
public:
    Scrim(const QString& name, std::function<void()> onTap, QWidget* parent) : QWidget(parent), onTap_(std::move(onTap)) {
        setObjectName(name);
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("background: rgba(0,0,0,96);"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

}  // namespace

WorkspaceFrame::WorkspaceFrame(WorkspaceFrameNames names, QWidget* parent)
    : QWidget(parent), content_(new QWidget), scrimName_(std::move(names.scrim)) {
    setObjectName(names.frame);
    content_->setObjectName(names.content);
    auto* contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
}

WorkspaceFrame::~WorkspaceFrame() {
    if (drawerOpen_) DocumentStudioBridge::setGlobalOverlayActive(false);
}

void WorkspaceFrame::arrange(QWidget* navigation, QWidget* topBar, bool navigationInDrawer, int drawerWidth) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (topBar) column->addWidget(topBar);
    if (navigation && navigationInDrawer) {
        navigation_ = navigation;
        drawerWidth_ = drawerWidth;
        scrim_ = new Scrim(
            scrimName_, [this] { closeDrawer(); }, this);
        scrim_->hide();
        navigation_->hide();
    } else if (navigation) {
        row->addWidget(navigation);
    }
    column->addWidget(content_, 1);
    row->addLayout(column, 1);
    layoutDrawer();
}

void WorkspaceFrame::openDrawer() {
    if (navigation_) setDrawerOpen(true);
}

void WorkspaceFrame::closeDrawer() { setDrawerOpen(false); }

void WorkspaceFrame::retire() {
    closeDrawer();
    hide();
    deleteLater();
}

void WorkspaceFrame::setDrawerOpen(bool open) {
    if (drawerOpen_ == open) return;
    drawerOpen_ = open;
    DocumentStudioBridge::setGlobalOverlayActive(open);
    layoutDrawer();
}

void WorkspaceFrame::layoutDrawer() {
    if (!navigation_) return;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    scrim_->setGeometry(rect());
    scrim_->setVisible(drawerOpen_);
    navigation_->setGeometry(rtl ? width() - drawerWidth_ : 0, 0, drawerWidth_, height());
    navigation_->setVisible(drawerOpen_);
    if (drawerOpen_) {
        scrim_->raise();
        navigation_->raise();
    }
}

void WorkspaceFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutDrawer();
}

}  // namespace nuvra
