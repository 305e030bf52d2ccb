/*
 * Shows one picture attachment as a waiting box, a broken-picture box or the rounded picture with
 * its caption. The shared cache supplies the bytes: refresh asks it for the entry, decodes the
 * bytes when they are ready and switches the parts over. It runs once at construction and again
 * when the cache reports this file finished. The size hint follows the same state, so the
 * surrounding list can lay the row out.
 */
#include "platform/tasks/screens/task_detail/task_image_preview.h"

#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/icons.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvra {

namespace {

constexpr QSize kWaitingBox{192, 128};
// Limits the picture and also the caption's width.
constexpr QSize kLargest{320, 256};
constexpr int kCorner = 8;

// The picture scaled down to fit the largest box, with rounded corners.
QPixmap roundedPicture(const QImage& image, qreal devicePixelRatio) {
    QSize shown = image.size();
    // Only larger pictures are scaled: 640 by 480 becomes 320 by 240, while 100 by 80 keeps its
    // size.
    if (shown.width() > kLargest.width() || shown.height() > kLargest.height()) {
        shown = shown.scaled(kLargest, Qt::KeepAspectRatio);
    }
    // Allocated in device pixels but painted in logical ones: at ratio 2, a 320 by 240 picture
    // gets a 640 by 480 pixmap and stays sharp.
    QPixmap pixmap(shown * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's content is undefined, and the corners outside the clip are never painted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(shown)), kCorner, kCorner);
    painter.setClipPath(clip);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(shown)), image);
    return pixmap;
}

}  // namespace

TaskImagePreview::TaskImagePreview(TaskImageBytesCache* cache, TaskAttachmentModel attachment, const QString& shownName,
                                   QWidget* parent)
    : QWidget(parent), cache_(cache), attachment_(std::move(attachment)) {
    setObjectName(QStringLiteral("task_image_preview"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    waiting_ = new QWidget(this);
    waiting_->setFixedSize(kWaitingBox);
    auto* waitingLayout = new QVBoxLayout(waiting_);
    waitingLayout->addWidget(new design::NuvraSpinner(20, waiting_), 0, Qt::AlignCenter);
    layout->addWidget(waiting_);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("task_image_picture"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(picture_);
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("task_image_caption"));
    caption_->setTextFormat(Qt::PlainText);
    QFont small = caption_->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    caption_->setFont(small);
    caption_->setForegroundRole(QPalette::PlaceholderText);
    caption_->setText(caption_->fontMetrics().elidedText(shownName, Qt::ElideRight, kLargest.width()));
    caption_->setToolTip(shownName);
    layout->addWidget(caption_);
    // The signal is sent for the cache's other files too, so the uuid is compared first.
    connect(cache_, &TaskImageBytesCache::finished, this, [this](const QString& fileUuid) {
        if (fileUuid == attachment_.fileUuid) refresh();
    });
    refresh();
}

// Waiting and failed share one box, so a failure does not change the row's height. A 320 by 240
// picture with a caption 14 high gives 240 + 4 + 14 = 258.
QSize TaskImagePreview::sizeHint() const {
    if (state_ != TaskImageBytesCache::State::ready) return kWaitingBox;
    const QSize picture = picture_->pixmap().deviceIndependentSize().toSize();
    return {std::max(picture.width(), caption_->sizeHint().width()),
            picture.height() + layout()->spacing() + caption_->sizeHint().height()};
}

void TaskImagePreview::refresh() {
    const TaskImageBytesCache::Entry& entry = cache_->request(attachment_.fileUuid, attachment_.downloadPath);
    state_ = entry.state;
    // Decoded once and kept in image_. Bytes that are no readable picture turn into a failure
    // here, although the cache's entry stays ready.
    if (state_ == TaskImageBytesCache::State::ready && image_.isNull()) {
        image_ = QImage::fromData(entry.bytes);
        if (image_.isNull()) state_ = TaskImageBytesCache::State::failed;
    }
    const bool ready = state_ == TaskImageBytesCache::State::ready;
    waiting_->setVisible(state_ == TaskImageBytesCache::State::pending);
    // The same label carries the picture and the broken-picture icon, so it is hidden only while
    // waiting.
    picture_->setVisible(state_ != TaskImageBytesCache::State::pending);
    caption_->setVisible(ready);
    if (ready) {
        picture_->setPixmap(roundedPicture(image_, devicePixelRatioF()));
    } else if (state_ == TaskImageBytesCache::State::failed) {
        picture_->setFixedSize(kWaitingBox);
        picture_->setPixmap(design::iconPixmap(QStringLiteral("broken_image"), 32, palette().color(QPalette::PlaceholderText),
                                               devicePixelRatioF()));
        // Takes back the pointing hand set at construction, since there is no picture to open.
        picture_->setCursor(Qt::ArrowCursor);
    }
    // The size hint depends on the state, so the parent layout has to ask for it again.
    updateGeometry();
}

}  // namespace nuvra
