/*
 * Shows a panel above a scrim as plain children of the host, outside its layouts. Opening, closing
 * and a click on the scrim all go through setOpen(), which updates the flag, reports it to the
 * bridge and lets relayout() apply visibility and geometry together.
 */
#include "platform/workspace_frame/workspace_drawer.h"

#include "nuvra_documents/src/runtime/document_studio_bridge.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace nuvra {

namespace {

// Covers the content under an open drawer; a click closes the drawer.
class Scrim final : public QWidget {
public:
    Scrim(QColor colour, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent), colour_(colour), onTap_(std::move(onTap)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), colour_);
    }
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (onTap_) onTap_();
    }

private:
    QColor colour_;
    std::function<void()> onTap_;
};

}  // namespace

WorkspaceDrawer::WorkspaceDrawer(QWidget* host, QWidget* panel, WorkspaceDrawerParams params)
    : QObject(host), host_(host), panel_(panel), params_(std::move(params)) {
    // The host owns the scrim as its parent, so the drawer does not delete it.
    scrim_ = new Scrim(
        params_.scrimColour, [this] { close(); }, host_);
    scrim_->setObjectName(params_.scrimName);
    scrim_->hide();
    panel_->hide();
}

WorkspaceDrawer::~WorkspaceDrawer() {
    // The host may already have destroyed the panel and the scrim, so neither is touched here.
    if (open_) documents::DocumentStudioBridge::setGlobalOverlayActive(false);
}

void WorkspaceDrawer::setOpen(bool open) {
    if (open_ == open) return;
    open_ = open;
    documents::DocumentStudioBridge::setGlobalOverlayActive(open);
    relayout();
}

void WorkspaceDrawer::relayout() {
    const QRect area = params_.area ? params_.area() : host_->rect();
    const int width = params_.width > 0 ? params_.width : panel_->minimumWidth();
    const bool rtl = host_->layoutDirection() == Qt::RightToLeft;
    scrim_->setGeometry(area);
    scrim_->setVisible(open_);
    // QRect::right() is the last column inside, hence the + 1: an area of 800 and a width of 260
    // give x = 540.
    panel_->setGeometry(rtl ? area.right() + 1 - width : area.left(), area.top(), width, area.height());
    panel_->setVisible(open_);
    if (open_) {
        // The panel is raised last, or the scrim would cover it and take its clicks.
        scrim_->raise();
        panel_->raise();
    }
}

}  // namespace nuvra
