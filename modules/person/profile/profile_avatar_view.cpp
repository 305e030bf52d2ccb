#include "modules/person/profile/profile_avatar_view.h"

#include "modules/person/profile/profile_avatar.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>

namespace nuvra {

namespace {
QNetworkAccessManager& pictureNetwork() {
    static QNetworkAccessManager* network = new QNetworkAccessManager;
    return *network;
}

// The bytes of a base64 "data:image/...;base64," address; empty otherwise.
QByteArray dataUrlBytes(const QString& url) {
    const qsizetype comma = url.indexOf(QLatin1Char(','));
    if (comma < 0 || !url.left(comma).endsWith(QLatin1String(";base64"))) return {};
    return QByteArray::fromBase64(url.mid(comma + 1).toLatin1());
}
}  // namespace

ProfileAvatarView::ProfileAvatarView(int radius, QWidget* parent) : QWidget(parent), radius_(radius) {
    setObjectName(QStringLiteral("profileAvatar"));
    setFixedSize(sizeHint());
}

ProfileAvatarView::~ProfileAvatarView() {
    if (reply_) reply_->abort();
}

void ProfileAvatarView::setInitials(const QString& initials) {
    initials_ = initials.isEmpty() ? QStringLiteral("M") : initials;
    update();
}

void ProfileAvatarView::setPictureUrl(const std::optional<QString>& url) {
    const QString next = url.value_or(QString());
    if (next == url_) return;
    url_ = next;
    picture_ = {};
    setProperty("showsImage", false);
    if (reply_) reply_->abort();
    update();
    if (url_.isEmpty() || !isLoadableAvatarUrl(url_)) return;
    if (url_.startsWith(QLatin1String("data:"))) {
        takePicture(dataUrlBytes(url_));
        return;
    }
    QNetworkRequest request{QUrl(url_)};
    request.setTransferTimeout(15000);
    reply_ = pictureNetwork().get(request);
    QNetworkReply* reply = reply_;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > kMaxAvatarBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError) takePicture(reply->read(kMaxAvatarBytes + 1));
    });
}

void ProfileAvatarView::takePicture(const QByteArray& bytes) {
    if (!avatarBytesAccepted(bytes)) return;
    QPixmap picture;
    if (!picture.loadFromData(bytes)) return;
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
