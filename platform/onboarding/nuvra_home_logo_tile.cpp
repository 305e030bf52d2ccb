/*
 * Turns a JSON image value into a QImage, either from bytes already in the value or over the
 * network, and paints it centred in a rounded tile. The tile starts its one load from the
 * constructor, and the outcome comes back through two callbacks that set or clear image_ and ask
 * for a repaint. Painting looks at image_ alone, so the icon shows while a load runs, after a
 * failure and when there is no source.
 */
#include "platform/onboarding/nuvra_home_logo_tile.h"

#include "core/config/nuvra_app_config.h"
#include "platform/common/async.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/image_loader.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/onboarding/home_view_support.h"
#include "platform/onboarding/model/home_formatters.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace nuvra {

namespace {

// The arguments are taken by value because the coroutine outlives its caller's stack frame;
// references would dangle after the first suspension.
QCoro::Task<> fetchInto(QPointer<QWidget> target, QUrl url, std::function<void(const QImage&)> onImage,
                        std::function<void(const QString&)> onFailure) {
    auto loading = design::ImageLoader::shared().load(url);
    std::optional<QImage> image = co_await std::move(loading);
    // The widget may have been deleted during the wait. In that case neither callback runs, not
    // even the failure one.
    if (!target) co_return;
    if (image && !image->isNull())
        onImage(*image);
    else
        onFailure(QStringLiteral("the image could not be loaded"));
}

}  // namespace

void loadHomeImage(QWidget* target, const Json& value, std::function<void(const QImage&)> onImage,
                   std::function<void(const QString& error)> onFailure) {
    const auto source = nuvraHomeImageFrom(&value, NuvraAppConfig::apiBaseUrl());
    // Without a source neither callback runs, so the caller has to show its empty state
    // beforehand.
    if (!source) return;
    // Bytes in memory are decoded at once: the callback runs before this function returns, for a
    // tile still inside its constructor.
    if (source->kind == HomeImageSource::Kind::memory) {
        QImage image;
        if (image.loadFromData(source->bytes) && !image.isNull())
            onImage(image);
        else
            onFailure(QStringLiteral("the image data could not be decoded"));
        return;
    }
    fireAndForget(fetchInto(QPointer<QWidget>(target), source->url, std::move(onImage), std::move(onFailure)),
                  QStringLiteral("home image"));
}

NuvraHomeLogoTile::NuvraHomeLogoTile(QString fallbackIcon, const Json& imageValue, int size, QWidget* parent)
    : QWidget(parent), fallbackIcon_(std::move(fallbackIcon)), imageValue_(imageValue), size_(size) {
    setFixedSize(size, size);
    startLoading();
}

void NuvraHomeLogoTile::startLoading() {
    QPointer<NuvraHomeLogoTile> self(this);
    loadHomeImage(
        this, imageValue_,
        [self](const QImage& image) {
            if (!self) return;
            self->image_ = image;
            self->update();
        },
        [self](const QString& error) {
            if (self) self->fail(error);
        });
}

void NuvraHomeLogoTile::fail(const QString& error) {
    // A string is logged as it is; other JSON, null included, is logged in its dumped form.
    const QString value = imageValue_.is_string() ? toQString(imageValue_.get<std::string>()) : toQString(imageValue_.dump());
    NuvraLogger::warning(QStringLiteral("[HOME_LAUNCHER] logo not shown (") + value + QStringLiteral("): ") + error);
    image_ = QImage();
    update();
}

void NuvraHomeLogoTile::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = homeTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 8, 8);
    painter.setClipPath(clip);
    painter.fillRect(rect(), withAlpha(theme.primary, 20));
    if (!image_.isNull()) {
        // Fits the whole image without distortion: 200x100 in a 42 pixel tile becomes 42x21, drawn
        // at (0, 10).
        const QSize fitted = image_.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.drawImage(target, image_);
        return;
    }
    const double iconSize = size_ * 0.56;
    const QRectF iconRect((width() - iconSize) / 2, (height() - iconSize) / 2, iconSize, iconSize);
    design::paintIcon(painter, iconRect, fallbackIcon_, theme.primary);
}

}  // namespace nuvra
