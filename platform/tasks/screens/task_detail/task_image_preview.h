#pragma once

#include "platform/tasks/models/task_sub_records.h"
#include "platform/tasks/screens/task_detail/task_image_bytes_cache.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace nuvra {

// A picture attachment in a bubble: a waiting box while its bytes come, a
// broken-picture box when they cannot, else the picture (at most 320 by 256,
// rounded corners) over its name.
class TaskImagePreview : public QWidget {
    Q_OBJECT
public:
    TaskImagePreview(TaskImageBytesCache* cache, TaskAttachmentModel attachment, const QString& shownName,
                     QWidget* parent = nullptr);

    TaskImageBytesCache::State state() const { return state_; }
    const QImage& image() const { return image_; }
    const TaskAttachmentModel& attachment() const { return attachment_; }
    QLabel* picture() const { return picture_; }
    // From the state alone: hidden parts of a row not yet shown would
    // otherwise give the list a stale height.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void refresh();

    TaskImageBytesCache* cache_;
    TaskAttachmentModel attachment_;
    TaskImageBytesCache::State state_ = TaskImageBytesCache::State::pending;
    QImage image_;
    QLabel* picture_;
    QLabel* caption_;
    QWidget* waiting_;
};

}  // namespace nuvra
