/*
 * Chooses the facility logo's source and paints it as a rounded tile. labLogoSource() yields an
 * image, an address or neither; the constructor shows an image at once and starts a background
 * load for an address. Both ways end in showImage(), which stores the image and asks for a
 * repaint, and until then paintEvent() draws the placeholder icon.
 */
#include "modules/laboratory/presentation/shell/frame/lab_facility_logo.h"

#include "core/config/nuvra_app_config.h"
#include "platform/common/async.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/image_loader.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace nuvra::lab {

LabLogoSource labLogoSource(const std::optional<QString>& base64, const std::optional<QString>& url, const QString& apiBase) {
    const QString encoded = base64.value_or(QString()).trimmed();
    if (!encoded.isEmpty()) {
        // Text that cannot be decoded is not the end: the address is tried next.
        if (std::optional<QImage> image = design::decodeBase64Image(encoded)) return {std::move(image), std::nullopt};
    }
    const QString address = url.value_or(QString()).trimmed();
    if (address.isEmpty()) return {};
    if (address.startsWith(QLatin1String("data:image"))) return {design::decodeDataImageUri(address), std::nullopt};
    // Joined without a separator, since the address brings its own slash.
    if (address.startsWith(QLatin1Char('/'))) return {std::nullopt, QUrl(apiBase + address)};
    return {std::nullopt, QUrl(address)};
}

LabFacilityLogo::LabFacilityLogo(const std::optional<QString>& base64, const std::optional<QString>& url, QWidget* parent)
    : QToolButton(parent) {
    setObjectName(QStringLiteral("labFacilityLogo"));
    setFixedSize(kSize, kSize);
    setAutoRaise(true);
    LabLogoSource source = labLogoSource(base64, url, NuvraAppConfig::apiBaseUrl());
    if (source.image) showImage(*source.image);
    if (!source.address) return;
    QPointer<LabFacilityLogo> self(this);
    // The lambda object is gone when the constructor returns, while the coroutine may still be
    // waiting. It therefore captures nothing and takes its data as parameters, which are copied
    // into the coroutine's own frame.
    auto load = [](QPointer<LabFacilityLogo> self, QUrl address) -> QCoro::Task<> {
        auto loading = design::ImageLoader::shared().load(address);
        std::optional<QImage> loaded = co_await std::move(loading);
        // The tile may have been destroyed during the wait, so the pointer is checked before use.
        if (!self || !loaded) co_return;
        self->showImage(*loaded);
    };
    fireAndForget(load(self, *source.address), QStringLiteral("facility logo"));
}

void LabFacilityLogo::showImage(QImage image) {
    image_ = std::move(image);
    // Read by the end-to-end test, which sees widgets only through properties.
    setProperty("showsImage", !image_.isNull());
    update();
}

void LabFacilityLogo::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset puts the 1 pixel outline on whole pixels.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath clip;
    clip.addRoundedRect(box, 8, 8);
    painter.setPen(QPen(theme.sidebarDivider, 1));
    painter.setBrush(theme.sidebarHoverBackground);
    painter.drawPath(clip);
    if (!image_.isNull()) {
        // Cropped to cover the tile.
        const QImage cover = image_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.setClipPath(clip);
        // Centred, so the overhang is cut equally: an image scaled to 72 by 36 starts at x = -18.
        painter.drawImage(QPointF((width() - cover.width()) / 2.0, (height() - cover.height()) / 2.0), cover);
        return;
    }
    const int glyph = qRound(kSize * 0.58);
    const QIcon icon = design::themedIcon(QStringLiteral("business"), glyph, theme.sidebarForeground);
    icon.paint(&painter, QRect((width() - glyph) / 2, (height() - glyph) / 2, glyph, glyph));
}

}  // namespace nuvra::lab
