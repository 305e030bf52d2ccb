/*
 * Shows a picture full screen in a graphics view that can be dragged and zoomed with the wheel.
 * The view's scale is the product of two factors: the fit, worked out on resize, and zoom_, which
 * the wheel changes. The close and download buttons float above the view outside the layout, so a
 * resize must also place them by hand.
 */
#include "platform/tasks/screens/task_detail/task_image_viewer.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/files/nuvra_attachment_list_viewer.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace nuvra {

using namespace task_detail_text;

namespace {

// Counted from the fitted size, not from the picture's own pixels.
constexpr double kMaxZoom = 6.0;
constexpr int kEdge = 16;

design::NuvraButton* roundButton(const QString& icon, const QString& tooltip, QWidget* parent) {
    return new design::NuvraButton(
        {.variant = design::NuvraButtonVariant::secondary, .icon = icon, .tooltip = tooltip, .isIconOnly = true}, parent);
}

}  // namespace

TaskImageViewer::TaskImageViewer(const QImage& image, TaskAttachmentModel attachment, QWidget* parent)
    : QDialog(parent), attachment_(std::move(attachment)) {
    setObjectName(QStringLiteral("task_image_viewer"));
    auto* layout = design::flushColumn(this);
    auto* scene = new QGraphicsScene(this);
    scene->addItem(new QGraphicsPixmapItem(QPixmap::fromImage(image)));
    view_ = new QGraphicsView(scene, this);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setDragMode(QGraphicsView::ScrollHandDrag);
    view_->setRenderHint(QPainter::SmoothPixmapTransform);
    // Zooming keeps the point under the mouse in place where the scroll range allows it.
    view_->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view_->setAlignment(Qt::AlignCenter);
    // Wheel events reach the viewport first; without the filter the view would scroll instead of
    // zoom.
    view_->viewport()->installEventFilter(this);
    layout->addWidget(view_);
    close_ = roundButton(QStringLiteral("close"), t(QStringLiteral("taskDetailCancel")), this);
    close_->setObjectName(QStringLiteral("btn_task_image_viewer_close"));
    close_->setParams(close_->params().copyWith({.onPressed = [this] { reject(); }}));
    download_ = roundButton(QStringLiteral("download"), QString(), this);
    download_->setObjectName(QStringLiteral("btn_task_image_viewer_download"));
    download_->setParams(download_->params().copyWith({.onPressed = [this] {
        fireAndForget(design::NuvraAttachmentListViewer::downloadAttachment(this, attachment_.toViewerJson()),
                      QStringLiteral("download a conversation picture"));
    }}));
}

TaskImageViewer* TaskImageViewer::show(QWidget* parent, const QImage& image, const TaskAttachmentModel& attachment) {
    auto* viewer = new TaskImageViewer(image, attachment, parent);
    // The dialog deletes itself when closed, so the returned pointer must not be used after that.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowState(Qt::WindowFullScreen);
    viewer->open();
    return viewer;
}

// Applies only the step from the old zoom to the clamped new one: from 5, a factor of 1.25 gives
// 6.25, is cut to 6 and scales the view by 1.2. At a limit nothing changes.
void TaskImageViewer::zoomBy(double factor) {
    const double next = std::clamp(zoom_ * factor, 1.0, kMaxZoom);
    if (next == zoom_) return;
    view_->scale(next / zoom_, next / zoom_);
    zoom_ = next;
}

bool TaskImageViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && event->type() == QEvent::Wheel) {
        const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // The two factors are inverses, so one step up and one down return to the same zoom. The
        // size of the wheel movement does not matter, only its sign.
        if (steps != 0) zoomBy(steps > 0 ? 1.25 : 0.8);
        // Also swallows events without vertical movement, so the wheel never scrolls the picture.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TaskImageViewer::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Zoom 1 is the picture fitted to the window, never enlarged.
    const QRectF picture = view_->scene()->itemsBoundingRect();
    // A 3000 by 2000 picture in a 1500 by 1200 viewport gives 0.5 and 0.6, so it is shown at 0.5.
    // The lower bound of 1 on the picture's sides avoids a division by zero for an empty picture.
    const double fit = std::min({1.0, view_->viewport()->width() / std::max(1.0, picture.width()),
                                 view_->viewport()->height() / std::max(1.0, picture.height())});
    // scale multiplies onto the present transform, so it is reset first; the user's zoom survives
    // the resize.
    view_->resetTransform();
    view_->scale(fit * zoom_, fit * zoom_);
    placeButtons();
}

// Close sits at the leading edge and download at the trailing one, swapped for right-to-left
// layouts. In a window 1000 wide, a download button 40 wide starts at 1000 - 16 - 40 = 944.
void TaskImageViewer::placeButtons() {
    const QSize closeSize = close_->sizeHint();
    const QSize downloadSize = download_->sizeHint();
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    close_->setGeometry(leftToRight ? kEdge : width() - kEdge - closeSize.width(), kEdge, closeSize.width(), closeSize.height());
    download_->setGeometry(leftToRight ? width() - kEdge - downloadSize.width() : kEdge, kEdge, downloadSize.width(),
                           downloadSize.height());
    // Keeps both buttons above the view, which fills the whole dialog.
    close_->raise();
    download_->raise();
}

}  // namespace nuvra
