#include "platform/design_system/support/image_loader.h"

#include "core/config/nuvra_app_config.h"
#include "platform/common/url_safety.h"
#include "platform/network/origin.h"

#include <QCoro/QCoroNetworkReply>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace nuvra::design {

namespace {

std::shared_ptr<ImageLoader>& sharedLoader() {
    // Never destroyed: the loader's network objects must not outlive the application object.
    static auto* loader = new std::shared_ptr<ImageLoader>;
    return *loader;
}

std::optional<QImage> imageFrom(const QByteArray& bytes) {
    if (bytes.isEmpty()) return std::nullopt;
    QImage image;
    if (!image.loadFromData(bytes) || image.isNull()) return std::nullopt;
    return image;
}

}  // namespace

ImageLoader& ImageLoader::shared() {
    auto& loader = sharedLoader();
    if (!loader) loader = std::make_shared<NetworkImageLoader>(QUrl(NuvraAppConfig::apiBaseUrl()));
    return *loader;
}

void ImageLoader::setShared(std::shared_ptr<ImageLoader> loader) { sharedLoader() = std::move(loader); }

std::optional<QImage> decodeBase64Image(const QString& text) {
    QString payload = text.trimmed();
    const int comma = payload.lastIndexOf(u',');
    if (comma >= 0) payload = payload.mid(comma + 1);
    payload = payload.trimmed();
    if (payload.isEmpty()) return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return imageFrom(*decoded);
}

std::optional<QImage> decodeDataImageUri(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QLatin1String("data:image/"), Qt::CaseInsensitive)) return std::nullopt;
    const int comma = trimmed.indexOf(u',');
    if (comma < 0) return std::nullopt;
    if (!trimmed.left(comma).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) {
        return imageFrom(QByteArray::fromPercentEncoding(trimmed.mid(comma + 1).toUtf8()));
    }
    return decodeBase64Image(trimmed.mid(comma + 1));
}

NetworkImageLoader::NetworkImageLoader(QUrl apiOrigin, std::function<QString()> bearerToken)
    : apiOrigin_(std::move(apiOrigin)),
      bearerToken_(std::move(bearerToken)),
      manager_(std::make_unique<QNetworkAccessManager>()) {}

NetworkImageLoader::~NetworkImageLoader() = default;

QCoro::Task<std::optional<QImage>> NetworkImageLoader::load(QUrl url) {
    if (!isAllowedImageUrl(url)) co_return std::nullopt;
    if (url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
        co_return decodeDataImageUri(url.toString());
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(15000);
    const bool sameOrigin = isSameOrigin(url, Origin::of(apiOrigin_));
    const QString token = sameOrigin && bearerToken_ ? bearerToken_() : QString();
    if (!token.isEmpty()) {
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    } else {
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    QNetworkReply* reply = manager_->get(request);
    QPointer<QNetworkReply> guard(reply);
    co_await qCoro(reply).waitForFinished();
    if (!guard) co_return std::nullopt;
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) co_return std::nullopt;
    const QByteArray bytes = reply->read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes) co_return std::nullopt;
    co_return imageFrom(bytes);
}

}  // namespace nuvra::design
