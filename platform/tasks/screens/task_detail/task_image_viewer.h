#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/models/task_sub_records.h"

#include <QDialog>
#include <QImage>

class QGraphicsView;

namespace nuvra {

// A conversation picture full screen: pan and zoom up to six times, a close
// button at the top of the start side and a download button at the end side.
class TaskImageViewer : public QDialog {
    Q_OBJECT
public:
    TaskImageViewer(const QImage& image, TaskAttachmentModel attachment, QWidget* parent = nullptr);

    // Opens a viewer that deletes itself when closed.
    static TaskImageViewer* show(QWidget* parent, const QImage& image, const TaskAttachmentModel& attachment);

    // Multiplies the zoom, kept between the fitted size and six times it.
    void zoomBy(double factor);
    double zoom() const { return zoom_; }
    design::NuvraButton* closeButton() const { return close_; }
    design::NuvraButton* downloadButton() const { return download_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeButtons();

    TaskAttachmentModel attachment_;
    QGraphicsView* view_;
    design::NuvraButton* close_;
    design::NuvraButton* download_;
    double zoom_ = 1.0;
};

}  // namespace nuvra
