/*
 * A new address clears the old picture at once, so the initials show while the shared loader
 * fetches the next one. The answer comes back through a coroutine that checks it is still wanted
 * before the picture is scaled, stored and announced. Painting then depends on just one thing,
 * whether a picture is stored.
 */
#include "modules/person/profile/profile_avatar_view.h"

#include "modules/person/profile/profile_avatar.h"

#include "platform/common/async.h"
#include "platform/design_system/support/image_loader.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace nuvra {

ProfileAvatarView::ProfileAvatarView(int radius, QWidget* parent) : QWidget(parent), radius_(radius) {
    setObjectName(QStringLiteral("profileAvatar"));
    setFixedSize(sizeHint());
}

void ProfileAvatarView::setInitials(const QString& initials) {
    initials_ = initials.isEmpty() ? QStringLiteral("M") : initials;
    update();
}

void ProfileAvatarView::setPictureUrl(const std::optional<QString>& url) {
    const QString next = url.value_or(QString());
    // Setting the same address again keeps the shown picture and starts no second load, even if
    // the first one failed.
    if (next == url_) return;
    url_ = next;
    picture_ = {};
    setProperty("showsImage", false);
    // Counted up before the early return below, so clearing the address also makes a load still in
    // flight stale.
    const quint64 generation = ++generation_;
    update();
    if (url_.isEmpty() || !isLoadableAvatarUrl(url_)) return;
    // Through the shared loader: pictures of the API origin are its members'
    // only and go with the session's token.
    auto load = [](QPointer<ProfileAvatarView> self, quint64 generation, QUrl url) -> QCoro::Task<> {
        auto loading = design::ImageLoader::shared().loadWithin(std::move(url), kMaxAvatarBytes);
        std::optional<QImage> image = co_await std::move(loading);
        // The view may be destroyed during the wait, so the pointer is tested before its
        // generation is read. A failed load leaves the initials in place.
        if (!self || self->generation_ != generation || !image) co_return;
        self->takePicture(*image);
    };
    // The lambda captures nothing: its parameters live in the coroutine frame, while captures
    // would end with the closure when this method returns.
    fireAndForget(load(QPointer<ProfileAvatarView>(this), generation, QUrl(url_)), QStringLiteral("profile picture"));
}

void ProfileAvatarView::takePicture(const QImage& image) {
    const QPixmap picture = QPixmap::fromImage(image);
    if (picture.isNull()) return;
    // Scaled in device pixels to stay sharp. With radius 40 and ratio 2, a 400x200 image becomes
    // 320x160, which is 160x80 when drawn.
    picture_ = picture.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    picture_.setDevicePixelRatio(devicePixelRatioF());
    setProperty("showsImage", true);
    update();
    emit pictureChanged();
}

void ProfileAvatarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    const QColor primary = palette().color(QPalette::Highlight);
    QColor fill = primary;
    fill.setAlphaF(0.15);
    painter.fillPath(circle, fill);
    if (!picture_.isNull()) {
        painter.setClipPath(circle);
        const QSizeF shown = QSizeF(picture_.size()) / picture_.devicePixelRatio();
        // The overhang is split evenly: 160 wide in an 80 wide view starts at x = -40, and the
        // clip cuts the sides.
        painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), picture_);
        return;
    }
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(radius_ * 2 / 3);
    painter.setFont(font);
    painter.setPen(primary);
    painter.drawText(rect(), Qt::AlignCenter, initials_);
}

}  // namespace nuvra
