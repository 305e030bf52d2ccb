/*
 * Turns image addresses, base64 text and raw bytes into QImages. Each route ends in
 * decodeImageBytes, which sends SVG to QSvgRenderer and everything else to Qt's image readers, and
 * a failure comes back as an empty optional. The network loader's load is loadWithin with the
 * class limit; that method decodes data: addresses in place and fetches the others through its own
 * network manager. A process-wide loader is built on first use and can be replaced or cleared.
 */
#include "platform/design_system/support/image_loader.h"

#include "core/config/nuvra_app_config.h"
#include "platform/common/url_safety.h"
#include "platform/network/origin.h"
#include "platform/network/session_source.h"

#include <QCoro/QCoroNetworkReply>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

namespace nuvra::design {

namespace {

std::shared_ptr<ImageLoader>& sharedLoader() {
    // Never destroyed: the loader's network objects must not outlive the application object.
    static auto* loader = new std::shared_ptr<ImageLoader>;
    return *loader;
}

// Decides from the first 512 bytes alone, so after an XML declaration the <svg tag has to begin
// within them. The byte order mark is cut before trimming because trimmed() removes only
// whitespace and would stop at the mark.
bool looksLikeSvg(const QByteArray& bytes) {
    QByteArray head = bytes.left(512).toLower();
    if (head.startsWith("\xef\xbb\xbf")) head.remove(0, 3);
    head = head.trimmed();
    return head.startsWith("<svg") || (head.startsWith("<?xml") && head.contains("<svg"));
}

std::optional<QImage> svgImage(const QByteArray& bytes) {
    // No plugin lookup: the renderer draws only what the document itself holds.
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) return std::nullopt;
    constexpr int kLongestSide = 256;
    QSize size = renderer.defaultSize();
    // A document without a usable size gets a square; any other is scaled up or down until its
    // longer side is 256, so 16x8 becomes 256x128.
    if (size.isEmpty()) size = QSize(kLongestSide, kLongestSide);
    size.scale(kLongestSide, kLongestSide, Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter must let go of the image before it is returned, or it would still be active on
    // it.
    painter.end();
    return image;
}

}  // namespace

std::optional<QImage> decodeImageBytes(const QByteArray& bytes) {
    if (bytes.isEmpty()) return std::nullopt;
    if (looksLikeSvg(bytes)) return svgImage(bytes);
    QImage image;
    if (!image.loadFromData(bytes) || image.isNull()) return std::nullopt;
    return image;
}

QCoro::Task<std::optional<QImage>> ImageLoader::loadWithin(QUrl url, qint64) {
    auto loading = load(std::move(url));
    co_return co_await std::move(loading);
}

ImageLoader& ImageLoader::shared() {
    // A reference to the holder itself, so the loader made below is kept for later calls. The
    // token is asked for at each request and follows the session, while the API address is read
    // only when the loader is built.
    auto& loader = sharedLoader();
    // Pictures of the API origin, organization branding among them, are its
    // members' only: they go with the signed-in session's token.
    if (!loader) {
        loader = std::make_shared<NetworkImageLoader>(QUrl(NuvraAppConfig::apiBaseUrl()),
                                                      [] { return SessionSource::current()->accessToken(); });
    }
    return *loader;
}

// Passing null makes the next shared() call build a new default loader. shared() hands out a plain
// reference, so one taken earlier must not be used once the loader it names has been replaced and
// has no other owner.
void ImageLoader::setShared(std::shared_ptr<ImageLoader> loader) { sharedLoader() = std::move(loader); }

std::optional<QImage> decodeBase64Image(const QString& text) {
    QString payload = text.trimmed();
    const int comma = payload.lastIndexOf(u',');
    if (comma >= 0) payload = payload.mid(comma + 1);
    payload = payload.trimmed();
    if (payload.isEmpty()) return std::nullopt;
    // Without the abort flag Qt skips characters outside the base64 alphabet and decodes the rest;
    // with it, one such character, a line break inside the payload included, gives no image.
    const auto decoded = QByteArray::fromBase64Encoding(payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return decodeImageBytes(*decoded);
}

std::optional<QImage> decodeDataImageUri(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QLatin1String("data:image/"), Qt::CaseInsensitive)) return std::nullopt;
    const int comma = trimmed.indexOf(u',');
    if (comma < 0) return std::nullopt;
    // The part before the first comma decides the encoding: without ";base64" at its end the data
    // is percent-encoded text, as in "data:image/svg+xml,%3Csvg...".
    if (!trimmed.left(comma).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) {
        return decodeImageBytes(QByteArray::fromPercentEncoding(trimmed.mid(comma + 1).toUtf8()));
    }
    return decodeBase64Image(trimmed.mid(comma + 1));
}

NetworkImageLoader::NetworkImageLoader(QUrl apiOrigin, std::function<QString()> bearerToken)
    : apiOrigin_(std::move(apiOrigin)),
      bearerToken_(std::move(bearerToken)),
      manager_(std::make_unique<QNetworkAccessManager>()) {}

// Defined here because the header only forward-declares QNetworkAccessManager, and the unique_ptr
// needs the complete type to delete it.
NetworkImageLoader::~NetworkImageLoader() = default;

// Runs this class's own loadWithin, which does not call load again; the base class goes the other
// way, from loadWithin to load, so overriding only one of the two here would loop.
QCoro::Task<std::optional<QImage>> NetworkImageLoader::load(QUrl url) {
    auto loading = loadWithin(std::move(url), kMaxBytes);
    co_return co_await std::move(loading);
}

QCoro::Task<std::optional<QImage>> NetworkImageLoader::loadWithin(QUrl url, qint64 maxBytes) {
    // A caller can tighten the class limit but not raise it.
    maxBytes = std::min(maxBytes, kMaxBytes);
    if (!isAllowedImageUrl(url)) co_return std::nullopt;
    if (url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
        // The length of the text is checked before decoding: with maxBytes 1000, up to 333 * 4 +
        // 1024 = 2356 characters pass.
        const QString text = url.toString();
        // Base64 grows by a third; anything longer cannot decode within the limit.
        if (text.size() > maxBytes / 3 * 4 + 1024) co_return std::nullopt;
        std::optional<QImage> decoded = decodeDataImageUri(text);
        co_return decoded;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(15000);
    const bool sameOrigin = isSameOrigin(url, Origin::of(apiOrigin_));
    // The token function is called only for the API origin and may be unset; an empty token sends
    // the request without credentials.
    const QString token = sameOrigin && bearerToken_ ? bearerToken_() : QString();
    if (!token.isEmpty()) {
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    } else {
        // Without a token a redirect may lead to another origin, but not from https down to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    QNetworkReply* reply = manager_->get(request);
    // The manager owns its replies, so destroying the loader during the wait deletes this one too.
    // The guard then turns null, and the code after the wait uses only locals and no members.
    QPointer<QNetworkReply> guard(reply);
    // Stop an oversized download early instead of buffering all of it.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        // total is -1 when the length is unknown, and then only the received count can trip this.
        // abort() leaves an error on the reply, which gives no image below.
        if (received > maxBytes || total > maxBytes) reply->abort();
    });
    co_await qCoro(reply).waitForFinished();
    if (!guard) co_return std::nullopt;
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) co_return std::nullopt;
    // Reading one byte past the limit tells a body of exactly maxBytes, which is accepted, from a
    // longer one.
    const QByteArray bytes = reply->read(maxBytes + 1);
    if (bytes.size() > maxBytes) co_return std::nullopt;
    co_return decodeImageBytes(bytes);
}

}  // namespace nuvra::design
