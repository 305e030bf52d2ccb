/*
 * Turns stored image references, picked files and upload answers into something the image controls
 * can load or send. planImagePreview is the widest entry: it prefers bytes at hand, then bytes
 * decoded from a data URI, and leaves what remains to resolveImageReference. The functions share
 * no state and report unusable input through their result, as an empty string, nullopt or the
 * placeholder kind.
 */
#include "platform/design_system/components/files/image_reference.h"

#include "platform/design_system/components/files/http_address.h"

#include <QUrl>

namespace nuvra::design {

namespace {

using file_refs::isHttpAddress;

}  // namespace

NuvraPickedImageData pickedImageData(const QString& fileName, const QByteArray& bytes) {
    // The last dot counts, so "a.b.png" gives "png"; a name without a dot is taken as png, and
    // lower-casing makes "favicon.ICO" match the "ico" case below.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = (dot < 0 ? QStringLiteral("png") : fileName.mid(dot + 1)).toLower();
    QString mimeType = QStringLiteral("image/") + extension;
    if (extension == QLatin1String("svg")) mimeType = QStringLiteral("image/svg+xml");
    if (extension == QLatin1String("ico")) {
        mimeType = QStringLiteral("image/x-icon");
    }
    return {fileName, bytes, mimeType, QString::fromLatin1(bytes.toBase64())};
}

bool isPlaceholderImageReference(const QString& reference) {
    return reference.contains(QLatin1String("placeholder")) || reference.contains(QLatin1String("example.com"));
}

QString resolveImageReference(const QString& reference, const QString& apiOrigin) {
    const QString trimmed = reference.trimmed();
    if (trimmed.isEmpty()) return {};
    if (trimmed.startsWith(QLatin1String("blob:")) || trimmed.startsWith(QLatin1String("data:"))) return trimmed;
    if (!isHttpAddress(trimmed)) {
        QString origin = apiOrigin;
        while (origin.endsWith(u'/')) origin.chop(1);
        return origin + (trimmed.startsWith(u'/') ? trimmed : QStringLiteral("/") + trimmed);
    }
    const QUrl address(trimmed, QUrl::StrictMode);
    const QUrl origin(apiOrigin, QUrl::StrictMode);
    if (!address.isValid() || !origin.isValid() || origin.host().isEmpty()) return trimmed;
    static const QStringList localHosts{"localhost", "127.0.0.1", "0.0.0.0", "10.0.2.2"};
    if (!localHosts.contains(address.host()) || address.host() == origin.host()) return trimmed;
    QUrl moved = address;
    moved.setScheme(origin.scheme());
    moved.setHost(origin.host());
    moved.setPort(origin.port());
    return moved.toString(QUrl::FullyEncoded);
}

std::optional<QString> uploadedDownloadUrl(const Json& body) {
    if (!body.is_object()) return std::nullopt;
    // A top-level member decides the answer even when it holds no text; "data" is then not
    // consulted.
    if (findMember(body, "download_url") != nullptr) return readText(body, "download_url");
    const Json* data = findMember(body, "data");
    if (data != nullptr && findMember(*data, "download_url") != nullptr) return readText(*data, "download_url");
    return std::nullopt;
}

ImagePreviewSource planImagePreview(const std::optional<QString>& reference, const QByteArray& bytes, const QString& apiOrigin) {
    ImagePreviewSource source;
    if (!bytes.isEmpty()) {
        source.kind = ImagePreviewSource::Kind::bytes;
        source.bytes = bytes;
        return source;
    }
    const QString trimmed = reference.value_or(QString()).trimmed();
    if (trimmed.isEmpty() || isPlaceholderImageReference(trimmed)) return source;
    if (trimmed.startsWith(QLatin1String("data:image"))) {
        const qsizetype comma = trimmed.indexOf(u',');
        if (comma >= 0) {
            // Without the abort flag Qt skips invalid characters and would return garbage bytes;
            // with it "@@@" fails and the reference is handled as an address below.
            const auto decoded =
                QByteArray::fromBase64Encoding(trimmed.mid(comma + 1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (decoded) {
                source.kind = ImagePreviewSource::Kind::bytes;
                source.bytes = *decoded;
                return source;
            }
        }
    }
    const QString address = resolveImageReference(trimmed, apiOrigin);
    if (!address.isEmpty()) {
        source.kind = ImagePreviewSource::Kind::address;
        source.address = address;
    }
    return source;
}

}  // namespace nuvra::design
