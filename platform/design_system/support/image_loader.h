#pragma once

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace nuvra::design {

// Loads images for display. Only http(s) and data:image/ addresses are
// fetched; anything else, and every failure, gives no image.
class ImageLoader {
public:
    virtual ~ImageLoader() = default;
    virtual QCoro::Task<std::optional<QImage>> load(QUrl url) = 0;
    // As load, refusing images whose bytes exceed `maxBytes`.
    virtual QCoro::Task<std::optional<QImage>> loadWithin(QUrl url, qint64 maxBytes);

    // The process-wide loader (by default a NetworkImageLoader on the API
    // origin with the current session's token).
    static ImageLoader& shared();
    static void setShared(std::shared_ptr<ImageLoader> loader);
};

// Image bytes from base64 text, from after its last "," when it has one.
std::optional<QImage> decodeBase64Image(const QString& text);
// A data:image/... URI; none for any other text.
std::optional<QImage> decodeDataImageUri(const QString& text);
// Image bytes in any readable format; SVG is drawn by QSvgRenderer.
std::optional<QImage> decodeImageBytes(const QByteArray& bytes);

// Fetches over the network. Credentials (the bearer token) go only to the
// API origin; redirects of such requests must stay on that origin.
class NetworkImageLoader final : public ImageLoader {
public:
    static constexpr qint64 kMaxBytes = 10 * 1024 * 1024;

    // `apiOrigin`: where credentials may go; `bearerToken`: the current access
    // token (empty: none).
    NetworkImageLoader(QUrl apiOrigin, std::function<QString()> bearerToken = {});
    ~NetworkImageLoader() override;

    QCoro::Task<std::optional<QImage>> load(QUrl url) override;
    QCoro::Task<std::optional<QImage>> loadWithin(QUrl url, qint64 maxBytes) override;

private:
    QUrl apiOrigin_;
    std::function<QString()> bearerToken_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace nuvra::design
