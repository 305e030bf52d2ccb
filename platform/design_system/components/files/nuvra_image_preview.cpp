/*
 * Shows an image decoded from bytes or loaded from an address, scaled about the centre of the
 * widget. Both routes end in setImage(), which swaps the placeholder in or out, repaints and emits
 * settled, also on failure.
 */
#include "platform/design_system/components/files/nuvra_image_preview.h"

#include "platform/common/async.h"
#include "platform/design_system/support/image_loader.h"

#include <QPainter>

namespace nuvra::design {

namespace {

// The preview may be destroyed while the load is suspended, so it is held by QPointer and checked
// before done runs.
QCoro::Task<> loadInto(QPointer<NuvraImagePreview> preview, QString address,
                       std::function<void(NuvraImagePreview*, std::optional<QImage>)> done) {
    auto loading = ImageLoader::shared().load(QUrl(address));
    std::optional<QImage> image = co_await std::move(loading);
    if (preview) done(preview, std::move(image));
}

}  // namespace

NuvraImagePreview::NuvraImagePreview(QWidget* placeholder, ImageFit fit, QWidget* parent)
    : QWidget(parent), placeholder_(placeholder), fit_(fit) {
    if (placeholder_) placeholder_->setParent(this);
}

void NuvraImagePreview::showBytes(const QByteArray& bytes) {
    QImage image = QImage::fromData(bytes);
    // Undecodable bytes become nullopt, which brings the placeholder back.
    setImage(image.isNull() ? std::nullopt : std::optional<QImage>(std::move(image)));
}

void NuvraImagePreview::load(const QString& address) {
    address_ = address;
    fireAndForget(loadInto(this, address,
                           [](NuvraImagePreview* preview, std::optional<QImage> image) {
                               if (image && image->isNull()) image.reset();
                               preview->setImage(std::move(image));
                           }),
                  QStringLiteral("image preview"));
}

void NuvraImagePreview::setImage(std::optional<QImage> image) {
    image_ = std::move(image);
    if (placeholder_) placeholder_->setVisible(!image_);
    update();
    emit settled();
}

void NuvraImagePreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (placeholder_) placeholder_->setGeometry(rect());
}

void NuvraImagePreview::paintEvent(QPaintEvent*) {
    if (!image_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF size = image_->size();
    // For a 400x200 image in a 100x100 widget, cover gives 200x100 drawn from x = -50 with the
    // sides clipped; contain gives 100x50 drawn from y = 25.
    size.scale(QSizeF(this->size()), fit_ == ImageFit::cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    p.setClipRect(rect());
    p.drawImage(QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size), *image_);
}

}  // namespace nuvra::design
